#include <benchmark/benchmark.h>

#include "Clock.h"
#include "WeekCalendar.h"

namespace {

// A forced Refresh at city 0's 23:59:59.500, with city 1 three hours behind on the same
// day: three tinted cells (both todays in one cell and city 0's next day).
void BM_ForcedRefreshDuringTransition(benchmark::State& state) {
    ClockSettings settings;
    InitDayNames(settings, {});
    settings.city[0].standardOffsetHours = 0;
    settings.city[0].dstOffsetHours = 0;
    settings.city[1].standardOffsetHours = -3;
    settings.city[1].dstOffsetHours = 0;
    const TimeValue now = MakeUtc(2007, 0, 17, 23, 59, 59);
    SetClockSource([now] { return ClockReading{now, 500}; });
    WeekCalendar calendar;
    calendar.SetDayNames(settings.dayNames);
    calendar.SetSettings(settings);
    DrawingSurface surface;
    calendar.Refresh(surface, true);  // resolves the fonts once
    for (auto _ : state) benchmark::DoNotOptimize(calendar.Refresh(surface, true));
    SetClockSource({});
    if (calendar.transition[0] != 1) state.SkipWithError("no transition running");
}
BENCHMARK(BM_ForcedRefreshDuringTransition)->Unit(benchmark::kMicrosecond);

// The tints alone: the same three cells on a painted band.
void BM_TintThreeCells(benchmark::State& state) {
    ClockSettings settings;
    InitDayNames(settings, {});
    WeekCalendar calendar;
    calendar.SetDayNames(settings.dayNames);
    calendar.SetSettings(settings);
    calendar.cellRow[0][1] = 0;
    calendar.cellColumn[0][1] = 4;
    calendar.tintShare[0][0] = 0.625;
    calendar.tintShare[0][1] = 0.375;
    calendar.cellColumn[0][0] = calendar.cellColumn[1][0] = 3;
    DrawingSurface surface;
    for (auto _ : state) {
        calendar.TintCell(surface, 0, 0);
        calendar.TintCell(surface, 1, 0);
        calendar.TintCell(surface, 0, 1);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_TintThreeCells)->Unit(benchmark::kMicrosecond);

}  // namespace
