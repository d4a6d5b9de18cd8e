// The system clock stepped under the running view: back and forward by a second, an hour, a
// day and ten years, from an ordinary moment, from inside a city's midnight window and while
// a planner figure is held. After the next tick the window must show what a fresh paint of
// every band shows at the new time, and no timer may have stopped.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <memory>
#include <string>

#include "CLUNView.h"
#include "CMainFrame.h"
#include "ClockPanel.h"
#include "DrawingSurface.h"
#include "FrameTest.h"
#include "Globals.h"
#include "TestSupport.h"

namespace {

const QPoint kStartMinute(306, 177);  // the start minute in city 0's planner row

struct Base {
    const char* name;
    TimeValue t;
};
// City 0 is UTC+9: its midnight is 15:00 UTC.
const Base kBases[] = {
    {"ordinary", MakeUtc(2024, 2, 14, 10, 20, 12)},
    {"city 0 at 23:59:59", MakeUtc(2024, 2, 14, 14, 59, 59)},
    {"city 0 at 00:00:01", MakeUtc(2024, 2, 14, 15, 0, 1)},
    {"city 1 at 23:59:58", MakeUtc(2024, 2, 14, 6, 59, 58)},  // UTC-8 with summer time
};

struct Jump {
    const char* name;
    std::int64_t seconds;  // for whole years: 0, see years
    int years;
};
const Jump kJumps[] = {
    {"+1 s", 1, 0},     {"-1 s", -1, 0},     {"+1 h", 3600, 0}, {"-1 h", -3600, 0},
    {"+1 d", 86400, 0}, {"-1 d", -86400, 0}, {"+10 y", 0, 10},  {"-10 y", 0, -10},
};

TimeValue Jumped(TimeValue from, const Jump& jump) {
    if (jump.years == 0) return from + jump.seconds;
    const BrokenDownTime t = BreakDownUtc(from);
    return MakeUtc(t.year + 1900 + jump.years, t.month, t.monthDay, t.hour, t.minute, t.second);
}

// Where the calendar puts the fortnight and each city's today.
struct CalendarModel {
    TimeValue firstDay;
    std::int32_t row[2], column[2], firstYear, lastYear;
    bool operator==(const CalendarModel&) const = default;
};

CalendarModel Model() {
    const WeekCalendar& c = weekCalendar;
    return {c.firstDay,
            {c.cellRow[0][0], c.cellRow[1][0]},
            {c.cellColumn[0][0], c.cellColumn[1][0]},
            c.firstYear,
            c.lastYear};
}

class ClockJumpTest : public FrameTest {
  protected:
    // Started at t and running: the first tick and two more.
    void StartAt(TimeValue t) {
        clock.Set(t);
        ASSERT_TRUE(frame->OnFileNew());
        weekCalendar.CurrentWeek();
        for (int ms : {0, 100, 200}) TickAt(t, ms);
    }
    void TickAt(TimeValue t, int ms) {
        clock.Set(t, ms);
        view->OnTimer(1);
    }
    // The next 100 ms ticks for the given span from the clock's reading on.
    void RunFor(int ms) {
        for (int i = 0; i < ms / 100; ++i) {
            clock.Advance(100);
            view->OnTimer(1);
        }
    }
    // The clock and planner bands in the window against both painted afresh at the clock's
    // instant. The calendar keeps the last picture of a cross-fade that has ended until its
    // next change, so there the model must be the fresh one and the window must show the
    // canvas.
    void ExpectShowsTheTime(const std::string& at) {
        const QRect client(QPoint(0, 0), view->contentsRect().size());
        const QRect calendar = QRect(0, 80, 440, 90) & client;
        EXPECT_EQ(view->Shown().copy(calendar), view->Canvas()->Image().copy(calendar)) << at;
        const CalendarModel shownModel = Model();

        DrawingSurface fresh;
        fresh.FillWhite(0, 0, DrawingSurface::kWidth, DrawingSurface::kHeight);
        std::int32_t count = view->paintCount;
        PaintClockPanel(fresh, view->settings, view->fonts, count, timeSimulation);
        weekCalendar.ForgetShown();
        weekCalendar.Refresh(fresh, false);
        timeSimulation.Recompute();
        timeSimulation.Paint(fresh);
        EXPECT_TRUE(shownModel == Model()) << at << ": the calendar did not follow";
        for (const QRect band : {QRect(0, 0, 440, 80), QRect(0, 170, 440, 80)}) {
            const QRect area = band & client;
            EXPECT_EQ(view->Shown().copy(area), fresh.Image().copy(area))
                << at << ", rows from " << band.y();
        }
        EXPECT_EQ(view->TimerInterval(1), 100) << at;
        EXPECT_EQ(view->TimerInterval(2), 600000) << at;
    }

    FakeClock clock;
    WarningRecorder warnings;
};

TEST_F(ClockJumpTest, BandsShowTheNewTimeAtTheNextTick) {
    for (const Base& base : kBases) {
        for (const Jump& jump : kJumps) {
            const std::string at = std::string(base.name) + ", " + jump.name;
            StartAt(base.t);
            TickAt(Jumped(base.t, jump), 300);
            ExpectShowsTheTime(at);
            RunFor(6000);  // past any midnight window the jump landed in
            ExpectShowsTheTime(at + ", 6 s later");
        }
    }
    EXPECT_TRUE(warnings.texts.empty());
}

// A held planner figure goes on repeating across the jump; the band shows the rest time of
// the new clock reading.
TEST_F(ClockJumpTest, HeldPlannerFigureKeepsRepeating) {
    const TimeValue base = kBases[0].t;
    StartAt(base);
    ShowActive();
    const QPoint p = kStartMinute + view->ClientOrigin();
    QMouseEvent move(QEvent::MouseMove, p, view->mapToGlobal(p), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(view, &move);
    QTest::mousePress(view, Qt::LeftButton, {}, p);
    for (const Jump& jump : kJumps) {
        const TimeValue start = timeSimulation.start;
        TickAt(Jumped(clock.Now().seconds, jump), 300);
        ExpectShowsTheTime(jump.name);
        ASSERT_TRUE(view->TimerActive(3)) << jump.name;
        view->OnTimer(3);
        EXPECT_EQ(timeSimulation.start, start + 60) << jump.name;
        EXPECT_TRUE(view->TimerActive(3)) << jump.name;
        ExpectShowsTheTime(std::string(jump.name) + ", after a repeat");
    }
    QTest::mouseRelease(view, Qt::LeftButton, {}, p);
    EXPECT_FALSE(view->TimerActive(3));
    EXPECT_TRUE(warnings.texts.empty());
}

}  // namespace
