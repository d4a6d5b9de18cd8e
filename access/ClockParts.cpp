#include "access/ClockParts.h"

#include <QAccessibleActionInterface>
#include <QAccessibleTableCellInterface>
#include <QAccessibleTableInterface>
#include <QAccessibleTextInterface>
#include <QAccessibleTextUpdateEvent>
#include <QAccessibleValueChangeEvent>
#include <QAccessibleValueInterface>
#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <utility>

#include "access/ClockAccessible.h"
#include "access/SpokenText.h"
#include "core/CityTime.h"

namespace {

// Looks the text up at call time, in the same context that the QT_TRANSLATE_NOOP marks name. A
// mark with another context would be extracted but not found here, and the untranslated text would
// show.
QString Tr(const char* text) {
    return QCoreApplication::translate("ClockAccessible", text);
}

// The text interface of an element whose text is what it shows, read only: a screen reader
// reads a spin box's shown value (a month's or a weekday's name) through it.
class ShownTextInterface : public QAccessibleTextInterface {
  public:
    virtual QString Shown() const = 0;

    QString text(int startOffset, int endOffset) const override {
        const QString all = Shown();
        if (endOffset < 0 || endOffset > all.size()) endOffset = static_cast<int>(all.size());
        return startOffset < 0 || startOffset >= endOffset
                   ? QString()
                   : all.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Shown().size()); }
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        return QString();
    }
};

// A read-only text: a city's row, or one of the planner's rows in words.
class TextPart : public ClockPart, public ShownTextInterface {
  public:
    using Source = std::function<QString(const ClockAccessible&)>;
    // Both sources run on each request and are handed the root then, so they need to capture only
    // their row or city and no model data.
    TextPart(ClockAccessible& root, QAccessibleInterface* parent, CanvasRect area, Source name,
             Source value)
        : ClockPart(root, parent, area), name(std::move(name)), value(std::move(value)) {}

    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QString Name() const override { return name(root); }
    QString Value() const override { return value(root); }
    QString Shown() const override { return Value(); }
    void TellValue(const QString& oldValue) override {
        QAccessibleTextUpdateEvent event(this, 0, oldValue, Value());
        ClockAccessible::Send(&event);
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this)
                                               : nullptr;
    }
    using ClockPart::text;
    using ShownTextInterface::text;

  private:
    Source name;
    Source value;
};

// The planner's rows: 0 and 1 the cities, 2 the duration, 3 the rest time.
const SpanParts& Span(const ClockAccessible& root, int row) {
    const Planner& planner = root.Clock().EventPlanner();
    // Every row but 2 ends up at the rest time, so callers must first make sure that the row is 2
    // or 3.
    return row == 2 ? planner.DurationParts() : planner.RestParts();
}

BrokenDownTime CityMoment(const ClockAccessible& root, int city, bool end) {
    // Each city has two neighbouring slots, start then end: city 0 uses 0 and 1, city 1 uses 2 and
    // 3.
    return BreakDownUtc(root.Clock().EventPlanner().Local(2 * city + (end ? 1 : 0)));
}

// The planner refuses every step that would take a moment, or a city's reading of it, out
// of 1970-01-01 00:00:00 to 3000-12-31 23:59:59 UTC.
constexpr TimeValue kPlannerFirst = 0;
constexpr TimeValue kPlannerLast = 32535215999;

// The earliest and the latest moment the planner's steps can reach with these cities.
std::pair<TimeValue, TimeValue> ReachableMoments(const ClockSettings& settings) {
    TimeValue first = kPlannerFirst;
    TimeValue last = kPlannerLast;
    for (const CityZone& city : settings.city) {
        const TimeValue early = CityTimeOf(city, kPlannerFirst).local - kPlannerFirst;
        const TimeValue late = CityTimeOf(city, kPlannerLast).local - kPlannerLast;
        if (early < 0) first = std::max(first, kPlannerFirst - early);  // a city behind UTC
        if (late > 0) last = std::min(last, kPlannerLast - late);       // a city ahead of it
    }
    return {first, last};
}

