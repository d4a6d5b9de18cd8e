#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <cstdio>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "bands/BandLayout.h"
#include "bands/Planner.h"
#include "tests/support/FrameTest.h"
#include "tests/support/TestSupport.h"
#include "windows/CLUNView.h"
#include "windows/CMainFrame.h"

inline void PrintTo(const QRect& r, std::ostream* os) {
    *os << "(" << r.x() << ", " << r.y() << ", " << r.width() << ", " << r.height() << ")";
}

namespace {

const QRect kPlanner = ToQRect(layout::kPlannerCopy);
const QRect kStartMinuteFigure(299, 170, 16, 15);  // city 0's row
const QPoint kStartMinute(306, 177);

// Thursday 2024-03-14 10:28:12 UTC; city 0 (+9) reads 19:28, so its local minute is the UTC
// minute. The event in the planner file starts at 10:28:00 and ends two hours later.
const TimeValue kNow = MakeUtc(2024, 2, 14, 10, 28, 12);
const TimeValue kEventStart = MakeUtc(2024, 2, 14, 10, 28, 0);
const TimeValue kEventEnd = kEventStart + 7200;

std::string SettingsFile(const char* mode) {
    return std::string("  1.22\n") + mode +
           "  0  0  600  128  \n"
           "\"Veldor\"  \"Ve\"    9.0    0.0\n"
           "\"Mar Tesa\"  \"MT\"   -8.0    1.0\n";
}

class PlannerViewTest : public FrameTest {
  protected:
    void Start(const char* mode = "NORMAL", TimeValue eventStart = kEventStart) {
        view->RecordCopies(true);
        WriteFile("ORV122-setting.ini", SettingsFile(mode));
        WriteFile("ORV122-time-sim.txt", PlannerLine(eventStart, kEventEnd));
        ASSERT_TRUE(frame->OnFileNew());
        view->OnTimer(CLUNView::kClockTickTimer);  // the first repaint shows the loaded event
        ShowActive();
        view->copies.clear();
    }
    // Sent straight to the view: the platform drops a move to the screen position it last
    // saw, and each test's frame stands where the previous one stood.
    void MoveTo(QPoint canvas) {
        const QPoint p = Widget(canvas);
        QMouseEvent move(QEvent::MouseMove, p, view->mapToGlobal(p), Qt::NoButton, held,
                         Qt::NoModifier);
        QApplication::sendEvent(view, &move);
    }
    void Press(Qt::MouseButton button, QPoint canvas) {
        MoveTo(canvas);
        QTest::mousePress(view, button, {}, Widget(canvas));
        held = button;
    }
    void Release(Qt::MouseButton button, QPoint canvas) {
        QTest::mouseRelease(view, button, {}, Widget(canvas));
        held = Qt::NoButton;
    }
    void TickAt(TimeValue t) {
        clock.Set(t);
        view->OnTimer(CLUNView::kClockTickTimer);
    }
    const Planner& EventPlanner() const { return view->Clock().EventPlanner(); }
    int StartMinuteShown() const {
        return BreakDownUtc(EventPlanner().Local(0)).minute;  // city 0's row
    }
    QImage ShownFigure() const { return view->Shown().copy(kStartMinuteFigure); }
    QImage CanvasFigure() { return view->Clock().Canvas().Image().copy(kStartMinuteFigure); }

