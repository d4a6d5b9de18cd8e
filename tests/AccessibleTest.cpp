#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleEvent>
#include <QAccessibleTableCellInterface>
#include <QAccessibleTableInterface>
#include <QAccessibleTextInterface>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "access/ClockAccessible.h"
#include "access/SpokenText.h"
#include "bands/BandLayout.h"
#include "resources/Resources.h"
#include "tests/support/FrameTest.h"
#include "tests/support/TestSupport.h"
#include "windows/CLUNView.h"
#include "windows/CMainFrame.h"

namespace {

// Wednesday 14 March 2007 10:20:12 UTC: Veldor (+9) reads 19:20, Mar Tesa (-8, in summer
// time since 11 March) 3:20, both on Wednesday. The event starts at 10:28 UTC and lasts
// 2 hours 5 minutes.
const TimeValue kNow = MakeUtc(2007, 2, 14, 10, 20, 12);
const TimeValue kEventStart = MakeUtc(2007, 2, 14, 10, 28, 0);
const TimeValue kEventEnd = kEventStart + 2 * 3600 + 5 * 60;
// Veldor's midnight into Thursday 15 March.
const TimeValue kVeldorMidnight = MakeUtc(2007, 2, 14, 15, 0, 0);

constexpr const char* kVeldor = "\"Veldor\"  \"Ve\"    9.0    0.0";
constexpr const char* kMarTesa = "\"Mar Tesa\"  \"MT\"   -8.0    1.0";
constexpr const char* kLondon = "\"London\"  \"Lo\"    0.0    1.0  Europe/London";

std::string SettingsFile(const char* city0 = kVeldor, const char* city1 = kMarTesa) {
    return std::string("  1.22\nNORMAL  0  0  600  128  \n") + city0 + "\n" + city1 + "\n";
}

// One event as the tree sent it: its kind and the element's name when it was sent.
struct Told {
    QAccessible::Event type;
    QString name;
    bool operator<(const Told& o) const {
        return std::pair(type, name) < std::pair(o.type, o.name);
    }
    bool operator==(const Told&) const = default;
};

void PrintTo(const Told& t, std::ostream* os) {
    *os << "0x" << std::hex << t.type << std::dec << " '" << t.name.toStdString() << "'";
}

std::vector<Told> Sorted(std::vector<Told> events) {
    std::sort(events.begin(), events.end());
    return events;
}

std::vector<Told>* told = nullptr;
QObject* toldView = nullptr;  // only events of this view's tree are recorded

// Under Qt's own update handler every event Qt sends arrives here (the frame's title, for
// one); only those of the clock's tree count.
bool InClockTree(QAccessibleInterface* iface) {
    for (int depth = 0; iface && depth < 4; ++depth, iface = iface->parent()) {
        if (iface->object() == toldView) return true;
    }
    return false;
}

void Record(QAccessibleEvent* event) {
    QAccessibleInterface* iface = event->accessibleInterface();
    if (told && iface && InClockTree(iface)) {
        told->push_back({event->type(), iface->text(QAccessible::Name)});
    }
}

// Set where the tests run under a real AT-SPI bridge (the accessibility end-to-end set-up):
// the events then take Qt's route, through QAccessible::updateAccessibility to its update
// handler. On the offscreen platform, which has no bridge, Qt passes no event on, so the
// tree's own listener stands in.
bool UnderBridge() {
    return qEnvironmentVariableIsSet("ORV_ACCESS_BRIDGE");
}

QString Text(QAccessibleInterface* iface) {
    QAccessibleTextInterface* text = iface->textInterface();
    return text ? text->text(0, text->characterCount()) : QStringLiteral("<no text>");
}

// The planner's children: each row's text, then its figures.
int PlannerChild(int figure) {
    return figure < 8    ? 1 + figure
           : figure < 16 ? 2 + figure
           : figure < 19 ? 3 + figure
                         : 4 + figure;
}

class AccessibleTest : public FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        told = &events;
        toldView = view;
        if (UnderBridge()) {
            ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, 20000))
                << "the bridge did not become active";
            previousHandler = QAccessible::installUpdateHandler(&Record);
        } else {
            previous = ClockAccessible::SetListener(&Record);
        }
    }
    void TearDown() override {
        frame.reset();
        if (UnderBridge()) {
            QAccessible::installUpdateHandler(previousHandler);
        } else {
            ClockAccessible::SetListener(previous);
        }
        told = nullptr;
        FrameTest::TearDown();
    }
    // Settings and the event written, the first tick run (it shows the loaded event), the
    // tree built and nothing told yet.
    void Start(const std::string& settings = SettingsFile()) {
        WriteFile("ORV122-setting.ini", settings);
        WriteFile("ORV122-time-sim.txt", PlannerLine(kEventStart, kEventEnd));
        ASSERT_TRUE(frame->OnFileNew());
        view->OnTimer(CLUNView::kClockTickTimer);
        ASSERT_NE(Root(), nullptr);
        events.clear();
    }
    void TickAt(TimeValue t, int ms = 0) {
        clock.Set(t, ms);
        view->OnTimer(CLUNView::kClockTickTimer);
    }
    QAccessibleInterface* Root() const { return QAccessible::queryAccessibleInterface(view); }
    QAccessibleInterface* City(int city) const { return Root()->child(city); }
    QAccessibleInterface* Calendar() const { return Root()->child(2); }
    QAccessibleInterface* Cell(int row, int column) const {
        return Calendar()->tableInterface()->cellAt(row, column);
    }
    QAccessibleInterface* Planner() const { return Root()->child(3); }
    QAccessibleInterface* Figure(int figure) const {
        return Planner()->child(PlannerChild(figure));
    }
    QAccessibleInterface* PlannerText(int row) const {
        static constexpr int kTexts[] = {0, 9, 18, 22};
        return Planner()->child(kTexts[row]);
    }
    int Count(QAccessible::Event type, const QString& name) const {
        return static_cast<int>(std::count(events.begin(), events.end(), Told{type, name}));
    }

    FakeClock clock{kNow};
    WarningRecorder warnings;
    std::vector<Told> events;
    ClockAccessible::Listener previous = nullptr;
    QAccessible::UpdateHandler previousHandler = nullptr;
};

