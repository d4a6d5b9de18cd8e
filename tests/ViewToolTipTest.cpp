// What the view's tooltips say where the pointer rests, from real tooltip events on the shown
// window, in English and in German; and that showing them paints nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <QTranslator>
#include <string>

#include "app/Translations.h"
#include "bands/BandLayout.h"
#include "tests/support/FrameTest.h"
#include "tests/support/TestSupport.h"
#include "windows/CLUNView.h"
#include "windows/CMainFrame.h"

namespace {

// Thursday 2024-03-14 10:28:12 UTC: Veldor (+9) Thursday 19:28, Mar Tesa (-7 in summer time)
// Thursday 03:28, so both todays are the same cell of the fortnight from Sunday 10 March.
const TimeValue kBothToday = MakeUtc(2024, 2, 14, 10, 28, 12);
// 16:00 UTC: Veldor is on Friday 01:00, Mar Tesa on Thursday 09:00.
const TimeValue kApart = MakeUtc(2024, 2, 14, 16, 0, 0);
// Friday 15 March 14:17 to 16:07 in Veldor, Thursday 22:17 to Friday 0:07 in Mar Tesa.
const TimeValue kEventStart = MakeUtc(2024, 2, 15, 5, 17);
// TimeValue counts seconds here, so 110 * 60 is 1 h 50 min: 05:17 UTC becomes 07:07 UTC, which
// crosses midnight in Mar Tesa but not in Veldor.
const TimeValue kEventEnd = kEventStart + 110 * 60;

// The text of a settings file with both test cities. The day strip is switched by a trailing 1 on
// the NORMAL line; without the strip that field is left out altogether, not written as 0.
std::string Settings(bool strip) {
    return std::string("  1.22\nNORMAL  0  0  600  128  ") + (strip ? "1  " : "") +
           "\n\"Veldor\"  \"Ve\"    9.0    0.0\n\"Mar Tesa\"  \"MT\"   -8.0    1.0  8:30-17:00\n";
}

// Integer division rounds down, so the point stays inside any rectangle with a positive width and
// height: left 10 and width 5 give x = 12.
QPoint Centre(const CanvasRect& r) {
    return QPoint(r.left + r.width / 2, r.top + r.height / 2);
}

// Row and column count from 0, and the 20 and 9 pixels step inside the cell, off its edges. With
// the fortnight starting on Sunday 10 March, (0, 4) is Thursday 14 and (1, 2) is Tuesday 19.
QPoint CalendarCell(int row, int column) {
    return QPoint(layout::kCalendarCellsLeft + column * layout::kCalendarColumnPitch + 20,
                  layout::kCalendarCellsTop + row * layout::kCalendarRowPitch + 9);
}

// The ending shared by the tips of figures that can be stepped. It has no leading line break, so
// the text put before it must end in one.
const QString kSteps =
    "Left click: one step forward. Right click: one step back. Hold the button to repeat.\n"
    "Or Tab to the figure and press Up or + to step forward, Down or - to step back.";
// Ends the calendar's tips, and is the whole tip where a spot has nothing of its own to tell, such
// as a plain day or the gap between cells.
const QString kScroll =
    "The wheel over the calendar, Up and Down scroll it by weeks; Space comes back to this week.";
const QString kMenu =
    "Right-click, or press the menu key or Shift+F10, for the settings, the reminder, importing "
    "and exporting the event and the About box.";

// One row of a tip table. The tip is compared as a whole, line breaks included, and the name only
// labels failures.
struct TipCase {
    const char* name;
    TimeValue now;
    bool strip;
    QPoint at;  // canvas position
    QString tip;
};

class ViewToolTipTest : public FrameTest {
  protected:
    // Puts the window into the state of one case. The clock and both files are set before
    // OnFileNew and the tick, so that these work from the new values and not from the previous
    // case's. It returns void because ASSERT_TRUE needs that.
    void Start(TimeValue now, bool strip) {
        clock.Set(now);
        WriteFile("ORV122-setting.ini", Settings(strip));
        WriteFile("ORV122-time-sim.txt", PlannerLine(kEventStart, kEventEnd));
        ASSERT_TRUE(frame->OnFileNew());
        // Calling the handler directly runs the tick at the faked time without waiting for a real
        // timer.
        view->OnTimer(CLUNView::kClockTickTimer);
        ShowActive();
    }
    // The text a resting pointer gets, through the event the platform sends.
    QString TipAt(QPoint canvas) {
        const QPoint p = Widget(canvas);
        QHelpEvent help(QEvent::ToolTip, p, view->mapToGlobal(p));
        // sendEvent delivers before it returns, so the event may live on the stack and the tip can
        // be read on the next line.
        QApplication::sendEvent(view, &help);
        // This text belongs to the whole application, not to the view: a tip left from an earlier
        // probe could be taken for this one. That is why callers hide the tip once they have read
        // it.
        return QToolTip::text();
    }
    void Check(const TipCase& c) {
        Start(c.now, c.strip);
        // Both references are taken after Start has drawn and before the tip is asked for. copy()
        // gives them pixels of their own, which later drawing cannot touch.
        const QImage canvas = view->Clock().Canvas().Image().copy();
        const QImage shown = view->Shown().copy();
        EXPECT_EQ(TipAt(c.at).toStdString(), c.tip.toStdString()) << c.name;
        // A repaint asked for with update() only waits in the event queue. Without this call the
        // images would be compared before such a repaint could show.
        QApplication::processEvents();
        EXPECT_EQ(view->Clock().Canvas().Image(), canvas) << c.name << ": the canvas changed";
        EXPECT_EQ(view->Shown(), shown) << c.name << ": the window's image changed";
        QToolTip::hideText();
    }

