// A day of real-time ticks through the real view, with nothing switched on for the tests: the
// program's heap must stand where it stood once the clock had warmed up. Every tick repaints and
// copies everything, so anything kept per copy or per tick shows here at once. The warm-up is a
// whole day too: Qt's glyph caches fill as each minute, hour and date is first drawn (some
// 100 KB over a first hour and a midnight), and stay as they are from then on.
#include <gtest/gtest.h>
#include <malloc.h>

#include <QApplication>
#include <cstdio>
#include <string>

#include "tests/support/FrameTest.h"
#include "tests/support/TestSupport.h"
#include "windows/CLUNView.h"
#include "windows/CMainFrame.h"

namespace {

// Saturday noon UTC: each day holds both cities' midnights and their cross-fades.
const TimeValue kStart = MakeUtc(2024, 2, 9, 12, 0, 0);
constexpr int kTicksPerDay = 24 * 60 * 60 * 10;
constexpr int kWarmUpTicks = kTicksPerDay;
constexpr int kRunTicks = kTicksPerDay;
// What the allocator may hold more at the end for reasons of its own: far below what keeping
// 16 bytes for each of the run's 864000 copies would add.
constexpr std::size_t kSlackBytes = 64 * 1024;

// Bytes the program holds from malloc: in the arenas, and in the chunks big enough to be given
// their own mapping (a growing vector's storage soon is one, and the arenas never see it).
std::size_t HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

class RealTimeMemoryTest : public FrameTest {
  protected:
    // A 100 ms tick as the event loop delivers it, with the record timer's expiry every
    // second and the window's repaint after it.
    void Tick() {
        clock.Advance(100);
        view->OnTimer(CLUNView::kClockTickTimer);
        if (++ticks % 10 == 0) view->OnTimer(CLUNView::kRecordTimer);
        QApplication::processEvents();
    }

    FakeClock clock{kStart};
    WarningRecorder warnings;
    int ticks = 0;
};

TEST_F(RealTimeMemoryTest, HeapStaysFlatOverADayOfTicks) {
    WriteFile("ORV122-setting.ini",
              "  1.22\nREALTIME  0  1  1  128  \n"
              "\"Veldor\"  \"Ve\"    9.0    0.0\n"
              "\"Mar Tesa\"  \"MT\"   -8.0    1.0\n");
    ASSERT_TRUE(frame->OnFileNew());
    ShowActive();
    ASSERT_TRUE(view->Clock().Settings().realTimeMode);
    while (ticks < kWarmUpTicks) Tick();
    const std::size_t start = HeapInUse();
    while (ticks < kWarmUpTicks + kRunTicks) Tick();
    const std::size_t end = HeapInUse();

    std::printf("heap in use after the warm-up %zu bytes, %d ticks later %zu bytes\n", start,
                kRunTicks, end);
    EXPECT_LE(end, start + kSlackBytes) << "the heap grew by " << end - start << " bytes";
    EXPECT_TRUE(view->copies.empty()) << "copies were recorded without a test asking";
    EXPECT_TRUE(warnings.texts.empty());
}

}  // namespace