TEST_F(AccessibleTest, TreeHoldsTheCitiesTheCalendarAndThePlanner) {
    Start();
    QAccessibleInterface* root = Root();
    EXPECT_EQ(root->role(), QAccessible::Pane);
    ASSERT_EQ(root->childCount(), 4);
    EXPECT_EQ(City(0)->role(), QAccessible::StaticText);
    EXPECT_EQ(City(1)->role(), QAccessible::StaticText);
    EXPECT_EQ(Calendar()->role(), QAccessible::Table);
    EXPECT_EQ(Planner()->role(), QAccessible::Grouping);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(root->child(i)->parent(), root) << i;
        EXPECT_EQ(root->indexOfChild(root->child(i)), i) << i;
        EXPECT_EQ(root->child(i), root->child(i)) << i << ": not the same element twice";
    }

    // The calendar: seven weekday headers, then two weeks of cells.
    QAccessibleTableInterface* table = Calendar()->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 2);
    EXPECT_EQ(table->columnCount(), 7);
    ASSERT_EQ(Calendar()->childCount(), 21);
    const char* days[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                          "Thursday", "Friday", "Saturday"};
    for (int c = 0; c < 7; ++c) {
        EXPECT_EQ(Calendar()->child(c)->role(), QAccessible::ColumnHeader) << c;
        EXPECT_EQ(Calendar()->child(c)->text(QAccessible::Name), days[c]) << c;
    }
    QAccessibleTableCellInterface* cell = Cell(1, 6)->tableCellInterface();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(Cell(1, 6)->role(), QAccessible::Cell);
    EXPECT_EQ(cell->rowIndex(), 1);
    EXPECT_EQ(cell->columnIndex(), 6);
    ASSERT_EQ(cell->columnHeaderCells().size(), 1);
    EXPECT_EQ(cell->columnHeaderCells()[0]->text(QAccessible::Name), "Saturday");
    EXPECT_EQ(cell->table(), Calendar());
    EXPECT_EQ(table->cellAt(2, 0), nullptr);

    // The planner: each row in words, then its figures, in reading order.
    ASSERT_EQ(Planner()->childCount(), 4 + layout::kPlannerFigureCount);
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(PlannerText(row)->role(), QAccessible::StaticText) << row;
    }
    for (int f = 0; f < layout::kPlannerFigureCount; ++f) {
        QAccessibleInterface* figure = Figure(f);
        EXPECT_EQ(figure->role(), QAccessible::SpinBox) << f;
        ASSERT_NE(figure->actionInterface(), nullptr) << f;
        const QStringList actions = figure->actionInterface()->actionNames();
        EXPECT_TRUE(actions.contains(QAccessibleActionInterface::increaseAction())) << f;
        EXPECT_TRUE(actions.contains(QAccessibleActionInterface::decreaseAction())) << f;
        EXPECT_NE(figure->valueInterface(), nullptr) << f;
        // Where the figure is painted, on the screen.
        const CanvasRect r = layout::PlannerFigureRect(f);
        const QPoint at = view->mapToGlobal(view->ClientOrigin() + QPoint(r.left, r.top));
        EXPECT_EQ(figure->rect(), QRect(at, QSize(r.width, r.height))) << f;
        const QPoint centre = figure->rect().center();
        EXPECT_EQ(root->childAt(centre.x(), centre.y()), Planner()) << f;
        EXPECT_EQ(Planner()->childAt(centre.x(), centre.y()), figure) << f;
    }
}

