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

}  // namespace

LocalTime CityLocalTime(TimeValue utc, double standardOffsetHours, double dstOffsetHours) {
    LocalTime result;
    result.local = AddSaturated(utc, OffsetSeconds(standardOffsetHours));
    result.fields = BreakDownUtc(result.local);
    if (IsUsSummerTime(result.fields)) {
        result.local = AddSaturated(result.local, OffsetSeconds(dstOffsetHours));
        result.fields = BreakDownUtc(result.local);
    }
    return result;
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