    FakeClock clock{kNow};
    WarningRecorder warnings;
    Qt::MouseButtons held = Qt::NoButton;
};

// Holding the left button on the start minute: one step at once, the next after 500 ms, a
// one-second pause after landing on the half hour, then every 100 ms. Every step copies the
// planner rows, so the window shows each new figure.
TEST_F(PlannerViewTest, HoldOnStartMinuteRepeatsThroughTheRepeatTimerWithALandmarkPause) {
    Start();
    ASSERT_EQ(StartMinuteShown(), 28);
    struct Step {
        const char* how;
        int minute;
        int interval;  // ms until the next repeat
    };
    const Step steps[] = {{"press", 29, 500},
                          {"first repeat", 30, 1000},
                          {"after pause", 31, 100},
                          {"repeat", 32, 100},
                          {"repeat", 33, 100}};
    for (const Step& s : steps) {
        const QImage before = ShownFigure();
        view->copies.clear();
        if (&s == &steps[0]) {
            Press(Qt::LeftButton, kStartMinute);
        } else {
            view->OnTimer(CLUNView::kRepeatTimer);
        }
        const std::string at = std::string(s.how) + " to " + std::to_string(s.minute);
        EXPECT_EQ(StartMinuteShown(), s.minute) << at;
        EXPECT_EQ(EventPlanner().End(), kEventEnd) << at << ": the end moved";
        EXPECT_TRUE(view->TimerActive(CLUNView::kRepeatTimer)) << at;
        EXPECT_EQ(view->TimerInterval(CLUNView::kRepeatTimer), s.interval) << at;
        EXPECT_EQ(view->copies, std::vector<QRect>({kPlanner})) << at;
        EXPECT_EQ(ShownFigure(), CanvasFigure()) << at << ": the window lags the canvas";
        EXPECT_NE(ShownFigure(), before) << at << ": the figure was not repainted";
    }
    Release(Qt::LeftButton, kStartMinute);
    EXPECT_FALSE(view->TimerActive(CLUNView::kRepeatTimer));
    EXPECT_EQ(EventPlanner().Step(), 0);
    EXPECT_EQ(EventPlanner().Start(), kEventStart + 5 * 60);
    EXPECT_TRUE(warnings.texts.empty());
}

// The same hold without calling the handler: the view's own repeat timer delivers the repeat.
TEST_F(PlannerViewTest, RepeatTimerExpiryArrivesFromTheEventLoop) {
    Start();
    Press(Qt::LeftButton, kStartMinute);
    ASSERT_EQ(StartMinuteShown(), 29);
    EXPECT_TRUE(QTest::qWaitFor([this] { return StartMinuteShown() == 30; }, 30000));
    EXPECT_EQ(view->TimerInterval(CLUNView::kRepeatTimer), 1000);
    Release(Qt::LeftButton, kStartMinute);
    EXPECT_FALSE(view->TimerActive(CLUNView::kRepeatTimer));
}

// Under a right-to-left language the window's menus and boxes are mirrored, the canvas is not:
// its times and dates read left to right, so the widget shows the canvas as it is and a click
// lands on the figure painted under it.
TEST_F(PlannerViewTest, RightToLeftLayoutMirrorsNeitherThePaintingNorTheClicks) {
    struct Direction {
        Direction() { QApplication::setLayoutDirection(Qt::RightToLeft); }
        ~Direction() { QApplication::setLayoutDirection(Qt::LeftToRight); }
        Direction(const Direction&) = delete;
        Direction& operator=(const Direction&) = delete;
    } rightToLeft;
    Start();
    ASSERT_TRUE(frame->isRightToLeft());
    ASSERT_TRUE(view->isRightToLeft());
    const QImage widget = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage canvas = CanvasFigure().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(widget.copy(kStartMinuteFigure.translated(view->ClientOrigin())), canvas);
    Press(Qt::LeftButton, kStartMinute);
    EXPECT_EQ(StartMinuteShown(), 29);
    Release(Qt::LeftButton, kStartMinute);
    Press(Qt::RightButton, kStartMinute);
    EXPECT_EQ(StartMinuteShown(), 28);
    Release(Qt::RightButton, kStartMinute);
}

struct PressCase {
    const char* name;
    Qt::MouseButton button;
    int minuteBefore;  // city 0's start minute
    int minuteAfter;
    int interval;  // 1000 after a landmark (minute 0 or 30), else 500
};

void PrintTo(const PressCase& c, std::ostream* os) {
    *os << c.name;
}

class PlannerViewPressTest : public PlannerViewTest,
                             public ::testing::WithParamInterface<PressCase> {};

// A left press steps forward, a right press back; landing on a landmark makes the first wait
// one second. The repeat then steps the same way again.
TEST_P(PlannerViewPressTest, PressStepsTheStartMinuteAndStartsTheRepeatTimer) {
    const PressCase& c = GetParam();
    Start("NORMAL", kEventStart + (c.minuteBefore - 28) * 60);
    ASSERT_EQ(StartMinuteShown(), c.minuteBefore);
    Press(c.button, kStartMinute);
    EXPECT_EQ(StartMinuteShown(), c.minuteAfter);
    EXPECT_EQ(view->TimerInterval(CLUNView::kRepeatTimer), c.interval);
    EXPECT_EQ(view->copies, std::vector<QRect>({kPlanner}));
    view->OnTimer(CLUNView::kRepeatTimer);
    const int step = c.button == Qt::LeftButton ? 1 : -1;
    EXPECT_EQ(StartMinuteShown(), (c.minuteAfter + step + 60) % 60);
    Release(c.button, kStartMinute);
    EXPECT_FALSE(view->TimerActive(CLUNView::kRepeatTimer));
}

const PressCase kPressCases[] = {
    {"LeftFrom28", Qt::LeftButton, 28, 29, 500},
    {"LeftOntoHalfHour", Qt::LeftButton, 29, 30, 1000},
    {"LeftOntoTheHour", Qt::LeftButton, 59, 0, 1000},
    {"RightFrom28", Qt::RightButton, 28, 27, 500},
    {"RightOntoHalfHour", Qt::RightButton, 31, 30, 1000},
    {"RightOntoTheHour", Qt::RightButton, 1, 0, 1000},
};

INSTANTIATE_TEST_SUITE_P(PlannerView, PlannerViewPressTest, ::testing::ValuesIn(kPressCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Presses on the corners of the start minute's figure step it, through the view's offset of
// the canvas in the window; presses just beside it and elsewhere in the planner rows that lie
// on no figure step nothing, copy nothing, start no repeat and arm no save.
TEST_F(PlannerViewTest, OnlyPressesOnAFigureStepAndStartTheRepeatTimer) {
    Start();
    struct Case {
        const char* name;
        QPoint at;
        bool hits;
    };
    const Case cases[] = {{"top left", {299, 170}, true},
                          {"bottom right", {314, 184}, true},
                          {"left of it", {298, 177}, false},
                          {"right of it", {315, 177}, false},
                          {"row gap below", {306, 185}, false},
                          {"start year", {190, 177}, false},
                          {"below the rows", {306, 250}, false},
                          {"left of duration days", {210, 217}, false},
                          {"past the end minute", {385, 197}, false}};
    for (const Case& c : cases) {
        for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
            const std::string name =
                std::string(c.name) + (button == Qt::LeftButton ? " left" : " right");
            const TimeValue start = EventPlanner().Start();
            const int countdown = EventPlanner().SaveCountdown();
            view->copies.clear();
            Press(button, c.at);
            const int step = button == Qt::LeftButton ? 60 : -60;
            EXPECT_EQ(EventPlanner().Start(), start + (c.hits ? step : 0)) << name;
            EXPECT_EQ(EventPlanner().End(), kEventEnd) << name;
            EXPECT_EQ(view->TimerActive(CLUNView::kRepeatTimer), c.hits) << name;
            EXPECT_EQ(view->copies, c.hits ? std::vector<QRect>({kPlanner}) : std::vector<QRect>())
                << name;
            EXPECT_EQ(EventPlanner().SaveCountdown(), c.hits ? 10 : countdown) << name;
            Release(button, c.at);
        }
    }
}

// While the button is held the pointer moves; the next expiry steps only if the pointer is
// still on a figure of the pressed kind, and once ended the repeat stays ended when the
// pointer comes back.
TEST_F(PlannerViewTest, MovingOffTheFieldEndsTheRepeatForGood) {
    Start();
    struct Case {
        const char* name;
        QPoint to;
        bool repeats;
    };
    const Case cases[] = {{"clock band", {306, 50}, false},
                          {"row gap", {306, 186}, false},
                          {"start hour", {282, 177}, false},
                          {"city 1's start minute", {306, 197}, true}};
    for (const Case& c : cases) {
        Press(Qt::LeftButton, kStartMinute);
        const TimeValue pressed = EventPlanner().Start();
        MoveTo(c.to);
        view->copies.clear();
        view->OnTimer(CLUNView::kRepeatTimer);
        EXPECT_EQ(EventPlanner().Start(), pressed + (c.repeats ? 60 : 0)) << c.name;
        EXPECT_EQ(view->TimerActive(CLUNView::kRepeatTimer), c.repeats) << c.name;
        EXPECT_EQ(view->copies, c.repeats ? std::vector<QRect>({kPlanner}) : std::vector<QRect>())
            << c.name;
        if (!c.repeats) {
            MoveTo(kStartMinute);
            EXPECT_FALSE(view->TimerActive(CLUNView::kRepeatTimer))
                << c.name << ": coming back restarted it";
        }
        Release(Qt::LeftButton, kStartMinute);
        EXPECT_FALSE(view->TimerActive(CLUNView::kRepeatTimer)) << c.name;
    }
}

// An edit reaches the file at the eleventh band repaint after it (one per UTC minute), not
// before.
TEST_F(PlannerViewTest, EditIsSavedAtTheEleventhRepaint) {
    Start();
    const std::string original = ReadFile("ORV122-time-sim.txt");
    ASSERT_EQ(original, PlannerLine(kEventStart, kEventEnd));
    Press(Qt::LeftButton, kStartMinute);
    Release(Qt::LeftButton, kStartMinute);
    for (int minute = 1; minute <= 10; ++minute) {
        TickAt(kNow + 60 * minute);
        EXPECT_EQ(ReadFile("ORV122-time-sim.txt"), original) << "repaint " << minute;
    }
    TickAt(kNow + 60 * 10 + 30);  // same minute: no repaint, no save tick
    EXPECT_EQ(ReadFile("ORV122-time-sim.txt"), original);
    TickAt(kNow + 60 * 11);
    EXPECT_EQ(ReadFile("ORV122-time-sim.txt"), PlannerLine(kEventStart + 60, kEventEnd));
    EXPECT_TRUE(warnings.texts.empty());
}

struct ShutdownCase {
    const char* name;
    const char* mode;
    bool edit;
    int minutes;  // minute ticks run before the frame goes
    bool savedAtShutdown;
};

void PrintTo(const ShutdownCase& c, std::ostream* os) {
    *os << c.name;
}

class PlannerShutdownTest : public PlannerViewTest,
                            public ::testing::WithParamInterface<ShutdownCase> {};

// Real-time mode repaints every tick but never counts the save down: the edit waits for the
// window to go. A pending save in normal mode is written then too; without an edit nothing is.
TEST_P(PlannerShutdownTest, PendingEditIsWrittenWhenTheFrameGoes) {
    const ShutdownCase& c = GetParam();
    Start(c.mode);
    if (c.edit) {
        Press(Qt::LeftButton, kStartMinute);
        Release(Qt::LeftButton, kStartMinute);
    }
    const std::string original = PlannerLine(kEventStart, kEventEnd);
    for (int minute = 1; minute <= c.minutes; ++minute) {
        TickAt(kNow + 60 * minute);
        EXPECT_EQ(ReadFile("ORV122-time-sim.txt"), original) << "minute " << minute;
    }
    std::filesystem::remove("ORV122-time-sim.txt");
    frame.reset();
    EXPECT_EQ(ReadFile("ORV122-time-sim.txt"),
              c.savedAtShutdown ? PlannerLine(kEventStart + 60, kEventEnd) : std::string());
}

const ShutdownCase kShutdownCases[] = {
    {"RealTimeEdit", "REALTIME", true, 15, true},
    {"NormalEditStillCounting", "NORMAL", true, 5, true},
    {"NormalNoEdit", "NORMAL", false, 5, false},
};

INSTANTIATE_TEST_SUITE_P(PlannerView, PlannerShutdownTest, ::testing::ValuesIn(kShutdownCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The planner's keyboard: Tab walks the figures and leaves them, a focused figure takes Up,
// Down, + and - as presses, and the calendar keeps Up and Down otherwise.
class PlannerKeyboardTest : public PlannerViewTest {
  protected:
    void Start() {
        PlannerViewTest::Start();
        ASSERT_TRUE(view->hasFocus());
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(view, key, modifiers);
    }
    // The key as a held key's repeat delivers it.
    void AutoRepeat(Qt::Key key) {
        for (QEvent::Type type : {QEvent::KeyRelease, QEvent::KeyPress}) {
            QKeyEvent event(type, key, Qt::NoModifier, QString(), true);
            QApplication::sendEvent(view, &event);
        }
    }
    int WeekOffset() const { return view->Clock().Calendar().WeekOffset(); }
    // What the window shows at a canvas position, mark included.
    QRgb OnScreen(QPoint canvas) const {
        return view->grab().toImage().pixel(canvas + view->ClientOrigin());
    }
};

constexpr int kStartMinuteIndex = 4;  // city 0's row: month, day, weekday, hour, minute

TEST_F(PlannerKeyboardTest, TabWalksTheFiguresInReadingOrderAndOut) {
    Start();
    EXPECT_EQ(view->FocusedFigure(), -1);
    for (int figure = 0; figure < layout::kPlannerFigureCount; ++figure) {
        Key(Qt::Key_Tab);
        EXPECT_EQ(view->FocusedFigure(), figure);
    }
    Key(Qt::Key_Tab);
    EXPECT_EQ(view->FocusedFigure(), -1) << "past the last figure the planner is left";
    EXPECT_TRUE(view->hasFocus());
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(view->FocusedFigure(), layout::kPlannerFigureCount - 1);
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(view->FocusedFigure(), layout::kPlannerFigureCount - 2);
    Key(Qt::Key_Escape);
    EXPECT_EQ(view->FocusedFigure(), -1);
    EXPECT_TRUE(view->copies.empty()) << "moving the focus copies nothing";
    EXPECT_EQ(EventPlanner().Start(), kEventStart);
}

// Each key steps the figure as the press it stands for and copies the planner rows; the
// calendar stays where it is.
TEST_F(PlannerKeyboardTest, FocusedFigureTakesTheStepKeys) {
    Start();
    for (int i = 0; i <= kStartMinuteIndex; ++i) Key(Qt::Key_Tab);
    ASSERT_EQ(view->FocusedFigure(), kStartMinuteIndex);
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int minute;
    };
    const Case cases[] = {{Qt::Key_Up, Qt::NoModifier, 29},
                          {Qt::Key_Plus, Qt::ShiftModifier, 30},
                          {Qt::Key_Plus, Qt::KeypadModifier, 31},
                          {Qt::Key_Down, Qt::NoModifier, 30},
                          {Qt::Key_Minus, Qt::NoModifier, 29}};
    for (const Case& c : cases) {
        const std::string name = QKeySequence(c.key).toString().toStdString();
        view->copies.clear();
        Key(c.key, c.modifiers);
        EXPECT_EQ(StartMinuteShown(), c.minute) << name;
        EXPECT_EQ(EventPlanner().End(), kEventEnd) << name;
        EXPECT_EQ(view->copies, std::vector<QRect>({kPlanner})) << name;
        EXPECT_FALSE(view->TimerActive(CLUNView::kRepeatTimer)) << name << ": released";
        EXPECT_EQ(WeekOffset(), 0) << name;
        EXPECT_EQ(EventPlanner().SaveCountdown(), 10) << name;
    }
    // With the planner left the keys are the calendar's again.
    Key(Qt::Key_Escape);
    Key(Qt::Key_Down);
    EXPECT_EQ(WeekOffset(), 1);
    Key(Qt::Key_Up);
    Key(Qt::Key_Up);
    EXPECT_EQ(WeekOffset(), -1);
    EXPECT_EQ(StartMinuteShown(), 29);
    EXPECT_TRUE(warnings.texts.empty());
}

// A held key repeats through the repeat timer, as a held button does; the platform's own
// key repeats change nothing, and the release ends the repeat.
TEST_F(PlannerKeyboardTest, HeldKeyRepeatsAsAHeldButton) {
    Start();
    for (int i = 0; i <= kStartMinuteIndex; ++i) Key(Qt::Key_Tab);
    QTest::keyPress(view, Qt::Key_Up);
    EXPECT_EQ(StartMinuteShown(), 29);
    EXPECT_EQ(view->TimerInterval(CLUNView::kRepeatTimer), 500);
    AutoRepeat(Qt::Key_Up);
    EXPECT_EQ(StartMinuteShown(), 29);
    EXPECT_TRUE(view->TimerActive(CLUNView::kRepeatTimer));
    view->OnTimer(CLUNView::kRepeatTimer);
    EXPECT_EQ(StartMinuteShown(), 30);
    EXPECT_EQ(view->TimerInterval(CLUNView::kRepeatTimer), 1000) << "the half hour's pause";
    view->OnTimer(CLUNView::kRepeatTimer);
    EXPECT_EQ(StartMinuteShown(), 31);
    QTest::keyRelease(view, Qt::Key_Up);
    EXPECT_FALSE(view->TimerActive(CLUNView::kRepeatTimer));
    EXPECT_EQ(EventPlanner().Step(), 0);
    // Losing the focus while the key is down ends the repeat as well.
    QTest::keyPress(view, Qt::Key_Down);
    EXPECT_EQ(StartMinuteShown(), 30);
    view->clearFocus();
    EXPECT_FALSE(view->TimerActive(CLUNView::kRepeatTimer));
}

// The focus mark is drawn in the window in the highlight colour, around the figure's cell,
// and never into the canvas or the window's image.
TEST_F(PlannerKeyboardTest, FocusMarkIsDrawnOverTheWindowOnly) {
    Start();
    const QImage canvas = view->Clock().Canvas().Image().copy();
    const QImage shown = view->Shown().copy();
    const QPoint corner(298, 169);  // one pixel up and left of the start minute's cell
    const QPoint inside(306, 177);
    const QRgb highlight = view->palette().color(QPalette::Highlight).rgb();
    ASSERT_NE(OnScreen(corner), highlight);
    for (int i = 0; i <= kStartMinuteIndex; ++i) Key(Qt::Key_Tab);
    EXPECT_EQ(OnScreen(corner), highlight);
    EXPECT_EQ(OnScreen(QPoint(315, 185)), highlight) << "the opposite corner";
    EXPECT_EQ(OnScreen(inside), shown.pixel(inside)) << "the figure itself stays readable";
    EXPECT_EQ(view->Clock().Canvas().Image(), canvas);
    EXPECT_EQ(view->Shown(), shown);
    Key(Qt::Key_Escape);
    EXPECT_EQ(OnScreen(corner), shown.pixel(corner));
}

}  // namespace