    // Built anew for each test, but shared by the rows of a table, so Start sets it again for each
    // row.
    FakeClock clock{kBothToday};
    WarningRecorder warnings;
};

TEST_F(ViewToolTipTest, EachPlaceSaysWhatLiesThereAndHowToChangeIt) {
    // At kBothToday the two todays share column 4. At kApart Veldor has moved on to column 5,
    // which lets each city's own tip be tested. The row for the gap uses the cell's left plus its
    // width, the first pixel past the cell.
    const TipCase cases[] = {
        {"city 0 start hour", kBothToday, false, Centre(layout::PlannerFigureRect(3)),
         "Veldor: the hour the event starts\n" + kSteps},
        {"city 1 start month, the figure before the slash", kBothToday, false,
         Centre(layout::PlannerFigureRect(8)),
         "Mar Tesa: the month the event starts, before the slash and the day\n" + kSteps},
        {"city 1 end day in brackets", kBothToday, false, Centre(layout::PlannerFigureRect(13)),
         "Mar Tesa: in brackets, the day of the month the event ends; grey while it is the day "
         "it starts\n" +
             kSteps},
        {"duration days", kBothToday, false, Centre(layout::PlannerFigureRect(16)),
         "Duration of the event: whole days, grey when there are none\n" + kSteps},
        {"rest time minutes", kBothToday, false, Centre(layout::PlannerFigureRect(21)),
         "Rest time until the event starts: minutes\n" + kSteps},
        {"city 0 year", kBothToday, false, QPoint(layout::kPlannerFiguresLeft + 5, 177),
         "Veldor: the year the event starts, grey while it is the current year there. It "
         "changes with the month."},
        {"planner row label", kBothToday, false, QPoint(60, 217),
         "Click a figure of the planner to change it. For the settings and the other commands, "
         "right-click outside the planner, or press the menu key or Shift+F10."},
        {"both todays in one cell", kBothToday, false, CalendarCell(0, 4),
         "Today in both Veldor (green, from the top right) and Mar Tesa (cyan, from the bottom "
         "left)\n" +
             kScroll},
        {"city 0's today", kApart, false, CalendarCell(0, 5),
         "Today in Veldor (the green tint, from the top-right corner)\n" + kScroll},
        {"city 1's today", kApart, false, CalendarCell(0, 4),
         "Today in Mar Tesa (the cyan tint, from the bottom-left corner)\n" + kScroll},
        {"first day shown carries its month", kApart, false, CalendarCell(0, 0),
         "3/ before the day is its month\n" + kScroll},
        {"a day of no one's today", kApart, false, CalendarCell(1, 2), kScroll},
        {"gap between two cells", kApart, false,
         QPoint(layout::kCalendarCellsLeft + layout::kCalendarCellWidth, 110), kScroll},
        {"year left of the fortnight", kApart, false, QPoint(50, 105),
         "The year of the first day shown\n" + kScroll},
        {"weekday header", kApart, false, QPoint(100, 85), kScroll},
        {"clock band", kApart, false, QPoint(100, 30), kMenu},
        {"below the planner without the strip", kApart, false, QPoint(100, 300), kMenu},
        {"day strip column 9", kBothToday, true,
         QPoint(layout::DayStripColumnLeft(9) + 3, layout::kDayStripRowTop[1] + 5),
         "Veldor: 9:00, Friday 15 March 2024\nMar Tesa: 17:00, Thursday 14 March 2024\n"
         "Click to move the event's start to this hour; the wheel shows the day before or "
         "after."},
        {"day strip left of its columns", kBothToday, true,
         QPoint(10, layout::kDayStripRowTop[0] + 5), kMenu},
    };
    for (const TipCase& c : cases) Check(c);
}

// A column of the strip names the followed calendar's events that lie in it, in both
// cities, and speaks its dates as the language writes them.
TEST_F(ViewToolTipTest, StripColumnNamesTheCalendarsEvents) {
    Start(kBothToday, true);
    // The desk clock hands the strip the calendar's occurrences; here the test does.
    auto& strip = const_cast<DayStrip&>(view->Clock().Strip());
    const TimeValue review = MakeUtc(2024, 2, 15, 0, 30);  // Veldor's Friday 9:30
    // Review runs from 9:30 to 10:00 in Veldor and so lies in the 9 o'clock column. Later starts
    // 7200 s after it, at 11:30, and must be missing from the tip.
    strip.SetCalendarEvents({{review, review + 1800, "Review", "", review},
                             {review + 7200, review + 9000, "Later", "", review + 7200}});
    // One minute on, at 10:29:12 UTC, both cities keep their dates, so the second tick leaves the
    // expected dates as they are.
    clock.Set(kBothToday + 60);
    view->OnTimer(CLUNView::kClockTickTimer);
    const QPoint column9(layout::DayStripColumnLeft(9) + 3, layout::kDayStripRowTop[1] + 5);
    // Only Mar Tesa's time carries a weekday: 00:30 UTC is still Thursday 17:30 there, while
    // Veldor is on Friday.
    EXPECT_EQ(TipAt(column9).toStdString(),
              "Veldor: 9:00, Friday 15 March 2024\nMar Tesa: 17:00, Thursday 14 March 2024\n"
              "Review: Veldor from 9:30 to 10:00, Mar Tesa from Thursday 17:30 to 18:00\n"
              "Click to move the event's start to this hour; the wheel shows the day before or "
              "after.");
    QToolTip::hideText();
    // The window is not started again after the switch: the next tip must come out in German from
    // the same state.
    const QList<QTranslator*> german = InstallLanguage(*qApp, QStringLiteral("de"));
    ASSERT_FALSE(german.isEmpty());
    EXPECT_EQ(TipAt(column9).toStdString(),
              "Veldor: 9:00, Freitag, 15. M\u00e4rz 2024\n"
              "Mar Tesa: 17:00, Donnerstag, 14. M\u00e4rz 2024\n"
              "Review: Veldor von 9:30 bis 10:00 Uhr, Mar Tesa von Donnerstag 17:30 bis 18:00 "
              "Uhr\nKlicken verlegt den Beginn des Termins auf diese Stunde; das Mausrad zeigt "
              "den Tag davor oder danach.");
    QToolTip::hideText();
    // Translators act on the whole application, so leaving them installed would turn the texts of
    // later tests in this process German. The list's translators are deleted here, after their
    // removal.
    for (QTranslator* t : german) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

// A translated window says the same in its language; German stands for them all here.
TEST_F(ViewToolTipTest, TipsFollowTheLanguage) {
    // Here the language is installed before Start runs, so the window is also loaded and drawn in
    // German.
    const QList<QTranslator*> german = InstallLanguage(*qApp, QStringLiteral("de"));
    ASSERT_FALSE(german.isEmpty());
    const QString scroll = QString::fromUtf8(
        "Das Mausrad über dem Kalender sowie Auf und Ab blättern wochenweise; die Leertaste "
        "kehrt zu dieser Woche zurück.");
    // One row each for a planner figure, a calendar cell and the menu tip. The city names come
    // from the settings file and stay untranslated.
    const TipCase cases[] = {
        {"city 0 start hour", kBothToday, false, Centre(layout::PlannerFigureRect(3)),
         QString::fromUtf8(
             "Veldor: die Stunde, in der der Termin beginnt\n"
             "Linksklick: einen Schritt vor. Rechtsklick: einen Schritt zurück. Taste gedrückt "
             "halten wiederholt.\nOder mit Tab zur Zahl gehen und mit Auf oder + vor, mit Ab "
             "oder - zurück schalten.")},
        {"city 1's today", kApart, false, CalendarCell(0, 4),
         QString::fromUtf8("Heute in Mar Tesa (die cyanfarbene Tönung, von der unteren linken "
                           "Ecke)\n") +
             scroll},
        {"clock band", kApart, false, QPoint(100, 30),
         QString::fromUtf8("Rechtsklick oder die Menütaste bzw. Umschalt+F10 öffnet die "
                           "Einstellungen, die Erinnerung, Import und Export des Termins und "
                           "„Über ORV“.")},
    };
    // Check reports differences with EXPECT, so a wrong tip does not keep the loop from reaching
    // the removal of the translators.
    for (const TipCase& c : cases) Check(c);
    for (QTranslator* t : german) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

}  // namespace
