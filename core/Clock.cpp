#include "core/Clock.h"

#include <time.h>

#include <utility>

namespace {

std::function<ClockReading()>& Source() {
    static std::function<ClockReading()> source;
    return source;
}

// Read as seconds and nanoseconds: a 64-bit count of nanoseconds since 1970 (what
// std::chrono::system_clock holds) runs out in April 2262.
ClockReading SystemClock() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return FromTimespec(now.tv_sec, now.tv_nsec);
}

}  // namespace

ClockReading FromTimespec(std::int64_t seconds, long nanoseconds) {
    // Rounded down throughout: -1.5 s is -2 s and 500 ms, -1 ns is -1 s and 999 ms.
    std::int64_t ms = nanoseconds / 1000000;
    if (nanoseconds % 1000000 < 0) --ms;
    seconds += ms / 1000;
    ms %= 1000;
    if (ms < 0) {
        ms += 1000;
        --seconds;
    }
    ClockReading r;
    r.seconds = seconds;
    r.milliseconds = static_cast<int>(ms);
    return r;
}

ClockReading ReadClock() {
    const auto& source = Source();
    return source ? source() : SystemClock();
}

void SetClockSource(std::function<ClockReading()> source) {
    Source() = std::move(source);
}
