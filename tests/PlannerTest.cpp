/*
 * Exercises an event planner from pointer hit to saved file: finding the field under a point,
 * stepping the event's start and end, deriving city times and spans, and keeping the result in a
 * one-line text file. The fixture sets an event and recomputes, so that later calls work on fresh
 * derived values. A step arms a countdown, ticks run it down, and the save at its end is checked
 * by reading the file or loading it into a second planner. Two tests drive the same planner
 * through a DeskClock instead. Case tables often reuse one planner, so those loops first reset the
 * state that an earlier case could leave behind.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "bands/BandLayout.h"
#include "bands/DeskClock.h"
#include "bands/Planner.h"
#include "bands/PlannerPainter.h"
#include "canvas/DrawingSurface.h"
#include "core/TimeValue.h"
#include "tests/support/TestSupport.h"

namespace {

constexpr int kMinute = 60;
constexpr int kHour = 3600;
// A TimeValue, unlike the two int constants above, so that products such as a number of days times
// kDay are computed in the wide type.
constexpr TimeValue kDay = kSecondsPerDay;

// A planner wired to settings of its own, in a fresh working directory, with a fixed clock.
class PlannerTest : public TempDirTest {
  protected:
    // The base class goes first because it provides the directory the test works in. With zero
    // offsets both cities read UTC, so a test that sets none can compare local figures with
    // MakeUtc values directly.
    void SetUp() override {
        TempDirTest::SetUp();
        SetOffsets(0.0, 0.0, 0.0, 0.0);
        InitDayNames(settings);
    }

    // Offsets are in hours, may be fractions (0.25 is a quarter of an hour), and add up: -8.0 and
    // 1.0 give UTC-7. The planner works its local times out in Recompute, so call this before
    // SetEvent, not after it.
    void SetOffsets(double std0, double dst0, double std1, double dst1) {
        settings.city[0].standardOffsetHours = std0;
        settings.city[0].dstOffsetHours = dst0;
        settings.city[1].standardOffsetHours = std1;
        settings.city[1].dstOffsetHours = dst1;
    }

    TimeValue Now() const { return clock.Now().seconds; }

    // Sets the moments and then recomputes, because the local readings and the two spans are
    // derived values. Tests that call sim.SetEvent directly look at the stored moments and don't
    // need them.
    void SetEvent(TimeValue start, TimeValue end) {
        sim.SetEvent(start, end);
        sim.Recompute(Now());
    }

    // Aims the planner at a field in a row, as the pointer over the field's first figure
    // column does, without stepping it.
    void Aim(int field, int row) {
        // The order must match layout::kCityRowFigures, since the index of a field here picks its
        // columns there.
        static constexpr PlannerField kCityFields[] = {
            StartMonth, StartDay, StartWeekday, StartHour, StartMinute, EndDay, EndHour, EndMinute};
        // Duration and rest fields stand in two rows over the same three column ranges, so the
        // entries must stay in two groups of three in the same order.
        static constexpr PlannerField kSpanFields[] = {DurationDays, DurationHours, DurationMinutes,
                                                       RestDays,     RestHours,     RestMinutes};
        // A field found in neither table leaves x at -1, left of the band. The planner then finds
        // no field, which a caller notices by checking Field() after aiming.
        int x = -1;
        for (std::size_t i = 0; i < std::size(kCityFields); ++i) {
            if (kCityFields[i] == field) x = layout::kCityRowFigures[i].from;
        }
        for (std::size_t i = 0; i < std::size(kSpanFields); ++i) {
            // The remainder folds the second group onto the first: RestHours has index 4, and 4 %
            // 3 = 1 gives the columns of DurationHours. The row alone tells the two apart, so a
            // caller must pass 2 for duration and 3 for rest.
            if (kSpanFields[i] == field) x = layout::kSpanRowFigures[i % 3].from;
        }
        // Lands on the top pixel line of the row. With the rows starting at 170 and 190, as the
        // hit cases below expect, row 1 gives y = 190.
        sim.HitTest(x, layout::kPlannerRowTop + layout::kPlannerRowPitch * row);
    }

    bool FileExists() const { return std::filesystem::exists(kPlannerFileName); }

    // Months count from 0 in MakeUtc, so this is 15 June 2021, 08:00 UTC. Time stands still until
    // a test calls Set.
    FakeClock clock{MakeUtc(2021, 5, 15, 8, 0, 0)};
    ClockSettings settings;
    // Must be declared after settings: members are constructed in the order of declaration, and
    // the planner is built on that object. Tests change the settings later and expect the planner
    // to follow.
    Planner sim{settings};
};

// SpanParts holds sign, days, hours and minutes in that order. A zero span has sign 1, not 0, so
// an untouched planner shows positive zero spans. A save countdown of -1 means that no save is
// pending.
TEST_F(PlannerTest, ConstructionValues) {
    const Planner fresh{settings};
    EXPECT_EQ(fresh.Start(), 0);
    EXPECT_EQ(fresh.End(), 0);
    EXPECT_EQ(fresh.DurationParts(), (SpanParts{1, 0, 0, 0}));
    EXPECT_EQ(fresh.RestParts(), (SpanParts{1, 0, 0, 0}));
    EXPECT_EQ(fresh.Field(), -1);
    EXPECT_EQ(fresh.Row(), -1);
    EXPECT_EQ(fresh.Step(), -1);
    EXPECT_EQ(fresh.PressedField(), -1);
    EXPECT_EQ(fresh.SaveCountdown(), -1);
    EXPECT_EQ(PlannerPainter::kLargeFont, (Font{15, 400}));
    EXPECT_EQ(PlannerPainter::kSmallFont, (Font{10, 400}));
}

struct HitCase {
    const char* name;
    int x, y;
    int field;
    int row;  // checked only when a field is found
};

// Pins both edges of the figure columns and rows. A row takes 15 pixel lines of a pitch of 20, so
// row 0 answers from y = 170 to 184 and 185 to 189 is a gap. City rows and span rows have
// different columns: x = 211 is the month in rows 0 and 1 but the days in rows 2 and 3.
TEST_F(PlannerTest, HitTestFindsFieldsAndGaps) {
    const HitCase cases[] = {
        {"start year", 190, 175, NoField, 0},
        {"month first column", 191, 175, StartMonth, 0},
        {"month last column", 214, 175, StartMonth, 0},
        {"day first column", 215, 175, StartDay, 0},
        {"day last column", 230, 175, StartDay, 0},
        {"gap before weekday 231", 231, 175, NoField, 0},
        {"gap before weekday 234", 234, 175, NoField, 0},
        {"weekday", 235, 175, StartWeekday, 0},
        {"start hour", 275, 175, StartHour, 0},
        {"colon", 291, 175, NoField, 0},
        {"start minute", 314, 175, StartMinute, 0},
        {"end day", 327, 175, EndDay, 0},
        {"end hour", 360, 175, EndHour, 0},
        {"end minute last column", 384, 175, EndMinute, 0},
        {"right of end minute", 385, 175, NoField, 0},
        {"left of band", 100, 175, NoField, 0},
        {"above band", 200, 169, NoField, 0},
        {"row 0 top", 200, 170, StartMonth, 0},
        {"row 0 bottom", 200, 184, StartMonth, 0},
        {"row 0 gap 185", 200, 185, NoField, 0},
        {"row 0 gap 189", 200, 189, NoField, 0},
        {"row 1 top", 200, 190, StartMonth, 1},
        {"row 1 end minute", 370, 204, EndMinute, 1},
        {"row 2 at 210", 210, 215, NoField, 2},
        {"row 2 days first", 211, 215, DurationDays, 2},
        {"row 2 days last", 236, 215, DurationDays, 2},
        {"row 2 hours", 280, 215, DurationHours, 2},
        {"row 2 minutes", 310, 215, DurationMinutes, 2},
        {"row 2 right of minutes", 330, 215, NoField, 2},
        {"row 3 at 210", 210, 235, NoField, 3},
        {"row 3 days", 211, 244, RestDays, 3},
        {"row 3 hours", 290, 230, RestHours, 3},
        {"row 3 minutes", 299, 230, RestMinutes, 3},
        {"row 3 gap", 300, 245, NoField, 3},
        {"below rows", 300, 250, NoField, 4},
    };
    for (const HitCase& c : cases) {
        // The same planner takes the cases one after another, so a miss must also clear the field
        // that the case before it found. The rows listed with NoField are not compared.
        sim.HitTest(c.x, c.y);
        EXPECT_EQ(sim.Field(), c.field) << c.name;
        if (c.field != NoField) {
            EXPECT_EQ(sim.Row(), c.row) << c.name;
        }
    }
}

// The sign is split off and the rest is cut to whole minutes toward zero. So -59 seconds becomes a
// negative span of zero minutes, which differs from a positive zero; the landmark rules depend on
// that difference. INT64_MIN has no positive counterpart in 64 bits, so its magnitude can't be
// found by plain negation, and its day count is far beyond 32 bits.
TEST(PlannerSpanTest, SplitSpan) {
    const struct {
        std::int64_t seconds;
        SpanParts parts;
    } cases[] = {
        {90, {1, 0, 0, 1}},
        {0, {1, 0, 0, 0}},
        {-60, {-1, 0, 0, 1}},
        {-59, {-1, 0, 0, 0}},
        {-(3 * kDay + 4 * kHour + 7 * kMinute + 59), {-1, 3, 4, 7}},
        {123LL * kDay + 23 * kHour + 59 * kMinute, {1, 123, 23, 59}},
        {INT64_MIN, {-1, INT32_MAX, 15, 30}},  // days saturate; no overflow
    };
    for (const auto& c : cases) EXPECT_EQ(SplitSpan(c.seconds), c.parts) << c.seconds;
}

// The seconds are cut from the start, 12:34:56 giving 12:34:00. The rest is then 0 and not -56
// seconds, because it too is counted from the clock's whole minute.
TEST_F(PlannerTest, ResetToNowStartsZeroEventAtThisMinute) {
    clock.Set(MakeUtc(2021, 5, 15, 12, 34, 56));
    sim.ResetToNow(Now());
    EXPECT_EQ(sim.Start(), MakeUtc(2021, 5, 15, 12, 34, 0));
    EXPECT_EQ(sim.End(), sim.Start());
    EXPECT_EQ(sim.Duration(), 0);
    EXPECT_EQ(sim.Rest(), 0);
}

// Local(0) and Local(1) are the start and end in city 0, Local(2) and Local(3) the same in city 1.
// City 1 reads UTC-8 plus one summer hour, so seven hours are taken off. The 90 second duration
// shows as one minute, since the parts hold no seconds.
TEST_F(PlannerTest, RecomputeDerivesLocalTimesAndSpans) {
    SetOffsets(9.0, 0.0, -8.0, 1.0);  // city 1 is in summer time in June
    clock.Set(MakeUtc(2021, 5, 15, 12, 0, 59));
    const TimeValue start = MakeUtc(2021, 5, 15, 12, 1, 0);
    SetEvent(start, start + 90);
    EXPECT_EQ(sim.Local(0), start + 9 * kHour);
    EXPECT_EQ(sim.Local(1), start + 90 + 9 * kHour);
    EXPECT_EQ(sim.Local(2), start - 7 * kHour);
    EXPECT_EQ(sim.Local(3), start + 90 - 7 * kHour);
    EXPECT_EQ(sim.DurationParts(), (SpanParts{1, 0, 0, 1}));
    EXPECT_EQ(sim.Rest(), 60);  // measured from 12:00:00, the clock's minute
    EXPECT_EQ(sim.RestParts(), (SpanParts{1, 0, 0, 1}));
}

struct StepCase {
    const char* name;
    int field;
    int step;
    std::int64_t startBy, endBy;  // seconds
};

// The fields fall into three groups. Start day, start weekday and the rest fields shift the whole
// event and keep its length; start hour and start minute move the start alone; end and duration
// fields move the end alone. A maintainer who regroups a field changes what the user sees as
// fixed.
TEST_F(PlannerTest, ApplyStepMovesMomentsByField) {
    const StepCase cases[] = {
        {"start day", StartDay, 1, kDay, kDay},
        {"start weekday back", StartWeekday, -1, -kDay, -kDay},
        {"rest days", RestDays, 1, kDay, kDay},
        {"rest hours", RestHours, 1, kHour, kHour},
        {"rest minutes back", RestMinutes, -1, -kMinute, -kMinute},
        {"start hour", StartHour, 1, kHour, 0},
        {"start minute back", StartMinute, -1, -kMinute, 0},
        {"end day", EndDay, 1, 0, kDay},
        {"duration days back", DurationDays, -1, 0, -kDay},
        {"end hour", EndHour, 1, 0, kHour},
        {"duration hours", DurationHours, -1, 0, -kHour},
        {"end minute", EndMinute, 1, 0, kMinute},
        {"duration minutes", DurationMinutes, -1, 0, -kMinute},
    };
    const TimeValue start = MakeUtc(2021, 5, 15, 10, 0, 0);
    const TimeValue end = MakeUtc(2021, 5, 15, 12, 0, 0);
    for (const StepCase& c : cases) {
        SetEvent(start, end);
        // Switched off before each step, so that the 10 found afterwards was armed by this step
        // and is not left over from the case before.
        sim.SetSaveCountdown(-1);
        sim.ApplyStep(c.field, c.step);
        EXPECT_EQ(sim.Start() - start, c.startBy) << c.name;
        EXPECT_EQ(sim.End() - end, c.endBy) << c.name;
        EXPECT_EQ(sim.SaveCountdown(), 10) << c.name;
    }
}

// Both steps bring the start from 10:00 to 11:00 but differ in the end. The start hour leaves it
// at 12:00 and the duration shrinks to one hour; the rest hour takes it to 13:00 and the duration
// stays at two. Recompute comes before the spans are read, as ApplyStep is used here without
// Press.
TEST_F(PlannerTest, StartHourMovesStartAloneRestHoursMovesEvent) {
    SetEvent(MakeUtc(2021, 5, 15, 10, 0), MakeUtc(2021, 5, 15, 12, 0));
    sim.ApplyStep(StartHour, 1);
    sim.Recompute(Now());
    EXPECT_EQ(sim.Start(), MakeUtc(2021, 5, 15, 11, 0));
    EXPECT_EQ(sim.End(), MakeUtc(2021, 5, 15, 12, 0));
    EXPECT_EQ(sim.DurationParts(), (SpanParts{1, 0, 1, 0}));

    SetEvent(MakeUtc(2021, 5, 15, 10, 0), MakeUtc(2021, 5, 15, 12, 0));
    sim.ApplyStep(RestHours, 1);
    sim.Recompute(Now());
    EXPECT_EQ(sim.Start(), MakeUtc(2021, 5, 15, 11, 0));
    EXPECT_EQ(sim.End(), MakeUtc(2021, 5, 15, 13, 0));
    EXPECT_EQ(sim.Duration(), 2 * kHour);
}

// The end may pass the start: it goes from 10:00 to 09:59, a span of -60 seconds, which splits
// into sign -1 and one minute. Stepping does not stop at zero or swap the moments.
TEST_F(PlannerTest, DurationMinutesBackFromZeroGivesNegativeMinute) {
    SetEvent(MakeUtc(2021, 5, 15, 10, 0), MakeUtc(2021, 5, 15, 10, 0));
    sim.ApplyStep(DurationMinutes, -1);
    sim.Recompute(Now());
    EXPECT_EQ(sim.DurationParts(), (SpanParts{-1, 0, 0, 1}));
}

// A field number the planner doesn't know moves neither moment, yet the countdown is armed as
// after any other step. Two warnings are expected over the step and the landmark query together.
// The recorder has to exist before the first call to catch them.
TEST_F(PlannerTest, UnknownFieldWarnsButArmsSave) {
    WarningRecorder warnings;
    SetEvent(MakeUtc(2021, 5, 15, 10, 0), MakeUtc(2021, 5, 15, 12, 0));
    sim.ApplyStep(107, 1);
    EXPECT_EQ(sim.Start(), MakeUtc(2021, 5, 15, 10, 0));
    EXPECT_EQ(sim.End(), MakeUtc(2021, 5, 15, 12, 0));
    EXPECT_EQ(sim.SaveCountdown(), 10);
    EXPECT_FALSE(sim.IsLandmarkValue());
    EXPECT_EQ(warnings.texts, (std::vector<std::string>{"internal error", "internal error"}));
}

struct MonthCase {
    const char* name;
    int step;
    TimeValue start, end;                  // local wall clock of the computer, as UTC
    TimeValue expectedStart, expectedEnd;  // the same
};

// The computer's zone is Central European time (UTC+1, summer UTC+2); the case moments are
// given as wall-clock readings there.
TEST_F(PlannerTest, MonthStepFollowsComputerCalendar) {
    // In this POSIX notation the number after a zone name counts west of Greenwich, so CET-1 is
    // UTC+1. The rules put the change to summer time on the last Sunday of March and the change
    // back on the last Sunday of October at 03:00. Month steps use the process's zone, not the
    // city offsets, which is why the zone is fixed here.
    ScopedTimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    const MonthCase cases[] = {
        {"31 January forward, common year", 1, MakeUtc(2021, 0, 31, 10, 0),
         MakeUtc(2021, 0, 31, 12, 0), MakeUtc(2021, 1, 28, 10, 0), MakeUtc(2021, 1, 28, 12, 0)},
        {"31 January forward, leap year", 1, MakeUtc(2024, 0, 31, 10, 0),
         MakeUtc(2024, 0, 31, 10, 0), MakeUtc(2024, 1, 29, 10, 0), MakeUtc(2024, 1, 29, 10, 0)},
        // 31 March is on the summer clock, so the step back lands an hour earlier.
        {"31 March back", -1, MakeUtc(2021, 2, 31, 10, 0), MakeUtc(2021, 2, 31, 10, 0),
         MakeUtc(2021, 1, 28, 9, 0), MakeUtc(2021, 1, 28, 9, 0)},
        {"December forward", 1, MakeUtc(2021, 11, 15, 10, 0), MakeUtc(2021, 11, 15, 11, 0),
         MakeUtc(2022, 0, 15, 10, 0), MakeUtc(2022, 0, 15, 11, 0)},
        {"January back", -1, MakeUtc(2022, 0, 15, 10, 0), MakeUtc(2022, 0, 15, 11, 0),
         MakeUtc(2021, 11, 15, 10, 0), MakeUtc(2021, 11, 15, 11, 0)},
        {"end keeps its own day", 1, MakeUtc(2021, 0, 15, 10, 0), MakeUtc(2021, 0, 31, 10, 0),
         MakeUtc(2021, 1, 15, 10, 0), MakeUtc(2021, 1, 28, 10, 0)},
        // The winter reading's daylight flag is kept, so the step is whole standard days and
        // lands an hour later on the summer clock.
        {"into summer time", 1, MakeUtc(2021, 2, 15, 10, 0), MakeUtc(2021, 2, 15, 10, 0),
         MakeUtc(2021, 3, 15, 11, 0), MakeUtc(2021, 3, 15, 11, 0)},
    };
    for (const MonthCase& c : cases) {
        // Turns a wall reading into UTC with the 2021 change dates, 28 March and 31 October. The
        // cases in 2022 and 2024 lie in January and February, so they are rightly treated as
        // winter. A new summer case in another year would need its own dates here.
        const auto utc = [](TimeValue wall) {
            const bool summer = wall >= MakeUtc(2021, 2, 28, 2) && wall < MakeUtc(2021, 9, 31, 3);
            return wall - (summer ? 2 : 1) * kHour;
        };
        SetEvent(utc(c.start), utc(c.end));
        // The start and the end are stepped separately, each with its day cut to the length of the
        // new month. In "end keeps its own day" 15 to 31 January becomes 15 to 28 February, so a
        // month step, unlike a day step, can change the duration.
        sim.ApplyStep(StartMonth, c.step);
        EXPECT_EQ(sim.Start(), utc(c.expectedStart)) << c.name;
        EXPECT_EQ(sim.End(), utc(c.expectedEnd)) << c.name;
    }
}

struct RangeCase {
    const char* name;
    double std0;
    int field, step;
    TimeValue start, end;
    bool moves;
};

// A step is judged by where it leads, for the moments and for the cities' readings of them. With
// city 0 at UTC+9, 14:59 UTC on the last day reads 23:59 there, so one more minute is refused
// although UTC has room. A reading already outside may still move back: at UTC-8 the moment 0
// reads 16:00 on 31 December 1969, and a step forward is taken.
TEST_F(PlannerTest, StepsLeavingTheShownSpanAreRefused) {
    ScopedTimeZone zone("UTC0");
    const TimeValue first = 0;                                   // 1970-01-01 00:00:00
    const TimeValue lastMinute = MakeUtc(3000, 11, 31, 23, 59);  // 3000-12-31 23:59:00
    const RangeCase cases[] = {
        {"start before 1970", 0.0, StartMinute, -1, first, first + kHour, false},
        {"whole event before 1970", 0.0, RestDays, -1, first + kHour, first + 2 * kDay, false},
        {"end after 3000", 0.0, EndMinute, 1, lastMinute, lastMinute, false},
        {"end back from the last minute", 0.0, EndMinute, -1, lastMinute, lastMinute, true},
        {"start past 3000 moves the end too", 0.0, RestMinutes, 1, lastMinute - kHour, lastMinute,
         false},
        {"month past 3000", 0.0, StartMonth, 1, MakeUtc(3000, 11, 15), MakeUtc(3000, 11, 15),
         false},
        {"month before 1970", 0.0, StartMonth, -1, MakeUtc(1970, 0, 15), MakeUtc(1970, 0, 15),
         false},
        {"city reading past 3000", 9.0, EndMinute, 1, lastMinute - 9 * kHour,
         lastMinute - 9 * kHour, false},
        {"city reading before 1970", -8.0, StartMinute, -1, first + 8 * kHour, first + 9 * kHour,
         false},
        {"city reading returning toward 1970", -8.0, StartMinute, 1, first, first, true},
    };
    for (const RangeCase& c : cases) {
        SetOffsets(c.std0, 0.0, 0.0, 0.0);
        SetEvent(c.start, c.end);
        sim.SetSaveCountdown(-1);
        sim.ApplyStep(c.field, c.step);
        // One changed moment is enough to count as a move, so a refused step has to leave both as
        // they were. Otherwise a whole-event step could move the start and drop the end.
        EXPECT_EQ(sim.Start() != c.start || sim.End() != c.end, c.moves) << c.name;
        // A refused step arms the countdown as well, so a pending save does not prove that the
        // event changed.
        EXPECT_EQ(sim.SaveCountdown(), 10) << c.name;
    }
}

struct FileSpanCase {
    const char* name;
    int field, step;
    TimeValue start, end;
    bool moves;
};

// The file keeps the low 32 bits of each moment, and a load takes the high half from the
// current time: a step that would take a moment past 2106-02-07 06:28:15 UTC is refused, and
// every step taken reloads as it was saved.
TEST_F(PlannerTest, StepsStayWhereTheFileKeepsThem) {
    ScopedTimeZone zone("UTC0");
    const TimeValue last = kPlannerFileLast;                // 2106-02-07 06:28:15
    // Integer division drops the odd seconds: 4294967295 / 60 * 60 = 4294967280, 15 seconds less.
    // One minute more from there would pass the last second the file can hold.
    const TimeValue lastMinute = last / kMinute * kMinute;  // 06:28:00
    // The limit applies to each moment by itself. For the day's step from 6 February, the start
    // would fit at 00:00 on the 7th, but the end at 07:00 would not, so neither moves. Steps back
    // are taken even when they end beyond the limit: 15 March goes to 15 February, which is still
    // after the 7th.
    const FileSpanCase cases[] = {
        {"end onto the last minute", EndMinute, 1, lastMinute - kMinute, lastMinute - kMinute,
         true},
        {"end past the last second", EndMinute, 1, lastMinute, lastMinute, false},
        {"start hour past it, end stays", StartHour, 1, last - 1800, last - 1800, false},
        {"duration days past it", DurationDays, 1, MakeUtc(2106, 1, 6, 7), MakeUtc(2106, 1, 6, 7),
         false},
        {"whole event a day on, past it", RestDays, 1, MakeUtc(2106, 1, 6), MakeUtc(2106, 1, 6, 7),
         false},
        {"whole event a day on, inside", RestDays, 1, MakeUtc(2106, 1, 5), MakeUtc(2106, 1, 6),
         true},
        {"month past it", StartMonth, 1, MakeUtc(2106, 0, 15), MakeUtc(2106, 0, 15), false},
        {"month back from past it", StartMonth, -1, MakeUtc(2106, 2, 15), MakeUtc(2106, 2, 15),
         true},
        {"start back from past it", StartMinute, -1, last + kHour, last + 2 * kHour, true},
        {"past 2038, written negative", RestDays, 1, TimeValue{1} << 31, (TimeValue{1} << 31) + 1,
         true},
    };
    for (const FileSpanCase& c : cases) {
        SetEvent(c.start, c.end);
        sim.ApplyStep(c.field, c.step);
        const bool moved = sim.Start() != c.start || sim.End() != c.end;
        EXPECT_EQ(moved, c.moves) << c.name;
        // A refused step has nothing new to save, and a moment still beyond the limit can't come
        // back from 32 bits, so the round trip is checked for the other cases only.
        if (!moved || !PlannerFileKeeps(sim.Start()) || !PlannerFileKeeps(sim.End())) continue;
        sim.Save();
        Planner loaded{settings};
        // In 2021 the seconds are below 2^32, so the high half that Load keeps is 0. The last case
        // then writes its start, 2147570048, as -2147397248 and must read back the first number.
        loaded.ResetToNow(Now());  // 2021
        loaded.Load();
        EXPECT_EQ(loaded.Start(), sim.Start()) << c.name;
        EXPECT_EQ(loaded.End(), sim.End()) << c.name;
    }
}

// The range is closed at both ends: 0 and 4294967295 are kept, their outer neighbours -1 and
// 4294967296 are not. 2^31 belongs to it although the file shows it as a negative number.
TEST(PlannerFileTest, KeepsExactlyTheUnsigned32BitSeconds) {
    const struct {
        TimeValue moment;
        bool kept;
    } cases[] = {
        {-1, false},
        {0, true},
        {TimeValue{1} << 31, true},
        {0xFFFFFFFF, true},
        {TimeValue{1} << 32, false},
        {MakeUtc(3000, 0, 1), false},
    };
    for (const auto& c : cases) EXPECT_EQ(PlannerFileKeeps(c.moment), c.kept) << c.moment;
}

// A window that takes the clock's copies and title and shows nothing.
class NoWindow : public ClockWindow {
  public:
    void Copy(const CanvasRect&) override {}
    void SetTitle(const std::string&) override {}
};

struct StripPressCase {
    const char* name;
    int scrollDays;  // the wheel over the strip, from the event's day
    int column;      // an hour of the shown UTC day
    TimeValue duration;
    bool moves;
};

// A press on the day strip moves the event to the pressed hour with its length kept: on the
// file's last day (2106-02-07, to 06:28:15 UTC) the press that would take the start or the end
// past it is refused, as a planner step is, and the event stays where it was.
TEST_F(PlannerTest, DayStripPressStaysWhereTheFileKeepsTheEvent) {
    // The city lines carry zero offsets, so no city reading interferes and the file's limit alone
    // decides the cases. The file has to be there before ReloadSettings is called in the loop.
    WriteFile(kSettingsFileName,
              "  1.22\nNORMAL  0  0  600  128  1  \n\"Veldor\"  \"Ve\"  0.0  0.0\n"
              "\"Mar Tesa\"  \"MT\"  0.0  0.0\n");
    const TimeValue day = MakeUtc(2106, 1, 7);
    // The limit is 06:28:15, so an event from 06:00 fits with 28 minutes and fails with 30. The
    // length matters as much as the pressed hour: 23:00 on the day before with seven hours ends at
    // 06:00 and is taken, while 07:00 fails even with no length.
    const StripPressCase cases[] = {
        {"6:00", 0, 6, 0, true},
        {"6:00 to 6:28", 0, 6, 28 * kMinute, true},
        {"6:00 to 6:30", 0, 6, 30 * kMinute, false},
        {"7:00", 0, 7, 0, false},
        {"23:00", 0, 23, kHour, false},
        {"the day before, 23:00 to 6:00", -1, 23, 7 * kHour, true},
        {"a day on by the wheel", 1, 0, 0, false},
    };
    for (const StripPressCase& c : cases) {
        NoWindow window;
        // Hides the fixture's FakeClock of the same name inside the loop. A new desk clock for
        // each case starts with an unscrolled strip.
        DeskClock clock(window);
        clock.ReloadSettings();
        clock.Start();
        clock.SetPlannerEvent(day, day + c.duration, DeskClock::EventSave::Countdown);
        // Has to follow SetPlannerEvent, because the case counts its days from the event's day.
        clock.ScrollDayStrip(c.scrollDays);
        const TimeValue pressed = day + c.scrollDays * kDay + c.column * kHour;
        // Checked before the press, so that a strip showing another day fails here and is not
        // mistaken for a wrong answer from the press.
        ASSERT_EQ(clock.Strip().ColumnStart(c.column), pressed) << c.name;
        EXPECT_EQ(clock.PressDayStrip(layout::DayStripColumnLeft(c.column)), c.moves) << c.name;
        EXPECT_EQ(clock.EventPlanner().Start(), c.moves ? pressed : day) << c.name;
        EXPECT_EQ(clock.EventPlanner().Duration(), c.duration) << c.name;
    }
}

// A window that counts the clock's word that the event was set from outside.
class EventSetWindow : public NoWindow {
  public:
    void EventSet() override { ++eventSets; }
    int eventSets = 0;
};

// The window hears of an event set from outside (an import, the Reminder menu), so that it
// re-arms its wake, but not of the clock's own move on a day strip press. A reminder choice
// before the first document has no event to go with and changes nothing; after it, the
// choice is in the planner's file at once, with the event as it then stands.
TEST_F(PlannerTest, TheWindowHearsOfEventsSetFromOutside) {
    // Both desk clocks in this test read these settings, the second one after the first has been
    // at work in the same directory.
    WriteFile(kSettingsFileName,
              "  1.22\nNORMAL  0  0  600  128  1  \n\"Veldor\"  \"Ve\"  0.0  0.0\n"
              "\"Mar Tesa\"  \"MT\"  0.0  0.0\n");
    const TimeValue day = MakeUtc(2030, 5, 1);
    EventSetWindow window;
    DeskClock clock(window);
    clock.ReloadSettings();
    // Start has not been called yet, so the choice is turned down and the window hears nothing.
    EXPECT_FALSE(clock.SetPlannerReminder(15));
    EXPECT_EQ(window.eventSets, 0);
    clock.Start();
    clock.SetPlannerEvent(day, day + kHour, DeskClock::EventSave::Countdown);
    EXPECT_EQ(window.eventSets, 1);
    // Moves the start to 06:00 and succeeds, yet the count stays at 1: a move made through the
    // clock itself is not reported back.
    ASSERT_TRUE(clock.PressDayStrip(layout::DayStripColumnLeft(6)));
    EXPECT_EQ(window.eventSets, 1);
    ASSERT_TRUE(clock.SetPlannerReminder(15));
    EXPECT_EQ(window.eventSets, 2);

    // No countdown ticks were run, so the second clock can find the event in the file only if the
    // reminder choice saved at once. It must find the pressed start, 06:00, and not the midnight
    // set first.
    NoWindow otherWindow;
    DeskClock reopened(otherWindow);
    reopened.ReloadSettings();
    reopened.Start();
    EXPECT_EQ(reopened.EventPlanner().Start(), day + 6 * kHour);
    EXPECT_EQ(reopened.EventPlanner().ReminderMinutes(), 15);
}

struct LandmarkCase {
    const char* name;
    int field, row;
    TimeValue start, end;
    bool landmark;
};

// A landmark is a value where the held button pauses longer. City fields go by the reading in the
// aimed row. Zero days and zero hours of a span count only when the span is not negative, while
// its minutes count at 0 and 30 with either sign.
TEST_F(PlannerTest, LandmarkValues) {
    // City 1 is ten hours behind, so 1 January 05:00 UTC is still 31 December there.
    SetOffsets(0.0, 0.0, -10.0, 0.0);
    const TimeValue newYear = MakeUtc(2022, 0, 1, 5, 0);
    const TimeValue t = MakeUtc(2022, 4, 10, 7, 30);
    // End fields can also take their answer from the duration. The case ending 3645 seconds before
    // 07:30 reads 06:29 but spans one hour and no minutes, so it is a landmark; the case ending at
    // 07:30 after five minutes is one by its reading. The end day looks at the duration's days:
    // the 10th counts while the span is under a day and not negative.
    const LandmarkCase cases[] = {
        {"January in city 0", StartMonth, 0, newYear, newYear, true},
        {"December in city 1", StartMonth, 1, newYear, newYear, false},
        {"first of the month", StartDay, 0, newYear, newYear, true},
        {"weekday never", StartWeekday, 0, newYear, newYear, false},
        {"start hour 0 in city 1", StartHour, 1, MakeUtc(2022, 4, 10, 10), t, true},
        {"start minute 30", StartMinute, 0, t, t, true},
        {"start minute 31", StartMinute, 0, t + 60, t + 60, false},
        {"end day, zero days", EndDay, 0, t, t + kHour, true},
        {"end day, negative", EndDay, 0, t, t - kHour, false},
        {"end hour 0", EndHour, 0, t - kDay, MakeUtc(2022, 4, 10, 0, 15), true},
        {"end hour, negative zero hours", EndHour, 0, t, t - 5 * kMinute, false},
        {"end minute, zero minutes negative", EndMinute, 0, t, t - kHour - 45, true},
        {"end minute 30", EndMinute, 0, t - 5 * kMinute, t, true},
        {"duration days", DurationDays, 2, t, t + 5 * kHour, true},
        {"duration hours, negative", DurationHours, 2, t, t - 5 * kMinute, false},
        {"duration minutes 30", DurationMinutes, 2, t, t - 30 * kMinute, true},
        {"rest days 0 ahead", RestDays, 3, clock.Now().seconds + kHour, t, true},
        {"rest days 0 behind", RestDays, 3, clock.Now().seconds - kHour, t, false},
        {"rest hours", RestHours, 3, clock.Now().seconds + kDay + 5 * kMinute, t, true},
        {"rest minutes", RestMinutes, 3, clock.Now().seconds + kHour + kMinute, t, false},
    };
    for (const LandmarkCase& c : cases) {
        SetEvent(c.start, c.end);
        Aim(c.field, c.row);
        // Aim accepts a field with a row where it doesn't exist. These two checks stop the test
        // before the landmark of some other field is compared.
        ASSERT_EQ(sim.Field(), c.field) << c.name;
        ASSERT_EQ(sim.Row(), c.row) << c.name;
        EXPECT_EQ(sim.IsLandmarkValue(), c.landmark) << c.name;
    }
}

// The calls and their timing that the view makes while a button is held.
class PlannerPressTest : public PlannerTest {
  protected:
    DrawingSurface surface;
    PlannerPainter painter;
    // Points inside the start minute and start hour columns of the first city row, whose lines run
    // from y = 170 to 184. The first two share the row, so a test can leave a field sideways.
    static constexpr int kStartMinuteX = 300, kStartHourX = 280, kRow0Y = 175;
};

// The planner has no timer: Press steps once and each RepeatTick steps once more, and the caller
// picks the next delay from IsLandmarkValue. From 10:28 the press gives 10:29 and four ticks lead
// to 10:33, which leaves 87 minutes until 12:00.
TEST_F(PlannerPressTest, HoldingLeftButtonOnStartMinute) {
    SetEvent(MakeUtc(2021, 5, 15, 10, 28), MakeUtc(2021, 5, 15, 12, 0));
    ASSERT_TRUE(sim.Press(kStartMinuteX, kRow0Y, 1, Now()));
    EXPECT_EQ(sim.PressedField(), StartMinute);
    EXPECT_EQ(sim.Start(), MakeUtc(2021, 5, 15, 10, 29));
    EXPECT_FALSE(sim.IsLandmarkValue());  // the view waits 500 ms
    const struct {
        int minute;
        bool landmark;  // the view waits 1000 ms after a landmark, else 100 ms
    } repeats[] = {{30, true}, {31, false}, {32, false}, {33, false}};
    for (const auto& r : repeats) {
        ASSERT_TRUE(sim.RepeatTick(kStartMinuteX, kRow0Y, Now())) << r.minute;
        EXPECT_EQ(sim.Start(), MakeUtc(2021, 5, 15, 10, r.minute));
        EXPECT_EQ(sim.IsLandmarkValue(), r.landmark) << r.minute;
    }
    EXPECT_EQ(sim.Duration(), 87 * kMinute);  // Press and RepeatTick recompute
    EXPECT_EQ(sim.End(), MakeUtc(2021, 5, 15, 12, 0));
}

// The repeat goes on only while the pointer is over the pressed field. Both calls report false and
// leave 10:27 alone. Release sets the step to 0 but keeps the pressed field, so code that asks
// whether a button is held should look at the step.
TEST_F(PlannerPressTest, LeavingThePressedFieldEndsTheRepeat) {
    SetEvent(MakeUtc(2021, 5, 15, 10, 28), MakeUtc(2021, 5, 15, 12, 0));
    ASSERT_TRUE(sim.Press(kStartMinuteX, kRow0Y, -1, Now()));
    EXPECT_EQ(sim.Start(), MakeUtc(2021, 5, 15, 10, 27));
    EXPECT_FALSE(sim.RepeatTick(kStartHourX, kRow0Y, Now()));  // another field
    EXPECT_FALSE(sim.RepeatTick(kStartMinuteX, 186, Now()));   // the row's gap
    EXPECT_EQ(sim.Start(), MakeUtc(2021, 5, 15, 10, 27));
    sim.Release();
    EXPECT_EQ(sim.Step(), 0);
    EXPECT_EQ(sim.PressedField(), StartMinute);
}

// The first press leaves StartMinute behind as the pressed field, so that the miss has something
// to clear. If it stayed, the RepeatTick at the end would accept the old field again. The
// countdown is switched off in between to show that a miss does not arm it.
TEST_F(PlannerPressTest, PressOnNoFieldChangesNothing) {
    SetEvent(MakeUtc(2021, 5, 15, 10, 28), MakeUtc(2021, 5, 15, 12, 0));
    ASSERT_TRUE(sim.Press(kStartMinuteX, kRow0Y, 1, Now()));
    sim.Release();
    sim.SetSaveCountdown(-1);
    EXPECT_FALSE(sim.Press(190, kRow0Y, -1, Now()));
    EXPECT_EQ(sim.PressedField(), NoField);
    EXPECT_EQ(sim.Step(), 0);
    EXPECT_EQ(sim.SaveCountdown(), -1);
    EXPECT_FALSE(sim.RepeatTick(kStartMinuteX, kRow0Y, Now()));
    EXPECT_EQ(sim.Start(), MakeUtc(2021, 5, 15, 10, 29));
}

// A press that stepped a field is followed by a paint of the band, as the desk clock does.
TEST_F(PlannerPressTest, PressThenPaintRepaintsTheBand) {
    SetEvent(MakeUtc(2021, 5, 15, 10, 28), MakeUtc(2021, 5, 15, 12, 0));
    // A coloured mark inside the band's height but left of its figures. It turns white only if the
    // painter also fills the background there, not just the figures.
    surface.SetPixel(10, 240, kSundayRed);
    ASSERT_TRUE(sim.Press(kStartMinuteX, kRow0Y, 1, Now()));
    painter.Paint(surface, sim, settings);
    EXPECT_EQ(surface.GetPixel(10, 240), kWhite);
}

// City 1 reads 15 minutes more than UTC. After the last press the start is 10:45 UTC, again 11:00
// in city 1, but that press was in row 0 where the minute is 45. So the row of the latest press
// decides, not whether some city shows a landmark.
TEST_F(PlannerPressTest, SecondCityRowDecidesTheLandmark) {
    SetOffsets(0.0, 0.0, 0.25, 0.0);  // city 1 a quarter of an hour ahead
    SetEvent(MakeUtc(2021, 5, 15, 10, 44), MakeUtc(2021, 5, 15, 12, 0));
    ASSERT_TRUE(sim.Press(kStartMinuteX, 195, 1, Now()));
    EXPECT_EQ(sim.Row(), 1);
    EXPECT_TRUE(sim.IsLandmarkValue());  // 11:00 in city 1, 10:45 in city 0
    ASSERT_TRUE(sim.RepeatTick(kStartMinuteX, 195, Now()));
    EXPECT_FALSE(sim.IsLandmarkValue());
    ASSERT_TRUE(sim.Press(kStartMinuteX, kRow0Y, -1, Now()));
    EXPECT_EQ(sim.Row(), 0);
    EXPECT_FALSE(sim.IsLandmarkValue());  // 10:45 in city 0
}

// The press arms the countdown at 10; ten ticks bring it to 0 and the eleventh writes. Afterwards
// it is -1, so neither another tick nor SaveIfPending writes the removed file again.
TEST_F(PlannerPressTest, SaveCountdownWritesOnEleventhTick) {
    SetEvent(MakeUtc(2021, 5, 15, 10, 28), MakeUtc(2021, 5, 15, 12, 0));
    ASSERT_TRUE(sim.Press(kStartMinuteX, kRow0Y, 1, Now()));
    for (int tick = 1; tick <= 10; ++tick) {
        sim.SaveCountdownTick();
        EXPECT_FALSE(FileExists()) << tick;
    }
    sim.SaveCountdownTick();
    EXPECT_TRUE(FileExists());
    EXPECT_EQ(sim.SaveCountdown(), -1);
    std::filesystem::remove(kPlannerFileName);
    sim.SaveCountdownTick();
    sim.SaveIfPending();
    EXPECT_FALSE(FileExists());
}

// Five ticks leave 5, and the second press puts the countdown back to 10. If it went on from 5,
// the file would appear on the sixth tick after that press, inside the loop that expects none.
TEST_F(PlannerPressTest, EditRestartsTheCountdown) {
    SetEvent(MakeUtc(2021, 5, 15, 10, 28), MakeUtc(2021, 5, 15, 12, 0));
    ASSERT_TRUE(sim.Press(kStartMinuteX, kRow0Y, 1, Now()));
    for (int tick = 0; tick < 5; ++tick) sim.SaveCountdownTick();
    ASSERT_TRUE(sim.Press(kStartMinuteX, kRow0Y, 1, Now()));
    for (int tick = 1; tick <= 10; ++tick) {
        sim.SaveCountdownTick();
        EXPECT_FALSE(FileExists()) << tick;
    }
    sim.SaveCountdownTick();
    EXPECT_TRUE(FileExists());
}

// Each number is right-aligned in 12 columns and followed by two spaces. 2147483748 doesn't fit a
// signed 32-bit number, so its bits are written as -2147483548; the second moment fits and is
// written as it is.
TEST_F(PlannerTest, SaveWritesOneLineOfLow32Bits) {
    const TimeValue late = (TimeValue{1} << 31) + 100;  // 2038-01-19, written negative
    SetEvent(late, 1623751680);
    sim.Save();
    EXPECT_EQ(ReadFile(kPlannerFileName), " -2147483548    1623751680  \n");
}

// The start is written as -2147471303. Load has to take that as 32 bits and not as a signed value,
// or the event would land before 1970.
TEST_F(PlannerTest, MomentPastTwoToTheThirtyFirstRoundTrips) {
    const TimeValue late = (TimeValue{1} << 31) + 12345;
    clock.Set(MakeUtc(2021, 5, 15, 8, 0, 0));
    SetEvent(late, late + kDay);
    sim.Save();
    Planner loaded{settings};
    loaded.ResetToNow(Now());
    loaded.Load();
    EXPECT_EQ(loaded.Start(), late);
    EXPECT_EQ(loaded.End(), late + kDay);
}

// The file supplies the low 32 bits and the moments held before loading supply the rest. With 3 in
// the high half, -1 stands for the low word 4294967295 and gives 17179869183. A planner must
// therefore hold a moment of the right era before it loads.
TEST_F(PlannerTest, LoadKeepsHighBits) {
    const TimeValue high = TimeValue{3} << 32;
    sim.SetEvent(high + 5, high + 6);
    WriteFile(kPlannerFileName, "-1 7\n");
    sim.Load();
    EXPECT_EQ(sim.Start(), high + 0xFFFFFFFF);
    EXPECT_EQ(sim.End(), high + 7);
}

struct LoadCase {
    const char* name;
    const char* content;
    TimeValue start, end;
};

// Two kinds of bad input are told apart. Text that is no number ends the reading, so "x 200"
// leaves both moments; a number outside the signed 32-bit range is skipped and reading goes on, so
// "2147483648 200" still sets the end. What can't be read keeps its former value, and none of this
// warns or arms a save.
TEST_F(PlannerTest, LoadReadsWhatItCan) {
    // Values found in no case's content, so an untouched moment can be recognised.
    constexpr TimeValue a = 1000, b = 2000;  // the moments before loading
    const LoadCase cases[] = {
        {"as saved", "   1623751680    1623755280  \n", 1623751680, 1623755280},
        {"carriage returns and blank lines", "\r\n 100\r\n\r\n200\r\n", 100, 200},
        {"signs", "+5 -0", 5, 0},
        {"negative kept as bit pattern", "-2147483648 2147483647", 2147483648, 2147483647},
        {"empty", "", a, b},
        {"only space", " \n\t ", a, b},
        {"words", "start end", a, b},
        {"second unreadable", "100 end", 100, b},
        {"first unreadable stops reading", "x 200", a, b},
        {"lone sign", "- 200", a, b},
        {"first too large", "2147483648 200", a, 200},
        {"first too small", "-2147483649 200", a, 200},
        {"huge number", "99999999999999999999999999999999 200", a, 200},
        {"second too large", "100 4294967296", 100, b},
        {"many leading zeros", "0000000000000000000000000042 7", 42, 7},
        {"trailing text", "100 200 300 garbage", 100, 200},
        {"digits run into text", "100abc 200", 100, b},
    };
    WarningRecorder warnings;
    for (const LoadCase& c : cases) {
        WriteFile(kPlannerFileName, c.content);
        sim.SetEvent(a, b);
        sim.SetSaveCountdown(-1);
        sim.Load();
        EXPECT_EQ(sim.Start(), c.start) << c.name;
        EXPECT_EQ(sim.End(), c.end) << c.name;
        EXPECT_EQ(sim.SaveCountdown(), -1) << c.name;
    }
    EXPECT_TRUE(warnings.texts.empty());
}

// A missing file is not an error: the planner keeps the current minute and arms a save, and eleven
// ticks later the file exists. A file that exists but is unreadable, as in the cases above, arms
// nothing.
TEST_F(PlannerTest, MissingFileArmsSaveSilently) {
    WarningRecorder warnings;
    clock.Set(MakeUtc(2021, 5, 15, 12, 34, 56));
    sim.ResetToNow(Now());
    sim.Load();
    EXPECT_EQ(sim.Start(), MakeUtc(2021, 5, 15, 12, 34));
    EXPECT_EQ(sim.SaveCountdown(), 10);
    for (int tick = 0; tick < 11; ++tick) sim.SaveCountdownTick();
    EXPECT_EQ(ReadFile(kPlannerFileName), "  1623760440    1623760440  \n");
    EXPECT_TRUE(warnings.texts.empty());
}

// A save that fails keeps the edit and is tried again eleven ticks later; a streak of
// failures warns once, and the first failure after a save that worked warns again.
TEST_F(PlannerTest, FailedSaveIsTriedAgainAndWarnsOncePerStreak) {
    WarningRecorder warnings;
    const std::vector<std::string> one{"time simulation data can't be saved"};
    // One full retry period: a countdown of 10 needs ten ticks to reach 0 and one more to save.
    const auto tick11 = [&] {
        for (int tick = 0; tick < 11; ++tick) sim.SaveCountdownTick();
    };
    std::filesystem::create_directory(kPlannerFileName);  // cannot be replaced
    SetEvent(100, 200);
    // At 0 the next tick is the one that saves, which spares the ten ticks before it.
    sim.SetSaveCountdown(0);
    sim.SaveCountdownTick();
    EXPECT_EQ(sim.SaveCountdown(), Planner::kSaveTicks) << "the failed save is armed again";
    EXPECT_EQ(warnings.texts, one);
    EXPECT_EQ(warnings.details,
              std::vector<std::string>{std::string(kPlannerFileName) + ": Is a directory"});
    // Two whole periods, so two more tries that fail. Each arms the next one, and the list of
    // warnings must not grow.
    tick11();
    tick11();
    EXPECT_EQ(warnings.texts, one) << "no warning for the same streak";
    EXPECT_EQ(sim.SaveCountdown(), Planner::kSaveTicks);

    std::filesystem::remove(kPlannerFileName);
    for (int tick = 0; tick < 10; ++tick) sim.SaveCountdownTick();
    EXPECT_FALSE(FileExists()) << "saved early";
    sim.SaveCountdownTick();
    EXPECT_EQ(ReadFile(kPlannerFileName), "         100           200  \n");
    EXPECT_EQ(sim.SaveCountdown(), -1);

    std::filesystem::remove(kPlannerFileName);
    std::filesystem::create_directory(kPlannerFileName);
    // The last save succeeded and left the countdown at -1, so no write is tried and the directory
    // at the name goes unnoticed. Without this check the warning below could come from the wrong
    // call.
    sim.SaveIfPending();  // nothing pending
    EXPECT_EQ(warnings.texts.size(), 1u);
    sim.SetSaveCountdown(0);
    sim.SaveCountdownTick();
    EXPECT_EQ(warnings.texts.size(), 2u) << "a new streak warns again";
}

// A disk that fills up while the file is written (the file size limit stands in for it):
// the save warns and the moments saved before survive whole.
TEST_F(PlannerTest, FullDiskWarnsAndKeepsTheSavedMoments) {
    WarningRecorder warnings;
    WriteFile(kPlannerFileName, "         100           200  \n");
    SetEvent(300, 400);
    sim.SetSaveCountdown(3);
    {
        // The limit holds until the end of this block. The line is 29 bytes long, so writing it
        // breaks off partway.
        FileSizeLimit full(10);  // bytes: less than one line
        sim.SaveIfPending();
    }
    EXPECT_EQ(warnings.texts, (std::vector<std::string>{"time simulation data can't be saved"}));
    EXPECT_EQ(ReadFile(kPlannerFileName), "         100           200  \n");
    EXPECT_FALSE(std::filesystem::exists(std::string(kPlannerFileName) + ".tmp"));
    // Writes because the failed save stayed pending. Had the failure cleared the countdown, this
    // call would do nothing and the edit would be lost.
    sim.SaveIfPending();  // room again
    EXPECT_EQ(ReadFile(kPlannerFileName), "         300           400  \n");
}

// SetEvent by itself does not arm a save, so the first call has nothing to write. With a countdown
// running, SaveIfPending writes at once, however many ticks are left.
TEST_F(PlannerTest, SaveIfPendingWritesPendingEdit) {
    SetEvent(100, 200);
    sim.SaveIfPending();
    EXPECT_FALSE(FileExists());
    sim.SetSaveCountdown(7);
    sim.SaveIfPending();
    EXPECT_EQ(ReadFile(kPlannerFileName), "         100           200  \n");
}

// The reminder rides on the line as an optional third number: a line without one reads as
// no reminder, and with it off the line is written exactly as before.
TEST_F(PlannerTest, ReminderIsTheLinesOptionalThirdNumber) {
    for (const int minutes : kReminderChoices) {
        SetEvent(100, 200);
        sim.SetReminder(minutes);
        sim.Save();
        EXPECT_EQ(ReadFile(kPlannerFileName),
                  "         100           200  " +
                      std::string(12 - std::to_string(minutes).size(), ' ') +
                      std::to_string(minutes) + "  \n")
            << minutes;
        Planner loaded{settings};
        loaded.Load();
        EXPECT_EQ(loaded.ReminderMinutes(), minutes);
        EXPECT_EQ(loaded.Start(), 100);
        EXPECT_EQ(loaded.End(), 200);
    }
    sim.SetReminder(kReminderOff);
    sim.Save();
    EXPECT_EQ(ReadFile(kPlannerFileName), "         100           200  \n");
    sim.SetReminder(7);  // not a choice
    EXPECT_FALSE(sim.HasReminder());
}

struct ReminderLoadCase {
    const char* name;
    const char* content;
    int minutes;
};

// Whatever the third item holds, the moments load as before, nothing warns, and anything but
// one of the choices is no reminder; a reminder set before is replaced by what the file says.
TEST_F(PlannerTest, LoadReadsTheReminderOrNone) {
    const ReminderLoadCase cases[] = {
        {"absent", "100 200\n", kReminderOff},
        {"ten", "100 200 10\n", 10},
        {"at the start", "100 200 0", 0},
        {"carriage return", "100 200 60\r\n", 60},
        {"not a choice", "100 200 7\n", kReminderOff},
        {"negative", "100 200 -5\n", kReminderOff},
        {"too large", "100 200 99999999999\n", kReminderOff},
        {"a word", "100 200 soon\n", kReminderOff},
        {"second moment missing", "100 x 10\n", kReminderOff},
    };
    WarningRecorder warnings;
    for (const ReminderLoadCase& c : cases) {
        WriteFile(kPlannerFileName, c.content);
        sim.SetEvent(1, 2);
        // A valid reminder is set before each load, so that a result of kReminderOff shows that
        // the load removed it. Even "100 x 10", where reading stops at the second item, must not
        // leave the 30 in place.
        sim.SetReminder(30);
        sim.SetSaveCountdown(-1);
        sim.Load();
        EXPECT_EQ(sim.ReminderMinutes(), c.minutes) << c.name;
        // The end is not compared, because in the case with the unreadable second moment it stays
        // at 2.
        EXPECT_EQ(sim.Start(), 100) << c.name;
        EXPECT_EQ(sim.SaveCountdown(), -1) << c.name;
    }
    EXPECT_TRUE(warnings.texts.empty());
}

// The planner file's line with the reminder and the fourth number written as given.
std::string MarkedLine(long long start, long long end, int minutes, const std::string& mark) {
    char line[96];
    std::snprintf(line, sizeof line, "%12lld  %12lld  %12d  %12s  \n", start, end, minutes,
                  mark.c_str());
    return line;
}

// A given reminder is a fourth number on the line, the start's 32 bits followed by the
// reminder's two digits; it goes with the start and reminder it was given for.
TEST_F(PlannerTest, GivenReminderIsTheLinesFourthNumber) {
    const TimeValue start = 1710406800;  // 2024-03-14 09:00 UTC
    const TimeValue late = (TimeValue{1} << 31) + 100;
    // The mark uses the start as an unsigned number, even where the line shows it negative:
    // 2147483748 followed by 05 gives 214748374805. The reminder takes two digits in each case, so
    // that the last two always separate from the start.
    const struct {
        const char* name;
        TimeValue start, end;
        int minutes;
        std::string line;
    } cases[] = {
        {"ten minutes", start, start + kHour, 10,
         MarkedLine(start, start + kHour, 10, "171040680010")},
        {"at the start", start, start, 0, MarkedLine(start, start, 0, "171040680000")},
        {"an hour", start, start + kHour, 60, MarkedLine(start, start + kHour, 60, "171040680060")},
        {"start past 2038, written negative", late, late + kHour, 5,
         MarkedLine(-2147483548, -2147479948, 5, "214748374805")},
        {"the last second the file keeps", kPlannerFileLast, kPlannerFileLast, 30,
         MarkedLine(-1, -1, 30, "429496729530")},
    };
    for (const auto& c : cases) {
        // A new planner for each case, so that a mark noted for the case before can't answer for
        // this one. NoteReminderGiven takes the start and reminder held at that moment, so both
        // have to be set first.
        Planner given{settings};
        given.SetEvent(c.start, c.end);
        given.SetReminder(c.minutes);
        EXPECT_FALSE(given.ReminderGiven()) << c.name;
        given.NoteReminderGiven();
        EXPECT_TRUE(given.ReminderGiven()) << c.name;
        given.Save();
        EXPECT_EQ(ReadFile(kPlannerFileName), c.line) << c.name;

        Planner loaded{settings};
        loaded.ResetToNow(Now());  // 2021: the file's moments come back whole
        loaded.Load();
        EXPECT_EQ(loaded.Start(), c.start) << c.name;
        EXPECT_EQ(loaded.End(), c.end) << c.name;
        EXPECT_EQ(loaded.ReminderMinutes(), c.minutes) << c.name;
        EXPECT_TRUE(loaded.ReminderGiven()) << c.name;
    }
}

// What was given belongs to one start and one reminder: changing either drops the mark
// from the line, and changing it back within the run finds it given again.
TEST_F(PlannerTest, ChangedStartOrReminderIsNotGiven) {
    SetEvent(100, 200);
    sim.SetReminder(10);
    sim.NoteReminderGiven();
    SetEvent(160, 200);
    EXPECT_FALSE(sim.ReminderGiven());
    sim.Save();
    EXPECT_EQ(ReadFile(kPlannerFileName), "         160           200            10  \n");
    SetEvent(100, 200);
    sim.SetReminder(5);
    EXPECT_FALSE(sim.ReminderGiven());
    sim.SetReminder(kReminderOff);
    EXPECT_FALSE(sim.ReminderGiven());
    sim.Save();
    EXPECT_EQ(ReadFile(kPlannerFileName), "         100           200  \n");
    sim.SetReminder(10);
    EXPECT_TRUE(sim.ReminderGiven());
    SetEvent(100, 260);  // the end alone is no new reminder
    EXPECT_TRUE(sim.ReminderGiven());
}

struct GivenLoadCase {
    const char* name;
    const char* content;
    int minutes;
    bool given;
};

// Whatever the fourth item holds, the first three load as before and nothing warns; only the
// mark of the line's own start and reminder says given.
TEST_F(PlannerTest, LoadReadsTheGivenMarkOnlyForItsOwnStartAndReminder) {
    // The mark has to equal the line's start followed by the reminder: 100 and 10 make 10010. At
    // start 160 it would have to be 16010, so the old mark no longer counts. In the case with
    // 4294967296 the start is skipped and stays 1, which mark 110 would fit, but a mark is good
    // only for a start read from the line itself.
    const GivenLoadCase cases[] = {
        {"given", "100 200 10 10010\n", 10, true},
        {"as written", "         100           200            10         10010  \n", 10, true},
        {"older file, reminder", "100 200 10\n", 10, false},
        {"older file, moments only", "100 200\n", kReminderOff, false},
        {"start edited, mark left", "160 200 10 10010\n", 10, false},
        {"reminder edited, mark left", "100 200 15 10010\n", 15, false},
        {"mark of another reminder", "100 200 10 10015\n", 10, false},
        {"mark of the end", "100 200 10 20010\n", 10, false},
        {"a reminder that is no choice", "100 200 7 10007\n", kReminderOff, false},
        {"mark cut short", "100 200 10 1001\n", 10, false},
        {"negative mark", "100 200 10 -10010\n", 10, false},
        {"a word", "100 200 10 given\n", 10, false},
        {"huge mark", "100 200 10 99999999999999999999999\n", 10, false},
        {"start unreadable, mark of the start kept", "4294967296 200 10 110\n", 10, false},
        {"negative start", "-2147483548 200 5 214748374805\n", 5, true},
    };
    WarningRecorder warnings;
    for (const GivenLoadCase& c : cases) {
        WriteFile(kPlannerFileName, c.content);
        Planner loaded{settings};
        // The start of 1 is what the mark 110 in one of the cases refers to. With another value
        // here that case would no longer show anything.
        loaded.SetEvent(1, 2);
        loaded.Load();
        EXPECT_EQ(loaded.End(), 200) << c.name;
        EXPECT_EQ(loaded.ReminderMinutes(), c.minutes) << c.name;
        EXPECT_EQ(loaded.ReminderGiven(), c.given) << c.name;
        EXPECT_EQ(loaded.SaveCountdown(), -1) << c.name;
        // Saved again and read back, the line says given only when it was.
        loaded.Save();
        // Has no memory of the mark, so its answer comes from the saved line alone. That shows a
        // mark that was not accepted is dropped by the save and can't become valid later.
        Planner again{settings};
        again.Load();
        EXPECT_EQ(again.ReminderGiven(), c.given) << c.name;
    }
    EXPECT_TRUE(warnings.texts.empty());
}

}  // namespace
