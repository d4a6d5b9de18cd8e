// The reminder in a real frame on the fake clock: the view's wake-up schedule reaches each
// reminder's moment without polling, a passed moment is given at once, and the context
// menu's Reminder choice is kept in the planner's file.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMimeData>
#include <QSet>
#include <QTest>
#include <filesystem>
#include <string>
#include <vector>

#include "bands/Planner.h"
#include "tests/support/FrameTest.h"
#include "tests/support/TestSupport.h"
#include "windows/CLUNView.h"
#include "windows/CMainFrame.h"

namespace {

const TimeValue kEvent = MakeUtc(2024, 2, 14, 9, 0, 0);  // the event's start, UTC

std::int64_t MsOf(ClockReading r) {
    return r.seconds * 1000 + r.milliseconds;
}

class ReminderViewTest : public FrameTest {
  protected:
    // A running clock at `now` whose event starts at `start` with the given reminder, set
    // through the context menu's handler.
    void Start(ClockReading now, TimeValue start, int minutesBefore) {
        StartClock(now);
        view->EditClock().SetPlannerEvent(start, start + 3600, DeskClock::EventSave::Now);
        frame->OnReminder(minutesBefore);
    }
    // A running clock at `now`, with whatever event the planner file gives.
    void StartClock(ClockReading now) {
        WriteFile("ORV122-setting.ini",
                  "  1.22\nNORMAL  0  0  600  128  \n"
                  "\"Veldor\"  \"Ve\"    9.0    0.0\n"
                  "\"Mar Tesa\"  \"MT\"   -8.0    1.0\n");
        clock.Set(now.seconds, now.milliseconds);
        ASSERT_TRUE(frame->OnFileNew());
        view->EditClock().EventReminder().SetNotify([this](const ReminderNotice& n) {
            given.push_back(n);
            givenAt.push_back(MsOf(clock.Now()));
        });
    }
    // The clock tick's expiry with the clock where the timer would find it; lateMs more
    // when the computer slept through it.
    void Wake(std::int64_t lateMs = 0) {
        clock.Advance(view->ArmedWakeMs() + lateMs);
        view->OnTimer(CLUNView::kClockTickTimer);
        ++wakes;
    }
    // A new frame in the same folder, the planner's file as the last one left it.
    void Reopen() {
        frame = std::make_unique<CMainFrame>();
        view = frame->View();
        given.clear();
        givenAt.clear();
        wakes = 0;
    }
    // A new frame in a folder without the planner's file.
    void Restart() {
        Reopen();
        std::filesystem::remove(kPlannerFileName);
    }
    void RunUntil(TimeValue end) {
        while (MsOf(clock.Now()) + view->ArmedWakeMs() <= end * 1000) Wake();
    }

