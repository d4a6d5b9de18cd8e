// The planner band's repaint as the view does it once a minute: Recompute, then Paint.
#include <benchmark/benchmark.h>

#include <cstring>

#include "Clock.h"
#include "DrawingSurface.h"
#include "TimeSimulation.h"
#include "TimeValue.h"

namespace {

void BM_RecomputeAndPaint(benchmark::State& state) {
    const TimeValue now = MakeUtc(2021, 5, 15, 8, 0, 30);
    SetClockSource([now] { return ClockReading{now, 0}; });
    ClockSettings settings;  // two cities, one of them with summer time
    InitDayNames(settings, {});
    TimeSimulation sim;
    sim.SetDayNames(settings.dayNames);
    sim.SetSettings(settings);
    sim.SetCurrentYear(0, 2021);
    sim.SetCurrentYear(1, 2021);
    sim.start = MakeUtc(2021, 5, 18, 9, 5);
    sim.end = sim.start + 3 * 86400 + 5 * 3600 + 7 * 60;
    DrawingSurface canvas;
    sim.Recompute();
    sim.Paint(canvas);  // resolves the fonts once, as the first paint of a run does
    for (auto _ : state) {
        sim.Recompute();
        sim.Paint(canvas);
        benchmark::DoNotOptimize(canvas.GetPixel(300, 175));
    }
    SetClockSource({});
}
BENCHMARK(BM_RecomputeAndPaint)->Unit(benchmark::kMicrosecond);

// The model's part alone: four city local times and the two spans.
void BM_Recompute(benchmark::State& state) {
    const TimeValue now = MakeUtc(2021, 5, 15, 8, 0, 30);
    SetClockSource([now] { return ClockReading{now, 0}; });
    ClockSettings settings;
    TimeSimulation sim;
    sim.SetSettings(settings);
    sim.start = MakeUtc(2021, 5, 18, 9, 5);
    sim.end = sim.start + 3 * 86400;
    for (auto _ : state) {
        sim.Recompute();
        benchmark::DoNotOptimize(sim.local);
    }
    SetClockSource({});
}
BENCHMARK(BM_Recompute);

}  // namespace
