#pragma once

#include <cstdint>

// Seconds since 1970-01-01 00:00:00 UTC. A city's local TimeValue counts the city's
// wall-clock reading as if it were UTC (see CityLocalTime).
using TimeValue = std::int64_t;

inline constexpr TimeValue kSecondsPerDay = 86400;

// Days since 1970-01-01 of a moment, rounded toward the past (negative before 1970).
constexpr std::int64_t DayNumber(TimeValue t) {
    return t / kSecondsPerDay - (t % kSecondsPerDay < 0);
}

// Calendar fields of a TimeValue broken down as UTC (proleptic Gregorian, no leap seconds).
struct BrokenDownTime {
    int second = 0;    // [0, 59]
    int minute = 0;    // [0, 59]
    int hour = 0;      // [0, 23]
    int monthDay = 1;  // [1, 31]
    int month = 0;     // [0, 11]
    int year = 70;     // years since 1900
    int weekday = 4;   // [0, 6], Sunday = 0

    bool operator==(const BrokenDownTime&) const = default;
};

// The span the break-down is exact for: 0000-01-01 00:00:00 through 9999-12-31 23:59:59 UTC,
// four-digit years only. Values outside are clamped to the nearest end of the span, so the
// result is always a valid date (never undefined, never a crash).
inline constexpr TimeValue kBreakDownMin = -62167219200;  // 0000-01-01 00:00:00
inline constexpr TimeValue kBreakDownMax = 253402300799;  // 9999-12-31 23:59:59

BrokenDownTime BreakDownUtc(TimeValue t);
// BreakDownUtc(t) worked out from the break-down of another reading, earlier, given as
// `from` and its fields BreakDownUtc(from): a clock's next tick usually falls on the same
// day, whose date needs no working out again. Any other reading is broken down whole.
BrokenDownTime BreakDownUtcFrom(TimeValue t, TimeValue from, const BrokenDownTime& fromFields);

// Inverse of BreakDownUtc for a proleptic Gregorian date and time of day (no normalisation
// beyond what the day count gives: month in [0, 11], any day/hour/minute/second).
TimeValue MakeUtc(int fullYear, int month, int monthDay, int hour = 0, int minute = 0,
                  int second = 0);