// Each city's row: its name, and its time and date in words; a zone city follows its zone
// across the clock change.
TEST_F(AccessibleTest, CityRowsReadTheirTimeAndDate) {
    if (!std::filesystem::exists("/usr/share/zoneinfo/Europe/London")) GTEST_SKIP() << "no tzdata";
    Start(SettingsFile(kLondon, kMarTesa));
    struct Case {
        const char* name;
        TimeValue t;
        const char* london;
        const char* marTesa;
    };
    const Case cases[] = {
        {"winter", MakeUtc(2007, 2, 25, 0, 59, 30), "London: 0:59, Sunday 25 March 2007",
         "Mar Tesa: 17:59, Saturday 24 March 2007"},
        {"summer time begins", MakeUtc(2007, 2, 25, 1, 0, 30), "London: 2:00, Sunday 25 March 2007",
         "Mar Tesa: 18:00, Saturday 24 March 2007"},
        {"a new year", MakeUtc(2008, 0, 1, 0, 5, 0), "London: 0:05, Tuesday 1 January 2008",
         "Mar Tesa: 16:05, Monday 31 December 2007"},
    };
    for (const Case& c : cases) {
        events.clear();
        TickAt(c.t);
        EXPECT_EQ(City(0)->text(QAccessible::Name), "London") << c.name;
        EXPECT_EQ(City(1)->text(QAccessible::Name), "Mar Tesa") << c.name;
        EXPECT_EQ(Text(City(0)), c.london) << c.name;
        EXPECT_EQ(Text(City(1)), c.marTesa) << c.name;
        EXPECT_EQ(Count(QAccessible::TextUpdated, "London"), 1) << c.name;
    }
}