// A span's days figure as the band shows it: the days with the span's sign.
int SignedDays(std::int64_t seconds) {
    const SpanParts parts = SplitSpan(seconds);
    return parts.sign * parts.days;
}

// The most steps one change of a value takes; a value farther away is refused.
constexpr int kMaxSetSteps = 400;

// One editable figure of the planner: a spin box whose actions are a left and a right press.
class FigurePart : public ClockPart,
                   public QAccessibleValueInterface,
                   public QAccessibleActionInterface,
                   public ShownTextInterface {
  public:
    // Splits the running figure number into row and column: eight figures for each city, then
    // three for each span. Index 13 gives row 1, column 5, the second city's end day. Index 20
    // gives row 2 + 4 / 3 = 3 and column 4 % 3 = 1, the rest time's hours.
    FigurePart(ClockAccessible& root, QAccessibleInterface* parent, int index)
        : ClockPart(root, parent, layout::PlannerFigureRect(index)),
          index(index),
          row(index < 16 ? index / 8 : 2 + (index - 16) / 3),
          column(index < 16 ? index % 8 : (index - 16) % 3) {}

    QAccessible::Role role() const override { return QAccessible::SpinBox; }
    QAccessible::State state() const override {
        QAccessible::State s = ClockPart::state();
        s.readOnly = false;
        s.focusable = true;
        s.focused = root.FigureFocused(index);
        return s;
    }
    QString Name() const override {
        static constexpr const char* kCityFigures[] = {
            QT_TRANSLATE_NOOP("ClockAccessible", "%1 start month"),
            QT_TRANSLATE_NOOP("ClockAccessible", "%1 start day"),
            QT_TRANSLATE_NOOP("ClockAccessible", "%1 start weekday"),
            QT_TRANSLATE_NOOP("ClockAccessible", "%1 start hour"),
            QT_TRANSLATE_NOOP("ClockAccessible", "%1 start minute"),
            QT_TRANSLATE_NOOP("ClockAccessible", "%1 end day"),
            QT_TRANSLATE_NOOP("ClockAccessible", "%1 end hour"),
            QT_TRANSLATE_NOOP("ClockAccessible", "%1 end minute")};
        static constexpr const char* kSpanFigures[2][3] = {
            {QT_TRANSLATE_NOOP("ClockAccessible", "duration days"),
             QT_TRANSLATE_NOOP("ClockAccessible", "duration hours"),
             QT_TRANSLATE_NOOP("ClockAccessible", "duration minutes")},
            {QT_TRANSLATE_NOOP("ClockAccessible", "rest time days"),
             QT_TRANSLATE_NOOP("ClockAccessible", "rest time hours"),
             QT_TRANSLATE_NOOP("ClockAccessible", "rest time minutes")}};
        if (row < 2) return Tr(kCityFigures[column]).arg(root.CityName(row));
        return Tr(kSpanFigures[row - 2][column]);
    }
    QString Value() const override {
        if (row < 2 && column == 0) return MonthName(CityMoment(root, row, false).month);
        if (row < 2 && column == 2) return WeekdayName(CityMoment(root, row, false).weekday);
        return QString::number(Number());
    }
    void TellValue(const QString&) override {
        QAccessibleValueChangeEvent event(this, Number());
        ClockAccessible::Send(&event);
    }
    QString Shown() const override { return Value(); }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        if (t == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return nullptr;
    }
    using ClockPart::text;
    using ShownTextInterface::text;

    QVariant currentValue() const override { return Number(); }
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override { return std::max(Limit(+1), Number()); }
    QVariant minimumValue() const override { return std::min(Limit(-1), Number()); }
    QVariant minimumStepSize() const override { return 1; }

    QStringList actionNames() const override {
        return {increaseAction(), decreaseAction(), setFocusAction()};
    }
    void doAction(const QString& action) override {
        // The host is the view itself, so it must not be called once the tree is detached. An
        // unknown action name does nothing. No event is sent from here; a changed value is
        // reported when TellChanges runs.
        if (!isValid()) return;
        if (action == increaseAction()) {
            root.Host().StepFigure(index, +1);
        } else if (action == decreaseAction()) {
            root.Host().StepFigure(index, -1);
        } else if (action == setFocusAction()) {
            root.Host().FocusFigure(index);
        }
    }
    QStringList keyBindingsForAction(const QString& action) const override {
        if (action == increaseAction()) return {QStringLiteral("Up")};
        if (action == decreaseAction()) return {QStringLiteral("Down")};
        return {};
    }

  private:
    // The figure as the band shows it; a span's parts carry the span's sign.
    int Number() const {
        if (row >= 2) {
            const SpanParts& s = Span(root, row);
            const int part = column == 0 ? s.days : column == 1 ? s.hours : s.minutes;
            return s.sign * part;
        }
        const BrokenDownTime start = CityMoment(root, row, false);
        const BrokenDownTime end = CityMoment(root, row, true);
        const int values[] = {start.month + 1, start.monthDay, start.weekday, start.hour,
                              start.minute,    end.monthDay,   end.hour,      end.minute};
        return values[column];
    }
    // The figure's bound on one side (-1 the lowest, +1 the highest value).
    int Limit(int side) const {
        if (row >= 2) {
            if (column == 0) return DaysLimit(side);
            return side * (column == 1 ? 23 : 59);
        }
        static constexpr int kLow[] = {1, 1, 0, 0, 0, 1, 0, 0};
        static constexpr int kHigh[] = {12, 31, 6, 23, 59, 31, 23, 59};
        return side < 0 ? kLow[column] : kHigh[column];
    }
    // The days of the duration run from the longest event ending before it starts to the
    // longest one; those of the rest time from the earliest start to the latest, seen from
    // the current minute.
    int DaysLimit(int side) const {
        const Planner& planner = root.Clock().EventPlanner();
        const auto [first, last] = ReachableMoments(root.Clock().Settings());
        if (row == 2) return SignedDays(side * (last - first));
        const TimeValue nowMinute = planner.Start() - planner.Rest();
        return SignedDays((side < 0 ? first : last) - nowMinute);
    }

    int index;
    int row;
    int column;
};

