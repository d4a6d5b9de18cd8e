/*
 * Checks how a seconds-and-nanoseconds pair becomes a ClockReading, and how the live clock is
 * read. A table of pairs goes through FromTimespec, a year-3000 reading goes on through
 * BreakDownUtc, and one ReadClock result is held between two direct clock_gettime readings.
 */
#include "core/Clock.h"

#include <gtest/gtest.h>
#include <time.h>

#include "core/TimeValue.h"

namespace {

constexpr long kMs = 1000000;  // nanoseconds

struct Case {
    const char* name;
    std::int64_t seconds;
    long nanoseconds;
    TimeValue wantSeconds;
    int wantMilliseconds;
};

}  // namespace

TEST(ClockTest, TimespecBecomesSecondsAndMillisecondsRoundedDown) {
    // Months count from 0 and days from 1, so 11, 31 is 31 December.
    const TimeValue farEnd = MakeUtc(3000, 11, 31, 23, 58);
    // Milliseconds are cut, not rounded to nearest: 500999999 ns gives 500, not 501. Cutting goes
    // towards the past before 1970 too, so 0 s and -1 ns becomes -1 s and 999 ms.
    const Case cases[] = {
        {"epoch", 0, 0, 0, 0},
        {"2026 with a fraction", MakeUtc(2026, 11, 19, 16), 500 * kMs + 999999,
         MakeUtc(2026, 11, 19, 16), 500},
        // Where a 64-bit count of nanoseconds since 1970 ends.
        {"2262-04-11 23:47:16.854775807", 9223372036, 854775807, 9223372036, 854},
        {"2262-04-11 23:47:16.854775808", 9223372036, 854775808, 9223372036, 854},
        {"3000-12-31 23:58:00.123", farEnd, 123456789, farEnd, 123},
        {"9999-12-31 23:59:59.999999999", kBreakDownMax, 999999999, kBreakDownMax, 999},
        // Before 1970, as clock_gettime gives it: whole seconds down, nanoseconds up.
        {"-0.5 s", -1, 500 * kMs, -1, 500},
        {"-1 ns", -1, 999999999, -1, 999},
        {"0000-01-01", kBreakDownMin, 1 * kMs, kBreakDownMin, 1},
        // Nanoseconds outside [0, 1e9) are carried into the seconds.
        {"-0.5 s written as 0 s and -500 ms", 0, -500 * kMs, -1, 500},
        {"-1 ns written as 0 s and -1 ns", 0, -1, -1, 999},
        {"1.5 s written as 0 s and 1500 ms", 0, 1500 * kMs, 1, 500},
    };
    for (const Case& c : cases) {
        const ClockReading r = FromTimespec(c.seconds, c.nanoseconds);
        EXPECT_EQ(r.seconds, c.wantSeconds) << c.name;
        EXPECT_EQ(r.milliseconds, c.wantMilliseconds) << c.name;
    }
}

TEST(ClockTest, FarDateBreaksDownToItsOwnYear) {
    const ClockReading r = FromTimespec(MakeUtc(3000, 11, 31, 23, 58), 0);
    const BrokenDownTime f = BreakDownUtc(r.seconds);
    // The broken-down year counts from 1900, so 3000 is held as 1100.
    EXPECT_EQ(f.year + 1900, 3000);
    EXPECT_EQ(f.month, 11);
    EXPECT_EQ(f.monthDay, 31);
    EXPECT_EQ(f.hour, 23);
    EXPECT_EQ(f.minute, 58);
}

// With no source installed the reading is the system's real-time clock.
TEST(ClockTest, ReadsTheRealTimeClock) {
    SetClockSource({});
    timespec before{}, after{};
    clock_gettime(CLOCK_REALTIME, &before);
    const ClockReading r = ReadClock();
    clock_gettime(CLOCK_REALTIME, &after);
    // All three readings are cut to whole milliseconds, which keeps their order; they may be
    // equal, so the bounds are inclusive.
    const std::int64_t ms = r.seconds * 1000 + r.milliseconds;
    EXPECT_GE(ms, before.tv_sec * 1000 + before.tv_nsec / kMs);
    EXPECT_LE(ms, after.tv_sec * 1000 + after.tv_nsec / kMs);
    EXPECT_GE(r.milliseconds, 0);
    EXPECT_LE(r.milliseconds, 999);
}
