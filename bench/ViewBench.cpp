// The view's clock tick: an idle normal-mode tick (nothing to repaint, the next wake computed
// and armed), the wake schedule alone, in an ordinary second and inside a midnight window,
// and a real-time tick (every band painted, the whole canvas copied, the title set), with the
// canvas redrawing only what changed and drawing everything. Runs on the offscreen platform
// in a scratch directory, with a fake clock.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "core/Clock.h"
#include "core/TimeValue.h"
#include "windows/CLUNView.h"
#include "windows/CMainFrame.h"

namespace {

// Second 12 of a minute, far from either city's midnight.
const TimeValue kInstant = MakeUtc(2024, 2, 14, 10, 20, 12);

void WriteSettings(const char* mode, bool counters, bool strip) {
    std::FILE* f = std::fopen("ORV122-setting.ini", "w");
    std::fprintf(f,
                 "  1.22\n%s  %d  0  600  128  %s\n\"Veldor\"  \"Ve\"  9.0  0.0\n"
                 "\"Mar Tesa\"  \"MT\"  -8.0  1.0\n",
                 mode, counters ? 1 : 0, strip ? "1  " : "");
    std::fclose(f);
}

std::unique_ptr<CMainFrame> StartedFrame(const char* mode, bool counters = false,
                                         bool strip = false) {
    WriteSettings(mode, counters, strip);
    auto frame = std::make_unique<CMainFrame>();
    frame->OnFileNew();
    frame->View()->OnTimer(1);  // the first tick paints everything
    frame->View()->copies.clear();
    return frame;
}

void BM_IdleTick(benchmark::State& state) {
    SetClockSource([] { return ClockReading{kInstant, 500}; });
    auto frame = StartedFrame("NORMAL");
    CLUNView* view = frame->View();
    for (auto _ : state) view->OnTimer(1);
    if (!view->copies.empty()) state.SkipWithError("an idle tick copied something");
    SetClockSource({});
}
BENCHMARK(BM_IdleTick);

// 14:59:59.050 UTC is 23:59:59.050 in the first city: inside its midnight window.
void BM_NextChange(benchmark::State& state) {
    const ClockReading at{state.range(0) ? kInstant + 4 * 3600 + 39 * 60 + 47 : kInstant, 50};
    SetClockSource([at] { return at; });
    auto frame = StartedFrame("NORMAL");
    const DeskClock& clock = frame->View()->Clock();
    for (auto _ : state) benchmark::DoNotOptimize(clock.NextChangeMs(at));
    SetClockSource({});
}
BENCHMARK(BM_NextChange)->ArgName("in_window")->Arg(0)->Arg(1);

// A real-time tick with the clock moving on 100 ms each time, as it does (the title each
// second, the minute's figures every 600 ticks; nine ticks of ten fall in a second already
// painted, and paint nothing), moving on a whole second each time (moving 2: every tick
// paints), and with it held still. reuse 0: the canvas draws every band whole each tick, as
// before it redrew only what changed; counters 1: the paint counters change on every tick;
// strip 1: the day strip is on.
void BM_RealTimeTick(benchmark::State& state) {
    const bool reuse = state.range(0) != 0, counters = state.range(1) != 0;
    const bool moving = state.range(2) != 0, strip = state.range(3) != 0;
    ClockReading now{kInstant, 50};
    SetClockSource([&now] { return now; });
    auto frame = StartedFrame("REALTIME", counters, strip);
    CLUNView* view = frame->View();
    if (view->Clock().Settings().showDayStrip != strip) state.SkipWithError("strip not as asked");
    view->EditClock().EditCanvas().SetFrameReuse(reuse);
    for (auto _ : state) {
        const int step = state.range(2) == 2 ? 1000 : 100;
        if (moving)
            now = ClockReading{now.seconds + (now.milliseconds + step) / 1000,
                               (now.milliseconds + step) % 1000};
        view->OnTimer(1);
        view->copies.clear();
    }
    SetClockSource({});
}
BENCHMARK(BM_RealTimeTick)
    ->ArgNames({"reuse", "counters", "moving", "strip"})
    ->Args({0, 0, 1, 0})
    ->Args({1, 0, 1, 0})
    ->Args({0, 0, 2, 0})
    ->Args({1, 0, 2, 0})
    ->Args({0, 0, 0, 0})
    ->Args({1, 0, 0, 0})
    ->Args({0, 1, 1, 0})
    ->Args({1, 1, 1, 0})
    ->Args({0, 0, 1, 1})
    ->Args({1, 0, 1, 1})
    ->Args({1, 0, 2, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