    FakeClock clock;
    WarningRecorder warnings;
    std::vector<ReminderNotice> given;
    std::vector<std::int64_t> givenAt;  // ms of the fake clock
    int wakes = 0;
};

// Every choice, for a start on the minute and for one a few seconds past it (as an imported
// event may have), is given once at its moment by following the armed wakes alone.
TEST_F(ReminderViewTest, EachChoiceWakesAtItsMoment) {
    for (const TimeValue seconds : {TimeValue{0}, TimeValue{7}}) {
        for (const int minutes : kReminderChoices) {
            const TimeValue start = kEvent + seconds;
            const TimeValue moment = start - minutes * 60;
            const std::string name =
                std::to_string(minutes) + " min, start :" + std::to_string(seconds);
            Start({moment - 23, 300}, start, minutes);
            RunUntil(moment + 30);
            ASSERT_EQ(given.size(), 1u) << name;
            EXPECT_GE(givenAt[0], moment * 1000) << name;
            EXPECT_LE(givenAt[0], moment * 1000 + 100) << name;
            EXPECT_EQ(given[0].minutesLeft, minutes) << name;
            EXPECT_LT(wakes, 20) << name << ": the wake polled";
            Restart();
        }
    }
    EXPECT_TRUE(warnings.texts.empty());
}

struct PassedCase {
    const char* name;
    std::int64_t toMs;         // where the clock lands, from the event's start
    bool byStep;               // a step of the wall clock; else a wake late by the time slept
    std::int64_t minutesLeft;  // -1: not given
};

// A reminder 10 minutes before: a step of the clock or a sleep over the moment gives it once,
// at once, while the event has not started; past the start it is not given.
TEST_F(ReminderViewTest, MomentPassedBySleepOrStep) {
    const PassedCase cases[] = {
        {"step forward", -4 * 60000, true, 4},
        {"sleep", -3 * 60000 - 500, false, 4},
        {"step past the start", 60000, true, -1},
        {"sleep past the start", 5000, false, -1},
    };
    for (const PassedCase& c : cases) {
        Start({kEvent - 3600, 0}, kEvent, 10);
        Wake();
        Wake();
        const std::int64_t jump = kEvent * 1000 + c.toMs - MsOf(clock.Now());
        if (c.byStep) {
            clock.Advance(jump);
            view->OnClockStep();
        } else {
            Wake(jump - view->ArmedWakeMs());
        }
        if (c.minutesLeft < 0) {
            EXPECT_TRUE(given.empty()) << c.name;
        } else {
            ASSERT_EQ(given.size(), 1u) << c.name << ": not at once";
            EXPECT_EQ(givenAt[0], kEvent * 1000 + c.toMs) << c.name;
            EXPECT_EQ(given[0].minutesLeft, c.minutesLeft) << c.name;
        }
        RunUntil(kEvent + 120);
        EXPECT_EQ(given.size(), c.minutesLeft < 0 ? 0u : 1u) << c.name << ": given again";
        Restart();
    }
}

// The clock set back after the reminder: the moment comes round again, and nothing is given.
TEST_F(ReminderViewTest, ClockSetBackAfterTheReminderGivesNothingMore) {
    Start({kEvent - 301, 0}, kEvent, 5);
    RunUntil(kEvent - 290);
    ASSERT_EQ(given.size(), 1u);
    clock.Set(kEvent - 3600);
    view->OnClockStep();
    RunUntil(kEvent + 10);
    EXPECT_EQ(given.size(), 1u);
}

// A 10-minute reminder for 09:00: the clock started at 08:49:58 gives it at 08:50, and a
// second clock started at 08:52 in the same folder gives nothing, also when it runs past the
// start.
TEST_F(ReminderViewTest, SecondClockInTheFolderDoesNotRepeatIt) {
    Start({kEvent - 602, 0}, kEvent, 10);
    RunUntil(kEvent - 590);
    ASSERT_EQ(given.size(), 1u);
    EXPECT_EQ(given[0].minutesLeft, 10);
    Reopen();
    StartClock({kEvent - 480, 0});
    EXPECT_EQ(view->Clock().EventPlanner().Start(), kEvent);
    EXPECT_EQ(view->Clock().EventPlanner().ReminderMinutes(), 10);
    RunUntil(kEvent + 120);
    EXPECT_TRUE(given.empty()) << "given again: in " << given[0].minutesLeft << " minutes";
    EXPECT_TRUE(warnings.texts.empty());
}

// The submenu offers each choice once with its own accelerator, shows the planner's reminder
// checked, and a choice writes the planner file at once.
TEST_F(ReminderViewTest, ReminderMenuKeepsTheChoiceInTheFile) {
    WriteFile(kPlannerFileName, "  1710406800    1710410400            30  \n");
    StartClock({kEvent - 7200, 0});

    QMenu* menu = frame->ReminderMenu();
    ASSERT_NE(menu, nullptr);
    std::vector<int> offered;
    QSet<QChar> keys;
    QAction* off = nullptr;
    QAction* ten = nullptr;
    for (QAction* a : menu->actions()) {
        offered.push_back(a->data().toInt());
        EXPECT_TRUE(a->isCheckable());
        const int amp = a->text().indexOf(QLatin1Char('&'));
        ASSERT_GE(amp, 0) << a->text().toStdString();
        keys.insert(a->text().at(amp + 1).toLower());
        if (a->data().toInt() == kReminderOff) off = a;
        if (a->data().toInt() == 10) ten = a;
    }
    EXPECT_EQ(offered, (std::vector<int>{kReminderOff, 0, 5, 10, 15, 30, 60}));
    EXPECT_EQ(keys.size(), menu->actions().size()) << "accelerators repeat";
    ASSERT_TRUE(off && ten);

    QMetaObject::invokeMethod(menu, "aboutToShow");
    for (QAction* a : menu->actions()) EXPECT_EQ(a->isChecked(), a->data().toInt() == 30);

    ten->trigger();
    EXPECT_EQ(ReadFile(kPlannerFileName), "  1710406800    1710410400            10  \n");
    EXPECT_TRUE(ten->isChecked());
    off->trigger();
    EXPECT_EQ(ReadFile(kPlannerFileName), "  1710406800    1710410400  \n");
    EXPECT_FALSE(view->Clock().EventPlanner().HasReminder());
    EXPECT_TRUE(warnings.texts.empty());
}

// The context menu: Settings, Reminder, Export and Import beside each other, every entry
// with an accelerator of its own.
TEST_F(ReminderViewTest, ContextMenuOffersTheEventsEntries) {
    std::vector<std::string> texts;
    QSet<QChar> keys;
    for (QAction* a : frame->ContextMenu()->actions()) {
        if (!a->isVisible()) continue;  // the following status, while nothing is followed
        texts.push_back(a->text().toStdString());
        const int amp = a->text().indexOf(QLatin1Char('&'));
        ASSERT_GE(amp, 0) << a->text().toStdString();
        keys.insert(a->text().at(amp + 1).toLower());
    }
    EXPECT_EQ(texts,
              (std::vector<std::string>{"&Settings\u2026", "&Reminder", "&Export event\u2026",
                                        "&Import event\u2026", "&Follow calendar\u2026",
                                        "S&top following", "&About ORV\u2026"}));
    EXPECT_EQ(keys.size(), static_cast<int>(texts.size()));
    EXPECT_EQ(frame->ContextMenu()->actions()[1]->menu(), frame->ReminderMenu());
}

// Only calendar data is taken from a drag; plain text is refused.
TEST_F(ReminderViewTest, PlainTextIsNotDropped) {
    QMimeData text;
    text.setText(QStringLiteral("hello"));
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame.get(), &enter);
    EXPECT_FALSE(enter.isAccepted());
    EXPECT_TRUE(frame->acceptDrops());
}

}  // namespace
