#pragma once

#include <cstdint>

#include "core/CityTime.h"
#include "core/Clock.h"
#include "core/ClockSettings.h"
#include "core/TimeValue.h"

// A cell of the shown fortnight: row 0 or 1 is shown, column 0 is Sunday.
struct CalendarCell {
    std::int32_t row = 0;
    std::int32_t column = 0;

    bool operator==(const CalendarCell&) const = default;
};

// Where a clock reading lies between a city's local date changes: milliseconds since the
// last and until the next. For a city on fixed offsets the changes are its local midnights;
// in a zone they are the UTC instants at which the local date changes, wherever the zone's
// clock changes put them.
struct DateChange {
    std::int64_t sinceMs = 0;
    std::int64_t untilMs = 0;
};
DateChange NearestDateChange(const CityZone& city, ClockReading now);

// The two-week calendar band's model (y 80 to 169): which fortnight is shown, where each
// city's today lies in it and the midnight cross-fade. Knows no canvas.
class WeekCalendar {
  public:
    // What the last Recompute found, against what it found the time before.
    enum class Change {
        None = 0,        // nothing to repaint
        Transition = 1,  // a city's midnight cross-fade is running
        Moved = 2,       // a today cell or a shown year changed
    };

    // Reads the cities' offsets from settings, which must outlive the calendar.
    explicit WeekCalendar(const ClockSettings& settings) : settings(settings) {}

    void Recompute(ClockReading now);
    // Scroll by one week; refused where the shown days would leave the dates that can be
    // broken down.
    void NextWeek(TimeValue now);
    void PreviousWeek(TimeValue now);
    void CurrentWeek() { weekOffset = 0; }
    // The next Recompute then reports a change, so the band is painted.
    void ForgetShown();
    // True from 2 s before to 2.3 s after either city's local date changes (23:59:58.000 to
    // 00:00:02.299 where it changes at midnight).
    bool InMidnightWindow(ClockReading now) const;

    std::int32_t WeekOffset() const { return weekOffset; }  // weeks, negative = earlier
    TimeValue FirstDay() const { return firstDay; }         // local 00:00 of the first shown Sunday
    CalendarCell Today(int city) const { return cells[city][0]; }
    // The day the cross-fade leaves or enters; stale while the city's transition is 0.
    CalendarCell Neighbour(int city) const { return cells[city][1]; }
    // -1 in the first two seconds of a local day, +1 in the last two, else 0: the seconds
    // after and before the UTC instant at which the city's local date changes.
    std::int32_t Transition(int city) const { return transition[city]; }
    // [0, 1]: how strongly today (cell 0) and the neighbour (cell 1) are tinted.
    double TintShare(int city, int cell) const { return tintShare[city][cell]; }
    std::int32_t FirstYear() const { return firstYear; }
    std::int32_t LastYear() const { return lastYear; }
    // Where the last shown year begins; meaningful only when the two years differ.
    CalendarCell NewYearCell() const { return newYearCell; }
    Change LastChange() const { return change; }

  private:
    struct Now {
        ClockReading clock;
        LocalTime city[2];
    };
    // Where a clock reading lies between a city's two nearest local date changes.
    Now CityTimes(ClockReading clock) const;
    static TimeValue CurrentSunday(const Now& now);  // local 00:00 of the earlier city's Sunday
    // Local days from today to the day on the other side of the change the transition is
    // passing (-1 or +1, but -2 or +2 where a zone skips a date).
    std::int32_t NeighbourDays(int city, const Now& now) const;
    void SetTransition(int city, const DateChange& change);
    void PlaceNeighbour(int city, std::int32_t days);
    void SetYears();
    void SetChange();

    const ClockSettings& settings;
    std::int32_t weekOffset = 0;
    TimeValue firstDay = 0;
    CalendarCell cells[2][2];  // [city][0 today, 1 neighbour]
    std::int32_t firstYear = 0;
    std::int32_t lastYear = 0;
    CalendarCell newYearCell;
    std::int32_t transition[2] = {};
    double tintShare[2][2] = {{1.0, 0.0}, {1.0, 0.0}};
    Change change = Change::None;
    // What the previous Recompute saw, for the change test.
    CalendarCell seenToday[2] = {{-100, -100}, {-100, -100}};
    std::int32_t seenFirstYear = -100;
    std::int32_t seenLastYear = -100;
};
