// Days of 100 ms ticks driven through the real view with a fake clock, as the event loop would
// deliver them: every repaint, title change, midnight cross-fade, periodic record and planner
// save must happen as often as the clock says, the log must stay below its limit and the
// process must not grow once it has run for an hour.
#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <QApplication>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "bands/BandLayout.h"
#include "bands/Planner.h"
#include "bands/WeekCalendar.h"
#include "tests/support/FrameTest.h"
#include "tests/support/TestSupport.h"
#include "windows/CLUNView.h"
#include "windows/CMainFrame.h"

namespace {

// Saturday noon UTC; the three days after it hold each city's midnight three times and the
// start of summer time in city 1 (Sunday 2024-03-10, 02:00 local).
const TimeValue kStart = MakeUtc(2024, 2, 9, 12, 0, 0);
constexpr int kTicksPerSecond = 10;
constexpr int kTicksPerDay = static_cast<int>(kSecondsPerDay) * kTicksPerSecond;
constexpr int kTicksPerHour = 3600 * kTicksPerSecond;
constexpr std::int32_t kLogLimit = 128 * 1024;
constexpr int kWindowTicks = 43;  // local 23:59:58.000 to 00:00:02.299, one tick per 100 ms
const QPoint kStartMinute(306, 177);

const QRect kFull = ToQRect(layout::kFullCopy);
const QRect kClockRows = ToQRect(layout::kClockRowsCopy);
const QRect kCalendarToBottom = ToQRect(layout::kCalendarToBottomCopy);

std::string SettingsFile(const char* mode) {
    return std::string("  1.22\n") + mode +
           "  0  1  1  128  \n"
           "\"Veldor\"  \"Ve\"    9.0    0.0\n"
           "\"Mar Tesa\"  \"MT\"   -8.0    1.0\n";
}

// Heap bytes in use and resident bytes of the whole process.
struct Memory {
    std::size_t heap;
    std::size_t resident;
};

Memory MemoryNow() {
    long pages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> pages >> residentPages;
    return {mallinfo2().uordblks, static_cast<std::size_t>(residentPages) * ::getpagesize()};
}

// What one run saw.
struct Counts {
    int ticks = 0;
    int repaints = 0;  // clock band copied, by itself or with everything
    int fullCopies = 0;
    int midnightTicks = 0;  // calendar-to-bottom copies
    int midnightWindows = 0;
    int titles = 0;
    int periodic = 0;
    int plannerWrites = 0;
    std::uintmax_t largestLog = 0;
};

class LongRunTest : public FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        WriteFile("ORV122-time-sim.txt", PlannerLine(kStart + 3600, kStart + 7200));
    }

    void Start(const char* mode) {
        view->RecordCopies(true);
        WriteFile("ORV122-setting.ini", SettingsFile(mode));
        ASSERT_TRUE(frame->OnFileNew());
        view->OnTimer(CLUNView::kClockTickTimer);
        ShowActive();
        QObject::connect(frame.get(), &QWidget::windowTitleChanged, [this] { ++seen.titles; });
        view->copies.clear();
        periodicBefore = view->Clock().Log().PeriodicCount();
    }
    // One 100 ms tick, and the record timer's expiry when its interval has passed.
    void Tick() {
        clock.Advance(100);
        view->OnTimer(CLUNView::kClockTickTimer);
        ++seen.ticks;
        if (seen.ticks % (view->TimerInterval(CLUNView::kRecordTimer) / 100) == 0) {
            view->OnTimer(CLUNView::kRecordTimer);
            seen.largestLog = std::max(seen.largestLog, std::filesystem::file_size(kLog));
        }
        CountCopies();
    }
    void CountCopies() {
        bool midnight = false;
        for (const QRect& r : view->copies) {
            if (r == kClockRows || r == kFull) ++seen.repaints;
            if (r == kFull) ++seen.fullCopies;
            if (r == kCalendarToBottom) midnight = true;
        }
        if (midnight) {
            if (!inMidnight) ++seen.midnightWindows;
            ++seen.midnightTicks;
        }
        inMidnight = midnight;
        view->copies.clear();
    }
    // One click on the start minute through the view.
    void Edit() {
        Click(kStartMinute);
        view->copies.clear();
    }
    std::string PlannerFile() const { return ReadFile("ORV122-time-sim.txt"); }
    std::string Moments() const {
        const Planner& planner = view->Clock().EventPlanner();
        return PlannerLine(planner.Start(), planner.End());
    }
    void ExpectTimersRun() {
        EXPECT_EQ(view->TimerInterval(CLUNView::kClockTickTimer), 100);
        EXPECT_EQ(view->TimerInterval(CLUNView::kRecordTimer), 1000);
        EXPECT_FALSE(view->TimerActive(CLUNView::kRepeatTimer));
    }

    static constexpr const char* kLog = "ORV122-record.txt";
    FakeClock clock{kStart};
    WarningRecorder warnings;
    Counts seen;
    bool inMidnight = false;
    int periodicBefore = 0;
};

