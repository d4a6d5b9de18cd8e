#include "bands/WeekCalendar.h"

#include <algorithm>
#include <limits>

#include "bands/ClockBand.h"

namespace {

constexpr TimeValue kDay = kSecondsPerDay;
constexpr TimeValue kWeek = 7 * kDay;
constexpr TimeValue kLastShownDay = 13 * kDay;  // start of the fourteenth shown day

// Floor division by a week, saturated one short of the 32-bit limits so that the neighbour's
// row (one more or less) still fits; only clocks far outside the showable dates get there.
std::int32_t WeekRow(TimeValue d) {
    TimeValue row = d / kWeek;
    if (d % kWeek < 0) --row;
    constexpr TimeValue lo = std::numeric_limits<std::int32_t>::min() + 1;
    constexpr TimeValue hi = std::numeric_limits<std::int32_t>::max() - 1;
    return static_cast<std::int32_t>(std::clamp(row, lo, hi));
}

// [0, 6]: the day of the week counted from the Sunday of d's week.
std::int32_t WeekColumn(TimeValue d) {
    const TimeValue inWeek = (d % kWeek + kWeek) % kWeek;
    return static_cast<std::int32_t>(inWeek / kDay);
}

TimeValue SaturatedDifference(TimeValue a, TimeValue b) {
    TimeValue d;
    if (__builtin_sub_overflow(a, b, &d)) {
        return a < b ? std::numeric_limits<TimeValue>::min()
                     : std::numeric_limits<TimeValue>::max();
    }
    return d;
}

// Moves a first shown Sunday by whole weeks until all fourteen shown days can be broken down.
TimeValue KeepInSpan(TimeValue first) {
    if (first + kLastShownDay > kBreakDownMax) {
        first -= (first + kLastShownDay - kBreakDownMax + kWeek - 1) / kWeek * kWeek;
    }
    if (first < kBreakDownMin) first += (kBreakDownMin - first + kWeek - 1) / kWeek * kWeek;
    return first;
}

}  // namespace

WeekCalendar::Now WeekCalendar::CityTimes(ClockReading clock) const {
    Now now;
    now.clock = clock;
    for (int c = 0; c < 2; ++c) now.city[c] = CityTimeOf(settings.city[c], clock.seconds);
    return now;
}

TimeValue WeekCalendar::CurrentSunday(const Now& now) {
    // The earlier local time is clamped into the break-down's span first, so that the week
    // arithmetic below never overflows even for a clock far outside it.
    const TimeValue a =
        std::clamp(std::min(now.city[0].local, now.city[1].local), kBreakDownMin, kBreakDownMax);
    const BrokenDownTime b = BreakDownUtc(a);
    return a - b.weekday * kDay - b.hour * 3600 - b.minute * 60 - b.second;
}

// The fixed rule's date changes at local midnight, read off the local clock; a zone's come
// from its transitions, as UTC instants, since its day need not be 86400 seconds long.
DateChange NearestDateChange(const CityZone& city, ClockReading now) {
    const int ms = now.milliseconds;
    if (!city.zone) {
        const BrokenDownTime t = CityTimeOf(city, now.seconds).fields;
        const std::int64_t second = t.hour * 3600 + t.minute * 60 + t.second;  // of the day
        return {second * 1000 + ms, (kDay - second) * 1000 - ms};
    }
    const DateChanges changes = LocalDateChanges(now.seconds, *city.zone);
    // Distances beyond a day all mean "far"; the bound keeps the milliseconds in range.
    const auto far = [](TimeValue seconds) { return std::min<TimeValue>(seconds, kWeek) * 1000; };
    return {far(SaturatedDifference(now.seconds, changes.previous)) + ms,
            far(SaturatedDifference(changes.next, now.seconds)) - ms};
}

std::int32_t WeekCalendar::NeighbourDays(int city, const Now& now) const {
    const CityZone& entry = settings.city[city];
    if (!entry.zone) return transition[city];
    const DateChanges changes = LocalDateChanges(now.clock.seconds, *entry.zone);
    const TimeValue other = transition[city] < 0 ? changes.previous - 1 : changes.next;
    const std::int64_t days =
        DayNumber(CityTimeOf(entry, other).local) - DayNumber(now.city[city].local);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(days, -7, 7));
}

