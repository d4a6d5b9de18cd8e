#pragma once

#include <cstdint>
#include <functional>

#include "core/TimeValue.h"

struct ClockReading {
    TimeValue seconds = 0;  // UTC
    int milliseconds = 0;   // [0, 999]
};

// A reading of the system clock's seconds and nanoseconds since 1970 (clock_gettime's
// timespec; nanoseconds normally [0, 999999999], anything else is carried into the seconds)
// as whole seconds and milliseconds, rounded down, so that a moment before 1970 has
// milliseconds in [0, 999] as well. Exact over the whole range of a 64-bit second count.
ClockReading FromTimespec(std::int64_t seconds, long nanoseconds);

// The current time from the system clock, or from the source that tests installed.
ClockReading ReadClock();

// Replaces the clock (tests); an empty function restores the system clock.
void SetClockSource(std::function<ClockReading()> source);
