#pragma once

#include <cstdint>

#include "core/ClockSettings.h"
#include "core/TimeValue.h"
#include "core/ZoneRules.h"

struct LocalTime {
    TimeValue local = 0;  // the city's wall-clock reading on the UTC scale
    BrokenDownTime fields;
    bool summer = false;  // the US rule's answer, or the zone's daylight-time flag
};

// hours x 3600.0 truncated toward zero; saturated to the 32-bit range (NaN gives 0).
std::int32_t OffsetSeconds(double hours);

// Local time of a city: standard offset added, the US summer-time rule asked about that
// standard time, and the daylight-saving offset added when it says summer.
LocalTime CityLocalTime(TimeValue utc, double standardOffsetHours, double dstOffsetHours);
// With a zone: UTC plus the zone's offset at that instant. A null zone gives the fixed rule
// above from the two offsets.
LocalTime CityLocalTime(TimeValue utc, double standardOffsetHours, double dstOffsetHours,
                        const ZoneRules* zone);

// A city's local time from its settings entry: its zone when it has one, else its offsets.
// The one way every band, the title and the log turn a UTC moment into a city's time.
LocalTime CityTimeOf(const CityZone& city, TimeValue utc);
// The same, worked out from the city's local time at an earlier reading (the previous tick),
// which spares breaking down a date that has not changed.
LocalTime CityTimeOf(const CityZone& city, TimeValue utc, const LocalTime& previous);

// The UTC instants around utc at which the zone's local date changes: the last at or before
// utc and the first after it. Works from the zone's transitions, so a day of any length (a
// skipped midnight, a repeated hour, a skipped date) is right. Saturates at the ends of the
// TimeValue range.
struct DateChanges {
    TimeValue previous = 0;
    TimeValue next = 0;
};
DateChanges LocalDateChanges(TimeValue utc, const ZoneRules& zone);

// True when US daylight-saving time is in effect at the given moment of standard time;
// the 2007 rule from 2007 on, the older one for earlier years.
bool IsUsSummerTime(const BrokenDownTime& standardTime);
