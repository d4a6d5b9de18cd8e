#include "bands/WeekCalendar.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/TestSupport.h"
#include "zones/ZoneCatalog.h"

inline void PrintTo(const CalendarCell& c, std::ostream* os) {
    *os << "{" << c.row << ", " << c.column << "}";
}

namespace {

using Cell = CalendarCell;
using Change = WeekCalendar::Change;

class WeekCalendarTest : public ::testing::Test {
  protected:
    void SetUp() override { SetOffsets(0, 0, 0, 0); }

    void SetOffsets(double std0, double dst0, double std1, double dst1) {
        settings.city[0].standardOffsetHours = std0;
        settings.city[0].dstOffsetHours = dst0;
        settings.city[1].standardOffsetHours = std1;
        settings.city[1].dstOffsetHours = dst1;
    }

    // The models take the time as an argument; the fake clock only holds it.
    void Recompute() { calendar->Recompute(clock.Now()); }
    void NextWeek() { calendar->NextWeek(clock.Now().seconds); }
    void PreviousWeek() { calendar->PreviousWeek(clock.Now().seconds); }

    void ExpectToday(int city, Cell expected, const std::string& label) {
        EXPECT_EQ(calendar->Today(city), expected) << label << ", city " << city;
    }

    void ExpectNeighbour(int city, Cell expected, const std::string& label) {
        EXPECT_EQ(calendar->Neighbour(city), expected) << label << ", city " << city;
    }

