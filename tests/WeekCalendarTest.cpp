#include "WeekCalendar.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "TestSupport.h"

namespace {

constexpr TimeValue kDay = 86400;
constexpr TimeValue kWeek = 7 * kDay;

struct Cell {
    int row;
    int column;
};

class WeekCalendarTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SetOffsets(0, 0, 0, 0);
        calendar.SetSettings(settings);
    }

    void SetOffsets(double std0, double dst0, double std1, double dst1) {
        settings.city[0].standardOffsetHours = std0;
        settings.city[0].dstOffsetHours = dst0;
        settings.city[1].standardOffsetHours = std1;
        settings.city[1].dstOffsetHours = dst1;
    }

    void ExpectToday(int city, Cell expected, const std::string& label) {
        EXPECT_EQ(calendar.cellRow[city][0], expected.row) << label << ", city " << city;
        EXPECT_EQ(calendar.cellColumn[city][0], expected.column) << label << ", city " << city;
    }

    void ExpectNeighbour(int city, Cell expected, const std::string& label) {
        EXPECT_EQ(calendar.cellRow[city][1], expected.row) << label << ", city " << city;
        EXPECT_EQ(calendar.cellColumn[city][1], expected.column) << label << ", city " << city;
    }

    ClockSettings settings;
    WeekCalendar calendar;
    FakeClock clock;
};

TEST_F(WeekCalendarTest, ReportsAChangeOnlyWhenSomethingMoved) {
    clock.Set(MakeUtc(2007, 6, 11, 1, 0, 0));
    calendar.Update();
    EXPECT_EQ(calendar.changeState, 2) << "first update after construction";
    clock.Advance(500);
    calendar.Update();
    EXPECT_EQ(calendar.changeState, 0) << "second update in the same second";
    calendar.ForgetShown();
    calendar.Update();
    EXPECT_EQ(calendar.changeState, 2) << "after ForgetShown";
    clock.Advance(3600 * 1000);
    calendar.Update();
    EXPECT_EQ(calendar.changeState, 0) << "an hour later on the same day";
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
        calendar.Update();
        EXPECT_EQ(calendar.firstDay, c.firstDay) << c.name;
        ExpectToday(0, c.city0, c.name);
        ExpectToday(1, c.city1, c.name);
    }
}

enum class Op { Update, Next, Previous, Current };

struct ScrollStep {
    const char* name;
    Op op;
    Cell city0, city1;
    int changeState;
};

TEST_F(WeekCalendarTest, ScrollingMovesTheRowsAndReportsIt) {
    SetOffsets(9, 0, -8, 1);
    clock.Set(MakeUtc(2007, 6, 14, 15, 30, 0));  // city 0 on Sunday, city 1 on Saturday
    const ScrollStep steps[] = {
        {"start", Op::Update, {1, 0}, {0, 6}, 2},
        {"next week", Op::Next, {0, 0}, {-1, 6}, 2},
        {"back to the current week", Op::Current, {1, 0}, {0, 6}, 2},
        {"current week again", Op::Current, {1, 0}, {0, 6}, 0},
        {"previous week", Op::Previous, {2, 0}, {1, 6}, 2},
        {"nothing done", Op::Update, {2, 0}, {1, 6}, 0},
        {"previous week again", Op::Previous, {3, 0}, {2, 6}, 2},
    };
    for (const ScrollStep& s : steps) {
        if (s.op == Op::Next) calendar.NextWeek();
        if (s.op == Op::Previous) calendar.PreviousWeek();
        if (s.op == Op::Current) calendar.CurrentWeek();
        calendar.Update();
        ExpectToday(0, s.city0, s.name);
        ExpectToday(1, s.city1, s.name);
        EXPECT_EQ(calendar.changeState, s.changeState) << s.name;
    }
}

