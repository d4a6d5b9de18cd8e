/*
 * Checks the conversions between UTC second counts, a city's wall clock and broken-down dates.
 * Tables pin the US summer-time rule and the offset arithmetic at their edges, then localtime_r
 * and gmtime_r of the C library act as judges over long ranges. The last tests feed each result
 * into the next incremental call and compare it with a fresh computation. Months count from 0, so
 * MakeUtc(2007, 2, 11) is 11 March; the year field counts from 1900, while MakeUtc takes the full
 * year. The Los Angeles fixture changes the process-wide TZ variable and restores it after its
 * test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <limits>
#include <string>

#include "core/CityTime.h"
#include "core/TimeValue.h"

namespace {

// Offsets are in hours. expectedLocal is the UTC count shifted by the offset in force, not a true
// instant, so MakeUtc can spell out the wall clock that is expected.
struct LocalCase {
    const char* name;
    TimeValue utc;
    double standard;
    double dst;
    TimeValue expectedLocal;
};

class CityLocalTimeCases : public ::testing::TestWithParam<LocalCase> {};

TEST_P(CityLocalTimeCases, GivesWallClock) {
    const LocalCase& c = GetParam();
    const LocalTime t = CityLocalTime(c.utc, c.standard, c.dst);
    EXPECT_EQ(t.local, c.expectedLocal);
    // Because the local count is already shifted, breaking it down as if it were UTC must give the
    // wall-clock fields.
    EXPECT_EQ(t.fields, BreakDownUtc(c.expectedLocal));
}

// The rule is judged on standard time, before the summer hour is added. In spring 10:00 UTC - 8 h
// is 2:00 standard, already summer, so the clock shows 3:00. In autumn 8:59:59 UTC is 0:59:59
// standard and shows 1:59:59; a second later 1:00 standard is winter again and shows 1:00, so that
// hour comes twice. The two StandardDateDecides cases share one UTC moment: at +1 it is 2:30 on
// the change day, at -5 still 20:30 the evening before.
INSTANTIATE_TEST_SUITE_P(
    Rules, CityLocalTimeCases,
    ::testing::Values(LocalCase{"SpringLastStandardSecond", MakeUtc(2007, 2, 11, 9, 59, 59), -8.0,
                                1.0, MakeUtc(2007, 2, 11, 1, 59, 59)},
                      LocalCase{"SpringFirstSummerSecond", MakeUtc(2007, 2, 11, 10, 0, 0), -8.0,
                                1.0, MakeUtc(2007, 2, 11, 3, 0, 0)},
                      LocalCase{"AutumnLastSummerSecond", MakeUtc(2007, 10, 4, 8, 59, 59), -8.0,
                                1.0, MakeUtc(2007, 10, 4, 1, 59, 59)},
                      LocalCase{"AutumnRepeatedHour", MakeUtc(2007, 10, 4, 9, 0, 0), -8.0, 1.0,
                                MakeUtc(2007, 10, 4, 1, 0, 0)},
                      LocalCase{"NoSummerOffsetStaysPlusNine", MakeUtc(2007, 6, 1, 0, 0, 0), 9.0,
                                0.0, MakeUtc(2007, 6, 1, 9, 0, 0)},
                      LocalCase{"FractionalOffset", 0, 5.75, 0.0, 20700},
                      LocalCase{"HalfHourWest", 100000, -3.5, 0.0, 100000 - 12600},
                      LocalCase{"TinyOffsetTruncatesUp", 1000, 0.0001, 0.0, 1000},
                      LocalCase{"TinyOffsetTruncatesDown", 1000, -0.0001, 0.0, 1000},
                      LocalCase{"StandardDateDecidesEast", MakeUtc(2007, 2, 11, 1, 30, 0), 1.0, 1.0,
                                MakeUtc(2007, 2, 11, 3, 30, 0)},
                      LocalCase{"StandardDateDecidesWest", MakeUtc(2007, 2, 11, 1, 30, 0), -5.0,
                                1.0, MakeUtc(2007, 2, 10, 20, 30, 0)},
                      LocalCase{"TwelveHoursWestOfEpoch", 0, -12.0, 0.0, -43200}),
    [](const auto& info) { return std::string(info.param.name); });

// standardTime is a wall clock in standard time, without the summer hour, because that is what
// IsUsSummerTime expects in its fields.
struct SummerCase {
    const char* name;
    TimeValue standardTime;
    bool summer;
};

class SummerCases : public ::testing::TestWithParam<SummerCase> {};

TEST_P(SummerCases, FollowsUsRule) {
    EXPECT_EQ(IsUsSummerTime(BreakDownUtc(GetParam().standardTime)), GetParam().summer);
}

// Summer starts at 2:00 standard and ends at 1:00 standard, which is 2:00 on the summer clock. For
// 2006 the span runs from the first Sunday of April (the 2nd) to the last of October (the 29th);
// for 2007 from the second Sunday of March (the 11th) to the first of November (the 4th). 30 March
// 2006 is therefore winter, though the same date a year later would be summer.
INSTANTIATE_TEST_SUITE_P(
    Rules, SummerCases,
    ::testing::Values(
        SummerCase{"OldRuleBeforeFirstAprilSunday", MakeUtc(2006, 3, 2, 1, 59, 59), false},
        SummerCase{"OldRuleFirstAprilSunday", MakeUtc(2006, 3, 2, 2, 0, 0), true},
        SummerCase{"OldRuleLastOctoberSunday", MakeUtc(2006, 9, 29, 0, 59, 59), true},
        SummerCase{"OldRuleAfterLastOctoberSunday", MakeUtc(2006, 9, 29, 1, 0, 0), false},
        SummerCase{"MondayAfterSecondMarchSunday", MakeUtc(2007, 2, 12, 0, 0, 0), true},
        SummerCase{"SaturdayBeforeSecondMarchSunday", MakeUtc(2007, 2, 10, 23, 0, 0), false},
        SummerCase{"SaturdayBeforeFirstNovemberSunday", MakeUtc(2007, 10, 3, 23, 59, 59), true},
        SummerCase{"January", MakeUtc(2007, 0, 15, 12, 0, 0), false},
        SummerCase{"July", MakeUtc(2007, 6, 15, 12, 0, 0), true},
        SummerCase{"December", MakeUtc(2007, 11, 15, 12, 0, 0), false},
        SummerCase{"OldRuleMarch", MakeUtc(2006, 2, 30, 12, 0, 0), false}),
    [](const auto& info) { return std::string(info.param.name); });

// The fraction of a second is dropped towards zero: 0.0001 h is 0.36 s and gives 0, as does its
// negative. 1e12 h is 3.6e15 s, beyond 32 bits, and must stop at the limit, since converting an
// out-of-range double to an integer is undefined in C++.
TEST(OffsetSeconds, TruncatesAndSaturates) {
    EXPECT_EQ(OffsetSeconds(5.5), 19800);
    EXPECT_EQ(OffsetSeconds(-3.5), -12600);
    EXPECT_EQ(OffsetSeconds(5.75), 20700);
    EXPECT_EQ(OffsetSeconds(0.0001), 0);
    EXPECT_EQ(OffsetSeconds(-0.0001), 0);
    EXPECT_EQ(OffsetSeconds(1e12), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(OffsetSeconds(-1e12), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(OffsetSeconds(std::numeric_limits<double>::infinity()),
              std::numeric_limits<std::int32_t>::max());
    // NaN compares false with both limits, so a plain range check lets it through to the
    // conversion; it needs an answer of its own, here no offset.
    EXPECT_EQ(OffsetSeconds(std::numeric_limits<double>::quiet_NaN()), 0);
}

// Adding an offset to the largest or smallest count would overflow a signed integer, which is
// undefined. The exact date does not matter here, just that a day of the month still comes out.
TEST(CityLocalTime, ExtremeInputsStayDefined) {
    const TimeValue extremes[] = {std::numeric_limits<TimeValue>::max(),
                                  std::numeric_limits<TimeValue>::min()};
    for (TimeValue t : extremes) {
        const LocalTime east = CityLocalTime(t, 1e12, 1e12);
        const LocalTime west = CityLocalTime(t, -1e12, -1e12);
        EXPECT_GE(east.fields.monthDay, 1);
        EXPECT_GE(west.fields.monthDay, 1);
    }
}

// The system's time-zone database is an independent oracle for the US rule from 1987,
// when the first-Sunday-of-April start began, through 2037.
class LosAngelesOracle : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* tz = std::getenv("TZ");
        // The text is copied because setenv may invalidate the pointer that getenv returned.
        saved = tz ? tz : "";
        // Kept apart from the text so that TearDown can tell an unset TZ from one set to an empty
        // string.
        hadTz = tz != nullptr;
        setenv("TZ", "America/Los_Angeles", 1);
        // localtime_r is not obliged to look at TZ again by itself, so tzset has to follow each
        // change of the variable.
        tzset();
    }
    void TearDown() override {
        if (hadTz) {
            setenv("TZ", saved.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    // Seconds east of UTC in force at t, with the summer hour already included: -28800 in winter
    // and -25200 in summer.
    static long DatabaseOffset(TimeValue t) {
        const std::time_t tt = t;
        std::tm tm{};
        localtime_r(&tt, &tm);
        return tm.tm_gmtoff;
    }
    static void ExpectAgrees(TimeValue t) {
        EXPECT_EQ(CityLocalTime(t, -8.0, 1.0).local, t + DatabaseOffset(t)) << "UTC " << t;
    }

    std::string saved;
    bool hadTz = false;
};

TEST_F(LosAngelesOracle, AgreesAtEveryTransitionFrom1987Through2037) {
    // With the zone's data absent the library may fall back to UTC, and each later comparison
    // would fail for a reason unrelated to the rule. This stops the test at once with a clear
    // hint.
    ASSERT_EQ(DatabaseOffset(MakeUtc(2007, 6, 1)), -7 * 3600) << "tzdata missing?";
    const TimeValue from = MakeUtc(1987, 0, 1), to = MakeUtc(2038, 0, 1);
    int transitions = 0;
    for (TimeValue hour = from; hour < to; hour += 3600) {
        ExpectAgrees(hour);
        // Comparing both ends of the hour finds a change without testing each second. A change at
        // 10:00 sharp is caught in the step that starts at 9:00.
        if (DatabaseOffset(hour) == DatabaseOffset(hour + 3600)) continue;
        TimeValue lo = hour, hi = hour + 3600;  // offset changes in (lo, hi]
        // Halving keeps the old offset at lo and the new one at hi. 3600 s shrink to 1 in about 12
        // rounds, and hi is then the first second with the new offset.
        while (hi - lo > 1) {
            const TimeValue mid = lo + (hi - lo) / 2;
            (DatabaseOffset(mid) == DatabaseOffset(lo) ? lo : hi) = mid;
        }
        ExpectAgrees(hi - 1);
        ExpectAgrees(hi);
        ExpectAgrees(hi + 1);
        ++transitions;
    }
    // 1987 through 2037 is 51 years with two changes each, so 102. The count shows that the search
    // really met the changes.
    EXPECT_EQ(transitions, 2 * 51);
}

// gmtime_r of the C library is the oracle for the break-down.
void ExpectMatchesGmtime(TimeValue t) {
    const std::time_t tt = t;
    std::tm tm{};
    // A failing ASSERT in a helper leaves just the helper, so the caller's loop goes on to its
    // next reading.
    ASSERT_NE(gmtime_r(&tt, &tm), nullptr);
    const BrokenDownTime b = BreakDownUtc(t);
    // Filled by position, so the order here must stay that of the members of BrokenDownTime.
    const BrokenDownTime expected{tm.tm_sec, tm.tm_min,  tm.tm_hour, tm.tm_mday,
                                  tm.tm_mon, tm.tm_year, tm.tm_wday};
    ASSERT_EQ(b, expected) << "t = " << t;
}

TEST(BreakDownUtc, MatchesGmtimeDenselyNearEpoch) {
    // About 2.3 days on either side of 1970. 7 shares no factor with 60, so the readings fall on
    // each second of the minute in turn.
    for (TimeValue t = -200000; t <= 200000; t += 7) ExpectMatchesGmtime(t);
}

TEST(BreakDownUtc, MatchesGmtimeEveryDayThroughYear3000) {
    const TimeValue end = MakeUtc(3001, 0, 1);
    // Each step is a day and 1:00:07, so the time of day drifts through the hours, but about every
    // 24 steps a date is skipped.
    for (TimeValue t = -43200; t < end; t += 86400 + 3607) ExpectMatchesGmtime(t);
    // The second pass reads noon of each day, starting on 31 December 1969, and so fills in the
    // skipped dates.
    for (TimeValue day = -43200; day < end; day += 86400) ExpectMatchesGmtime(day);
}

TEST(BreakDownUtc, MatchesGmtimeAtLandmarks) {
    const TimeValue landmarks[] = {
        MakeUtc(2000, 1, 29, 23, 59, 59),  // century leap day
        MakeUtc(2100, 1, 28, 23, 59, 59),  // century without leap day
        MakeUtc(2100, 2, 1),
        2147483647,
        2147483648,
        4294967295,
        4294967296,
        MakeUtc(3000, 11, 31, 23, 59, 59),
        MakeUtc(2024, 1, 29, 12),
        -1,
        -43200,
    };
    // One second either side covers both faces of each boundary, such as 28 February 2100 turning
    // into 1 March.
    for (TimeValue t : landmarks) {
        ExpectMatchesGmtime(t - 1);
        ExpectMatchesGmtime(t);
        ExpectMatchesGmtime(t + 1);
    }
}

// The span runs from 1 January of year 0 to the last second of 31 December 9999. Counts beyond it
// give the fields of the nearer end instead of failing.
TEST(BreakDownUtc, ClampsOutsideItsSpan) {
    EXPECT_EQ(BreakDownUtc(std::numeric_limits<TimeValue>::min()), BreakDownUtc(kBreakDownMin));
    EXPECT_EQ(BreakDownUtc(std::numeric_limits<TimeValue>::max()), BreakDownUtc(kBreakDownMax));
    const BrokenDownTime first = BreakDownUtc(kBreakDownMin);
    EXPECT_EQ(first.year + 1900, 0);
    EXPECT_EQ(first.month, 0);
    EXPECT_EQ(first.monthDay, 1);
    const BrokenDownTime last = BreakDownUtc(kBreakDownMax);
    EXPECT_EQ(last.year + 1900, 9999);
    EXPECT_EQ(last.month, 11);
    EXPECT_EQ(last.monthDay, 31);
    EXPECT_EQ(last.second, 59);
}

TEST(MakeUtc, InvertsBreakDown) {
    // 97 days and 1:12:01 per step move date and time of day together, giving about 37,600
    // readings over the span.
    for (TimeValue t = kBreakDownMin; t < kBreakDownMax; t += 86400 * 97 + 4321) {
        const BrokenDownTime b = BreakDownUtc(t);
        ASSERT_EQ(MakeUtc(b.year + 1900, b.month, b.monthDay, b.hour, b.minute, b.second), t);
    }
}

// Worked out from an earlier reading, the break-down is the whole one: for the next tick, across
// a minute, an hour, a midnight, a month, a leap day and a year, backwards, far away, before
// 1970 and at and beyond the ends of the span.
TEST(BreakDownUtcFrom, AgreesWithTheWholeBreakDown) {
    // The fields handed in belong to from. Going from -1 to 0 crosses a midnight, yet both give
    // day 0 when divided by 86400 with truncation, so days must be rounded down. From before the
    // span the fields are clamped, and the distance to t cannot simply be added to them.
    const struct {
        const char* name;
        TimeValue from;
        TimeValue t;
    } cases[] = {
        {"same second", MakeUtc(2026, 4, 9, 13, 7, 21), MakeUtc(2026, 4, 9, 13, 7, 21)},
        {"next second", MakeUtc(2026, 4, 9, 13, 7, 21), MakeUtc(2026, 4, 9, 13, 7, 22)},
        {"a minute's turn", MakeUtc(2026, 4, 9, 13, 7, 59), MakeUtc(2026, 4, 9, 13, 8, 0)},
        {"an hour's turn", MakeUtc(2026, 4, 9, 13, 59, 59), MakeUtc(2026, 4, 9, 14, 0, 0)},
        {"midnight", MakeUtc(2026, 4, 9, 23, 59, 59), MakeUtc(2026, 4, 10, 0, 0, 0)},
        {"month's end", MakeUtc(2026, 3, 30, 23, 59, 59), MakeUtc(2026, 4, 1, 0, 0, 0)},
        {"leap day", MakeUtc(2024, 1, 28, 23, 59, 59), MakeUtc(2024, 1, 29, 0, 0, 0)},
        {"new year", MakeUtc(2024, 11, 31, 23, 59, 59), MakeUtc(2025, 0, 1, 0, 0, 0)},
        {"back a second over midnight", MakeUtc(2026, 4, 10, 0, 0, 0),
         MakeUtc(2026, 4, 9, 23, 59, 59)},
        {"back within the day", MakeUtc(2026, 4, 9, 23, 0, 0), MakeUtc(2026, 4, 9, 0, 0, 1)},
        {"a day on, same time", MakeUtc(2026, 4, 9, 13, 0, 0), MakeUtc(2026, 4, 10, 13, 0, 0)},
        {"years away", MakeUtc(1987, 4, 9, 13, 0, 0), MakeUtc(2100, 2, 1, 5, 6, 7)},
        {"before 1970, same day", MakeUtc(1969, 11, 31, 0, 0, 5),
         MakeUtc(1969, 11, 31, 23, 59, 59)},
        {"over 1970's start", MakeUtc(1969, 11, 31, 23, 59, 59), 0},
        {"the span's last second", kBreakDownMax - 10, kBreakDownMax},
        {"past the span's end", kBreakDownMax, kBreakDownMax + 5},
        {"the span's first day", kBreakDownMin, kBreakDownMin + 3600},
        {"before the span", kBreakDownMin + 60, kBreakDownMin - 1},
        {"from before the span", std::numeric_limits<TimeValue>::min(), kBreakDownMin + 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BreakDownUtcFrom(c.t, c.from, BreakDownUtc(c.from)), BreakDownUtc(c.t)) << c.name;
    }
}

// A clock's readings, each worked out from the one before, over three days in steps of 7 s and
// around 1970 in steps of a day and a bit: no step leaves the fields behind.
TEST(BreakDownUtcFrom, FollowsAChainOfReadings) {
    // The first run takes 37028 steps and crosses 29 February 2024; the second covers about 833
    // days, from January 1969 into April 1971.
    const struct {
        TimeValue first;
        TimeValue step;
        int count;
    } runs[] = {
        {MakeUtc(2024, 1, 27, 22, 0, 0), 7, 3 * 86400 / 7},
        {MakeUtc(1969, 0, 1), 86400 + 3607, 800},
    };
    for (const auto& run : runs) {
        TimeValue at = run.first;
        BrokenDownTime fields = BreakDownUtc(at);
        for (int i = 0; i < run.count; ++i) {
            const TimeValue next = at + run.step;
            fields = BreakDownUtcFrom(next, at, fields);
            // The reading has to move together with the fields, as the next call takes the two as
            // a pair.
            at = next;
            ASSERT_EQ(fields, BreakDownUtc(at)) << "at " << at;
        }
    }
}

// A city's time worked out from its time a moment before is the one worked out afresh, for the
// fixed rule's summer-time changes (where the standard reading and the summer one lie on either
// side of midnight for an hour) as for a plain offset; readings stepped by 10 minutes.
TEST(CityTimeOfFromPrevious, AgreesWithTheTimeWorkedOutAfresh) {
    // With 23 hours of summer offset the standard and summer dates differ for most of the day, and
    // the UTC+12 run passes into the new year.
    const struct {
        const char* name;
        double standard;
        double dst;
        TimeValue first;
    } cities[] = {
        {"US spring change, UTC-8", -8.0, 1.0, MakeUtc(2007, 2, 10, 0, 0, 0)},
        {"US autumn change, UTC-8", -8.0, 1.0, MakeUtc(2007, 10, 3, 0, 0, 0)},
        {"summer offset of 23 hours", -5.0, 23.0, MakeUtc(2024, 6, 1, 0, 0, 0)},
        {"UTC+12, no summer", 12.0, 0.0, MakeUtc(2024, 11, 30, 0, 0, 0)},
    };
    for (const auto& c : cities) {
        CityZone city;
        city.standardOffsetHours = c.standard;
        city.dstOffsetHours = c.dst;
        LocalTime previous = CityTimeOf(city, c.first);
        for (TimeValue utc = c.first; utc < c.first + 3 * 86400; utc += 600) {
            const LocalTime fresh = CityTimeOf(city, utc);
            // The result replaces its own input, so an error in one step would carry into the next
            // of the 432 readings.
            previous = CityTimeOf(city, utc, previous);
            ASSERT_EQ(previous.local, fresh.local) << c.name << " at " << utc;
            ASSERT_EQ(previous.fields, fresh.fields) << c.name << " at " << utc;
            ASSERT_EQ(previous.summer, fresh.summer) << c.name << " at " << utc;
        }
    }
}

}  // namespace