TEST_F(LongRunTest, ThreeDaysInNormalMode) {
    constexpr int kDays = 3;
    constexpr int kEditEvery = 6 * kTicksPerHour;
    Start("NORMAL");
    Memory afterAnHour{};
    int repaintsAtEdit = -1;
    std::string file = PlannerFile();
    while (seen.ticks < kDays * kTicksPerDay) {
        const int repaints = seen.repaints;
        Tick();
        if (seen.ticks % kEditEvery == kTicksPerHour) {  // mid-minute, an hour into each span
            Edit();
            repaintsAtEdit = seen.repaints;
        }
        if (seen.repaints != repaints && PlannerFile() != file) {
            file = PlannerFile();
            ++seen.plannerWrites;
            EXPECT_EQ(file, Moments());
            EXPECT_EQ(seen.repaints - repaintsAtEdit, 11) << "written at tick " << seen.ticks;
        }
        if (seen.ticks == kTicksPerHour) afterAnHour = MemoryNow();
    }
    const Memory end = MemoryNow();
    seen.periodic = view->Clock().Log().PeriodicCount() - periodicBefore;

    EXPECT_EQ(seen.repaints, kDays * 1440);
    EXPECT_EQ(seen.titles, kDays * kSecondsPerDay / 5);
    EXPECT_EQ(seen.midnightWindows, 2 * kDays);
    EXPECT_EQ(seen.midnightTicks, 2 * kDays * kWindowTicks);
    EXPECT_EQ(seen.periodic, kDays * kSecondsPerDay);
    EXPECT_EQ(seen.plannerWrites, kDays * kTicksPerDay / kEditEvery);
    EXPECT_LT(seen.largestLog, static_cast<std::uintmax_t>(kLogLimit));
    EXPECT_TRUE(warnings.texts.empty());
    ExpectTimersRun();
    std::printf("memory after 1 h: heap %zu, resident %zu; after %d days: heap %zu, resident %zu\n",
                afterAnHour.heap, afterAnHour.resident, kDays, end.heap, end.resident);
    EXPECT_LE(end.heap, afterAnHour.heap + 64 * 1024) << "heap grew";
    EXPECT_LE(end.resident, afterAnHour.resident + 1024 * 1024) << "resident memory grew";
}

// Every second, every tick of a midnight window and the tick after an edit repaint and copy
// everything (the other ticks would paint the same pixels); the planner's save waits for
// the shutdown.
TEST_F(LongRunTest, OneDayInRealTimeMode) {
    Start("REALTIME");
    Memory afterAnHour{};
    int transitionTicks = 0;
    int secondsSeen = 0, secondsPainted = 0;  // seconds ticked in, and with a full copy
    TimeValue lastSeen = -1, lastPainted = -1;
    Edit();
    const std::string before = PlannerFile();
    while (seen.ticks < kTicksPerDay) {
        const int fullCopies = seen.fullCopies;
        Tick();
        if (clock.Now().seconds != lastSeen) {
            lastSeen = clock.Now().seconds;
            ++secondsSeen;
        }
        if (seen.fullCopies != fullCopies && clock.Now().seconds != lastPainted) {
            lastPainted = clock.Now().seconds;
            ++secondsPainted;
        }
        const WeekCalendar& calendar = view->Clock().Calendar();
        if (calendar.Transition(0) != 0 || calendar.Transition(1) != 0) ++transitionTicks;
        if (seen.ticks == kTicksPerHour) afterAnHour = MemoryNow();
    }
    const Memory end = MemoryNow();
    seen.periodic = view->Clock().Log().PeriodicCount() - periodicBefore;

    EXPECT_EQ(secondsPainted, secondsSeen);  // every second shown
    // Each second's first tick; the first tick, after the edit, in the second the start
    // painted; and the rest of both cities' midnight windows (43 ticks over 5 seconds).
    EXPECT_EQ(seen.fullCopies, kSecondsPerDay + 1 + 2 * (kWindowTicks - 5));
    EXPECT_EQ(seen.repaints, seen.fullCopies);
    EXPECT_EQ(seen.titles,
              kSecondsPerDay / 5);       // rewritten every tick, its text changes with the slot
    EXPECT_EQ(transitionTicks, 2 * 40);  // both cities' cross-fades, 4 s each
    EXPECT_EQ(seen.periodic, kSecondsPerDay);
    EXPECT_LT(seen.largestLog, static_cast<std::uintmax_t>(kLogLimit));
    EXPECT_EQ(PlannerFile(), before) << "no save countdown runs in real-time mode";
    EXPECT_TRUE(warnings.texts.empty());
    ExpectTimersRun();
    const std::string moments = Moments();
    frame.reset();
    EXPECT_EQ(PlannerFile(), moments) << "the pending save happens at shutdown";
    std::printf("memory after 1 h: heap %zu, resident %zu; after 1 day: heap %zu, resident %zu\n",
                afterAnHour.heap, afterAnHour.resident, end.heap, end.resident);
    EXPECT_LE(end.heap, afterAnHour.heap + 64 * 1024) << "heap grew";
    EXPECT_LE(end.resident, afterAnHour.resident + 1024 * 1024) << "resident memory grew";
}

}  // namespace
