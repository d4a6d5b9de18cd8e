#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <cstdlib>
#include <string>

#include "bands/BandLayout.h"
#include "bands/DayStripPainter.h"
#include "bands/Planner.h"
#include "tests/support/FrameTest.h"
#include "tests/support/TestSupport.h"
#include "windows/CLUNView.h"
#include "windows/CMainFrame.h"

namespace {

// Thursday 2024-03-14 10:28:12 UTC, Veldor (+9) 19:28. The event starts on Friday
// 2024-03-15 at 14:17 Veldor time and lasts 1 h 50 min.
const TimeValue kNow = MakeUtc(2024, 2, 14, 10, 28, 12);
const TimeValue kEventStart = MakeUtc(2024, 2, 15, 5, 17);
const TimeValue kEventEnd = kEventStart + 110 * 60;
const TimeValue kVeldorFriday = MakeUtc(2024, 2, 14, 15);  // Friday 00:00 at +9

std::string Settings(bool strip) {
    return std::string("  1.22\nNORMAL  0  0  600  128  ") + (strip ? "1  " : "") +
           "\n\"Veldor\"  \"Ve\"    9.0    0.0\n\"Mar Tesa\"  \"MT\"   -8.0    1.0  8:30-17:00\n";
}

QPoint ColumnCentre(int column) {
    return QPoint(layout::DayStripColumnLeft(column) + layout::kDayStripCellWidth / 2,
                  layout::kDayStripRowTop[1] + layout::kDayStripShadeTop + 2);
}

class DayStripViewTest : public FrameTest {
  protected:
    void Start(bool strip) {
        view->RecordCopies(true);
        WriteFile("ORV122-setting.ini", Settings(strip));
        WriteFile("ORV122-time-sim.txt", PlannerLine(kEventStart, kEventEnd));
        ASSERT_TRUE(frame->OnFileNew());
        view->OnTimer(CLUNView::kClockTickTimer);
        ShowActive();
        view->copies.clear();
    }
    void Reload(bool strip) {
        WriteFile("ORV122-setting.ini", Settings(strip));
        ASSERT_TRUE(frame->OnFileNew());
        QApplication::processEvents();
    }
    void Wheel(QPoint canvas, int delta) {
        const QPoint p = Widget(canvas);
        QWheelEvent wheel(p, view->mapToGlobal(p), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view, &wheel);
    }
    bool Copied(const CanvasRect& r) const {
        for (const QRect& c : view->copies) {
            if (c == ToQRect(r)) return true;
        }
        return false;
    }
    const Planner& EventPlanner() const { return view->Clock().EventPlanner(); }

