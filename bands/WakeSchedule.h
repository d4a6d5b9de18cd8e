#pragma once

#include <cstdint>

#include "core/Clock.h"
#include "core/ClockSettings.h"

// A stretch of time in milliseconds relative to a clock reading, [begin, end).
struct MsSpan {
    std::int64_t begin = 0;
    std::int64_t end = 0;
};

// The city's midnight window (from 2 s before a change of its local date to 2.3 s after it:
// local 23:59:58.000 to 00:00:02.299 on fixed offsets) that is running at `now` or, when none
// is, the next one, in milliseconds relative to `now`.
MsSpan MidnightWindowFrom(const CityZone& city, ClockReading now);

// Milliseconds from `now` to the first instant at which a normal-mode clock tick would change
// something: a new five-second slot of the UTC minute (which includes every minute, hour and
// day turn), or, in the part of a city's midnight window that falls in UTC seconds 58 to 2,
// a point of the 100 ms grid of the wall clock whose 100 ms the previous tick did not fall
// in. 0 when a tick is due at `now`; lastTick is the previous tick's reading, null before
// the first tick. Always in [0, 5000].
std::int64_t MsToNextChange(const ClockSettings& settings, const ClockReading* lastTick,
                            ClockReading now);

// The delay of the clock tick's single-shot timer, guarded: never less than 1 ms, never more
// than 5 s, and at least 100 ms after a wake that found the wall clock advanced by less than
// half of the time slept, so that a frozen or crawling clock cannot make the tick spin.
class WakeSchedule {
  public:
    static constexpr int kMinMs = 1;
    static constexpr int kMaxMs = 5000;
    static constexpr int kFrozenRetryMs = 100;

    // The delay to arm now, for a change changeMs ahead of the reading `now`. timerWake: this
    // follows an expiry of the delay armed before, so the guard against a frozen clock applies.
    int Arm(std::int64_t changeMs, ClockReading now, bool timerWake);
    int Armed() const { return armed; }  // ms; 0 before the first Arm

  private:
    ClockReading armedAt;
    int armed = 0;
};