    ClockSettings settings;
    // Optional so that a test can start again from a calendar as constructed.
    std::optional<WeekCalendar> calendar{std::in_place, settings};
    FakeClock clock;
};

TEST_F(WeekCalendarTest, ReportsAChangeOnlyWhenSomethingMoved) {
    clock.Set(MakeUtc(2007, 6, 11, 1, 0, 0));
    Recompute();
    EXPECT_EQ(calendar->LastChange(), Change::Moved) << "first update after construction";
    clock.Advance(500);
    Recompute();
    EXPECT_EQ(calendar->LastChange(), Change::None) << "second update in the same second";
    calendar->ForgetShown();
    Recompute();
    EXPECT_EQ(calendar->LastChange(), Change::Moved) << "after ForgetShown";
    clock.Advance(3600 * 1000);
    Recompute();
    EXPECT_EQ(calendar->LastChange(), Change::None) << "an hour later on the same day";
}

struct TodayCase {
    const char* name;
    double std0, dst0, std1, dst1;
    TimeValue utc;
    TimeValue firstDay;
    Cell city0, city1;
};

TEST_F(WeekCalendarTest, FortnightStartsOnTheEarlierCitysSunday) {
    const TodayCase cases[] = {
        // +9 is at Wednesday 10:00 while -8 with summer time is at Tuesday 18:00.
        {"Wednesday and Tuesday",
         9,
         0,
         -8,
         1,
         MakeUtc(2007, 6, 11, 1, 0, 0),
         MakeUtc(2007, 6, 8),
         {0, 3},
         {0, 2}},
        // +9 is already at Sunday 00:30, -8 with summer time still at Saturday 08:30.
        {"first city past Sunday 00:00",
         9,
         0,
         -8,
         1,
         MakeUtc(2007, 6, 14, 15, 30, 0),
         MakeUtc(2007, 6, 8),
         {1, 0},
         {0, 6}},
        // Same without summer time: -8 is at Saturday 07:30.
        {"winter",
         9,
         0,
         -8,
         1,
         MakeUtc(2007, 0, 13, 15, 30, 0),
         MakeUtc(2007, 0, 7),
         {1, 0},
         {0, 6}},
        // +5.5 reaches Sunday 00:00 at UTC 18:30 on Saturday.
        {"half-hour city",
         5.5,
         0,
         0,
         0,
         MakeUtc(2007, 6, 14, 18, 30, 0),
         MakeUtc(2007, 6, 8),
         {1, 0},
         {0, 6}},
        {"half-hour city before its midnight",
         5.5,
         0,
         0,
         0,
         MakeUtc(2007, 6, 14, 18, 29, 59),
         MakeUtc(2007, 6, 8),
         {0, 6},
         {0, 6}},
    };
    for (const TodayCase& c : cases) {
        SetOffsets(c.std0, c.dst0, c.std1, c.dst1);
        clock.Set(c.utc);
        Recompute();
        EXPECT_EQ(calendar->FirstDay(), c.firstDay) << c.name;
        ExpectToday(0, c.city0, c.name);
        ExpectToday(1, c.city1, c.name);
    }
}

enum class Op { Update, Next, Previous, Current };

struct ScrollStep {
    const char* name;
    Op op;
    Cell city0, city1;
    Change change;
};

TEST_F(WeekCalendarTest, ScrollingMovesTheRowsAndReportsIt) {
    SetOffsets(9, 0, -8, 1);
    clock.Set(MakeUtc(2007, 6, 14, 15, 30, 0));  // city 0 on Sunday, city 1 on Saturday
    const ScrollStep steps[] = {
        {"start", Op::Update, {1, 0}, {0, 6}, Change::Moved},
        {"next week", Op::Next, {0, 0}, {-1, 6}, Change::Moved},
        {"back to the current week", Op::Current, {1, 0}, {0, 6}, Change::Moved},
        {"current week again", Op::Current, {1, 0}, {0, 6}, Change::None},
        {"previous week", Op::Previous, {2, 0}, {1, 6}, Change::Moved},
        {"nothing done", Op::Update, {2, 0}, {1, 6}, Change::None},
        {"previous week again", Op::Previous, {3, 0}, {2, 6}, Change::Moved},
    };
    for (const ScrollStep& s : steps) {
        if (s.op == Op::Next) NextWeek();
        if (s.op == Op::Previous) PreviousWeek();
        if (s.op == Op::Current) calendar->CurrentWeek();
        Recompute();
        ExpectToday(0, s.city0, s.name);
        ExpectToday(1, s.city1, s.name);
        EXPECT_EQ(calendar->LastChange(), s.change) << s.name;
    }
}

struct MidnightStep {
    const char* local;  // label: the local time of the city under test
    std::int64_t msAfter235957;
    int transition;
    double today, neighbour;  // tint shares
    Change change;
    bool inWindow;
    Cell todayCell, neighbourCell;  // neighbour only checked while transition != 0
};

struct MidnightCity {
    const char* name;
    int city;
    double std0, std1;
};

// One city goes through its local midnight, Wednesday 2007-01-17 to Thursday, while the
// other is far from its own.
TEST_F(WeekCalendarTest, MidnightCrossFadeFollowsTheCitysOwnClock) {
    const MidnightCity cities[] = {
        {"city 0 at UTC", 0, 0, 12},
        {"city 1 at +5.5", 1, 0, 5.5},
        {"city 1 at -3", 1, 12, -3},
    };
    constexpr Change kNone = Change::None, kMoved = Change::Moved, kFade = Change::Transition;
    const MidnightStep steps[] = {
        {"23:59:57.000", 0, 0, 1.0, 0.0, kMoved, false, {0, 3}, {}},
        {"23:59:57.999", 999, 0, 1.0, 0.0, kNone, false, {0, 3}, {}},
        {"23:59:58.000", 1000, +1, 1.0, 0.0, kFade, true, {0, 3}, {0, 4}},
        {"23:59:59.500", 2500, +1, 0.625, 0.375, kFade, true, {0, 3}, {0, 4}},
        {"00:00:00.000", 3000, -1, 0.5, 0.5, kFade, true, {0, 4}, {0, 3}},
        {"00:00:01.999", 4999, -1, 3999 / 4000.0, 1 - 3999 / 4000.0, kFade, true, {0, 4}, {0, 3}},
        {"00:00:02.000", 5000, 0, 1.0, 0.0, kNone, true, {0, 4}, {}},
        {"00:00:02.299", 5299, 0, 1.0, 0.0, kNone, true, {0, 4}, {}},
        {"00:00:02.300", 5300, 0, 1.0, 0.0, kNone, false, {0, 4}, {}},
    };
    for (const MidnightCity& m : cities) {
        calendar.emplace(settings);
        SetOffsets(m.std0, 0, m.std1, 0);
        const double offset = m.city == 0 ? m.std0 : m.std1;
        const TimeValue start =
            MakeUtc(2007, 0, 17, 23, 59, 57) - static_cast<TimeValue>(offset * 3600);
        const int other = 1 - m.city;
        for (const MidnightStep& s : steps) {
            const std::string label = std::string(m.name) + " at local " + s.local;
            clock.Set(start + s.msAfter235957 / 1000, static_cast<int>(s.msAfter235957 % 1000));
            EXPECT_EQ(calendar->InMidnightWindow(clock.Now()), s.inWindow) << label;
            Recompute();
            EXPECT_EQ(calendar->Transition(m.city), s.transition) << label;
            EXPECT_DOUBLE_EQ(calendar->TintShare(m.city, 0), s.today) << label;
            EXPECT_DOUBLE_EQ(calendar->TintShare(m.city, 1), s.neighbour) << label;
            EXPECT_EQ(calendar->LastChange(), s.change) << label;
            ExpectToday(m.city, s.todayCell, label);
            if (s.transition != 0) ExpectNeighbour(m.city, s.neighbourCell, label);
            EXPECT_EQ(calendar->Transition(other), 0) << label;
            EXPECT_EQ(calendar->TintShare(other, 0), 1.0) << label;
        }
    }
}

struct NeighbourCase {
    const char* name;
    TimeValue utc;  // city 0 at UTC, city 1 three hours ahead
    int weeksBack;
    Cell today, neighbour;
};

TEST_F(WeekCalendarTest, NeighbourCellCrossesRows) {
    SetOffsets(0, 0, 3, 0);
    const NeighbourCase cases[] = {
        {"Saturday 23:59:58", MakeUtc(2007, 0, 20, 23, 59, 58), 0, {0, 6}, {1, 0}},
        {"Sunday 00:00:00", MakeUtc(2007, 0, 21, 0, 0, 0), 0, {0, 0}, {-1, 6}},
        {"Saturday 23:59:58 in the second row",
         MakeUtc(2007, 0, 20, 23, 59, 58),
         1,
         {1, 6},
         {2, 0}},
        {"Sunday 00:00:01 in the second row", MakeUtc(2007, 0, 21, 0, 0, 1), 1, {1, 0}, {0, 6}},
    };
    for (const NeighbourCase& c : cases) {
        clock.Set(c.utc);
        calendar->CurrentWeek();
        for (int i = 0; i < c.weeksBack; ++i) PreviousWeek();
        Recompute();
        ExpectToday(0, c.today, c.name);
        ExpectNeighbour(0, c.neighbour, c.name);
    }
}

struct NewYearCase {
    const char* name;
    TimeValue sunday;
    int firstYear, lastYear, newYearRow, newYearColumn;
};

TEST_F(WeekCalendarTest, YearsAndNewYearCellOfTheFortnight) {
    const NewYearCase cases[] = {
        {"2006-12-17", MakeUtc(2006, 11, 17), 2006, 2006, -2, -2},
        {"2006-12-24", MakeUtc(2006, 11, 24), 2006, 2007, 1, 1},
        {"2006-12-31", MakeUtc(2006, 11, 31), 2006, 2007, 0, 1},
        {"2005-12-25", MakeUtc(2005, 11, 25), 2005, 2006, 1, 0},
    };
    for (const NewYearCase& c : cases) {
        clock.Set(c.sunday + 12 * 3600);
        Recompute();
        EXPECT_EQ(calendar->FirstDay(), c.sunday) << c.name;
        EXPECT_EQ(calendar->FirstYear(), c.firstYear) << c.name;
        EXPECT_EQ(calendar->LastYear(), c.lastYear) << c.name;
        EXPECT_EQ(calendar->NewYearCell().row, c.newYearRow) << c.name;
        EXPECT_EQ(calendar->NewYearCell().column, c.newYearColumn) << c.name;
    }
}

TEST_F(WeekCalendarTest, AShownYearChangingAloneIsAChange) {
    // The clock jumps by whole weeks: today keeps its cell, only a year label changes.
    struct Case {
        const char* name;
        TimeValue before, after;
    };
    const Case cases[] = {
        {"last year", MakeUtc(2006, 11, 20, 12), MakeUtc(2006, 11, 27, 12)},
        {"first year", MakeUtc(2007, 0, 3, 12), MakeUtc(2007, 0, 10, 12)},
    };
    for (const Case& c : cases) {
        clock.Set(c.before);
        Recompute();
        const Cell today = calendar->Today(0);
        clock.Set(c.after);
        Recompute();
        ExpectToday(0, today, c.name);
        EXPECT_EQ(calendar->LastChange(), Change::Moved) << c.name;
    }
}

struct EdgeCase {
    const char* name;
    TimeValue utc;
    Op op;
    int times;
    TimeValue firstDay;
};

TEST_F(WeekCalendarTest, ScrollingStopsAtTheEdgeOfTheShowableDates) {
    const EdgeCase cases[] = {
        // 9999-12-12 is the last Sunday whose fortnight ends in 9999.
        {"forward to the end", MakeUtc(9999, 11, 1, 12), Op::Next, 10, MakeUtc(9999, 11, 12)},
        {"and one back", MakeUtc(9999, 11, 1, 12), Op::Previous, 1, MakeUtc(9999, 11, 5)},
        // 0000-01-01 is a Saturday, so the first whole fortnight starts on 0000-01-02.
        {"back to the start", MakeUtc(0, 0, 20, 12), Op::Previous, 10, MakeUtc(0, 0, 2)},
        {"and one forward", MakeUtc(0, 0, 20, 12), Op::Next, 1, MakeUtc(0, 0, 9)},
    };
    for (const EdgeCase& c : cases) {
        clock.Set(c.utc);
        for (int i = 0; i < c.times; ++i) {
            if (c.op == Op::Next) NextWeek();
            if (c.op == Op::Previous) PreviousWeek();
        }
        Recompute();
        EXPECT_EQ(calendar->FirstDay(), c.firstDay) << c.name;
    }
}

TEST_F(WeekCalendarTest, FarOffsetsAndClocksKeepTheFortnightShowable) {
    // The offset can only be set by scrolling, and scrolling is refused at the edges of the
    // showable dates as seen at the time of the scroll. The farthest offsets come from
    // scrolling at the clock's opposite extreme, so that a later clock lies far past the
    // edge with them.
    constexpr TimeValue kEarliest = std::numeric_limits<TimeValue>::min();
    constexpr TimeValue kLatest = std::numeric_limits<TimeValue>::max();
    struct Case {
        const char* name;
        TimeValue utc;
        Op scroll;  // Next or Previous: as far as allowed at scrollAt; Current: not at all
        TimeValue scrollAt;
        TimeValue firstDay;
        bool atEnd;  // NextWeek refused there, else PreviousWeek
    };
    const Case cases[] = {
        {"largest offset", MakeUtc(2007, 0, 17), Op::Next, kEarliest, MakeUtc(9999, 11, 12), true},
        {"smallest offset", MakeUtc(2007, 0, 17), Op::Previous, kLatest, MakeUtc(0, 0, 2), false},
        {"clock in the last days of 9999", MakeUtc(9999, 11, 30), Op::Current, 0,
         MakeUtc(9999, 11, 12), true},
        {"clock past the end", kLatest, Op::Current, 0, MakeUtc(9999, 11, 12), true},
        {"clock before the start", kEarliest, Op::Current, 0, MakeUtc(0, 0, 2), false},
    };
    for (const Case& c : cases) {
        calendar->CurrentWeek();
        if (c.scroll != Op::Current) {
            std::int32_t before;
            do {
                before = calendar->WeekOffset();
                if (c.scroll == Op::Next) calendar->NextWeek(c.scrollAt);
                if (c.scroll == Op::Previous) calendar->PreviousWeek(c.scrollAt);
            } while (calendar->WeekOffset() != before);
        }
        const std::int32_t weekOffset = calendar->WeekOffset();
        clock.Set(c.utc);
        Recompute();
        EXPECT_EQ(calendar->FirstDay(), c.firstDay) << c.name;
        for (int city = 0; city < 2; ++city) {
            EXPECT_GE(calendar->Today(city).column, 0) << c.name;
            EXPECT_LE(calendar->Today(city).column, 6) << c.name;
        }
        if (c.atEnd) {
            NextWeek();
        } else {
            PreviousWeek();
        }
        EXPECT_EQ(calendar->WeekOffset(), weekOffset) << c.name << ": scrolled past the edge";
    }
}

}  // namespace

