#include "ical/LocalToUtc.h"

#include <algorithm>
#include <optional>

TimeValue LocalToUtc(TimeValue local, const OffsetAtUtc& offsetAt) {
    // Every offset in force within a day of the reading is one of these three; each gives a
    // candidate instant, which is a solution when the zone has that offset there.
    const std::int32_t before = offsetAt(local - kSecondsPerDay);
    std::optional<TimeValue> first;
    for (const std::int32_t offset : {before, offsetAt(local), offsetAt(local + kSecondsPerDay)}) {
        const TimeValue utc = local - offset;
        if (offsetAt(utc) == offset) first = first ? std::min(*first, utc) : utc;
    }
    return first ? *first : local - before;
}