// The cells name their full dates; a city's today says so, before and after its midnight.
TEST_F(AccessibleTest, CalendarCellsNameTheirDateAndWhoseTodayTheyAre) {
    Start();
    struct Case {
        const char* name;
        TimeValue t;
        int row;
        int column;
        const char* cell;
    };
    const Case cases[] = {
        {"before", kVeldorMidnight - 1, 0, 3,
         "Wednesday 14 March 2007, today in Veldor and Mar Tesa"},
        {"before", kVeldorMidnight - 1, 0, 4, "Thursday 15 March 2007"},
        {"before", kVeldorMidnight - 1, 0, 0, "Sunday 11 March 2007"},
        {"before", kVeldorMidnight - 1, 1, 6, "Saturday 24 March 2007"},
        {"after", kVeldorMidnight, 0, 3, "Wednesday 14 March 2007, today in Mar Tesa"},
        {"after", kVeldorMidnight, 0, 4, "Thursday 15 March 2007, today in Veldor"},
    };
    for (const Case& c : cases) {
        TickAt(c.t);
        EXPECT_EQ(Cell(c.row, c.column)->text(QAccessible::Name), c.cell) << c.name;
        EXPECT_EQ(Calendar()->text(QAccessible::Name),
                  "calendar, Sunday 11 March 2007 to Saturday 24 March 2007")
            << c.name;
    }
    view->OnCommand(kIdWeekForward);
    EXPECT_EQ(Calendar()->text(QAccessible::Name),
              "calendar, Sunday 18 March 2007 to Saturday 31 March 2007");
    EXPECT_EQ(Cell(0, 0)->text(QAccessible::Name), "Sunday 18 March 2007");
}

TEST_F(AccessibleTest, PlannerReadsTheEventAndItsFigures) {
    Start();
    EXPECT_EQ(Text(PlannerText(0)),
              "Veldor: from 19:28, Wednesday 14 March 2007, to 21:33, Wednesday 14 March 2007");
    EXPECT_EQ(Text(PlannerText(1)),
              "Mar Tesa: from 3:28, Wednesday 14 March 2007, to 5:33, Wednesday 14 March 2007");
    EXPECT_EQ(Text(PlannerText(2)), "duration: 2 hours and 5 minutes");
    EXPECT_EQ(Text(PlannerText(3)), "rest time: 8 minutes");
    struct Case {
        int figure;
        const char* name;
        int value;
        const char* text;
    };
    const Case cases[] = {
        {0, "Veldor start month", 3, "March"},
        {1, "Veldor start day", 14, "14"},
        {2, "Veldor start weekday", 3, "Wednesday"},
        {3, "Veldor start hour", 19, "19"},
        {4, "Veldor start minute", 28, "28"},
        {5, "Veldor end day", 14, "14"},
        {6, "Veldor end hour", 21, "21"},
        {7, "Veldor end minute", 33, "33"},
        {11, "Mar Tesa start hour", 3, "3"},
        {16, "duration days", 0, "0"},
        {17, "duration hours", 2, "2"},
        {18, "duration minutes", 5, "5"},
        {21, "rest time minutes", 8, "8"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Figure(c.figure)->text(QAccessible::Name), c.name) << c.figure;
        EXPECT_EQ(Figure(c.figure)->valueInterface()->currentValue().toInt(), c.value) << c.name;
        EXPECT_EQ(Figure(c.figure)->text(QAccessible::Value), c.text) << c.name;
    }
    // Once the event has begun the rest time counts below zero.
    TickAt(kEventStart + 2 * 60);
    EXPECT_EQ(Text(PlannerText(3)), "rest time: minus 2 minutes");
    EXPECT_EQ(Figure(21)->valueInterface()->currentValue().toInt(), -2);
}

// Each figure's range is what the planner's steps can reach; its text is what the band shows,
// a weekday as the calendar's header names it.
TEST_F(AccessibleTest, FiguresTellTheirRangeAndTheirShownText) {
    Start();
    struct Case {
        int figure;
        int minimum;
        int maximum;
        const char* text;
    };
    // Every moment and both readings of it stay within 1970-01-01 to 3000-12-31 23:59:59 UTC:
    // 376564 days and 25199 seconds apart once Mar Tesa's 8 hours behind and Veldor's 9 ahead
    // are taken off. The rest time is counted from 14 March 2007 10:20, 13586 days and some
    // hours after the earliest start.
    const Case cases[] = {
        {0, 1, 12, "March"},        {1, 1, 31, "14"},   {2, 0, 6, "Wednesday"},
        {3, 0, 23, "19"},           {4, 0, 59, "28"},   {13, 1, 31, "14"},
        {16, -376564, 376564, "0"}, {17, -23, 23, "2"}, {18, -59, 59, "5"},
        {19, -13586, 362978, "0"},  {20, -23, 23, "0"}, {21, -59, 59, "8"},
    };
    for (const Case& c : cases) {
        QAccessibleInterface* figure = Figure(c.figure);
        const QString name = figure->text(QAccessible::Name);
        EXPECT_EQ(figure->valueInterface()->minimumValue().toInt(), c.minimum)
            << name.toStdString();
        EXPECT_EQ(figure->valueInterface()->maximumValue().toInt(), c.maximum)
            << name.toStdString();
        EXPECT_EQ(Text(figure), c.text) << name.toStdString();
    }
    EXPECT_EQ(Text(Figure(2)), Calendar()->child(3)->text(QAccessible::Name));
    EXPECT_EQ(Text(Figure(10)), Calendar()->child(3)->text(QAccessible::Name));  // Mar Tesa's
}

