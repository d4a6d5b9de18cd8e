#include "bands/WakeSchedule.h"

#include <algorithm>

#include "bands/WeekCalendar.h"

namespace {

constexpr std::int64_t kGridMs = 100;
constexpr std::int64_t kSlotSeconds = 5;
// A window runs from 2 s before local midnight to 2.3 s after it (2.299 is its last ms).
constexpr std::int64_t kWindowBeforeMs = 2000;
constexpr std::int64_t kWindowAfterMs = 2300;
// The tick's midnight test runs in UTC seconds 58 to 2: 2 s before a minute to 3 s after.
constexpr std::int64_t kGateBeforeMs = 2000;
constexpr std::int64_t kGateAfterMs = 3000;
constexpr std::int64_t kMsPerMinute = 60000;
constexpr std::int64_t kNever = INT64_MAX;

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - (a % b != 0 && (a % b < 0) != (b < 0));
}

std::int64_t FloorMod(std::int64_t a, std::int64_t b) {
    return a - FloorDiv(a, b) * b;
}

// Milliseconds from b to a, saturated far beyond any delay that matters.
std::int64_t MsBetween(ClockReading a, ClockReading b) {
    constexpr std::int64_t kFar = std::int64_t{1} << 40;  // seconds
    std::int64_t seconds = 0;
    if (__builtin_sub_overflow(a.seconds, b.seconds, &seconds))
        seconds = a.seconds > b.seconds ? kFar : -kFar;
    return std::clamp(seconds, -kFar, kFar) * 1000 + (a.milliseconds - b.milliseconds);
}

// Where the window's part in the tick's midnight test lies, relative to now; empty when the
// window misses UTC seconds 58 to 2 (an offset that is not a whole number of minutes).
MsSpan GatedWindow(const MsSpan& window, ClockReading now) {
    const std::int64_t intoMinute = FloorMod(now.seconds, 60) * 1000 + now.milliseconds;
    // The gate whose end follows the window's begin, and the one after it.
    const std::int64_t first = FloorDiv(intoMinute + window.begin - kGateAfterMs, kMsPerMinute) + 1;
    for (std::int64_t k = first; k <= first + 1; ++k) {
        const std::int64_t gateBegin = k * kMsPerMinute - kGateBeforeMs - intoMinute;
        const std::int64_t gateEnd = k * kMsPerMinute + kGateAfterMs - intoMinute;
        const MsSpan part{std::max(window.begin, gateBegin), std::min(window.end, gateEnd)};
        if (part.begin < part.end) return part;
    }
    return {};
}

// The next frame of the city's midnight animation relative to now, or kNever.
std::int64_t NextFrame(const CityZone& city, ClockReading lastTick, ClockReading now) {
    const MsSpan gated = GatedWindow(MidnightWindowFrom(city, now), now);
    if (gated.begin >= gated.end) return kNever;
    // Grid points relative to now; the 100 ms the previous tick fell in has had its frame.
    const std::int64_t nowCell = -(now.milliseconds % kGridMs);
    const std::int64_t lastCell = MsBetween(lastTick, now) - lastTick.milliseconds % kGridMs;
    const std::int64_t frame = std::max({gated.begin, nowCell, lastCell + kGridMs});
    return frame < gated.end ? std::max<std::int64_t>(frame, 0) : kNever;
}

}  // namespace

MsSpan MidnightWindowFrom(const CityZone& city, ClockReading now) {
    const DateChange change = NearestDateChange(city, now);
    // Still in the window that began before the last change, else the next one.
    const std::int64_t at = change.sinceMs < kWindowAfterMs ? -change.sinceMs : change.untilMs;
    return {at - kWindowBeforeMs, at + kWindowAfterMs};
}

std::int64_t MsToNextChange(const ClockSettings& settings, const ClockReading* lastTick,
                            ClockReading now) {
    if (!lastTick) return 0;
    // Slot, minute, hour and day all stay while the five-second slot since 1970 stays.
    if (FloorDiv(now.seconds, kSlotSeconds) != FloorDiv(lastTick->seconds, kSlotSeconds)) return 0;
    std::int64_t next =
        (kSlotSeconds - FloorMod(now.seconds, kSlotSeconds)) * 1000 - now.milliseconds;
    for (const CityZone& city : settings.city)
        next = std::min(next, NextFrame(city, *lastTick, now));
    return next;
}

int WakeSchedule::Arm(std::int64_t changeMs, ClockReading now, bool timerWake) {
    std::int64_t delay = std::clamp<std::int64_t>(changeMs, kMinMs, kMaxMs);
    // Slept `armed` ms by the timer's own clock; the wall clock should have kept up.
    if (timerWake && 2 * MsBetween(now, armedAt) < armed)
        delay = std::max<std::int64_t>(delay, kFrozenRetryMs);
    armedAt = now;
    armed = static_cast<int>(delay);
    return armed;
}
