#include <benchmark/benchmark.h>

#include <memory>

#include "bands/DayStrip.h"
#include "bands/DayStripPainter.h"
#include "bands/Planner.h"
#include "canvas/DrawingSurface.h"
#include "core/ClockSettings.h"
#include "core/TimeValue.h"
#include "zones/ZoneCatalog.h"

namespace {

// The strip recomputed and painted whole (a press, a scroll, a real-time tick, or a minute
// that moved something), for two zone cities or for the two default fixed-offset cities, the
// event on the shown day; with paint false, a minute that changed nothing on the strip:
// recomputed, compared and left as it is.
void MinuteRepaint(benchmark::State& state, bool zones, int scale, bool paint = true) {
    ClockSettings settings;
    InitDayNames(settings);
    const ZoneCatalog catalog = ZoneCatalog::System();
    std::unique_ptr<ZoneRules> rules[2];
    if (zones) {
        rules[0] = catalog.Find("Europe/London");
        rules[1] = catalog.Find("Asia/Kathmandu");
        if (!rules[0] || !rules[1]) {
            state.SkipWithError("tzdata missing");
            return;
        }
        settings.city[0].zone = rules[0].get();
        settings.city[1].zone = rules[1].get();
    }
    const TimeValue now = MakeUtc(2026, 5, 10, 9, 30);
    Planner planner(settings);
    planner.SetEvent(now + 3600, now + 2 * 3600);
    DayStrip strip;
    DayStripPainter painter;
    DrawingSurface surface(scale);
    strip.Recompute(settings, planner, now);
    painter.Paint(surface, strip, settings);  // resolves the fonts once
    for (auto _ : state) {
        const bool changed = strip.Recompute(settings, planner, now);
        if (paint) painter.Paint(surface, strip, settings);
        benchmark::DoNotOptimize(changed);
    }
}

void BM_DayStripFullPaintZones(benchmark::State& state) {
    MinuteRepaint(state, true, 1);
}
BENCHMARK(BM_DayStripFullPaintZones)->Unit(benchmark::kMicrosecond);

void BM_DayStripFullPaintFixed(benchmark::State& state) {
    MinuteRepaint(state, false, 1);
}
BENCHMARK(BM_DayStripFullPaintFixed)->Unit(benchmark::kMicrosecond);

void BM_DayStripFullPaintZones2x(benchmark::State& state) {
    MinuteRepaint(state, true, 2);
}
BENCHMARK(BM_DayStripFullPaintZones2x)->Unit(benchmark::kMicrosecond);

void BM_DayStripUnchangedMinuteZones(benchmark::State& state) {
    MinuteRepaint(state, true, 1, false);
}
BENCHMARK(BM_DayStripUnchangedMinuteZones)->Unit(benchmark::kMicrosecond);

void BM_DayStripUnchangedMinuteFixed(benchmark::State& state) {
    MinuteRepaint(state, false, 1, false);
}
BENCHMARK(BM_DayStripUnchangedMinuteFixed)->Unit(benchmark::kMicrosecond);

}  // namespace