// Setting a value steps the figure there one press at a time: what the steps cannot reach
// stops at the nearest value they can, and a value out of range, too far off or not a number
// changes nothing. The rows run in order on one event.
TEST_F(AccessibleTest, SettingAValueStepsTheFigureThere) {
    Start();
    const ::Planner& planner = view->Clock().EventPlanner();
    struct Case {
        const char* what;
        int figure;
        QVariant value;
        int shown;                // the figure's value afterwards
        std::int64_t startMoved;  // seconds, since the row before
        std::int64_t endMoved;
    };
    constexpr std::int64_t kHour = 3600, kDay = 86400;
    const Case cases[] = {
        {"start hour forward", 3, 22, 22, 3 * kHour, 0},
        {"start minute back", 4, 20, 20, -8 * 60, 0},
        // The duration is now minus 57 minutes, whose hours figure reads 0 as 3 minutes does.
        {"duration hours across zero", 17, 4, 4, 0, 5 * kHour},
        {"weekday: the event moves", 2, 6, 6, 3 * kDay, 3 * kDay},
        {"duration days", 16, 2, 2, 0, 2 * kDay},
        {"rest time days back", 19, 1, 1, -2 * kDay, -2 * kDay},
        {"start month, a month's steps", 0, 4, 4, 31 * kDay, 31 * kDay},
        // 15 April is a Sunday; April has 30 days: the 31st would be 1 May.
        {"start day past the month's end", 1, 31, 30, 15 * kDay, 15 * kDay},
        {"out of range", 3, 24, 22, 0, 0},
        {"too far", 16, 1000, 2, 0, 0},
        {"not a number", 3, QStringLiteral("soon"), 22, 0, 0},
    };
    for (const Case& c : cases) {
        const TimeValue start = planner.Start(), end = planner.End();
        Figure(c.figure)->valueInterface()->setCurrentValue(c.value);
        EXPECT_EQ(Figure(c.figure)->valueInterface()->currentValue().toInt(), c.shown) << c.what;
        EXPECT_EQ(planner.Start() - start, c.startMoved) << c.what;
        EXPECT_EQ(planner.End() - end, c.endMoved) << c.what;
        EXPECT_FALSE(view->TimerActive(CLUNView::kRepeatTimer)) << c.what;
    }
    EXPECT_EQ(planner.SaveCountdown(), ::Planner::kSaveTicks);  // the steps armed the save
    EXPECT_TRUE(warnings.texts.empty());
}

TEST(SpokenSpanTest, SaysEachPartThatIsThereAndTheSign) {
    struct Case {
        SpanParts span;
        const char* text;
    };
    const Case cases[] = {
        {{1, 0, 0, 0}, "d: 0 minutes"},
        {{1, 0, 0, 1}, "d: 1 minute"},
        {{1, 1, 0, 0}, "d: 1 day"},
        {{-1, 0, 2, 5}, "d: minus 2 hours and 5 minutes"},
        {{-1, 3, 4, 7}, "d: minus 3 days, 4 hours and 7 minutes"},
        {{1, 1234, 0, 30}, "d: 1234 days and 30 minutes"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SpokenSpan(QStringLiteral("d"), c.span), c.text) << c.text;
    }
}

