// The view's clock tick in normal mode wakes only when a tick would change something: the
// delay it arms is read back (ArmedWakeMs) and the fake clock is moved by exactly that much,
// as the event loop would, so every wake is checked without sleeping.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <string>
#include <vector>

#include "bands/BandLayout.h"
#include "bands/ClockBand.h"
#include "platform/ClockStepWatch.h"
#include "resources/Resources.h"
#include "tests/support/FrameTest.h"
#include "tests/support/TestSupport.h"
#include "windows/CLUNView.h"
#include "windows/CMainFrame.h"

namespace {

// 10:20:12 UTC, far from either city's midnight; city 0 (UTC+9) reaches midnight at 15:00.
const TimeValue kStart = MakeUtc(2024, 2, 14, 10, 20, 12);
const TimeValue kBeforeMidnight = MakeUtc(2024, 2, 14, 14, 59, 50);
const QPoint kStartMinute(306, 177);  // a planner field in city 0's row

const QRect kCalendarToBottom = ToQRect(layout::kCalendarToBottomCopy);

std::int64_t MsOf(ClockReading r) {
    return r.seconds * 1000 + r.milliseconds;
}

// What a run of ticks showed: each title with the clock's millisecond, and each frame of a
// midnight animation with its millisecond and the calendar band's picture.
struct Shown {
    std::vector<std::pair<std::int64_t, std::string>> titles;
    std::vector<std::pair<std::int64_t, QImage>> frames;
    int wakes = 0;
};

class WakeViewTest : public FrameTest {
  protected:
    void Start(TimeValue t, const char* mode = "NORMAL") {
        view->RecordCopies(true);
        WriteFile("ORV122-setting.ini", std::string("  1.22\n") + mode +
                                            "  0  0  600  128  \n"
                                            "\"Veldor\"  \"Ve\"    9.0    0.0\n"
                                            "\"Mar Tesa\"  \"MT\"   -8.0    1.0\n");
        clock.Set(t);
        ASSERT_TRUE(frame->OnFileNew());
        QObject::connect(frame.get(), &QWidget::windowTitleChanged, [this](const QString& title) {
            shown.titles.emplace_back(MsOf(clock.Now()), title.toStdString());
        });
    }
    // The clock tick's expiry with the clock where the timer would find it.
    void Wake(std::int64_t lateMs = 0) {
        clock.Advance(view->ArmedWakeMs() + lateMs);
        Tick();
    }
    void Tick() {
        view->copies.clear();
        view->OnTimer(CLUNView::kClockTickTimer);
        ++shown.wakes;
        for (const QRect& r : view->copies) {
            if (r == kCalendarToBottom) {
                const QRect band = ToQRect(layout::kCalendarBand);
                shown.frames.emplace_back(MsOf(clock.Now()),
                                          view->Clock().Canvas().Image().copy(band));
            }
        }
    }
    // Wakes as the schedule asks until the clock reaches `end`.
    void RunUntil(TimeValue end) {
        while (MsOf(clock.Now()) + view->ArmedWakeMs() <= end * 1000) Wake();
    }
    // Ticks every 100 ms of the wall clock's grid until `end`, the way the tick used to poll.
    void PollUntil(TimeValue end) {
        while (MsOf(clock.Now()) < end * 1000) {
            clock.Advance(100 - clock.Now().milliseconds % 100);
            Tick();
        }
    }
    void Restart() {
        frame.reset();
        frame = std::make_unique<CMainFrame>();
        view = frame->View();
        shown = {};
    }
    std::string TitleAt(TimeValue t) const { return TitleText(view->Clock().Settings(), t); }

