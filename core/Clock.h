#pragma once

#include <functional>

#include "core/TimeValue.h"

struct ClockReading {
    TimeValue seconds = 0;  // UTC
    int milliseconds = 0;   // [0, 999]
};

// The current time from the system clock, or from the source that tests installed.
ClockReading ReadClock();

// Replaces the clock (tests); an empty function restores the system clock.
void SetClockSource(std::function<ClockReading()> source);
