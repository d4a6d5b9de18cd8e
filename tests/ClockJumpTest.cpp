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

#include "bands/BandLayout.h"
#include "bands/ClockBand.h"
#include "bands/ClockBandPainter.h"
#include "bands/Planner.h"
#include "bands/PlannerPainter.h"
#include "bands/WeekCalendar.h"
#include "canvas/DrawingSurface.h"
#include "tests/support/FrameTest.h"
#include "tests/support/TestSupport.h"
#include "windows/CLUNView.h"
#include "windows/CMainFrame.h"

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
    {"+1 s", 1, 0},
    {"-1 s", -1, 0},
    {"+1 h", 3600, 0},
    {"-1 h", -3600, 0},
    {"+1 d", kSecondsPerDay, 0},
    {"-1 d", -kSecondsPerDay, 0},
    {"+10 y", 0, 10},
    {"-10 y", 0, -10},
};

TimeValue Jumped(TimeValue from, const Jump& jump) {
    if (jump.years == 0) return from + jump.seconds;
    const BrokenDownTime t = BreakDownUtc(from);
    return MakeUtc(t.year + 1900 + jump.years, t.month, t.monthDay, t.hour, t.minute, t.second);
}

// Where the calendar puts the fortnight and each city's today.
struct CalendarModel {
    TimeValue firstDay;
    CalendarCell today[2];
    std::int32_t firstYear, lastYear;
    bool operator==(const CalendarModel&) const = default;
};

CalendarModel Model(const WeekCalendar& c) {
    return {c.FirstDay(), {c.Today(0), c.Today(1)}, c.FirstYear(), c.LastYear()};
}

class ClockJumpTest : public FrameTest {
  protected:
    // Started at t and running: the first tick and two more.
    void StartAt(TimeValue t) {
        clock.Set(t);
        ASSERT_TRUE(frame->OnFileNew());
        // A fresh clock band painter counts from 0: the comparison needs the counters off.
        ASSERT_FALSE(view->Clock().Settings().showCounters);
        for (int ms : {0, 100, 200}) TickAt(t, ms);
    }
    void TickAt(TimeValue t, int ms) {
        clock.Set(t, ms);
        view->OnTimer(CLUNView::kClockTickTimer);
    }
    // The next 100 ms ticks for the given span from the clock's reading on.
    void RunFor(int ms) {
        for (int i = 0; i < ms / 100; ++i) {
            clock.Advance(100);
            view->OnTimer(CLUNView::kClockTickTimer);
        }
    }
    // The clock and planner bands in the window against both painted afresh at the clock's
    // instant. The calendar keeps the last picture of a cross-fade that has ended until its
    // next change, so there the model must be the fresh one and the window must show the
    // canvas.
    void ExpectShowsTheTime(const std::string& at) {
        const DeskClock& desk = view->Clock();
        const ClockSettings& settings = desk.Settings();
        // The part of each band the paint handler copies, within the client area.
        const QRect client(QPoint(0, 0), view->contentsRect().size());
        const QRect paint = ToQRect(layout::kPaintCopy) & client;
        const QRect calendar = ToQRect(layout::kCalendarBand) & paint;
        EXPECT_EQ(view->Shown().copy(calendar), desk.Canvas().Image().copy(calendar)) << at;

        // Fresh models at the clock's instant, painted into a canvas of their own; the view's
        // own bands are left as they are.
        const ClockReading now = clock.Now();
        DrawingSurface fresh;
        fresh.FillWhite(0, 0, DrawingSurface::kWidth, DrawingSurface::kHeight);
        ClockBand band;
        band.Recompute(settings, now.seconds);
        ClockBandPainter().Paint(fresh, band, settings);
        WeekCalendar freshCalendar{settings};
        freshCalendar.Recompute(now);
        Planner planner = desk.EventPlanner();
        planner.Recompute(now.seconds);
        PlannerPainter plannerPainter;
        for (int city = 0; city < 2; ++city) plannerPainter.SetCurrentYear(city, band.Year(city));
        plannerPainter.Paint(fresh, planner, settings);
        EXPECT_TRUE(Model(desk.Calendar()) == Model(freshCalendar))
            << at << ": the calendar did not follow";
        for (const CanvasRect& rows : {layout::kClockBand, layout::kPlannerBand}) {
            const QRect area = ToQRect(rows) & paint;
            EXPECT_EQ(view->Shown().copy(area), fresh.Image().copy(area))
                << at << ", rows from " << rows.top;
        }
        EXPECT_EQ(view->TimerInterval(CLUNView::kClockTickTimer), 100) << at;
        EXPECT_EQ(view->TimerInterval(CLUNView::kRecordTimer), 600000) << at;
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
        const TimeValue start = view->Clock().EventPlanner().Start();
        TickAt(Jumped(clock.Now().seconds, jump), 300);
        ExpectShowsTheTime(jump.name);
        ASSERT_TRUE(view->TimerActive(CLUNView::kRepeatTimer)) << jump.name;
        view->OnTimer(CLUNView::kRepeatTimer);
        EXPECT_EQ(view->Clock().EventPlanner().Start(), start + 60) << jump.name;
        EXPECT_TRUE(view->TimerActive(CLUNView::kRepeatTimer)) << jump.name;
        ExpectShowsTheTime(std::string(jump.name) + ", after a repeat");
    }
    QTest::mouseRelease(view, Qt::LeftButton, {}, p);
    EXPECT_FALSE(view->TimerActive(CLUNView::kRepeatTimer));
    EXPECT_TRUE(warnings.texts.empty());
}

}  // namespace
