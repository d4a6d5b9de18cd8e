#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "bands/Planner.h"
#include "core/CalendarOccurrence.h"
#include "core/CityTime.h"
#include "core/ClockSettings.h"
#include "core/TimeValue.h"

// The UTC instant at which the city's local day holding utc begins, and the first instant
// after utc at which its local date changes. Worked from the city's own time (its zone, or
// its offsets and the summer rule), so days of 23 or 25 hours and skipped dates come out right.
TimeValue CityDayStart(const CityZone& city, TimeValue utc);
TimeValue CityNextDateChange(const CityZone& city, TimeValue utc);

// The day strip's model: one column per hour of the first city's local day (the day of the
// planned event, or today once the event is over), and for each city and column that city's
// reading of the column's moment and how its working hours class it. Besides the columns it
// keeps each city's row as stretches of one shade to the second, so that a boundary inside a
// column (a city off the first city's hour, working hours off the hour) is not lost. Knows no
// canvas.
class DayStrip {
  public:
    static constexpr int kMaxColumns = 26;
    // How a city's hour is shaded: at work; a working day's hour outside work; a night hour
    // (before 7:00 or from 22:00); an hour of a day off.
    enum class Shade { Work, Free, Night, DayOff };

    struct Cell {
        LocalTime local;               // the city's reading at the column's start
        std::int32_t minuteOfDay = 0;  // [0, 1439]
        Shade shade = Shade::Free;     // at the column's start
        bool otherDate = false;        // the city's date is not the first city's at that moment
    };

    // [from, to) in UTC, within one local day of the city it belongs to.
    struct Stretch {
        TimeValue from = 0;
        TimeValue to = 0;
        Shade shade = Shade::Free;
        std::int64_t localDay = 0;  // DayNumber of the city's local reading
    };

    // A run of hours, in minutes of one local day of a city; to may be 1440 (midnight after).
    struct Span {
        std::int32_t from = 0;
        std::int32_t to = 0;
        std::int64_t localDay = 0;  // DayNumber of the city's local day
        int weekday = 0;            // of that day, [0, 6], Sunday = 0
        bool operator==(const Span&) const = default;
    };

    // Works out the shown day and every cell from the event and the time now. The shown day
    // follows the event's day whenever that changes; a scroll holds until it does. True when
    // anything the strip shows differs from the previous Recompute (the line at the current
    // moment moves a pixel every few minutes; most minutes change nothing).
    bool Recompute(const ClockSettings& settings, const Planner& planner, TimeValue now);
    // The followed calendar's occurrences, in order of start, of which the strip shows those
    // in its day beside the planner's own event; none when no calendar is followed. Recompute
    // follows.
    void SetCalendarEvents(std::vector<CalendarOccurrence> events) {
        calendarEvents = std::move(events);
    }
    const std::vector<CalendarOccurrence>& CalendarEvents() const { return calendarEvents; }
    // Moves the shown day by whole local days of the first city (the wheel); Recompute
    // follows.
    void ScrollDays(const ClockSettings& settings, int days);

    TimeValue DayStart() const { return dayStart; }
    TimeValue DayEnd() const { return dayEnd; }
    std::int64_t DayLengthSeconds() const { return dayEnd - dayStart; }
    int ColumnCount() const { return columns; }
    TimeValue ColumnStart(int column) const { return dayStart + column * std::int64_t{3600}; }
    // The end of the last column: the day's end, or past it on a day of a part hour.
    TimeValue ShownEnd() const { return ColumnStart(columns); }
    const Cell& At(int city, int column) const { return cells[city][column]; }
    // The city's row from DayStart to ShownEnd, in order, without gaps.
    const std::vector<Stretch>& Stretches(int city) const { return stretches[city]; }
    // The city's runs at work, and the runs when both are, in UTC, in order; a run of one
    // city's work ends at its local midnight.
    const std::vector<Stretch>& WorkRuns(int city) const { return work[city]; }
    const std::vector<Stretch>& BothAtWorkRuns() const { return both; }
    // One occurrence of the followed calendar on the shown day: its part within the shown
    // columns and the lane its bar takes. Occurrences that overlap (or meet end to start) form
    // a group in which each takes the first lane free at its start, so that no two bars of a
    // group run into each other; lanes tells how many the group needs.
    struct ShownEvent {
        TimeValue from = 0;  // UTC, clipped to [DayStart, ShownEnd]
        TimeValue to = 0;    // UTC, clipped; from + 1 at least for an occurrence of no length
        int lane = 0;        // [0, lanes)
        int lanes = 1;
        std::size_t index = 0;  // in CalendarEvents()
    };
    // The occurrences of CalendarEvents() that overlap the shown day, in order of start, less
    // the planner's own event (its start, end and summary), which keeps its own bar.
    const std::vector<ShownEvent>& ShownEvents() const { return shownEvents; }
    // The columns the event covers, [eventFrom, eventTo]; eventFrom -1 when none.
    int EventFrom() const { return eventFrom; }
    int EventTo() const { return eventTo; }
    // Seconds from the day's start to now; -1 when now is not in the shown day.
    std::int64_t NowOffset() const { return nowOffset; }
    const LocalTime& DayReading() const { return dayReading; }  // the first city's, at start

    // The city's hours at work, and those when both are, in the city's local time, one span
    // per run, to the minute.
    std::vector<Span> WorkSpans(int city) const;
    std::vector<Span> BothAtWorkSpans(int city) const;

  private:
    // From this UTC instant on (to the next piece) the city's clock is offset seconds ahead.
    struct Piece {
        TimeValue from = 0;
        std::int64_t offset = 0;
    };
    void FindPieces(const CityZone& city, int c);
    void FindStretches(int c);
    void AddStretches(int c, TimeValue from, TimeValue to, std::int64_t offset);
    void FindBothAtWork();
    void FindShownEvents(const Planner& planner);
    std::int64_t OffsetAt(int city, TimeValue utc) const;
    Span LocalSpan(int city, const Stretch& run) const;
    // What the painted strip depends on, to tell a change.
    std::vector<std::int64_t> ShownKey() const;

    TimeValue anchor = -1;  // the day start the event or today gave at the last Recompute
    bool anchored = false;
    TimeValue dayStart = 0;
    TimeValue dayEnd = 0;
    int columns = 0;
    Cell cells[2][kMaxColumns];
    int eventFrom = -1;
    int eventTo = -1;
    std::int64_t nowOffset = -1;
    LocalTime dayReading;
    WorkingHours hours[2];
    std::vector<Piece> pieces[2];
    std::vector<Stretch> stretches[2];
    std::vector<Stretch> work[2];
    std::vector<Stretch> both;  // localDay unused
    std::vector<std::int64_t> shownKey;
    std::vector<CalendarOccurrence> calendarEvents;
    std::vector<ShownEvent> shownEvents;
};