// The actions do to the model exactly what a press and release on the figure do: a second
// frame in the same folder gets real presses, and both planners and both windows must agree
// after every step, landmarks and the save countdown included.
TEST_F(AccessibleTest, IncreaseAndDecreaseAreALeftAndARightPress) {
    Start();
    CMainFrame other;
    ASSERT_TRUE(other.OnFileNew());
    CLUNView* pressed = other.View();
    pressed->OnTimer(CLUNView::kClockTickTimer);
    const auto agree = [&](const std::string& at) {
        const ::Planner& a = view->Clock().EventPlanner();
        const ::Planner& b = pressed->Clock().EventPlanner();
        EXPECT_EQ(a.Start(), b.Start()) << at;
        EXPECT_EQ(a.End(), b.End()) << at;
        EXPECT_EQ(a.SaveCountdown(), b.SaveCountdown()) << at;
        EXPECT_EQ(a.Step(), b.Step()) << at;
        EXPECT_EQ(a.PressedField(), b.PressedField()) << at;
        EXPECT_EQ(a.Field(), b.Field()) << at;
        EXPECT_EQ(view->TimerActive(CLUNView::kRepeatTimer),
                  pressed->TimerActive(CLUNView::kRepeatTimer))
            << at;
        const QRect band = ToQRect(layout::kPlannerBand);
        EXPECT_EQ(view->Shown().copy(band), pressed->Shown().copy(band)) << at;
    };
    for (int f = 0; f < layout::kPlannerFigureCount; ++f) {
        for (const int sign : {+1, -1, +1}) {
            const std::string at = Figure(f)->text(QAccessible::Name).toStdString() +
                                   (sign > 0 ? " increase" : " decrease");
            const TimeValue startBefore = view->Clock().EventPlanner().Start();
            const TimeValue endBefore = view->Clock().EventPlanner().End();
            Figure(f)->actionInterface()->doAction(
                sign > 0 ? QAccessibleActionInterface::increaseAction()
                         : QAccessibleActionInterface::decreaseAction());
            const CanvasRect r = layout::PlannerFigureRect(f);
            const QPoint p =
                QPoint(r.left + r.width / 2, r.top + r.height / 2) + pressed->ClientOrigin();
            const Qt::MouseButton button = sign > 0 ? Qt::LeftButton : Qt::RightButton;
            QTest::mousePress(pressed, button, {}, p);
            QTest::mouseRelease(pressed, button, {}, p);
            EXPECT_TRUE(view->Clock().EventPlanner().Start() != startBefore ||
                        view->Clock().EventPlanner().End() != endBefore)
                << at << ": nothing moved";
            agree(at);
        }
    }
    EXPECT_EQ(view->Clock().EventPlanner().SaveCountdown(), ::Planner::kSaveTicks);
    EXPECT_TRUE(warnings.texts.empty());
}

