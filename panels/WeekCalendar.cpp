#include "WeekCalendar.h"

#include <algorithm>
#include <limits>

#include "CityTime.h"
#include "Clock.h"

namespace {

constexpr TimeValue kDay = 86400;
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

WeekCalendar::Now WeekCalendar::ReadNow() const {
    Now now;
    now.clock = ReadClock();
    for (int c = 0; c < 2; ++c) {
        const CityZone& zone = settings->city[c];
        now.city[c] =
            CityLocalTime(now.clock.seconds, zone.standardOffsetHours, zone.dstOffsetHours);
    }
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

void WeekCalendar::Update() {
    const Now now = ReadNow();
    for (int c = 0; c < 2; ++c) SetTransition(c, now.city[c].fields, now.clock.milliseconds);
    firstDay = KeepInSpan(CurrentSunday(now) + weekOffset * kWeek);
    for (int c = 0; c < 2; ++c) {
        const TimeValue d = SaturatedDifference(now.city[c].local, firstDay);
        cellRow[c][0] = WeekRow(d);
        cellColumn[c][0] = WeekColumn(d);
    }
    for (int c = 0; c < 2; ++c) PlaceNeighbour(c);
    SetYears();
    SetChangeState();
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
    std::int32_t row = cellRow[city][0];
    std::int32_t column = cellColumn[city][0] + transition[city];  // previous or next day
    if (column < 0) {
        column = 6;
        --row;
    } else if (column > 6) {
        column = 0;
        ++row;
    }
    cellRow[city][1] = row;
    cellColumn[city][1] = column;
}

void WeekCalendar::SetYears() {
    firstYear = 1900 + BreakDownUtc(firstDay).year;
    const BrokenDownTime last = BreakDownUtc(firstDay + kLastShownDay);
    lastYear = 1900 + last.year;
    newYearRow = (14 - last.monthDay) / 7;  // truncating; only used when the years differ
    newYearColumn = (14 - last.monthDay) % 7;
}

void WeekCalendar::SetChangeState() {
    if (transition[0] != 0 || transition[1] != 0) {
        changeState = 1;
    } else {
        const bool moved = cellRow[0][0] != seenRow[0] || cellColumn[0][0] != seenColumn[0] ||
                           firstYear != seenFirstYear || cellRow[1][0] != seenRow[1] ||
                           cellColumn[1][0] != seenColumn[1] || lastYear != seenLastYear;
        changeState = moved ? 2 : 0;
    }
    for (int c = 0; c < 2; ++c) {
        seenRow[c] = cellRow[c][0];
        seenColumn[c] = cellColumn[c][0];
    }
    seenFirstYear = firstYear;
    seenLastYear = lastYear;
}

void WeekCalendar::NextWeek() {
    // Refused when the last shown day would leave the dates the calendar can show.
    const TimeValue next = static_cast<TimeValue>(weekOffset) + 1;
    const TimeValue first = CurrentSunday(ReadNow()) + next * kWeek;
    if (next > std::numeric_limits<std::int32_t>::max()) return;
    if (first + kLastShownDay > kBreakDownMax) return;
    weekOffset = static_cast<std::int32_t>(next);
}

void WeekCalendar::PreviousWeek() {
    // Refused when the first shown day would leave the dates the calendar can show.
    const TimeValue previous = static_cast<TimeValue>(weekOffset) - 1;
    const TimeValue first = CurrentSunday(ReadNow()) + previous * kWeek;
    if (previous < std::numeric_limits<std::int32_t>::min()) return;
    if (first < kBreakDownMin) return;
    weekOffset = static_cast<std::int32_t>(previous);
}

void WeekCalendar::CurrentWeek() {
    weekOffset = 0;
}

void WeekCalendar::ForgetShown() {
    seenRow[0] = seenRow[1] = -100;
    seenColumn[0] = seenColumn[1] = -100;
    seenFirstYear = seenLastYear = -100;
}

bool WeekCalendar::InMidnightWindow() const {
    const Now now = ReadNow();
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
