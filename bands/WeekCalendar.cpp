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

void WeekCalendar::Recompute(ClockReading clock) {
    const Now now = CityTimes(clock);
    for (int c = 0; c < 2; ++c) SetTransition(c, now.city[c].fields, now.clock.milliseconds);
    firstDay = KeepInSpan(CurrentSunday(now) + weekOffset * kWeek);
    for (int c = 0; c < 2; ++c) {
        const TimeValue d = SaturatedDifference(now.city[c].local, firstDay);
        cells[c][0] = {WeekRow(d), WeekColumn(d)};
    }
    for (int c = 0; c < 2; ++c) PlaceNeighbour(c);
    SetYears();
    SetChange();
}

void WeekCalendar::SetTransition(int city, const BrokenDownTime& local, int ms) {
    const int s = local.second;
    double share = 1.0;
    if (local.hour == 0 && local.minute == 0 && s <= 1) {
        transition[city] = -1;
        share = (s * 1000 + 2000 + ms) / 4000.0;  // 0.5 at 00:00:00.000, rising
    } else if (local.hour == 23 && local.minute == 59 && s >= 58) {
        transition[city] = +1;
        share = ((59 - s) * 1000 + 2000 + (1000 - ms)) / 4000.0;  // 1.0 at 23:59:58.000
    } else {
        transition[city] = 0;
    }
    tintShare[city][0] = share;
    tintShare[city][1] = 1.0 - share;
}

void WeekCalendar::PlaceNeighbour(int city) {
    if (transition[city] == 0) return;  // the neighbour keeps its stale cell, unread
    std::int32_t row = cells[city][0].row;
    std::int32_t column = cells[city][0].column + transition[city];  // previous or next day
    if (column < 0) {
        column = 6;
        --row;
    } else if (column > 6) {
        column = 0;
        ++row;
    }
    cells[city][1] = {row, column};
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
    const Now now = CityTimes(clock);
    for (const LocalTime& city : now.city) {
        const BrokenDownTime& t = city.fields;
        if (t.hour == 0 && t.minute == 0 &&
            (t.second <= 1 || (t.second == 2 && now.clock.milliseconds < 300))) {
            return true;
        }
        if (t.hour == 23 && t.minute == 59 && t.second >= 58) return true;
    }
    return false;
}
