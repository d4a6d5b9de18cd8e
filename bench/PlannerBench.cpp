// The planner band's repaint as the desk clock does it once a minute: Recompute, then Paint.
#include <benchmark/benchmark.h>

#include "bands/Planner.h"
#include "bands/PlannerPainter.h"
#include "canvas/DrawingSurface.h"
#include "core/ClockSettings.h"
#include "core/TimeValue.h"

namespace {

void BM_RecomputeAndPaint(benchmark::State& state) {
    const TimeValue now = MakeUtc(2021, 5, 15, 8, 0, 30);
    ClockSettings settings;  // two cities, one of them with summer time
    InitDayNames(settings);
    Planner planner{settings};
    PlannerPainter painter;
    painter.SetCurrentYear(0, 2021);
    painter.SetCurrentYear(1, 2021);
    const TimeValue start = MakeUtc(2021, 5, 18, 9, 5);
    planner.SetEvent(start, start + 3 * kSecondsPerDay + 5 * 3600 + 7 * 60);
    DrawingSurface canvas;
    planner.Recompute(now);
    painter.Paint(canvas, planner, settings);  // resolves the fonts once, as the first paint does
    for (auto _ : state) {
        planner.Recompute(now);
        painter.Paint(canvas, planner, settings);
        benchmark::DoNotOptimize(canvas.GetPixel(300, 175));
    }
}
BENCHMARK(BM_RecomputeAndPaint)->Unit(benchmark::kMicrosecond);

// The model's part alone: four city local times and the two spans.
void BM_Recompute(benchmark::State& state) {
    const TimeValue now = MakeUtc(2021, 5, 15, 8, 0, 30);
    ClockSettings settings;
    Planner planner{settings};
    const TimeValue start = MakeUtc(2021, 5, 18, 9, 5);
    planner.SetEvent(start, start + 3 * kSecondsPerDay);
    for (auto _ : state) {
        planner.Recompute(now);
        benchmark::DoNotOptimize(planner);  // the local times and spans are kept
    }
}
BENCHMARK(BM_Recompute);

}  // namespace