// A minute's turn tells the cities' new times and the rest time, once; a title slot, a tick
// that shows nothing new and the frames of a midnight cross-fade tell nothing more; a scroll
// renames the table and its cells; a step tells its figure's new value once.
TEST_F(AccessibleTest, ChangesAreToldOnceAndOnlyWhenShown) {
    Start();
    TickAt(kNow + 3);  // second 15: a new title slot
    EXPECT_EQ(frame->windowTitle().left(2), "MT");
    TickAt(kNow + 4, 500);
    EXPECT_TRUE(events.empty()) << events.size() << " events at a title slot";

    TickAt(MakeUtc(2007, 2, 14, 10, 21, 0));
    EXPECT_EQ(Sorted(events), Sorted({{QAccessible::ValueChanged, "rest time minutes"},
                                      {QAccessible::TextUpdated, "Mar Tesa"},
                                      {QAccessible::TextUpdated, "Veldor"},
                                      {QAccessible::TextUpdated, "rest time"}}));
    events.clear();
    TickAt(MakeUtc(2007, 2, 14, 10, 21, 1));
    EXPECT_TRUE(events.empty());

    Figure(4)->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    EXPECT_EQ(Count(QAccessible::ValueChanged, "Veldor start minute"), 1);
    EXPECT_EQ(Count(QAccessible::ValueChanged, "Mar Tesa start minute"), 1);
    EXPECT_EQ(Count(QAccessible::ValueChanged, "duration minutes"), 1);
    EXPECT_EQ(Count(QAccessible::ValueChanged, "Veldor start hour"), 0);
    EXPECT_EQ(Count(QAccessible::TextUpdated, "duration"), 1);

    events.clear();
    view->OnCommand(kIdWeekForward);
    EXPECT_EQ(events.size(), 15u) << "the table and its fourteen cells";
    EXPECT_EQ(
        Count(QAccessible::NameChanged, "calendar, Sunday 18 March 2007 to Saturday 31 March 2007"),
        1);
    EXPECT_EQ(Count(QAccessible::NameChanged, "Sunday 18 March 2007"), 1);
    view->OnCommand(kIdWeekCurrent);

    // Veldor's midnight, every 100 ms tick of its window.
    TickAt(kVeldorMidnight - 3);
    events.clear();
    for (TimeValue ms = -2000; ms <= 2400; ms += 100) {
        const TimeValue at = kVeldorMidnight * 1000 + ms;  // ms since 1970
        TickAt(at / 1000, static_cast<int>(at % 1000));
    }
    std::map<Told, int> seen;
    for (const Told& t : events) ++seen[t];
    for (const auto& [t, n] : seen) EXPECT_EQ(n, 1) << t.name.toStdString() << " told " << n;
    EXPECT_EQ(Count(QAccessible::NameChanged, "Wednesday 14 March 2007, today in Mar Tesa"), 1);
    EXPECT_EQ(Count(QAccessible::NameChanged, "Thursday 15 March 2007, today in Veldor"), 1);
    EXPECT_EQ(std::count_if(events.begin(), events.end(),
                            [](const Told& t) { return t.type == QAccessible::NameChanged; }),
              2);
    EXPECT_EQ(Count(QAccessible::TextUpdated, "Veldor"), 1) << "the minute's turn";
    EXPECT_TRUE(warnings.texts.empty());
}

// The followed calendar's events on the strip's day are a third text under the strip, there
// only while it has some.
TEST_F(AccessibleTest, DayStripReadsTheCalendarsEventsOfItsDay) {
    std::string settings = SettingsFile();
    settings.replace(settings.find("128  \n"), 6, "128  1  \n");
    Start(settings);
    QAccessibleInterface* strip = Root()->child(4);
    ASSERT_EQ(strip->childCount(), 2);
    // The desk clock hands the strip the calendar's occurrences; here the test does.
    auto& shown = const_cast<DayStrip&>(view->Clock().Strip());
    const TimeValue standup = MakeUtc(2007, 2, 14, 1);  // Veldor's Wednesday 10:00
    shown.SetCalendarEvents({{standup, standup + 1800, "Standup"}});
    TickAt(kNow + 60);
    ASSERT_EQ(strip->childCount(), 3);
    QAccessibleInterface* events = strip->child(2);
    EXPECT_EQ(strip->indexOfChild(events), 2);
    EXPECT_EQ(events->text(QAccessible::Name), "calendar events");
    EXPECT_EQ(Text(events).toStdString(),
              "Standup: Veldor from 10:00 to 10:30, Mar Tesa from Tuesday 18:00 to 18:30");
    shown.SetCalendarEvents({});
    TickAt(kNow + 120);
    EXPECT_EQ(strip->childCount(), 2);
    EXPECT_EQ(strip->child(2), nullptr);
    EXPECT_EQ(strip->indexOfChild(events), -1);
}

