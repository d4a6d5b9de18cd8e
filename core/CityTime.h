#pragma once

#include <cstdint>

#include "core/TimeValue.h"

struct LocalTime {
    TimeValue local = 0;  // the city's wall-clock reading on the UTC scale
    BrokenDownTime fields;
};

// hours x 3600.0 truncated toward zero; saturated to the 32-bit range (NaN gives 0).
std::int32_t OffsetSeconds(double hours);

// Local time of a city: standard offset added, the US summer-time rule asked about that
// standard time, and the daylight-saving offset added when it says summer.
LocalTime CityLocalTime(TimeValue utc, double standardOffsetHours, double dstOffsetHours);

// True when US daylight-saving time is in effect at the given moment of standard time;
// the 2007 rule from 2007 on, the older one for earlier years.
bool IsUsSummerTime(const BrokenDownTime& standardTime);
