// The view's real-time tick (every band painted, the whole canvas copied, the title set) on
// a screen of device pixel ratio ORV_BENCH_RATIO (built as HiDpiBench1x, HiDpiBench1_5x and
// HiDpiBench for 1, 1.5 and 2, so the three stand side by side on the same instant);
// reuse 0: the canvas draws every band whole each tick, 1: only what changed; moving 0: the
// clock held still, 1: moving on 100 ms each tick, as it does (the title each second, the
// minute's figures every 600 ticks).
// Its entry (QtBenchMain.cpp built with a scale factor) sets the ratio before Qt starts.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>
#include <memory>

#include "core/Clock.h"
#include "core/TimeValue.h"
#include "windows/CLUNView.h"
#include "windows/CMainFrame.h"

namespace {

// Second 12 of a minute, far from either city's midnight: the instant of ViewBench.
const TimeValue kInstant = MakeUtc(2024, 2, 14, 10, 20, 12);

void ORV_BENCH_NAME(benchmark::State& state) {
    const bool moving = state.range(1) != 0;
    ClockReading now{kInstant, 500};
    SetClockSource([&now] { return now; });
    std::FILE* f = std::fopen("ORV122-setting.ini", "w");
    std::fprintf(f,
                 "  1.22\nREALTIME  0  0  600  128  \n\"Veldor\"  \"Ve\"  9.0  0.0\n"
                 "\"Mar Tesa\"  \"MT\"  -8.0  1.0\n");
    std::fclose(f);
    auto frame = std::make_unique<CMainFrame>();
    frame->OnFileNew();
    CLUNView* view = frame->View();
    view->EditClock().EditCanvas().SetFrameReuse(state.range(0) != 0);
    view->OnTimer(CLUNView::kClockTickTimer);  // the first tick paints everything
    for (auto _ : state) {
        if (moving) {
            now = ClockReading{now.seconds + (now.milliseconds + 100) / 1000,
                               (now.milliseconds + 100) % 1000};
        }
        view->OnTimer(CLUNView::kClockTickTimer);
        view->copies.clear();
    }
    if (view->Clock().Canvas().Scale() != ORV_BENCH_RATIO) {
        state.SkipWithError("the canvas is not at the benchmark's ratio");
    }
    SetClockSource({});
}
// Through a macro of its own, so that the benchmark is named by the expanded name.
#define ORV_BENCHMARK(name) BENCHMARK(name)
ORV_BENCHMARK(ORV_BENCH_NAME)
    ->ArgNames({"reuse", "moving"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