// Steps toward the value one at a time, exactly as presses on the figure would, so every
// rule of the steps holds (the month step's short months, the moments' span, the save). It
// stops at the value, where a step is refused, and where a step would pass the value or
// wrap around (the 31st of a 30-day month, an hour that a clock change skips); a step that
// led away from the value is taken back. A value out of range or more than kMaxSetSteps
// steps away changes nothing.
void FigurePart::setCurrentValue(const QVariant& value) {
    bool ok = false;
    const int target = value.toInt(&ok);
    if (!ok || !isValid()) return;
    if (target < minimumValue().toInt() || target > maximumValue().toInt()) return;
    const int distance = target - Number();
    if (distance == 0 || std::abs(distance) > kMaxSetSteps) return;
    const int sign = distance > 0 ? 1 : -1;
    const Planner& planner = root.Clock().EventPlanner();
    // Hours that a clock change repeats show the same figure twice: a little slack.
    for (int steps = 0; steps < std::abs(distance) + 4; ++steps) {
        const int before = Number();
        const TimeValue start = planner.Start(), end = planner.End();
        root.Host().StepFigure(index, sign);
        if (planner.Start() == start && planner.End() == end) return;  // refused
        const int after = Number();
        if (after == target || (target - after) * sign < 0) return;
        if (std::abs(target - after) > std::abs(target - before)) {
            root.Host().StepFigure(index, -sign);
            return;
        }
    }
}

constexpr int kDays = 7;
constexpr int kWeeks = 2;

// The calendar: a table of two weeks under a row of weekday headers.
class CalendarPart : public ClockPart, public QAccessibleTableInterface {
  public:
    CalendarPart(ClockAccessible& root, QAccessibleInterface* parent)
        : ClockPart(root, parent, layout::kCalendarBand) {}