void WeekCalendar::Recompute(ClockReading clock) {
    const Now now = CityTimes(clock);
    for (int c = 0; c < 2; ++c) SetTransition(c, NearestDateChange(settings.city[c], clock));
    firstDay = KeepInSpan(CurrentSunday(now) + weekOffset * kWeek);
    for (int c = 0; c < 2; ++c) {
        const TimeValue d = SaturatedDifference(now.city[c].local, firstDay);
        cells[c][0] = {WeekRow(d), WeekColumn(d)};
    }
    for (int c = 0; c < 2; ++c) {
        if (transition[c] != 0) PlaceNeighbour(c, NeighbourDays(c, now));
    }
    SetYears();
    SetChange();
}

// -1 in the two seconds after a date change, +1 in the two before it; the day that starts
// gets u / 4000 and the one that ends 1 - u / 4000, u counting milliseconds from 2 s before.
void WeekCalendar::SetTransition(int city, const DateChange& change) {
    double share = 1.0;
    if (change.sinceMs < 2000) {
        transition[city] = -1;
        share = static_cast<double>(change.sinceMs + 2000) / 4000.0;  // 0.5 at the change
    } else if (change.untilMs <= 2000) {
        transition[city] = +1;
        share = static_cast<double>(change.untilMs + 2000) / 4000.0;  // 1.0 2 s before it
    } else {
        transition[city] = 0;
    }
    tintShare[city][0] = share;
    tintShare[city][1] = 1.0 - share;
}

// The neighbour is `days` local days from today (the stale cell is kept while no transition
// runs, unread).
void WeekCalendar::PlaceNeighbour(int city, std::int32_t days) {
    const std::int64_t column = static_cast<std::int64_t>(cells[city][0].column) + days;
    const std::int64_t weeks = column >= 0 ? column / 7 : -((6 - column) / 7);
    constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
    const std::int64_t row = std::clamp<std::int64_t>(cells[city][0].row + weeks, lo, hi);
    cells[city][1] = {static_cast<std::int32_t>(row),
                      static_cast<std::int32_t>(column - weeks * 7)};
}

void WeekCalendar::SetYears() {
    firstYear = 1900 + BreakDownUtc(firstDay).year;
    const BrokenDownTime last = BreakDownUtc(firstDay + kLastShownDay);
    lastYear = 1900 + last.year;
    // Truncating; only used when the years differ.
    newYearCell = {(14 - last.monthDay) / 7, (14 - last.monthDay) % 7};
}

void WeekCalendar::SetChange() {
    if (transition[0] != 0 || transition[1] != 0) {
        change = Change::Transition;
    } else {
        const bool moved = cells[0][0] != seenToday[0] || cells[1][0] != seenToday[1] ||
                           firstYear != seenFirstYear || lastYear != seenLastYear;
        change = moved ? Change::Moved : Change::None;
    }
    for (int c = 0; c < 2; ++c) seenToday[c] = cells[c][0];
    seenFirstYear = firstYear;
    seenLastYear = lastYear;
}

void WeekCalendar::NextWeek(TimeValue now) {
    // Refused when the last shown day would leave the dates the calendar can show.
    const TimeValue next = static_cast<TimeValue>(weekOffset) + 1;
    const TimeValue first = CurrentSunday(CityTimes({now, 0})) + next * kWeek;
    if (next > std::numeric_limits<std::int32_t>::max()) return;
    if (first + kLastShownDay > kBreakDownMax) return;
    weekOffset = static_cast<std::int32_t>(next);
}

void WeekCalendar::PreviousWeek(TimeValue now) {
    // Refused when the first shown day would leave the dates the calendar can show.
    const TimeValue previous = static_cast<TimeValue>(weekOffset) - 1;
    const TimeValue first = CurrentSunday(CityTimes({now, 0})) + previous * kWeek;
    if (previous < std::numeric_limits<std::int32_t>::min()) return;
    if (first < kBreakDownMin) return;
    weekOffset = static_cast<std::int32_t>(previous);
}

void WeekCalendar::ForgetShown() {
    seenToday[0] = seenToday[1] = {-100, -100};
    seenFirstYear = seenLastYear = -100;
}

bool WeekCalendar::InMidnightWindow(ClockReading clock) const {
    for (int c = 0; c < 2; ++c) {
        const DateChange change = NearestDateChange(settings.city[c], clock);
        if (change.sinceMs < 2300 || change.untilMs <= 2000) return true;
    }
    return false;
}
