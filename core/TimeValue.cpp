/*
 * Converts between second counts and calendar fields by integer arithmetic alone. Both directions
 * use years that start in March and 400-year eras of 146097 days, so a leap day comes last in its
 * year and all eras are equally long. BreakDownUtcFrom reuses a known date while the day is
 * unchanged and otherwise falls back to BreakDownUtc.
 */
#include "core/TimeValue.h"

#include <algorithm>

namespace {

// Days since 1970-01-01 of a proleptic Gregorian date, month [1, 12] (H. Hinnant's
// days_from_civil).
constexpr std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    y -= m <= 2;
    // Subtracting 399 first makes the division round down for negative years: -1 gives era -1 and
    // yoe 399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;                                    // [0, 399]
    const std::int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;  // [0, 365]
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;            // [0, 146096]
    return era * 146097 + doe - 719468;
}

}  // namespace

BrokenDownTime BreakDownUtc(TimeValue t) {
    t = std::clamp(t, kBreakDownMin, kBreakDownMax);
    std::int64_t days = t / kSecondsPerDay;
    std::int64_t secs = t % kSecondsPerDay;
    // Division truncates toward zero, so t = -1 first gives day 0 and second -1, then day -1 and
    // second 86399.
    if (secs < 0) {
        secs += kSecondsPerDay;
        --days;
    }
    BrokenDownTime b;
    b.hour = static_cast<int>(secs / 3600);
    b.minute = static_cast<int>(secs / 60 % 60);
    b.second = static_cast<int>(secs % 60);
    // Adding 11 keeps the sum positive and makes day 0 a 4; day -1 gives 10 % 7 = 3, a Wednesday.
    b.weekday = static_cast<int>((days % 7 + 11) % 7);  // 1970-01-01 was a Thursday

    // civil_from_days
    const std::int64_t z = days + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;                                       // [0, 146096]
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;  // [0, 399]
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);                // [0, 365]
    const std::int64_t mp = (5 * doy + 2) / 153;                                     // [0, 11]
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const std::int64_t y = yoe + era * 400 + (m <= 2);
    b.monthDay = d;
    b.month = m - 1;
    b.year = static_cast<int>(y - 1900);
    return b;
}

BrokenDownTime BreakDownUtcFrom(TimeValue t, TimeValue from, const BrokenDownTime& fromFields) {
    const bool inSpan =
        t >= kBreakDownMin && t <= kBreakDownMax && from >= kBreakDownMin && from <= kBreakDownMax;
    // Outside the span BreakDownUtc clamps the time of day too, so the shortcut would give a
    // different result there.
    if (!inSpan || DayNumber(t) != DayNumber(from)) return BreakDownUtc(t);
    const std::int64_t secs = t - DayNumber(t) * kSecondsPerDay;  // [0, 86399]
    BrokenDownTime b = fromFields;
    b.hour = static_cast<int>(secs / 3600);
    b.minute = static_cast<int>(secs / 60 % 60);
    b.second = static_cast<int>(secs % 60);
    return b;
}

TimeValue MakeUtc(int fullYear, int month, int monthDay, int hour, int minute, int second) {
    return DaysFromCivil(fullYear, month + 1, monthDay) * kSecondsPerDay + hour * 3600LL +
           minute * 60LL + second;
}
