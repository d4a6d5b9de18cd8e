// A day of real-time ticks through the real view, with nothing switched on for the tests: the
// program's heap must stand where it stood once the clock had warmed up. Every tick repaints and
// copies everything, so anything kept per copy or per tick shows here at once. The warm-up is a
// whole day too: the canvas's text cache and Qt's glyph caches take in each minute's and hour's
// figures as they are first drawn, and the window's frame storage grows to the largest frame (a
// midnight's tint), all once. What still comes new each day (the day's number and weekday, the
// planner's count of days) is a few kilobytes a day, well inside the slack. It runs on the
// offscreen platform and on a private X server, where every title change also goes through
// Xlib.
#include <gtest/gtest.h>
#include <malloc.h>

#include <QApplication>
#include <QEvent>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/FrameTest.h"
#include "tests/support/TestSupport.h"
#include "windows/CLUNView.h"
#include "windows/CMainFrame.h"

namespace {

// Saturday noon UTC: each day holds both cities' midnights and their cross-fades.
const TimeValue kStart = MakeUtc(2024, 2, 9, 12, 0, 0);
constexpr int kTicksPerHour = 60 * 60 * 10;
constexpr int kTicksPerDay = 24 * kTicksPerHour;
constexpr int kWarmUpTicks = kTicksPerDay;
// As long as the warm-up: a record kept per tick then at least doubles during the run, so a
// vector holding it must take new storage however much room its last growth left.
constexpr int kRunTicks = kTicksPerDay;
// What the heap may hold more at the end: the new day's texts (some 5 KB were measured) and the
// allocator's own rounding; far below what keeping 16 bytes for each of the run's 864000
// copies would add.
constexpr std::size_t kSlackBytes = 64 * 1024;

// Bytes the program holds from malloc: in the arenas, and in the chunks big enough to be given
// their own mapping (a growing vector's storage soon is one, and the arenas never see it).
std::size_t HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// Counts the view's paint events: the window's own repaints, as a running clock has them.
class PaintCounter : public QObject {
  public:
    int paints = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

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
    // On screen, as a clock left open is; it needs no keys, so no window manager's activation.
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get(), 30000));
    ASSERT_TRUE(view->Clock().Settings().realTimeMode);
    while (ticks < kWarmUpTicks) Tick();
    PaintCounter painted;
    view->installEventFilter(&painted);
    const std::size_t start = HeapInUse();
    std::vector<std::size_t> hourly;
    while (ticks < kWarmUpTicks + kRunTicks) {
        Tick();
        if ((ticks - kWarmUpTicks) % kTicksPerHour == 0) hourly.push_back(HeapInUse());
    }
    const std::size_t end = HeapInUse();

    std::printf("heap in use after the warm-up %zu bytes, %d ticks later %zu bytes\n", start,
                kRunTicks, end);
    std::printf("hour by hour, bytes more than after the warm-up:");
    for (const std::size_t h : hourly)
        std::printf(" %lld", static_cast<long long>(h) - static_cast<long long>(start));
    std::printf("\n%d paints of the window\n", painted.paints);
    // Hour by hour too: a growth that something drops now and then (Xlib drops its notes of
    // requests sent at times of its own) must not pass for flat by where the run ends.
    const std::size_t highest = std::max(end, *std::max_element(hourly.begin(), hourly.end()));
    EXPECT_LE(highest, start + kSlackBytes) << "the heap grew by " << highest - start << " bytes";
    EXPECT_TRUE(view->copies.empty()) << "copies were recorded without a test asking";
    // Every minute shows a new time: the run went through the window's repaints.
    EXPECT_GE(painted.paints, 24 * 60);
    EXPECT_TRUE(warnings.texts.empty());

    // The measure itself sees what a record kept per copy would add: ten hours of recording
    // (a tick copies when a second turns), from an empty record, stand well above the slack.
    view->RecordCopies(false);
    view->RecordCopies(true);
    const std::size_t beforeRecording = HeapInUse();
    for (int i = 0; i < 10 * kTicksPerHour; ++i) Tick();
    const std::size_t recording = HeapInUse();
    EXPECT_GE(view->copies.size(), static_cast<std::size_t>(kTicksPerHour));
    EXPECT_GT(recording, beforeRecording + kSlackBytes)
        << "ten hours of recorded copies added only " << recording - beforeRecording << " bytes";
    view->RecordCopies(false);
}

}  // namespace
