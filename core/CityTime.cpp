#include "core/CityTime.h"

#include <cmath>
#include <limits>

std::int32_t OffsetSeconds(double hours) {
    const double seconds = hours * 3600.0;
    if (std::isnan(seconds)) return 0;
    if (seconds >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
    if (seconds <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(seconds);  // truncates toward zero
}

namespace {

TimeValue AddSaturated(TimeValue t, std::int32_t offset) {
    TimeValue sum;
    if (__builtin_add_overflow(t, static_cast<TimeValue>(offset), &sum)) {
        return offset > 0 ? std::numeric_limits<TimeValue>::max()
                          : std::numeric_limits<TimeValue>::min();
    }
    return sum;
}

// The break-down of a local reading, from a known one when there is one.
BrokenDownTime BreakDownNear(TimeValue local, const LocalTime* known) {
    return known ? BreakDownUtcFrom(local, known->local, known->fields) : BreakDownUtc(local);
}

LocalTime FixedRuleTime(TimeValue utc, double standardOffsetHours, double dstOffsetHours,
                        const LocalTime* known) {
    LocalTime result;
    result.local = AddSaturated(utc, OffsetSeconds(standardOffsetHours));
    result.fields = BreakDownNear(result.local, known);
    result.summer = IsUsSummerTime(result.fields);
    if (result.summer) {
        result.local = AddSaturated(result.local, OffsetSeconds(dstOffsetHours));
        result.fields = BreakDownNear(result.local, known);
    }
    return result;
}

LocalTime ZoneTime(TimeValue utc, double standardOffsetHours, double dstOffsetHours,
                   const ZoneRules* zone, const LocalTime* known) {
    if (!zone) return FixedRuleTime(utc, standardOffsetHours, dstOffsetHours, known);
    const ZoneRules::Offset offset = zone->OffsetAt(utc);
    LocalTime result;
    result.local = AddSaturated(utc, offset.seconds);
    result.fields = BreakDownNear(result.local, known);
    result.summer = offset.daylight;
    return result;
}

}  // namespace

LocalTime CityLocalTime(TimeValue utc, double standardOffsetHours, double dstOffsetHours) {
    return FixedRuleTime(utc, standardOffsetHours, dstOffsetHours, nullptr);
}

LocalTime CityLocalTime(TimeValue utc, double standardOffsetHours, double dstOffsetHours,
                        const ZoneRules* zone) {
    return ZoneTime(utc, standardOffsetHours, dstOffsetHours, zone, nullptr);
}

LocalTime CityTimeOf(const CityZone& city, TimeValue utc) {
    return CityLocalTime(utc, city.standardOffsetHours, city.dstOffsetHours, city.zone);
}

LocalTime CityTimeOf(const CityZone& city, TimeValue utc, const LocalTime& previous) {
    return ZoneTime(utc, city.standardOffsetHours, city.dstOffsetHours, city.zone, &previous);
}

namespace {

// Instants this far from 1970 have no date changes worth finding (the calendar clamps its
// dates long before); the bound keeps the day arithmetic below far from overflow.
constexpr TimeValue kDateChangeSpan = 1'000'000'000'000'000;
// Transitions looked at per search; real zones need one or two.
constexpr int kMaxSteps = 64;

std::int64_t LocalDay(TimeValue utc, const ZoneRules& zone) {
    return DayNumber(utc + zone.OffsetAt(utc).seconds);
}

bool DateChangesAt(TimeValue utc, const ZoneRules& zone) {
    return LocalDay(utc, zone) != LocalDay(utc - 1, zone);
}

// The first instant after utc whose local date differs from the second before it: a local
// midnight inside an offset's span, or a transition that moves the date.
TimeValue NextDateChange(TimeValue utc, const ZoneRules& zone) {
    TimeValue at = utc;
    for (int step = 0; step < kMaxSteps; ++step) {
        const std::int32_t offset = zone.OffsetAt(at).seconds;
        const TimeValue end = zone.NextTransition(at);
        const TimeValue midnight = (DayNumber(at + offset) + 1) * kSecondsPerDay - offset;
        if (midnight < end) return midnight;
        if (end == ZoneRules::kNoTransitionAfter || end > kDateChangeSpan) break;
        if (DateChangesAt(end, zone)) return end;
        at = end;
    }
    return ZoneRules::kNoTransitionAfter;
}

// The last instant at or before utc whose local date differs from the second before it.
TimeValue PreviousDateChange(TimeValue utc, const ZoneRules& zone) {
    TimeValue at = utc;
    for (int step = 0; step < kMaxSteps; ++step) {
        const std::int32_t offset = zone.OffsetAt(at).seconds;
        const TimeValue start = zone.PreviousTransition(at);
        const TimeValue midnight = DayNumber(at + offset) * kSecondsPerDay - offset;
        if (midnight > start) return midnight;
        if (start == ZoneRules::kNoTransitionBefore || start < -kDateChangeSpan) break;
        if (DateChangesAt(start, zone)) return start;
        at = start - 1;
    }
    return ZoneRules::kNoTransitionBefore;
}

}  // namespace

DateChanges LocalDateChanges(TimeValue utc, const ZoneRules& zone) {
    if (utc > kDateChangeSpan || utc < -kDateChangeSpan) {
        return {ZoneRules::kNoTransitionBefore, ZoneRules::kNoTransitionAfter};
    }
    return {PreviousDateChange(utc, zone), NextDateChange(utc, zone)};
}

bool IsUsSummerTime(const BrokenDownTime& t) {
    const int lastSunday = t.monthDay - t.weekday;  // day of the most recent Sunday, <= 0 if
                                                    // it lies in the previous month
    const bool sunday = t.weekday == 0;
    if (t.year > 106) {  // 2007 and later
        switch (t.month) {
            case 2:  // March: from 02:00 on the second Sunday
                if (sunday && t.monthDay >= 8 && t.monthDay <= 14) return t.hour >= 2;
                return lastSunday >= 8;
            case 10:  // November: until 01:00 standard time on the first Sunday
                if (sunday && t.monthDay <= 7) return t.hour <= 0;
                return lastSunday <= 0;
            default:
                return t.month >= 3 && t.month <= 9;
        }
    }
    switch (t.month) {
        case 3:  // April: from 02:00 on the first Sunday
            if (sunday && t.monthDay <= 7) return t.hour >= 2;
            return lastSunday >= 1;
        case 9:  // October: until 01:00 standard time on the last Sunday
            if (sunday && t.monthDay >= 25) return t.hour <= 0;
            return lastSunday <= 24;
        default:
            return t.month >= 4 && t.month <= 8;
    }
}