    QAccessible::Role role() const override { return QAccessible::Table; }
    QString Name() const override {
        const TimeValue first = root.Clock().Calendar().FirstDay();
        // The range includes its last day: 2 * 7 - 1 = 13 days after the first. When the calendar
        // moves on, this name changes and is reported like that of any other part.
        return Tr(QT_TRANSLATE_NOOP("ClockAccessible", "calendar, %1 to %2"))
            .arg(SpokenDate(BreakDownUtc(first)),
                 SpokenDate(BreakDownUtc(first + (kWeeks * kDays - 1) * kSecondsPerDay)));
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this)
                                                : nullptr;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        // Without the column check, row 0 and column 7 would give child 14, which is the first
        // cell of row 1; a row of -1 would give a header.
        if (row < 0 || row >= kWeeks || column < 0 || column >= kDays) return nullptr;
        // The seven headers come first among the children, so row 1, column 2 is child 7 + 7 + 2 =
        // 16.
        return child(kDays + row * kDays + column);
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override { return WeekdayName(column); }
    QString rowDescription(int row) const override {
        const TimeValue sunday = root.Clock().Calendar().FirstDay() + row * kDays * kSecondsPerDay;
        return Tr(QT_TRANSLATE_NOOP("ClockAccessible", "week of %1"))
            .arg(SpokenDate(BreakDownUtc(sunday)));
    }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return kDays; }
    int rowCount() const override { return kWeeks; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    // Selection is not offered: the queries answer with nothing selected, and false tells the
    // caller that its request had no effect.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // The table keeps its two rows and seven columns for as long as it exists. Another fortnight
    // changes only the names, which SendChanges reports, so there is no table layout to update.
    void modelChange(QAccessibleTableModelChangeEvent*) override {}
};

// A negative row stands for the header line, which has its own top, while the columns are shared.
// Headers and cells therefore line up.
constexpr CanvasRect DayRect(int row, int column) {
    return {layout::kCalendarCellsLeft + column * layout::kCalendarColumnPitch,
            row < 0 ? layout::kCalendarHeaderTop
                    : layout::kCalendarCellsTop + row * layout::kCalendarRowPitch,
            layout::kCalendarCellWidth, layout::kCalendarCellHeight};
}

// A weekday's column header.
class DayHeaderPart : public ClockPart {
  public:
    DayHeaderPart(ClockAccessible& root, QAccessibleInterface* table, int column)
        : ClockPart(root, table, DayRect(-1, column)), column(column) {}
    QAccessible::Role role() const override { return QAccessible::ColumnHeader; }
    QString Name() const override { return WeekdayName(column); }

  private:
    int column;
};

// One day of the shown fortnight: its full date, and whose today it is.
class DayCellPart : public ClockPart, public QAccessibleTableCellInterface {
  public:
    DayCellPart(ClockAccessible& root, QAccessibleInterface* table, int row, int column)
        : ClockPart(root, table, DayRect(row, column)), row(row), column(column) {}

