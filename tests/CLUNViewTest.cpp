/*
 * Drives a CMainFrame and its view in process and checks which canvas rectangles are copied, which
 * timers run, what the title says and what the log file holds. Time comes from a fake clock and
 * the tests call the timer handler themselves, so no result waits for a real timer. The usual
 * course is Start, perhaps ShowActive, one input or tick, then a look at view->copies, which
 * gathers the copied rectangles until it is cleared. Settings reach the view through
 * ORV122-setting.ini, so a test that wants its own writes the file before Start or before a new
 * document.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bands/BandLayout.h"
#include "bands/ClockBand.h"
#include "core/Warning.h"
#include "resources/Resources.h"
#include "tests/support/FrameTest.h"
#include "tests/support/TestSupport.h"
#include "windows/CLUNView.h"
#include "windows/CMainFrame.h"
#include "windows/WarningBox.h"

namespace {

// 10:20:12 UTC: second 12 (title slot 2, city 0), far from any city's midnight.
const TimeValue kStart = MakeUtc(2024, 2, 14, 10, 20, 12);

// The layout rectangles as QRects, so that they compare directly with the entries of view->copies.
// The tests ask for exact equality: a copy of the right band that is one pixel too large fails.
const QRect kClockCopy = ToQRect(layout::kClockRowsCopy);
const QRect kPlannerRowsCopy = ToQRect(layout::kPlannerRowsCopy);
const QRect kFull = ToQRect(layout::kFullCopy);
const QRect kCalendar = ToQRect(layout::kCalendarCopy);
const QRect kCalendarToBottom = ToQRect(layout::kCalendarToBottomCopy);
const QRect kPlanner = ToQRect(layout::kPlannerCopy);
const QRect kPaint = ToQRect(layout::kPaintCopy);
const QPoint kStartMonth(200, 175);  // a planner field in city 0's row
const QPoint kNoField(100, 175);     // planner rows, left of every field

// Builds a four-line settings file: the version, the mode line, then one line for each of two
// cities. The interval is given in seconds while the record timer counts milliseconds, so 5 here
// shows up as 5000. Only the first city's name can be varied; its offset of 9.0 hours puts its
// midnight at 15:00 UTC.
std::string SettingsFile(const char* mode, int record, int intervalSeconds,
                         const char* name0 = "Veldor") {
    std::ostringstream s;
    s << "  1.22\n"
      << mode << "  0  " << record << "  " << intervalSeconds << "  128  \n"
      << '"' << name0 << "\"  \"Ve\"    9.0    0.0\n"
      << "\"Mar Tesa\"  \"MT\"   -8.0    1.0\n";
    return s.str();
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
  public:
    bool eventFilter(QObject*, QEvent* event) override {
        // The comparison adds 1 for a paint event and 0 for anything else.
        count += event->type() == QEvent::Paint;
        // False passes the event on to the widget. With true the paint would be swallowed, and the
        // window would never show what the test compares afterwards.
        return false;
    }
    int count = 0;
};

// Adds the fake clock, a record of the warnings and short helpers to the frame and view that come
// from FrameTest.
class CLUNViewTest : public FrameTest {
  protected:
    // Initial update, then the first tick, which paints everything once.
    void Start(bool firstTick = true) {
        // Recording has to be on before the initial update. The list is emptied at the end, so a
        // test sees only the copies it causes itself. A failed ASSERT leaves Start alone, not the
        // test that called it.
        view->RecordCopies(true);
        ASSERT_TRUE(frame->OnFileNew());
        if (firstTick) view->OnTimer(CLUNView::kClockTickTimer);
        view->copies.clear();
    }
    // Sets the time first and then calls the handler, as if the 100 ms timer had fired at that
    // moment. It does not clear the copies, so a test that ticks twice sees both ticks' copies
    // together.
    void TickAt(TimeValue t, int ms = 0) {
        clock.Set(t, ms);
        view->OnTimer(CLUNView::kClockTickTimer);
    }
    // Showing the window can paint it, and a window paint is recorded as a copy, so the list is
    // emptied again here.
    void ShowActive() {
        FrameTest::ShowActive();
        view->copies.clear();
    }
    // Works the title out from the settings and the fake clock as they are at the call, so call it
    // while the clock still stands at the tick being checked.
    QString ExpectedTitle() const {
        return QString::fromStdString(TitleText(view->Clock().Settings(), clock.Now().seconds));
    }
    std::string Log() const { return ReadFile("ORV122-record.txt"); }

    FakeClock clock{kStart};
    WarningRecorder warnings;
};

TEST_F(CLUNViewTest, FirstInitialUpdateBuildsPaintsAndStartsTimers) {
    EXPECT_FALSE(view->Clock().Started());
    EXPECT_FALSE(view->TimerActive(CLUNView::kClockTickTimer));
    // Leaves the first tick out, so what follows is the work of the initial update alone.
    Start(false);
    ASSERT_TRUE(view->Clock().Started());
    EXPECT_EQ(view->TimerInterval(CLUNView::kClockTickTimer), 100);
    // 600 seconds in milliseconds.
    EXPECT_EQ(view->TimerInterval(CLUNView::kRecordTimer), 600000);
    EXPECT_FALSE(view->TimerActive(CLUNView::kRepeatTimer));
    EXPECT_EQ(frame->windowTitle(), ExpectedTitle());
    EXPECT_GT(view->contentsRect().width(), 400);
    // The window shows what was painted: the clock band's name cell reached the window.
    for (int x = 72; x < 120; ++x) {
        // Compares a strip of 48 pixels, x 72 to 119 in row 15, between the window's picture and
        // the canvas.
        EXPECT_EQ(view->Shown().pixel(x, 15), view->Clock().Canvas().Image().pixel(x, 15)) << x;
    }
    std::vector<size_t> lengths;
    for (const auto& line : Lines(ReadFile("ORV122-setting.ini"))) lengths.push_back(line.size());
    // The test wrote no settings itself, so these are the line lengths of the file as the start
    // left it.
    EXPECT_EQ(lengths, (std::vector<size_t>{6, 24, 44, 44}));
}

TEST_F(CLUNViewTest, FirstTickRepaintsThenAnIdleTickDoesNothing) {
    Start(false);
    view->copies.clear();
    // A marker the clock would never produce: if it is still there after a tick, the tick did not
    // touch the title.
    frame->setWindowTitle("x");
    view->OnTimer(CLUNView::kClockTickTimer);
    ASSERT_FALSE(view->copies.empty());
    // Two ways of painting are accepted: one copy of the whole canvas, or several band copies
    // beginning with the clock band.
    EXPECT_EQ(view->copies.front(), view->copies.size() == 1 ? kFull : kClockCopy);
    EXPECT_EQ(frame->windowTitle(), ExpectedTitle());

    // A deep copy, so that painting into the canvas later cannot change the picture compared with.
    const QImage before = view->Clock().Canvas().Image().copy();
    view->copies.clear();
    frame->setWindowTitle("x");
    TickAt(kStart, 100);
    TickAt(kStart + 2, 900);  // second 14: the same slot
    EXPECT_TRUE(view->copies.empty());
    EXPECT_EQ(frame->windowTitle(), "x");
    EXPECT_EQ(view->Clock().Canvas().Image(), before);
}

TEST_F(CLUNViewTest, MinuteOrHourChangeRepaintsBands) {
    Start();
    struct Case {
        const char* name;
        TimeValue t;
    };
    // Each case is judged against the time the one before it left. From 10:20:12 the clock goes to
    // 10:21:12, then to 11:21:12, where the minute is the same and only the hour differs, then
    // back to 10:21:12. Comparing minutes alone would miss the last two.
    for (const Case& c : {Case{"minute", kStart + 60}, Case{"hour only", kStart + 60 + 3600},
                          Case{"hour back", kStart + 60}}) {
        view->copies.clear();
        TickAt(c.t);
        ASSERT_FALSE(view->copies.empty()) << c.name;
        EXPECT_TRUE(view->copies == std::vector<QRect>({kFull}) ||
                    view->copies == std::vector<QRect>({kClockCopy, kPlannerRowsCopy}))
            << c.name;
    }
}

TEST_F(CLUNViewTest, TitleRewrittenOnlyWhenTheFiveSecondSlotChanges) {
    Start();
    frame->setWindowTitle("x");
    // Slots are whole fives of seconds: 12 / 5 and 14 / 5 both give 2, so the title stays. Second
    // 15 gives 3, an odd slot, which belongs to city 1.
    TickAt(kStart + 2);  // second 14
    EXPECT_EQ(frame->windowTitle(), "x");
    TickAt(kStart + 3);  // second 15: city 1
    // 10:20 UTC less seven hours is 3:20. MakeUtc counts months from 0, so its month 2 is the 3 in
    // the title.
    EXPECT_EQ(frame->windowTitle(), "MT  3:20  3/14");
    EXPECT_TRUE(view->copies.empty());
}

// A real-time tick repaints and copies the whole canvas whenever what it paints can differ
// from what the window shows: in a new UTC second, after anything changed since the last
// tick (a reload that paints nothing itself, a scroll), with the paint counters on, and in a
// city's midnight window, where the cross-fade moves every 100 ms. A tick later in the same
// second with nothing changed would paint the same pixels, and copies nothing. Every tick
// sets the title.
TEST_F(CLUNViewTest, RealTimeTickRepaintsWheneverThePictureCanChange) {
    // Written before Start, because the initial update is what reads it.
    WriteFile("ORV122-setting.ini", SettingsFile("REALTIME", 0, 600));
    // The first tick, at kStart and 0 ms, painted everything.
    Start();
    const TimeValue midnight = MakeUtc(2024, 2, 14, 14, 59, 59);  // city 0 (+9) at 23:59:59
    const QImage before = view->Clock().Canvas().Image();
    struct Step {
        const char* what;
        TimeValue t;
        int ms;
        std::function<void()> before;
        bool repaints;
    };
    // One sequence, not independent cases: each step begins with the picture, settings and week
    // the step before it left. At kStart + 1 the tick at 300 ms repaints only because of the
    // scroll, and the one at 400 ms, with nothing new, must copy nothing. Moving or removing a
    // step changes what the next one proves.
    const std::vector<Step> steps = {
        {"the same second", kStart, 100, nullptr, false},
        {"the same second again", kStart, 900, nullptr, false},
        {"a new second", kStart + 1, 0, nullptr, true},
        {"after a scroll", kStart + 1, 300, [&] { view->OnCommand(kIdWeekBack); }, true},
        {"the second after the scroll", kStart + 1, 400, nullptr, false},
        {"after a reload with another name", kStart + 1, 500,
         [&] {
             WriteFile("ORV122-setting.ini", SettingsFile("REALTIME", 0, 600, "Oslo"));
             // The ASSERT returns from the lambda only; the loop goes on to its tick and checks.
             ASSERT_TRUE(frame->OnFileNew());  // reloads and paints nothing itself
         },
         true},
        {"with the counters on", kStart + 1, 600,
         [&] {
             // Written out by hand because SettingsFile fixes the field after the mode at 0. The 1
             // in that place is what turns the paint counters on.
             WriteFile("ORV122-setting.ini",
                       "  1.22\nREALTIME  1  0  600  128  \n\"Veldor\"  \"Ve\"  9.0  0.0\n"
                       "\"Mar Tesa\"  \"MT\"  -8.0  1.0\n");
             ASSERT_TRUE(frame->OnFileNew());
         },
         true},
        {"with the counters on, the same second", kStart + 1, 700, nullptr, true},
        {"the counters off again", kStart + 1, 800,
         [&] {
             WriteFile("ORV122-setting.ini", SettingsFile("REALTIME", 0, 600));
             ASSERT_TRUE(frame->OnFileNew());
         },
         true},
        {"the counters off, the same second", kStart + 1, 900, nullptr, false},
        {"at a city's midnight", midnight, 100, nullptr, true},
        {"at a city's midnight, the same second", midnight, 200, nullptr, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // The order matters. The clock is set first, so the scroll or reload happens at the step's
        // own time. The copies are cleared and the title marked after it, so that the scroll's own
        // calendar copy and the reload's title are not taken for the tick's.
        clock.Set(step.t, step.ms);
        if (step.before) step.before();
        view->copies.clear();
        frame->setWindowTitle("x");
        // Read after the step's preparation and right before the tick, so the difference checked
        // below belongs to this one tick.
        const std::int32_t calendarPaints = view->Clock().CalendarPainter().PaintCount();
        view->OnTimer(CLUNView::kClockTickTimer);
        EXPECT_EQ(view->copies, step.repaints ? std::vector<QRect>({kFull}) : std::vector<QRect>());
        EXPECT_EQ(frame->windowTitle(), ExpectedTitle());
        // The calendar's paint count goes on as if the band had been painted.
        EXPECT_EQ(view->Clock().CalendarPainter().PaintCount(), calendarPaints + 1);
    }
    // The reload's name reached the canvas.
    EXPECT_FALSE(view->Clock().Canvas().Image().copy(0, 0, 440, 80) == before.copy(0, 0, 440, 80));
}

// A real-time tick leaves no trace of what the ticks before it drew left of the counters'
// column (x 440, where its clear ends): after a long name is replaced by a short one, that
// part of the canvas is the one of a clock started with the short name.
TEST_F(CLUNViewTest, RealTimeTickLeavesNothingOfTheEarlierPicture) {
    // A name of 255 wide letters covers far more of the canvas than "Oslo", so leftovers of it
    // would show.
    const std::string longName(255, 'W');
    WriteFile("ORV122-setting.ini", SettingsFile("REALTIME", 0, 600, longName.c_str()));
    Start();
    TickAt(kStart, 100);
    WriteFile("ORV122-setting.ini", SettingsFile("REALTIME", 0, 600, "Oslo"));
    frame->OnCommand(kIdFileNew);
    // The same UTC second as the tick before. The tick paints again because the settings were
    // reloaded in between.
    TickAt(kStart, 200);
    const QRect cleared(0, 0, 440, 400);
    // Must be a copy of its own, since the canvas it comes from goes away with the frame below.
    const QImage reloaded = view->Clock().Canvas().Image().copy(cleared);

    // The second run starts from a new frame with the short name already in the settings file, so
    // its canvas has never held the long one. The old view belonged to the old frame, so the
    // pointer has to be fetched again before Start uses it.
    frame.reset();
    std::filesystem::remove("ORV122-record.txt");
    frame = std::make_unique<CMainFrame>();
    view = frame->View();
    Start();
    // The same second and millisecond as the reloaded picture, so that time cannot make the two
    // differ.
    TickAt(kStart, 200);
    EXPECT_TRUE(reloaded == view->Clock().Canvas().Image().copy(cleared));
}

TEST_F(CLUNViewTest, MidnightWindowRefreshesTheCalendarEveryTick) {
    clock.Set(MakeUtc(2024, 2, 14, 14, 59, 59));  // city 0 (+9): 23:59:59 local
    Start();
    // Still second 59, only 100 ms on. An ordinary tick would copy nothing here, but the
    // cross-fade has moved.
    TickAt(MakeUtc(2024, 2, 14, 14, 59, 59), 100);
    EXPECT_EQ(view->copies, std::vector<QRect>({kCalendarToBottom}));

    // 14:30:58 UTC is 23:30:58 in city 0: late in the hour and in the minute, yet not its
    // midnight. Start runs again on the same frame, so its first tick takes up the change of time
    // and only the tick after it is judged.
    clock.Set(MakeUtc(2024, 2, 14, 14, 30, 58));  // second 58 of an ordinary minute
    Start();
    TickAt(MakeUtc(2024, 2, 14, 14, 30, 58), 100);
    EXPECT_TRUE(view->copies.empty());
}

TEST_F(CLUNViewTest, ForeignTimerNumberIsAnInternalError) {
    Start();
    // None of these numbers belongs to a timer of the view. Each call has to give one warning,
    // hence three equal texts, and none may paint.
    for (int id : {0, 4, -1}) view->OnTimer(id);
    EXPECT_EQ(warnings.texts, std::vector<std::string>(3, "internal error"));
    EXPECT_TRUE(view->copies.empty());
}

TEST_F(CLUNViewTest, RecordEntriesForStartPeriodicNewDocumentAndShutdown) {
    WriteFile("ORV122-setting.ini", SettingsFile("NORMAL", 1, 600));
    Start();
    // Calls the handler once instead of waiting 600 seconds, which gives the log's one periodic
    // entry.
    view->OnTimer(CLUNView::kRecordTimer);
    // A second initial update reloads the settings: a new interval and name, another start.
    WriteFile("ORV122-setting.ini", SettingsFile("NORMAL", 1, 5, "Oslo"));
    // Goes through the menu command, which reloads the settings, restarts the record timer with
    // the new interval and logs another start.
    frame->OnCommand(kIdFileNew);
    EXPECT_EQ(view->TimerInterval(CLUNView::kRecordTimer), 5000);
    EXPECT_STREQ(view->Clock().Settings().city[0].name, "Oslo");
    EXPECT_EQ(view->copies, std::vector<QRect>({kFull})) << "a new document repaints every band";
    // No tick follows the command, so the title it set is still in place.
    EXPECT_EQ(frame->windowTitle(), "LUN - Untitled");
    // Destroying the frame writes the closing entry, so the log can be checked for it only
    // afterwards.
    frame.reset();
    const auto lines = Lines(Log());
    // An ASSERT, because the lines are indexed up to 3 below.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_NE(lines[0].find("program started"), std::string::npos);
    EXPECT_NE(lines[1].find("periodical record"), std::string::npos);
    EXPECT_NE(lines[2].find("program started"), std::string::npos);
    EXPECT_NE(lines[3].find("program terminated normally"), std::string::npos);
}

TEST_F(CLUNViewTest, RecordingOffWritesNoLog) {
    Start();
    // Neither the periodic handler nor the shutdown may create the file while recording is off.
    view->OnTimer(CLUNView::kRecordTimer);
    frame.reset();
    EXPECT_FALSE(std::filesystem::exists("ORV122-record.txt"));
}

TEST_F(CLUNViewTest, CalendarKeysScrollAndCopyTheCalendar) {
    Start();
    ShowActive();
    struct Case {
        Qt::Key key;
        int weekOffset;
    };
    // The offsets add up from key to key: up to -1, up to -2, down to -1. Space goes straight back
    // to week 0. The keys are sent to the frame, not to the view.
    for (const Case& c : {Case{Qt::Key_Up, -1}, Case{Qt::Key_Up, -2}, Case{Qt::Key_Down, -1},
                          Case{Qt::Key_Space, 0}}) {
        view->copies.clear();
        QTest::keyClick(frame.get(), c.key);
        EXPECT_EQ(view->Clock().Calendar().WeekOffset(), c.weekOffset) << c.key;
        EXPECT_EQ(view->copies, std::vector<QRect>({kCalendar})) << c.key;
    }
}

TEST_F(CLUNViewTest, KeysWithoutEffectDoNothing) {
    Start();
    ShowActive();
    // Taken after the window is shown, since a window paint rewrites the title.
    const QString title = frame->windowTitle();
    for (const char* key : {"Ctrl+C", "Ctrl+V", "Ctrl+X", "Ctrl+Z", "Alt+Backspace", "Shift+Del",
                            "Ctrl+Ins", "Shift+Ins", "F6", "Shift+F6"}) {
        QTest::keySequence(frame.get(), QKeySequence(QString::fromLatin1(key)));
        EXPECT_TRUE(view->copies.empty()) << key;
        EXPECT_EQ(view->Clock().Calendar().WeekOffset(), 0) << key;
        EXPECT_EQ(frame->windowTitle(), title) << key;
        EXPECT_TRUE(warnings.texts.empty()) << key;
    }
}

TEST_F(CLUNViewTest, WheelActsOnlyInItsZoneOneWeekPerEvent) {
    Start();
    ShowActive();
    // The zone is measured from the view's outer corner, so positions are built in global
    // coordinates and mapped back for the event.
    const QPoint outerTop = view->mapToGlobal(QPoint(0, 0));
    struct Case {
        int dy;  // from the top of the view's outer rectangle
        int delta;
        int weekOffset;
        bool copied;
    };
    // The zone is dy 80 to 139, both included. Only the sign of the delta counts: -360, three
    // notches, moves one week just as -1 does. A delta of 0 inside the zone moves nothing but
    // still copies the calendar.
    const Case cases[] = {{79, 120, 0, false},  {80, 120, -1, true}, {139, -360, 1, true},
                          {140, 120, 0, false}, {100, 0, 0, true},   {80, -1, 1, true}};
    for (const Case& c : cases) {
        // Puts the calendar back to week 0, so each case starts alike. The copy this makes is
        // cleared before the wheel event.
        view->OnCommand(kIdWeekCurrent);
        view->copies.clear();
        const QPoint global = outerTop + QPoint(50, c.dy);
        QWheelEvent wheel(view->mapFromGlobal(global), global, QPoint(), QPoint(0, c.delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // sendEvent delivers at once, so the results can be read on the next line.
        QApplication::sendEvent(view, &wheel);
        EXPECT_EQ(view->Clock().Calendar().WeekOffset(), c.weekOffset)
            << "dy " << c.dy << " delta " << c.delta;
        EXPECT_EQ(view->copies, c.copied ? std::vector<QRect>({kCalendar}) : std::vector<QRect>())
            << "dy " << c.dy;
    }
}

TEST_F(CLUNViewTest, PressesAndDoubleClicksAreRoutedByRow) {
    Start();
    ShowActive();
    enum Kind { Press, DoubleClick };
    struct Case {
        const char* name;
        Kind kind;
        Qt::MouseButton button;
        QPoint at;
        std::vector<QRect> copies;
        bool repeat;
    };
    // A left press at y 260 repaints everything and one at 259 does nothing, which fixes the lower
    // edge of the planner's rows. Outside those rows the right button and double clicks have no
    // effect. On a field, either button, pressed or double-clicked, copies the planner and starts
    // the repeat.
    const Case cases[] = {
        {"left in clock band", Press, Qt::LeftButton, {100, 50}, {kFull}, false},
        {"left at y 169", Press, Qt::LeftButton, {100, 169}, {kFull}, false},
        {"left at y 260", Press, Qt::LeftButton, {100, 260}, {kFull}, false},
        {"left on a field", Press, Qt::LeftButton, kStartMonth, {kPlanner}, true},
        {"right on a field", Press, Qt::RightButton, kStartMonth, {kPlanner}, true},
        {"left on no field", Press, Qt::LeftButton, kNoField, {}, false},
        {"left at y 259", Press, Qt::LeftButton, {200, 259}, {}, false},
        {"right in clock band", Press, Qt::RightButton, {100, 50}, {}, false},
        {"left double outside", DoubleClick, Qt::LeftButton, {100, 50}, {}, false},
        {"right double outside", DoubleClick, Qt::RightButton, {100, 50}, {}, false},
        {"left double on field", DoubleClick, Qt::LeftButton, kStartMonth, {kPlanner}, true},
        {"right double on field", DoubleClick, Qt::RightButton, kStartMonth, {kPlanner}, true},
    };
    for (const Case& c : cases) {
        view->copies.clear();
        frame->setWindowTitle("x");
        const QPoint p = Widget(c.at);
        if (c.kind == Press) {
            QTest::mousePress(view, c.button, {}, p);
        } else {
            // Sent by itself, because QTest::mouseDClick also sends plain presses, whose copies
            // would mix with those of the double click.
            QMouseEvent dbl(QEvent::MouseButtonDblClick, p, view->mapToGlobal(p), c.button,
                            c.button, Qt::NoModifier);
            QApplication::sendEvent(view, &dbl);
        }
        EXPECT_EQ(view->copies, c.copies) << c.name;
        EXPECT_EQ(view->TimerActive(CLUNView::kRepeatTimer), c.repeat) << c.name;
        if (c.repeat) {
            // The first wait is 500 ms, or 1000 ms when the field has landed on a landmark value.
            // Earlier cases have already stepped the field, so the planner is asked instead of
            // assuming a value.
            EXPECT_EQ(view->TimerInterval(CLUNView::kRepeatTimer),
                      view->Clock().EventPlanner().IsLandmarkValue() ? 1000 : 500)
                << c.name;
        }
        // The title is rewritten exactly in the cases that repaint the whole canvas.
        EXPECT_EQ(frame->windowTitle() != "x", c.copies == std::vector<QRect>({kFull})) << c.name;
        // Also ends the repeat before the next case, which would otherwise find the timer running.
        QTest::mouseRelease(view, c.button, {}, p);
        EXPECT_FALSE(view->TimerActive(CLUNView::kRepeatTimer))
            << c.name << ": release keeps the repeat";
    }
}

TEST_F(CLUNViewTest, AnyReleaseStopsTheRepeat) {
    Start();
    ShowActive();
    for (Qt::MouseButton release : {Qt::LeftButton, Qt::RightButton}) {
        QTest::mousePress(view, Qt::LeftButton, {}, Widget(kStartMonth));
        ASSERT_TRUE(view->TimerActive(CLUNView::kRepeatTimer));
        // Released over the clock band, away from the field, and in the second round with a button
        // other than the one pressed. Neither may keep the repeat alive.
        QMouseEvent up(QEvent::MouseButtonRelease, Widget({300, 50}),
                       view->mapToGlobal(Widget({300, 50})), release, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view, &up);
        EXPECT_FALSE(view->TimerActive(CLUNView::kRepeatTimer)) << release;
    }
}

TEST_F(CLUNViewTest, RepeatFollowsThePointerAndEndsWhenItLeavesTheField) {
    Start();
    ShowActive();
    // The repeat works on the last pointer position, so the pointer is moved to the field before
    // the press. LastPointer gives canvas coordinates, while the events take the widget's.
    QTest::mouseMove(view, Widget(kStartMonth));
    EXPECT_EQ(view->LastPointer(), kStartMonth);
    QTest::mousePress(view, Qt::LeftButton, {}, Widget(kStartMonth));
    view->copies.clear();
    view->OnTimer(CLUNView::kRepeatTimer);
    EXPECT_EQ(view->copies, std::vector<QRect>({kPlanner}));
    // After the first repeat the pace rises from 500 to 100 ms, with the same longer stop of 1000
    // ms at a landmark value.
    EXPECT_EQ(view->TimerInterval(CLUNView::kRepeatTimer),
              view->Clock().EventPlanner().IsLandmarkValue() ? 1000 : 100);

    // Moving away does not stop the timer by itself here; the next repeat finds no field under the
    // pointer, copies nothing and ends it.
    QTest::mouseMove(view, Widget({300, 50}));
    view->copies.clear();
    view->OnTimer(CLUNView::kRepeatTimer);
    EXPECT_TRUE(view->copies.empty());
    EXPECT_FALSE(view->TimerActive(CLUNView::kRepeatTimer));
    QTest::mouseMove(view, Widget(kStartMonth));
    EXPECT_FALSE(view->TimerActive(CLUNView::kRepeatTimer)) << "coming back restarted the repeat";
    QTest::mouseRelease(view, Qt::LeftButton, {}, Widget(kStartMonth));
}

TEST_F(CLUNViewTest, WindowPaintCopiesAndTitlesButACopysRepaintDoesNot) {
    Start();
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    view->copies.clear();
    frame->setWindowTitle("x");
    // repaint() paints before it returns, so no event loop is needed here.
    view->repaint();
    EXPECT_EQ(view->copies, std::vector<QRect>({kPaint}));
    EXPECT_EQ(frame->windowTitle(), ExpectedTitle());

    view->copies.clear();
    frame->setWindowTitle("x");
    PaintCounter paints;
    // Counts the paint events, since the check on the copies below would also pass if the window
    // had not been repainted at all.
    view->installEventFilter(&paints);
    view->OnCommand(kIdWeekBack);
    QApplication::processEvents();  // the repaint the copy asked for, of what it changed
    view->removeEventFilter(&paints);
    EXPECT_GE(paints.count, 1) << "the copy must have repainted the window";
    // The paint that follows a copy must not record kPaint as well or set the title, as a paint of
    // the window's own does.
    EXPECT_EQ(view->copies, std::vector<QRect>({kCalendar}));
    EXPECT_EQ(frame->windowTitle(), "x");
    // Three rows inside the calendar, to show that the scrolled picture reached the window.
    for (int y : {85, 120, 160}) {
        EXPECT_EQ(view->Shown().pixel(30, y), view->Clock().Canvas().Image().pixel(30, y)) << y;
    }
}

TEST_F(CLUNViewTest, SameWarningIsNotOpenedTwiceWhileOnScreen) {
    InstallWarningBox(frame.get());
    int boxesSeen = 0;
    QString caption;
    // ShowWarning below blocks in the box's own event loop, so the check is queued beforehand and
    // runs from inside that loop while the box is open.
    QTimer::singleShot(0, [&] {
        ShowWarning("Record Time File Error");  // already open: returns at once
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                ++boxesSeen;
                caption = box->windowTitle();
                // Closing is queued too, with the box as its context, so it runs after this lambda
                // has finished and lets the outer ShowWarning return. Without it the test would
                // hang.
                QTimer::singleShot(0, box, &QMessageBox::accept);
            }
        }
    });
    ShowWarning("Record Time File Error");
    // Takes the handler out again, so that a warning in a later test opens no box.
    SetWarningHandler({});
    EXPECT_EQ(boxesSeen, 1);
    EXPECT_EQ(caption, "ORV");
}

}  // namespace