    FakeClock clock{kStart};
    WarningRecorder warnings;
    Shown shown;
};

TEST_F(WakeViewTest, AMinuteShowsEverySlotOnceAtItsFirstMillisecond) {
    Start(kStart);
    EXPECT_EQ(view->ArmedWakeMs(), 1) << "the first tick is due at once";
    EXPECT_EQ(view->TimerInterval(CLUNView::kClockTickTimer), 100);
    Wake();
    shown = {};
    EXPECT_EQ(view->ArmedWakeMs(), 2999);  // from 10:20:12.001 to 10:20:15.000
    RunUntil(kStart + 63);
    std::vector<std::pair<std::int64_t, std::string>> expected;
    for (TimeValue t = kStart + 3; t <= kStart + 63; t += 5)
        expected.emplace_back(t * 1000, TitleAt(t));
    EXPECT_EQ(shown.titles, expected);
    EXPECT_EQ(shown.wakes, 13) << "one wake per slot, nothing between";
    EXPECT_TRUE(warnings.texts.empty());
}

// The cross-fade of city 0's midnight: the same 43 frames at the same instants as ticks
// every 100 ms of the wall clock, and the same titles.
TEST_F(WakeViewTest, MidnightAnimationIsTheSameAsTenTicksASecond) {
    Start(kBeforeMidnight);
    Wake();
    RunUntil(kBeforeMidnight + 20);
    const Shown woken = shown;
    EXPECT_EQ(woken.frames.size(), 43u);
    ASSERT_FALSE(woken.frames.empty());
    EXPECT_EQ(woken.frames.front().first, (kBeforeMidnight + 8) * 1000);  // 23:59:58.000 local
    EXPECT_EQ(woken.frames.back().first, (kBeforeMidnight + 12) * 1000 + 200);
    EXPECT_EQ(woken.wakes, 1 + 3 + 43)
        << "the first tick, the slots at :55, :05 and :10, the frames";

    Restart();
    Start(kBeforeMidnight);
    Wake();
    PollUntil(kBeforeMidnight + 20);
    ASSERT_EQ(shown.frames.size(), woken.frames.size());
    for (size_t i = 0; i < woken.frames.size(); ++i) {
        EXPECT_EQ(shown.frames[i].first, woken.frames[i].first) << "frame " << i;
        EXPECT_EQ(shown.frames[i].second, woken.frames[i].second) << "frame " << i;
    }
    EXPECT_EQ(shown.titles, woken.titles);
    EXPECT_GT(shown.wakes, 190);
}

// A clock just before a boundary wakes for its last millisecond; a wake that finds the clock
// frozen waits 100 ms, however close the boundary, until the clock moves again.
TEST_F(WakeViewTest, FrozenClockJustBeforeASlotDoesNotSpin) {
    Start(kStart + 2);
    clock.Advance(999);  // 10:20:14.999
    Tick();
    EXPECT_EQ(view->ArmedWakeMs(), 1);
    for (int i = 0; i < 3; ++i) {
        Tick();  // the clock did not move
        EXPECT_EQ(view->ArmedWakeMs(), 100) << "wake " << i;
    }
    shown.titles.clear();
    Wake();  // 10:20:15.099
    ASSERT_EQ(shown.titles.size(), 1u);
    EXPECT_EQ(shown.titles[0].second, TitleAt(kStart + 3));
    EXPECT_EQ(view->ArmedWakeMs(), 4901);
}

// A step of the wall clock ticks at once and the wake follows from the new time; either way.
TEST_F(WakeViewTest, ClockStepTicksAtOnce) {
    struct Step {
        const char* name;
        std::int64_t ms;  // from 10:20:12.000, to second 16 of a minute or into a window
        int armed;
    };
    for (const Step& s :
         {Step{"forward", 3600000 + 4000, 4000}, Step{"back", -7200000 + 4000, 4000},
          Step{"into a window", 16786000, 100}}) {
        Start(kStart);
        Wake();
        const int armed = view->ArmedWakeMs();
        clock.Advance(s.ms - 1);  // the timer has not expired
        shown.titles.clear();
        view->copies.clear();
        view->OnClockStep();
        EXPECT_EQ(shown.titles.size(), 1u) << s.name;
        EXPECT_EQ(frame->windowTitle().toStdString(), TitleAt(clock.Now().seconds)) << s.name;
        EXPECT_FALSE(view->copies.empty()) << s.name << ": the bands were not repainted";
        EXPECT_EQ(view->ArmedWakeMs(), s.armed) << s.name << " (armed " << armed << " before)";
        Restart();
    }
}

// Presses, keys and a new document recompute the wake from the clock as it stands; holding a
// planner figure needs no wake of the tick, its repeat timer steps it.
TEST_F(WakeViewTest, InputRecomputesTheWake) {
    Start(kStart);
    ShowActive();  // the event loop may run the first tick
    clock.Advance(1);
    Tick();
    EXPECT_EQ(view->ArmedWakeMs(), 2999);
    clock.Advance(1000);
    frame->OnCommand(kIdWeekBack);
    EXPECT_EQ(view->ArmedWakeMs(), 1999) << "key";
    clock.Advance(500);
    QTest::mouseClick(view, Qt::LeftButton, {}, Widget(QPoint(200, 40)));
    EXPECT_EQ(view->ArmedWakeMs(), 1499) << "press";
    clock.Advance(500);
    ASSERT_TRUE(frame->OnFileNew());
    EXPECT_EQ(view->ArmedWakeMs(), 999) << "new document";

    const QPoint p = Widget(kStartMinute);
    QMouseEvent move(QEvent::MouseMove, p, view->mapToGlobal(p), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(view, &move);
    clock.Advance(100);
    QTest::mousePress(view, Qt::LeftButton, {}, p);
    EXPECT_EQ(view->ArmedWakeMs(), 899) << "held";
    ASSERT_TRUE(view->TimerActive(CLUNView::kRepeatTimer));
    const TimeValue before = view->Clock().EventPlanner().Start();
    view->OnTimer(CLUNView::kRepeatTimer);
    EXPECT_EQ(view->Clock().EventPlanner().Start(), before + 60);
    EXPECT_EQ(view->ArmedWakeMs(), 899) << "a repeat leaves the tick's wake alone";
    QTest::mouseRelease(view, Qt::LeftButton, {}, p);
    EXPECT_TRUE(warnings.texts.empty());
}

TEST_F(WakeViewTest, RealTimeModeKeepsItsHundredMillisecondTick) {
    Start(kStart, "REALTIME");
    for (int i = 0; i < 3; ++i) {
        clock.Advance(100);
        Tick();
        EXPECT_EQ(view->ArmedWakeMs(), 100);
        EXPECT_EQ(view->TimerInterval(CLUNView::kClockTickTimer), 100);
    }
    view->OnClockStep();
    EXPECT_EQ(shown.wakes, 3);
    frame.reset();
}

// In normal mode the tick rides on the step watch's timerfd, armed for the boundary's
// millisecond itself; its expiry ticks the view through the event loop and the view arms the
// next wake. Real-time mode takes the tick back to its own 100 ms timer.
TEST_F(WakeViewTest, NormalTickIsTheWatchsTimerArmedForTheBoundary) {
    Start(kStart + 2);
    clock.Advance(900);  // 10:20:14.900
    Tick();
    ASSERT_EQ(view->ArmedWakeMs(), 100);
    const ClockStepWatch& watch = view->StepWatch();
    ASSERT_TRUE(watch.TickArmed()) << "the tick is not on the watch";
    EXPECT_EQ(watch.TickDeadlineNs() % 1000000, 0) << "not on a whole millisecond";
    const std::int64_t left = watch.TickDeadlineNs() - ClockStepWatch::KernelNowNs();
    EXPECT_GT(left, 0);
    EXPECT_LE(left, 100 * 1000000);

    // The fake clock stands where the timer will find it; the event loop delivers the expiry.
    clock.Advance(100);
    shown.titles.clear();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.titles.empty(); }, 20000));
    EXPECT_EQ(shown.titles[0].second, TitleAt(kStart + 3));
    EXPECT_TRUE(watch.TickArmed()) << "the next wake was not armed on the watch";
    EXPECT_EQ(view->ArmedWakeMs(), 5000);

    WriteFile("ORV122-setting.ini",
              "  1.22\nREALTIME  0  0  600  128  \n"
              "\"Veldor\"  \"Ve\"    9.0    0.0\n"
              "\"Mar Tesa\"  \"MT\"   -8.0    1.0\n");
    view->ApplySettings();
    EXPECT_FALSE(watch.TickArmed()) << "real-time mode would tick twice";
    EXPECT_EQ(view->ArmedWakeMs(), 100);
    EXPECT_TRUE(watch.Watching());
}