    FakeClock clock{kNow};
    WarningRecorder warnings;
};

// Off, nothing below the planner is drawn and the window keeps its size; on, the window grows
// by the strip's height and shows the strip; off again, both are as before.
TEST_F(DayStripViewTest, SwitchGrowsTheWindowAndClearsTheStripWhenOff) {
    Start(false);
    const QSize offSize = frame->size();
    const DrawingSurface& canvas = view->Clock().Canvas();
    auto stripBlank = [&] {
        for (int y = layout::kPlannerBand.Bottom(); y < DrawingSurface::kHeight; ++y) {
            for (int x = 0; x < DrawingSurface::kWidth; ++x) {
                if (!(canvas.GetPixel(x, y) == kWhite)) return false;
            }
        }
        return true;
    };
    EXPECT_TRUE(stripBlank());
    Reload(true);
    EXPECT_EQ(frame->size(), offSize + QSize(0, layout::kDayStripBand.height));
    EXPECT_FALSE(stripBlank());
    // The last row's event bar is inside the window.
    EXPECT_GE(view->contentsRect().height(),
              layout::kDayStripRowTop[1] + layout::kDayStripRowHeight);
    Reload(false);
    EXPECT_EQ(frame->size(), offSize);
    EXPECT_TRUE(stripBlank());
    EXPECT_TRUE(warnings.texts.empty());
}

// A press on a column moves the event to that hour with its length, exactly where the
// rest-time figures' steps take it, and arms the save as they do.
TEST_F(DayStripViewTest, PressOnAColumnMovesTheEventAsTheFigureStepsWould) {
    Start(true);
    ASSERT_EQ(view->Clock().Strip().DayStart(), kVeldorFriday);
    for (const int column : {9, 20, 0, 23}) {
        const TimeValue before = EventPlanner().Start();
        Click(ColumnCentre(column));
        const TimeValue start = kVeldorFriday + column * 3600;
        EXPECT_EQ(EventPlanner().Start(), start) << "column " << column;
        EXPECT_EQ(EventPlanner().End(), start + 110 * 60) << "column " << column;
        EXPECT_EQ(EventPlanner().SaveCountdown(), Planner::kSaveTicks);
        EXPECT_TRUE(Copied(layout::kDayStripBand));
        // The same move by steps of the rest-time hours and minutes.
        ClockSettings settings;
        Planner steps(settings);
        steps.SetEvent(before, before + 110 * 60);
        const std::int64_t by = start - before;
        for (std::int64_t h = 0; h < std::abs(by) / 3600; ++h) {
            steps.ApplyStep(RestHours, by < 0 ? -1 : 1);
        }
        for (std::int64_t m = 0; m < std::abs(by) % 3600 / 60; ++m) {
            steps.ApplyStep(RestMinutes, by < 0 ? -1 : 1);
        }
        EXPECT_EQ(steps.Start(), EventPlanner().Start()) << "column " << column;
        EXPECT_EQ(steps.End(), EventPlanner().End()) << "column " << column;
        view->copies.clear();
    }
    // Left of the columns a press refreshes as any press outside the planner does.
    const TimeValue kept = EventPlanner().Start();
    Click(QPoint(10, layout::kDayStripRowTop[0] + 5));
    EXPECT_EQ(EventPlanner().Start(), kept);
    EXPECT_TRUE(Copied(layout::kFullCopy));
}

// The wheel over the strip moves the shown day, and the calendar stays where it was; the
// strip keeps that day until the event moves to another.
TEST_F(DayStripViewTest, WheelMovesTheShownDay) {
    Start(true);
    const int calendarWeek = view->Clock().Calendar().WeekOffset();
    Wheel(ColumnCentre(5), -120);
    EXPECT_EQ(view->Clock().Strip().DayStart(), kVeldorFriday + 86400);
    Wheel(ColumnCentre(5), 120);
    Wheel(ColumnCentre(5), 120);
    EXPECT_EQ(view->Clock().Strip().DayStart(), kVeldorFriday - 86400);
    EXPECT_TRUE(Copied(layout::kDayStripBand));
    EXPECT_EQ(view->Clock().Calendar().WeekOffset(), calendarWeek);
    clock.Set(kNow + 60);
    view->OnTimer(CLUNView::kClockTickTimer);  // a minute's repaint keeps the day
    EXPECT_EQ(view->Clock().Strip().DayStart(), kVeldorFriday - 86400);
    // A press on the shown Thursday moves the event there; the strip stays on that day.
    Click(ColumnCentre(12));
    EXPECT_EQ(EventPlanner().Start(), kVeldorFriday - 86400 + 12 * 3600);
    EXPECT_EQ(view->Clock().Strip().DayStart(), kVeldorFriday - 86400);
}

// A malformed working-hours token: the clock runs on with the default hours and says so once
// per load, naming the token.
TEST_F(DayStripViewTest, MalformedHoursWarnOncePerLoad) {
    const std::string file =
        "  1.22\nNORMAL  0  0  600  128  1  \n\"Veldor\"  \"Ve\"  9.0  0.0  9-25\n"
        "\"Mar Tesa\"  \"MT\"  -8.0  1.0\n";
    WriteFile("ORV122-setting.ini", file);
    ASSERT_TRUE(frame->OnFileNew());
    view->OnTimer(CLUNView::kClockTickTimer);
    ASSERT_EQ(warnings.texts.size(), 1u);
    EXPECT_NE(warnings.texts[0].find("\"9-25\""), std::string::npos) << warnings.texts[0];
    EXPECT_EQ(view->Clock().Settings().city[0].workingHours, WorkingHours());
    EXPECT_TRUE(view->Clock().Settings().showDayStrip);
    view->OnTimer(CLUNView::kClockTickTimer);
    EXPECT_EQ(warnings.texts.size(), 1u);
    ASSERT_TRUE(frame->OnFileNew());
    EXPECT_EQ(warnings.texts.size(), 2u);
    EXPECT_EQ(ReadFile("ORV122-setting.ini"), file);  // read cleanly: never rewritten
}

// Cities on their zones with the strip on, and the event at the given instant, the clock a
// day before it.
class ZonedStripTest : public DayStripViewTest {
  protected:
    void Start(const std::string& cities, TimeValue event) {
        clock.Set(event - 86400);
        WriteFile("ORV122-setting.ini", "  1.22\nNORMAL  0  0  600  128  1  \n" + cities);
        WriteFile("ORV122-time-sim.txt", PlannerLine(event, event + 3600));
        ASSERT_TRUE(frame->OnFileNew());
        // A settings reload keeps the event in memory: set it as an import would.
        view->EditClock().SetPlannerEvent(event, event + 3600, DeskClock::EventSave::Countdown);
        view->OnTimer(CLUNView::kClockTickTimer);
        ShowActive();
    }
    // A canvas pixel as the canvas holds it and as the window shows it.
    void ExpectPixel(int x, int y, Rgb color, const char* what) {
        EXPECT_EQ(view->Clock().Canvas().GetPixel(x, y), color) << what << " at " << x << "," << y;
        const QRgb shown = view->Shown().pixel(x, y);
        EXPECT_EQ((Rgb{qRed(shown), qGreen(shown), qBlue(shown)}), color)
            << what << " shown at " << x << "," << y;
    }
};

// London and Kolkata (5:30 ahead in winter), both at work 9 to 17 on Monday 15 March 2027:
// Kolkata's night ends at London's 1:30, its work runs from 3:30 to 11:30, so those columns
// are shaded half and half, 7 pixels either side; both are at work from London's 9:00 (a
// column's edge) to 11:30 (the middle of a column).
TEST_F(ZonedStripTest, ABoundaryInsideAColumnShadesItsPart) {
    Start(
        "\"London\"  \"Lo\"  0.0  1.0  Europe/London\n"
        "\"Kolkata\"  \"Ko\"  5.5  0.0  Asia/Kolkata\n",
        MakeUtc(2027, 2, 15, 12));
    ASSERT_EQ(view->Clock().Strip().DayStart(), MakeUtc(2027, 2, 15));
    using Shade = DayStrip::Shade;
    const Rgb work = DayStripPainter::ShadeColor(Shade::Work);
    const Rgb free = DayStripPainter::ShadeColor(Shade::Free);
    const Rgb night = DayStripPainter::ShadeColor(Shade::Night);
    const int kolkata = layout::kDayStripRowTop[1] + layout::kDayStripShadeTop + 3;
    const int london = layout::kDayStripRowTop[0] + layout::kDayStripShadeTop + 3;
    const int bar = layout::kDayStripBothTop + 1;
    struct Probe {
        int x;
        int y;
        Rgb color;
        const char* what;
    };
    const Probe probes[] = {
        {36 + 15 + 6, kolkata, night, "Kolkata 6:58"},   // column 1: 6:30 to 7:30
        {36 + 15 + 7, kolkata, free, "Kolkata 7:02"},    //
        {36 + 45 + 6, kolkata, free, "Kolkata 8:58"},    // column 3: 8:30 to 9:30
        {36 + 45 + 7, kolkata, work, "Kolkata 9:02"},    //
        {36 + 45 + 13, kolkata, work, "Kolkata 9:26"},   //
        {36 + 45 + 14, kolkata, kWhite, "the gap"},      //
        {36 + 165 + 6, kolkata, work, "Kolkata 16:58"},  // column 11: 16:30 to 17:30
        {36 + 165 + 7, kolkata, free, "Kolkata 17:02"},  //
        {36 + 135, london, work, "London 9:00"},         // London's hours fill whole columns
        {36 + 134, london, kWhite, "the gap before 9"},  //
        {36 + 133, london, free, "London 8:54"},         //
        {36 + 134, bar, kWhite, "both before 9"},        //
        {36 + 135, bar, DayStripPainter::kBothAtWork, "both from 9"},
        {36 + 149, bar, DayStripPainter::kBothAtWork, "both over the gap"},
        {36 + 165 + 6, bar, DayStripPainter::kBothAtWork, "both to 11:28"},
        {36 + 165 + 7, bar, kWhite, "both no more at 11:30"},
    };
    for (const Probe& p : probes) ExpectPixel(p.x, p.y, p.color, p.what);
    EXPECT_TRUE(warnings.texts.empty());
}

// The strip's name says the day's length where the header does: a day of a clock change.
TEST_F(ZonedStripTest, NameSaysTheLengthOfADayOfAClockChange) {
    struct Case {
        const char* zone;
        TimeValue event;
        const char* name;
    };
    const Case cases[] = {
        {"Europe/London", MakeUtc(2027, 2, 15, 12), "day strip, Monday 15 March 2027"},
        {"Europe/London", MakeUtc(2027, 2, 28, 12),
         "day strip, Sunday 28 March 2027, a day of 23 hours"},
        {"Europe/London", MakeUtc(2027, 9, 31, 12),
         "day strip, Sunday 31 October 2027, a day of 25 hours"},
        {"Australia/Lord_Howe", MakeUtc(2027, 3, 3, 23),
         "day strip, Sunday 4 April 2027, a day of 24 hours and 30 minutes"},
    };
    for (const Case& c : cases) {
        Start(std::string("\"Here\"  \"He\"  0.0  0.0  ") + c.zone +
                  "\n\"Mar Tesa\"  \"MT\"  -8.0  1.0\n",
              c.event);
        QAccessibleInterface* root = QAccessible::queryAccessibleInterface(view);
        ASSERT_NE(root, nullptr);
        ASSERT_EQ(root->childCount(), 5);
        EXPECT_EQ(root->child(4)->text(QAccessible::Name).toStdString(), c.name) << c.zone;
    }
    EXPECT_TRUE(warnings.texts.empty());
}

}  // namespace