// The cross-fade of a city in a zone whose date does not change at a plain midnight: it
// runs around the UTC instant of the date change, the neighbour being the day on the other
// side of that instant.
struct ZoneMidnightCase {
    const char* name;
    const char* zone;
    TimeValue changeUtc;  // the instant the local date changes
    int daysAcross;       // days from the date before it to the date after it
    TimeValue quietUtc;   // an instant whose clock change moves no date: no fade there
};

void PrintTo(const ZoneMidnightCase& c, std::ostream* os) {
    *os << c.name;
}

class ZoneMidnights : public WeekCalendarTest,
                      public ::testing::WithParamInterface<ZoneMidnightCase> {
  protected:
    void SetUp() override {
        WeekCalendarTest::SetUp();
        rules = catalog.Find(GetParam().zone);
        ASSERT_NE(rules, nullptr) << "tzdata missing?";
        // City 1 at a fixed -12 h, always the earlier, holds the fortnight still and is far
        // from its own midnight at every change below.
        SetOffsets(0, 0, -12, 0);
        settings.city[0].zone = rules.get();
    }
    Cell TodayAt(std::int64_t ms) {
        clock.Set(ms / 1000, static_cast<int>(ms % 1000));
        Recompute();
        return calendar->Today(0);
    }

    ZoneCatalog catalog = ZoneCatalog::System();
    std::unique_ptr<ZoneRules> rules;
};