// A tick's expiry that nobody arms again leaves the watch watching steps alone; one armed
// again from the expiry's own signal stays armed. Neither counts as an unexpected expiry.
TEST(ClockStepWatchTest, TickExpiresNoEarlierThanItsDeadline) {
    ClockStepWatch watch;
    ASSERT_TRUE(watch.Watching());
    std::vector<std::int64_t> lateNs;
    int rearm = 1;
    QObject::connect(&watch, &ClockStepWatch::TickDue, [&] {
        lateNs.push_back(ClockStepWatch::KernelNowNs() - watch.TickDeadlineNs());
        if (rearm-- > 0) watch.ArmTick(20);
    });
    const std::int64_t before = ClockStepWatch::KernelNowNs();
    ASSERT_TRUE(watch.ArmTick(30));
    EXPECT_GT(watch.TickDeadlineNs(), before);
    ASSERT_TRUE(QTest::qWaitFor([&] { return lateNs.size() == 2 && !watch.TickArmed(); }, 20000));
    for (std::int64_t late : lateNs) EXPECT_GE(late, 0) << "a tick came before its deadline";
    EXPECT_EQ(watch.Expiries(), 0);
    EXPECT_TRUE(watch.Watching());

    ASSERT_TRUE(watch.ArmTick(5000));
    watch.CancelTick();
    EXPECT_FALSE(watch.TickArmed());
    EXPECT_EQ(watch.TickDeadlineNs(), 0);
}

// The timer of the watch truly expires when armed at a moment already past: it is armed
// again, and after the third expiry the watch stops, having reported no step.
TEST(ClockStepWatchTest, GivesUpAfterThreeExpiries) {
    ClockStepWatch far;
    EXPECT_TRUE(far.Watching());
    ClockStepWatch past(nullptr, 1);
    ASSERT_TRUE(past.Watching());
    QSignalSpy steps(&past, &ClockStepWatch::Stepped);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !past.Watching(); }, 30000));
    EXPECT_EQ(past.Expiries(), ClockStepWatch::kMaxExpiries);
    EXPECT_EQ(steps.count(), 0);
    QTest::qWait(50);
    EXPECT_TRUE(far.Watching());
    EXPECT_EQ(far.Expiries(), 0);
}

}  // namespace