    QAccessible::Role role() const override { return QAccessible::Cell; }
    QString Name() const override {
        const WeekCalendar& calendar = root.Clock().Calendar();
        // Cells count on across the rows: row 1, column 3 is 1 * 7 + 3 = 10 days after the first
        // day.
        const TimeValue day = calendar.FirstDay() + (row * kDays + column) * kSecondsPerDay;
        QString name = SpokenDate(BreakDownUtc(day));
        QStringList cities;
        for (int city = 0; city < 2; ++city) {
            // The cities can have different dates, so two cells may each name one city, or one
            // cell may name both, joined by "and". When a city's day changes, the cell it leaves
            // and the one it enters both get a new name and are reported.
            if (calendar.Today(city) == CalendarCell{row, column}) cities << root.CityName(city);
        }
        if (!cities.isEmpty())
            name += Tr(QT_TRANSLATE_NOOP("ClockAccessible", ", today in %1"))
                        .arg(cities.join(Tr(QT_TRANSLATE_NOOP("ClockAccessible", " and "))));
        return name;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override {
        // Works only because the headers are the table's first children, in column order.
        return {parent()->child(column)};
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column; }
    int rowIndex() const override { return row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

  private:
    int row;
    int column;
};

// The planner band: its rows in words, each followed by its editable figures.
class PlannerPart : public ClockPart {
  public:
    PlannerPart(ClockAccessible& root, QAccessibleInterface* parent)
        : ClockPart(root, parent, layout::kPlannerBand) {}
    QAccessible::Role role() const override { return QAccessible::Grouping; }
    QString Name() const override {
        QStringList name{Tr(QT_TRANSLATE_NOOP("ClockAccessible", "event planner"))};
        const DeskClock& clock = root.Clock();
        if (!clock.EventPlanner().Summary().empty())
            name << ShownText(clock.EventPlanner().Summary());
        if (const QString following = FollowingText(clock); !following.isEmpty()) name << following;
        return name.join(QStringLiteral(", "));
    }

  private:
    // What the planner says of the followed calendar: its file or folder by the last name,
    // and when it holds no event of it, why; empty while it follows none.
    static QString FollowingText(const DeskClock& clock) {
        const QString name = ShownText(clock.FollowedName());
        switch (clock.Following()) {
            case DeskClock::FollowState::Off:
                return {};
            case DeskClock::FollowState::Waiting:
            case DeskClock::FollowState::Holding:
                return Tr(QT_TRANSLATE_NOOP("ClockAccessible", "following %1")).arg(name);
            case DeskClock::FollowState::NoComing:
                return Tr(QT_TRANSLATE_NOOP("ClockAccessible", "following %1, no coming event"))
                    .arg(name);
            case DeskClock::FollowState::Missing:
                return Tr(QT_TRANSLATE_NOOP("ClockAccessible", "following %1, which is missing"))
                    .arg(name);
            case DeskClock::FollowState::Refused:
                return Tr(QT_TRANSLATE_NOOP("ClockAccessible",
                                            "following %1, which cannot be read"))
                    .arg(name);
        }
        return {};
    }
};

// The day strip: the shown day, then a row in words for each city, then, while the followed
// calendar has events on the day, a text of them.
class DayStripPart : public ClockPart {
  public:
    DayStripPart(ClockAccessible& root, QAccessibleInterface* parent)
        : ClockPart(root, parent, layout::kDayStripBand) {}
    QAccessible::Role role() const override { return QAccessible::Grouping; }
    int childCount() const override {
        if (!isValid()) return 0;  // the view and its clock may be gone
        const int rows = std::min(ClockPart::childCount(), 2);
        return root.Clock().Strip().ShownEvents().empty() ? rows : ClockPart::childCount();
    }
    QAccessibleInterface* child(int index) const override {
        return index < childCount() ? ClockPart::child(index) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* part) const override {
        const int index = ClockPart::indexOfChild(part);
        return index < childCount() ? index : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i) {
            if (child(i)->rect().contains(x, y)) return child(i);
        }
        return nullptr;
    }
    QString Name() const override {
        if (!root.Clock().Settings().showDayStrip) return QString();
        const DayStrip& strip = root.Clock().Strip();
        const QString date = SpokenDate(BreakDownUtc(strip.DayReading().local));
        // A day of a clock change says its length, as the strip's header does.
        if (strip.DayLengthSeconds() == kSecondsPerDay) {
            return Tr(QT_TRANSLATE_NOOP("ClockAccessible", "day strip, %1")).arg(date);
        }
        return Tr(QT_TRANSLATE_NOOP("ClockAccessible", "day strip, %1, a day of %2"))
            .arg(date, SpokenHoursLength(strip.DayLengthSeconds()));
    }
};

class Builder {
  public:
    explicit Builder(ClockAccessible& root) : root(root) {}

    // Creates one element; a null parent puts it directly below the root. A parent must already
    // exist to be passed in, which is what keeps each element before its children in the list of
    // all parts.
    template <typename Part, typename... Args>
    Part* Add(ClockPart* parent, Args&&... args) {
        // The cast gives both branches a common type, as ClockPart and ClockAccessible pointers do
        // not convert to each other.
        QAccessibleInterface* up = parent ? static_cast<QAccessibleInterface*>(parent) : &root;
        auto* part = new Part(root, up, std::forward<Args>(args)...);
        // From here on the cache owns the element. The id is kept because the root's destructor
        // deletes the elements by id.
        parts.ids.push_back(QAccessible::registerAccessibleInterface(part));
        parts.all.push_back(part);
        if (parent) {
            parent->AddChild(part);
        } else {
            parts.top.push_back(part);
        }
        return part;
    }