struct MidnightStep {
    const char* local;  // label: the local time of the city under test
    std::int64_t msAfter235957;
    int transition;
    double today, neighbour;  // tint shares
    int changeState;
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
    const MidnightStep steps[] = {
        {"23:59:57.000", 0, 0, 1.0, 0.0, 2, false, {0, 3}, {}},
        {"23:59:57.999", 999, 0, 1.0, 0.0, 0, false, {0, 3}, {}},
        {"23:59:58.000", 1000, +1, 1.0, 0.0, 1, true, {0, 3}, {0, 4}},
        {"23:59:59.500", 2500, +1, 0.625, 0.375, 1, true, {0, 3}, {0, 4}},
        {"00:00:00.000", 3000, -1, 0.5, 0.5, 1, true, {0, 4}, {0, 3}},
        {"00:00:01.999", 4999, -1, 3999 / 4000.0, 1 - 3999 / 4000.0, 1, true, {0, 4}, {0, 3}},
        {"00:00:02.000", 5000, 0, 1.0, 0.0, 0, true, {0, 4}, {}},
        {"00:00:02.299", 5299, 0, 1.0, 0.0, 0, true, {0, 4}, {}},
        {"00:00:02.300", 5300, 0, 1.0, 0.0, 0, false, {0, 4}, {}},
    };
    for (const MidnightCity& m : cities) {
        WeekCalendar fresh;
        fresh.SetSettings(settings);
        calendar = fresh;
        SetOffsets(m.std0, 0, m.std1, 0);
        const double offset = m.city == 0 ? m.std0 : m.std1;
        const TimeValue start =
            MakeUtc(2007, 0, 17, 23, 59, 57) - static_cast<TimeValue>(offset * 3600);
        const int other = 1 - m.city;
        for (const MidnightStep& s : steps) {
            const std::string label = std::string(m.name) + " at local " + s.local;
            clock.Set(start + s.msAfter235957 / 1000, static_cast<int>(s.msAfter235957 % 1000));
            EXPECT_EQ(calendar.InMidnightWindow(), s.inWindow) << label;
            calendar.Update();
            EXPECT_EQ(calendar.transition[m.city], s.transition) << label;
            EXPECT_DOUBLE_EQ(calendar.tintShare[m.city][0], s.today) << label;
            EXPECT_DOUBLE_EQ(calendar.tintShare[m.city][1], s.neighbour) << label;
            EXPECT_EQ(calendar.changeState, s.changeState) << label;
            ExpectToday(m.city, s.todayCell, label);
            if (s.transition != 0) ExpectNeighbour(m.city, s.neighbourCell, label);
            EXPECT_EQ(calendar.transition[other], 0) << label;
            EXPECT_EQ(calendar.tintShare[other][0], 1.0) << label;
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
        calendar.CurrentWeek();
        for (int i = 0; i < c.weeksBack; ++i) calendar.PreviousWeek();
        calendar.Update();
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
        calendar.Update();
        EXPECT_EQ(calendar.firstDay, c.sunday) << c.name;
        EXPECT_EQ(calendar.firstYear, c.firstYear) << c.name;
        EXPECT_EQ(calendar.lastYear, c.lastYear) << c.name;
        EXPECT_EQ(calendar.newYearRow, c.newYearRow) << c.name;
        EXPECT_EQ(calendar.newYearColumn, c.newYearColumn) << c.name;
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
        calendar.Update();
        const Cell today{calendar.cellRow[0][0], calendar.cellColumn[0][0]};
        clock.Set(c.after);
        calendar.Update();
        ExpectToday(0, today, c.name);
        EXPECT_EQ(calendar.changeState, 2) << c.name;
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
            if (c.op == Op::Next) calendar.NextWeek();
            if (c.op == Op::Previous) calendar.PreviousWeek();
        }
        calendar.Update();
        EXPECT_EQ(calendar.firstDay, c.firstDay) << c.name;
    }
}

TEST_F(WeekCalendarTest, FarOffsetsAndClocksKeepTheFortnightShowable) {
    struct Case {
        const char* name;
        TimeValue utc;
        std::int32_t weekOffset;
        TimeValue firstDay;
        bool atEnd;  // NextWeek refused there, else PreviousWeek
    };
    const Case cases[] = {
        {"largest offset", MakeUtc(2007, 0, 17), std::numeric_limits<std::int32_t>::max(),
         MakeUtc(9999, 11, 12), true},
        {"smallest offset", MakeUtc(2007, 0, 17), std::numeric_limits<std::int32_t>::min(),
         MakeUtc(0, 0, 2), false},
        {"clock in the last days of 9999", MakeUtc(9999, 11, 30), 0, MakeUtc(9999, 11, 12), true},
        {"clock past the end", std::numeric_limits<TimeValue>::max(), 0, MakeUtc(9999, 11, 12),
         true},
        {"clock before the start", std::numeric_limits<TimeValue>::min(), 0, MakeUtc(0, 0, 2),
         false},
    };
    for (const Case& c : cases) {
        clock.Set(c.utc);
        calendar.weekOffset = c.weekOffset;
        calendar.Update();
        EXPECT_EQ(calendar.firstDay, c.firstDay) << c.name;
        for (int city = 0; city < 2; ++city) {
            EXPECT_GE(calendar.cellColumn[city][0], 0) << c.name;
            EXPECT_LE(calendar.cellColumn[city][0], 6) << c.name;
        }
        if (c.atEnd) {
            calendar.NextWeek();
        } else {
            calendar.PreviousWeek();
        }
        EXPECT_EQ(calendar.weekOffset, c.weekOffset) << c.name << ": scrolled past the edge";
    }
}

}  // namespace
