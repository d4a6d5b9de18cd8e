#include <gtest/gtest.h>

#include <optional>

#include <QTimeZone>

#include "bands/WakeSchedule.h"
#include "core/ClockSettings.h"
#include "core/TimeValue.h"
#include "zones/QtZoneRules.h"

namespace {

// The default cities: Veldor UTC+9 (midnight at 15:00 UTC), Mar Tesa UTC-8, UTC-7 in summer
// (midnight at 07:00 UTC in March after the change).
ClockReading At(int hour, int minute, int second, int ms, int day = 14) {
    return {MakeUtc(2024, 2, day, hour, minute, second), ms};
}

struct Case {
    const char* name;
    ClockReading now;
    std::optional<ClockReading> lastTick;  // the same as now when not given
    std::int64_t expected;
    double city0Offset = 9.0;
};

const Case kCases[] = {
    {"mid slot", At(10, 20, 12, 0), {}, 3000},
    {"milliseconds into the slot", At(10, 20, 12, 345), {}, 2655},
    {"just before a slot", At(10, 20, 14, 999), {}, 1},
    {"a slot just begun", At(10, 20, 15, 0), {}, 5000},
    {"before the minute turn", At(10, 20, 57, 500), {}, 2500},
    {"before the hour and day turn", At(23, 59, 55, 0, 13), {}, 5000},
    {"no tick yet", At(10, 20, 12, 0), ClockReading{-100, 0}, 0},
    {"the slot changed since the tick", At(10, 20, 15, 10), At(10, 20, 14, 900), 0},
    {"clock set back an hour", At(9, 20, 12, 0), At(10, 20, 12, 0), 0},
    {"clock set back within the slot", At(10, 20, 10, 0), At(10, 20, 12, 0), 5000},
    {"clock forward within the slot", At(10, 20, 13, 0), At(10, 20, 12, 0), 2000},
    {"city 0's window ahead", At(14, 59, 55, 0), {}, 3000},
    {"city 0's window begins", At(14, 59, 57, 999), {}, 1},
    {"city 0's first frame", At(14, 59, 58, 0), {}, 100},
    {"inside city 0's window", At(14, 59, 58, 50), {}, 50},
    {"a frame not yet shown", At(14, 59, 58, 120), At(14, 59, 58, 50), 0},
    {"a frame shown late", At(14, 59, 58, 150), At(14, 59, 58, 120), 50},
    {"across the minute turn", At(14, 59, 59, 900), {}, 100},
    {"city 0's last frame", At(15, 0, 2, 200), {}, 2800},
    {"after city 0's window", At(15, 0, 2, 300), {}, 2700},
    {"city 1's window ahead", At(6, 59, 57, 900), {}, 100},
    {"inside city 1's window", At(7, 0, 1, 0), {}, 100},
    {"city 1 in winter: a minute later", At(7, 59, 57, 900, 9), {}, 100},
    {"city 1 in winter: no window an hour before", At(6, 59, 57, 900, 9), {}, 2100},
    // UTC+3 s: the window runs from 23:59:55 to 23:59:59.3 UTC; only its part in seconds 58
    // and 59 is animated.
    {"window partly before the test", At(23, 59, 55, 0, 13), {}, 3000, 0.000834},
    {"last frame of a partly seen window", At(23, 59, 59, 200, 13), {}, 800, 0.000834},
    // UTC+36 s: the window lies in UTC seconds 22 to 26, where the tick does not look.
    {"window outside the test", At(23, 59, 20, 0, 13), {}, 5000, 0.01},
    {"before 1970", ClockReading{-3, 500}, {}, 500, 0.0},
};

TEST(WakeScheduleTest, DelayToTheNextChange) {
    for (const Case& c : kCases) {
        ClockSettings settings;
        settings.city[0].standardOffsetHours = c.city0Offset;
        const bool unticked = c.lastTick && c.lastTick->seconds == -100;
        const ClockReading last = c.lastTick ? *c.lastTick : c.now;
        EXPECT_EQ(MsToNextChange(settings, unticked ? nullptr : &last, c.now), c.expected)
            << c.name;
    }
}

// A tick at every wake the schedule gives sees exactly the changes a tick every millisecond
// would see: every slot at its first millisecond, and each of both windows' 43 frames at
// its grid point.
TEST(WakeScheduleTest, WakesFallOnEveryChangeAndNothingElse) {
    ClockSettings settings;
    const ClockReading from = At(14, 59, 40, 0);
    const std::int64_t spanMs = 40000;
    auto slotOf = [](const ClockReading& r) { return r.seconds / 5; };
    std::vector<std::int64_t> wakes;
    ClockReading last = from;
    for (std::int64_t t = 0; t < spanMs;) {
        const std::int64_t delay = MsToNextChange(settings, &last, last);
        ASSERT_GT(delay, 0) << t;
        t += delay;
        last = {from.seconds + t / 1000, static_cast<int>(t % 1000)};
        wakes.push_back(t);
    }
    std::vector<std::int64_t> expected;
    for (std::int64_t t = 1; t <= spanMs; ++t) {
        const ClockReading r{from.seconds + t / 1000, static_cast<int>(t % 1000)};
        const ClockReading before{from.seconds + (t - 1) / 1000, static_cast<int>((t - 1) % 1000)};
        const bool slot = slotOf(r) != slotOf(before);
        // Veldor's window, in UTC seconds 58 to 2: 14:59:58.000 to 15:00:02.299.
        const std::int64_t intoWindow = t - 18000;
        const bool frame = intoWindow >= 0 && intoWindow < 4300 && intoWindow % 100 == 0;
        if (slot || frame) expected.push_back(t);
    }
    EXPECT_EQ(wakes, expected);
    EXPECT_EQ(expected.size(), 8u + 43u - 1u);  // 15:00:00.000 is both a slot and a frame
}

TEST(WakeScheduleTest, Guards) {
    struct Step {
        std::int64_t change;
        std::int64_t advance;  // ms the wall clock moved since the previous step
        bool timerWake;
        int expected;
    };
    struct GuardCase {
        const char* name;
        std::vector<Step> steps;
    };
    const GuardCase cases[] = {
        {"never less than 1 ms", {{0, 0, false, 1}, {-5, 0, false, 1}}},
        {"never more than 5 s", {{86400000, 0, false, 5000}, {5001, 0, false, 5000}}},
        {"a frozen clock waits 100 ms", {{1, 0, false, 1}, {1, 0, true, 100}, {1, 0, true, 100}}},
        {"then recovers", {{1, 0, false, 1}, {1, 0, true, 100}, {1, 100, true, 1}}},
        {"a crawling clock", {{4000, 0, false, 4000}, {5, 1999, true, 100}}},
        {"half the sleep is enough", {{4000, 0, false, 4000}, {5, 2000, true, 5}}},
        {"a clock set back", {{3000, 0, false, 3000}, {20, -60000, true, 100}}},
        {"longer waits are kept", {{1, 0, false, 1}, {2500, 0, true, 2500}}},
        {"not after a press", {{1, 0, false, 1}, {1, 0, false, 1}}},
    };
    for (const GuardCase& c : cases) {
        WakeSchedule wake;
        std::int64_t ms = 0;
        const TimeValue base = MakeUtc(2024, 2, 14, 10, 20, 12);
        int i = 0;
        for (const Step& s : c.steps) {
            ms += s.advance;
            const ClockReading now{base + ms / 1000 - (ms % 1000 < 0),
                                   static_cast<int>((ms % 1000 + 1000) % 1000)};
            EXPECT_EQ(wake.Arm(s.change, now, s.timerWake), s.expected) << c.name << ", step " << i;
            EXPECT_EQ(wake.Armed(), s.expected) << c.name << ", step " << i;
            ++i;
        }
    }
}

// A city in a zone: the window lies around the instant its local date changes, also where
// the zone's clock skips midnight (Havana, 2013-03-10: 23:59:59 CST is followed by 01:00:00
// CDT at 05:00:00 UTC) and where it repeats an hour before midnight (Santiago, 2024-04-07:
// 23:59:59 -03 is followed by 23:00:00 -04, so the date changes at 04:00 UTC, not 03:00).
TEST(MidnightWindow, FollowsTheZonesDateChanges) {
    struct ZoneCase {
        const char* name;
        const char* zone;
        TimeValue utc;
        MsSpan expected;
    };
    const ZoneCase cases[] = {
        {"Havana skips midnight", "America/Havana", MakeUtc(2013, 2, 10, 4, 59, 50), {8000, 12300}},
        {"Havana just after", "America/Havana", MakeUtc(2013, 2, 10, 5, 0, 1), {-3000, 1300}},
        {"Santiago repeats 23:00",
         "America/Santiago",
         MakeUtc(2024, 3, 7, 2, 59, 50),
         {3600000 + 8000, 3600000 + 12300}},
        {"London in summer", "Europe/London", MakeUtc(2026, 6, 1, 22, 59, 55), {3000, 7300}},
    };
    for (const ZoneCase& c : cases) {
        const QtZoneRules rules(QTimeZone(QByteArray(c.zone)));
        CityZone city;
        city.zone = &rules;
        const MsSpan window = MidnightWindowFrom(city, {c.utc, 0});
        EXPECT_EQ(window.begin, c.expected.begin) << c.name;
        EXPECT_EQ(window.end, c.expected.end) << c.name;
    }
}

}  // namespace