    ClockAccessible& root;
    ClockParts parts;
};

CanvasRect ClockRow(int city) {
    // Ends at the counter's left edge, and 5 units short of the next row, so a point in that gap
    // belongs to neither city.
    return {0, layout::kClockRowTop + city * layout::kClockRowPitch, layout::kClockCounter.left,
            layout::kClockRowPitch - 5};
}

// A planner row's label, left of its figures, so that a point on a figure finds the figure.
CanvasRect PlannerRow(int row) {
    // childAt takes the first child that contains the point, and a row's text is added before its
    // figures. A wider rectangle would hide the figures from it.
    return {0, layout::kPlannerRowTop + row * layout::kPlannerRowPitch, layout::kPlannerFiguresLeft,
            layout::kPlannerFigureHeight};
}

}  // namespace

ClockParts BuildClockParts(ClockAccessible& root) {
    Builder b(root);
    for (int city = 0; city < 2; ++city) {
        b.Add<TextPart>(
            nullptr, ClockRow(city), [city](const ClockAccessible& r) { return r.CityName(city); },
            [city](const ClockAccessible& r) {
                return SpokenCityTime(r.CityName(city), r.Clock().Band().City(city).fields);
            });
    }
    ClockPart* calendar = b.Add<CalendarPart>(nullptr);
    for (int column = 0; column < kDays; ++column) b.Add<DayHeaderPart>(calendar, column);
    for (int row = 0; row < kWeeks; ++row) {
        for (int column = 0; column < kDays; ++column) b.Add<DayCellPart>(calendar, row, column);
    }
    ClockPart* planner = b.Add<PlannerPart>(nullptr);
    int figure = 0;
    for (int row = 0; row < layout::kPlannerRowCount; ++row) {
        const auto name = [row](const ClockAccessible& r) {
            return row < 2    ? r.CityName(row)
                   : row == 2 ? Tr(QT_TRANSLATE_NOOP("ClockAccessible", "duration"))
                              : Tr(QT_TRANSLATE_NOOP("ClockAccessible", "rest time"));
        };
        b.Add<TextPart>(planner, PlannerRow(row), name, [row, name](const ClockAccessible& r) {
            if (row >= 2) return SpokenSpan(name(r), Span(r, row));
            return SpokenEvent(r.CityName(row), CityMoment(r, row, false),
                               CityMoment(r, row, true));
        });
        const int figures = row < 2 ? 8 : 3;
        for (int i = 0; i < figures; ++i, ++figure) {
            b.parts.figures.push_back(b.Add<FigurePart>(planner, figure));
        }
    }
    ClockPart* strip = b.Add<DayStripPart>(nullptr);
    for (int city = 0; city < 2; ++city) {
        const CanvasRect row{0, layout::kDayStripRowTop[city], layout::kDayStripBand.width,
                             layout::kDayStripRowHeight};
        b.Add<TextPart>(
            strip, row, [city](const ClockAccessible& r) { return r.CityName(city); },
            [city](const ClockAccessible& r) {
                if (!r.Clock().Settings().showDayStrip) return QString();
                return SpokenDayStripRow(r.CityName(city), r.Clock().Strip(), city);
            });
    }
    // Over the rows, which a point finds first: the events' bars lie across both.
    b.Add<TextPart>(
        strip, layout::kDayStripBand,
        [](const ClockAccessible&) {
            return Tr(QT_TRANSLATE_NOOP("ClockAccessible", "calendar events"));
        },
        [](const ClockAccessible& r) {
            if (!r.Clock().Settings().showDayStrip) return QString();
            const QString names[2] = {r.CityName(0), r.CityName(1)};
            return SpokenDayStripEvents(names, r.Clock().Settings(), r.Clock().Strip());
        });
    return b.parts;
}
