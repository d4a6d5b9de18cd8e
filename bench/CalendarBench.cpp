#include <benchmark/benchmark.h>

#include "bands/WeekCalendar.h"
#include "bands/WeekCalendarPainter.h"
#include "canvas/DrawingSurface.h"
#include "core/Clock.h"
#include "core/ClockSettings.h"

namespace {

// A forced refresh (recompute, then paint whatever changed) at city 0's 23:59:59.500, with
// city 1 three hours behind on the same day: three tinted cells (both todays in one cell and
// city 0's next day).
void ForcedRefreshDuringTransition(benchmark::State& state, int scale) {
    ClockSettings settings;
    InitDayNames(settings);
    settings.city[0].standardOffsetHours = 0;
    settings.city[0].dstOffsetHours = 0;
    settings.city[1].standardOffsetHours = -3;
    settings.city[1].dstOffsetHours = 0;
    const ClockReading now{MakeUtc(2007, 0, 17, 23, 59, 59), 500};
    WeekCalendar calendar{settings};
    WeekCalendarPainter painter;
    DrawingSurface surface(scale);
    calendar.Recompute(now);
    painter.Paint(surface, calendar, settings);  // resolves the fonts once
    for (auto _ : state) {
        calendar.Recompute(now);
        painter.Paint(surface, calendar, settings);
        benchmark::DoNotOptimize(calendar.LastChange());
    }
    if (calendar.Transition(0) != 1) state.SkipWithError("no transition running");
}

void BM_ForcedRefreshDuringTransition(benchmark::State& state) {
    ForcedRefreshDuringTransition(state, 1);
}
BENCHMARK(BM_ForcedRefreshDuringTransition)->Unit(benchmark::kMicrosecond);

// The same on a canvas at device pixel ratio 2.
void BM_ForcedRefreshDuringTransition2x(benchmark::State& state) {
    ForcedRefreshDuringTransition(state, 2);
}
BENCHMARK(BM_ForcedRefreshDuringTransition2x)->Unit(benchmark::kMicrosecond);

// The tints alone: the same three cells on a painted band.
void TintThreeCells(benchmark::State& state, int scale) {
    DrawingSurface surface(scale);
    for (auto _ : state) {
        WeekCalendarPainter::TintCell(surface, 0, CalendarCell{0, 3}, 0.625);
        WeekCalendarPainter::TintCell(surface, 1, CalendarCell{0, 3}, 1.0);
        WeekCalendarPainter::TintCell(surface, 0, CalendarCell{0, 4}, 0.375);
        benchmark::ClobberMemory();
    }
}

void BM_TintThreeCells(benchmark::State& state) {
    TintThreeCells(state, 1);
}
BENCHMARK(BM_TintThreeCells)->Unit(benchmark::kMicrosecond);

void BM_TintThreeCells2x(benchmark::State& state) {
    TintThreeCells(state, 2);
}
BENCHMARK(BM_TintThreeCells2x)->Unit(benchmark::kMicrosecond);

}  // namespace
