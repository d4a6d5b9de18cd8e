// The view's real-time tick (every band painted, the whole canvas copied, the title set) on
// a screen of device pixel ratio 2, to set beside ViewBench's BM_RealTimeTick at ratio 1;
// reuse 0: the canvas draws every band whole each tick, 1: only what changed.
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

void BM_RealTimeTick2x(benchmark::State& state) {
    SetClockSource([] { return ClockReading{kInstant, 500}; });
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
        view->OnTimer(CLUNView::kClockTickTimer);
        view->copies.clear();
    }
    if (view->Clock().Canvas().Scale() != 2) state.SkipWithError("the canvas is not at 2x");
    SetClockSource({});
}
BENCHMARK(BM_RealTimeTick2x)->ArgName("reuse")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