TEST_P(ZoneMidnights, FadeAroundTheDateChange) {
    const ZoneMidnightCase& c = GetParam();
    const std::int64_t d = c.changeUtc * 1000;
    const Cell before = TodayAt(d - 2500), after = TodayAt(d + 2500);
    EXPECT_EQ((after.row - before.row) * 7 + after.column - before.column, c.daysAcross);
    struct Step {
        std::int64_t ms;  // from the change
        int transition;
        double share;
        bool window;
    };
    const Step steps[] = {{-2001, 0, 1.0, false}, {-2000, 1, 1.0, true}, {-500, 1, 0.625, true},
                          {-1, 1, 0.50025, true}, {0, -1, 0.5, true},    {1999, -1, 0.99975, true},
                          {2000, 0, 1.0, true},   {2299, 0, 1.0, true},  {2300, 0, 1.0, false}};
    for (const Step& s : steps) {
        const std::string label = std::to_string(s.ms) + " ms from the change";
        const Cell today = TodayAt(d + s.ms);
        EXPECT_EQ(today, s.ms < 0 ? before : after) << label;
        EXPECT_EQ(calendar->Transition(0), s.transition) << label;
        EXPECT_DOUBLE_EQ(calendar->TintShare(0, 0), s.share) << label;
        EXPECT_DOUBLE_EQ(calendar->TintShare(0, 1), 1.0 - s.share) << label;
        if (s.transition != 0) ExpectNeighbour(0, s.ms < 0 ? after : before, label);
        EXPECT_EQ(calendar->InMidnightWindow(clock.Now()), s.window) << label;
    }
    if (c.quietUtc != 0) {
        for (const TimeValue t : {c.quietUtc - 1, c.quietUtc}) {
            TodayAt(t * 1000);
            EXPECT_EQ(calendar->Transition(0), 0) << "clock change at UTC " << t;
            EXPECT_FALSE(calendar->InMidnightWindow(clock.Now())) << "UTC " << t;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Zones, ZoneMidnights,
    ::testing::Values(
        // 2013-03-10: 23:59:59 -05 is followed by 01:00:00 -04.
        ZoneMidnightCase{"HavanaSkipsMidnight", "America/Havana", MakeUtc(2013, 2, 10, 5), 1, 0},
        ZoneMidnightCase{"BeirutSkipsMidnight", "Asia/Beirut", MakeUtc(2023, 2, 25, 22), 1, 0},
        // 2024-04-07: 23:59:59 -03 is followed by 23:00:00 -04 of the same Saturday; the date
        // changes an hour later, once.
        ZoneMidnightCase{"SantiagoRepeatsAnHour", "America/Santiago", MakeUtc(2024, 3, 7, 4), 1,
                         MakeUtc(2024, 3, 7, 3)},
        // 2011-12-29 23:59:59 -10 is followed by 2011-12-31 00:00:00 +14.
        ZoneMidnightCase{"ApiaSkipsADay", "Pacific/Apia", MakeUtc(2011, 11, 30, 10), 2, 0},
        // A 23-hour day ends at 23:00 UTC.
        ZoneMidnightCase{"LondonAfterSpringForward", "Europe/London", MakeUtc(2026, 2, 29, 23), 1,
                         MakeUtc(2026, 2, 29, 1)}),
    [](const auto& info) { return std::string(info.param.name); });