// With the day strip on, the tree lists it after the planner: its day, then each city's row
// with the hours it works and those both work, in its own hours. Off, it is not listed.
TEST_F(AccessibleTest, DayStripRowsSayWhenBothAreAtWork) {
    const std::string mar = std::string(kMarTesa) + "  6-20";
    std::string settings = SettingsFile(kVeldor, mar.c_str());
    settings.replace(settings.find("128  \n"), 6, "128  1  \n");
    Start(settings);
    ASSERT_EQ(Root()->childCount(), 5);
    QAccessibleInterface* strip = Root()->child(4);
    EXPECT_EQ(Root()->indexOfChild(strip), 4);
    EXPECT_EQ(strip->role(), QAccessible::Grouping);
    EXPECT_EQ(strip->text(QAccessible::Name), "day strip, Wednesday 14 March 2007");
    ASSERT_EQ(strip->childCount(), 2);
    EXPECT_EQ(Text(strip->child(0)), "Veldor: working 9 to 17, both at work 9 to 12");
    // Mar Tesa's row runs from its Tuesday 8:00 to its Wednesday 8:00.
    EXPECT_EQ(
        Text(strip->child(1)).toStdString(),
        "Mar Tesa: working Tuesday 8 to 20 and Wednesday 6 to 8, both at work Tuesday 17 to 20");
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get(), 30000));
    const QRect row = strip->child(1)->rect();
    ASSERT_FALSE(row.isEmpty());
    EXPECT_EQ(Root()->childAt(row.center().x(), row.center().y()), strip);

    settings.replace(settings.find("128  1  \n"), 9, "128  \n");
    WriteFile("ORV122-setting.ini", settings);
    ASSERT_TRUE(frame->OnFileNew());
    EXPECT_EQ(Root()->childCount(), 4);
    EXPECT_EQ(Root()->indexOfChild(strip), -1);
    EXPECT_TRUE(warnings.texts.empty());
}

// With nobody listening the view compares nothing: what changed meanwhile is told at the
// first copy after someone listens again, once.
TEST_F(AccessibleTest, NothingIsComparedWhileNobodyListens) {
    if (UnderBridge()) GTEST_SKIP() << "the bridge listens all along";
    Start();
    ClockAccessible::SetListener(nullptr);
    ASSERT_FALSE(ClockAccessible::Listening()) << "the offscreen platform has no bridge";
    TickAt(MakeUtc(2007, 2, 14, 10, 21, 0));
    // The tree still reads the models whenever it is asked.
    EXPECT_EQ(Text(City(0)), "Veldor: 19:21, Wednesday 14 March 2007");
    ClockAccessible::SetListener(&Record);
    TickAt(MakeUtc(2007, 2, 14, 10, 21, 5));  // a title slot: nothing copied
    EXPECT_TRUE(events.empty());
    view->OnCommand(kIdWeekCurrent);  // copies the calendar, which did not move
    EXPECT_EQ(Sorted(events), Sorted({{QAccessible::ValueChanged, "rest time minutes"},
                                      {QAccessible::TextUpdated, "Mar Tesa"},
                                      {QAccessible::TextUpdated, "Veldor"},
                                      {QAccessible::TextUpdated, "rest time"}}));
}

// The keyboard focus on a figure is the accessible focus.
TEST_F(AccessibleTest, AccessibleFocusFollowsTheKeyboard) {
    Start();
    ShowActive();
    ASSERT_TRUE(view->hasFocus());
    EXPECT_EQ(Root()->focusChild(), nullptr);
    QTest::keyClick(view, Qt::Key_Tab);
    EXPECT_EQ(Root()->focusChild(), Figure(0));
    EXPECT_TRUE(Figure(0)->state().focused);
    EXPECT_FALSE(Figure(1)->state().focused);
    EXPECT_EQ(Count(QAccessible::Focus, "Veldor start month"), 1);
    QTest::keyClick(view, Qt::Key_Tab);
    EXPECT_EQ(Count(QAccessible::Focus, "Veldor start day"), 1);
    QTest::keyClick(view, Qt::Key_Escape);
    EXPECT_EQ(Root()->focusChild(), nullptr);
    EXPECT_EQ(events.back(), (Told{QAccessible::Focus, "clock"}));
    // The focus action of a figure moves the keyboard focus there.
    Figure(16)->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    EXPECT_EQ(view->FocusedFigure(), 16);
}

}  // namespace
