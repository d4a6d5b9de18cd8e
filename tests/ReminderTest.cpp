/*
 * Pins down when a reminder is given and what its notice says, by passing chosen instants to Check
 * instead of waiting for a clock. The planner holds the event's start and the reminder choice; the
 * reminder compares them with the instant, calls the notify function once the moment has come, and
 * then stays quiet until the start or the choice changes. MsToDue is the other half: the
 * milliseconds left until the moment, 0 at it, and -1 when nothing is to come.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "bands/ClockBand.h"
#include "bands/Planner.h"
#include "bands/Reminder.h"
#include "core/ClockSettings.h"
#include "core/TimeValue.h"

namespace {

const TimeValue kStart = MakeUtc(2018, 2, 14, 1, 0, 0);  // Wed 14 March 2018, 01:00 UTC

// A planner and its reminder with the notices it gave, driven by explicit instants.
class ReminderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        InitDayNames(settings);
        reminder.SetNotify([this](const ReminderNotice& n) { notices.push_back(n); });
        planner.SetEvent(kStart, kStart + 3600);
    }
    void At(TimeValue now) { reminder.Check(planner, settings, now); }

    // Declared before the planner, whose initialiser takes it: members are constructed in this
    // order.
    ClockSettings settings;
    Planner planner{settings};
    Reminder reminder;
    std::vector<ReminderNotice> notices;
};

TEST_F(ReminderTest, EachChoiceIsGivenOnceAtItsMoment) {
    for (const int minutes : kReminderChoices) {
        // A reminder of its own for each choice, so that what the last round gave can't silence
        // this one.
        Reminder fresh;
        int given = 0;
        std::int64_t left = -1;
        fresh.SetNotify([&](const ReminderNotice& n) {
            ++given;
            left = n.minutesLeft;
        });
        planner.SetReminder(minutes);
        const TimeValue moment = kStart - minutes * 60;
        // The second part of the reading is milliseconds: 2 s before the moment, less the 250 ms
        // already gone, leaves 1750.
        EXPECT_EQ(fresh.MsToDue(planner, {moment - 2, 250}), 1750) << minutes;
        fresh.Check(planner, settings, moment - 1);
        EXPECT_EQ(given, 0) << minutes << " early";
        EXPECT_EQ(fresh.MsToDue(planner, {moment, 0}), 0) << minutes;
        fresh.Check(planner, settings, moment);
        EXPECT_EQ(given, 1) << minutes;
        EXPECT_EQ(left, minutes) << minutes;
        fresh.Check(planner, settings, moment + 1);
        EXPECT_EQ(given, 1) << minutes << " twice";
        EXPECT_EQ(fresh.MsToDue(planner, {moment + 1, 0}), -1) << minutes;
    }
}

struct LateCase {
    const char* name;
    int minutes;
    TimeValue firstSeen;       // the first instant the reminder is checked at, from the start
    std::int64_t minutesLeft;  // -1: nothing given
};

// The first check after the moment (the program just started, the computer woke, the clock
// was set forward) gives the reminder at once while the event has not started.
TEST_F(ReminderTest, MomentPassedUnseen) {
    // Minutes left are rounded up: 180 s gives 3, while 20 s and 1 s both give 1. A reminder
    // before the start lapses once the event starts; the one at the start (0 minutes) is still
    // given 30 s late and has lapsed at 60 s.
    const LateCase cases[] = {
        {"starting in 3 minutes, 5 before", 5, -180, 3},
        {"starting in 20 seconds, 60 before", 60, -20, 1},
        {"a second before the start", 10, -1, 1},
        {"started, 5 before", 5, 0, -1},
        {"started an hour ago", 60, 3600, -1},
        {"at the start, 30 s late", 0, 30, 0},
        {"at the start, a minute late", 0, 60, -1},
    };
    for (const LateCase& c : cases) {
        Reminder fresh;
        std::vector<ReminderNotice> given;
        fresh.SetNotify([&](const ReminderNotice& n) { given.push_back(n); });
        planner.SetReminder(c.minutes);
        fresh.Check(planner, settings, kStart + c.firstSeen);
        fresh.Check(planner, settings, kStart + c.firstSeen + 5);
        if (c.minutesLeft < 0) {
            EXPECT_TRUE(given.empty()) << c.name;
            EXPECT_EQ(fresh.MsToDue(planner, {kStart + c.firstSeen, 0}), -1) << c.name;
        } else {
            ASSERT_EQ(given.size(), 1u) << c.name;
            EXPECT_EQ(given[0].minutesLeft, c.minutesLeft) << c.name;
        }
    }
}

TEST_F(ReminderTest, ClockSetBackNeitherLosesNorRepeats) {
    planner.SetReminder(10);
    const TimeValue moment = kStart - 600;
    At(moment - 30);
    At(moment - 3600);  // set back before the moment
    At(moment - 1);
    EXPECT_TRUE(notices.empty());
    At(moment);
    ASSERT_EQ(notices.size(), 1u);
    At(moment - 3600);  // set back past the moment after it was given
    // -1 although the moment lies an hour ahead again: having been given outweighs the clock's
    // reading.
    EXPECT_EQ(reminder.MsToDue(planner, {moment - 3600, 0}), -1);
    At(moment);
    At(moment + 60);
    EXPECT_EQ(notices.size(), 1u);
}

TEST_F(ReminderTest, ChangedStartOrReminderIsArmedAgain) {
    planner.SetReminder(15);
    At(kStart - 900);
    ASSERT_EQ(notices.size(), 1u);
    planner.SetEvent(kStart - 300, kStart + 3600);  // moved five minutes earlier
    // The new moment is kStart - 1200, already 301 s past, so this check gives it at once. 599 s
    // remain to the new start, rounded up to 10 minutes.
    At(kStart - 899);
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[1].start, kStart - 300);
    EXPECT_EQ(notices[1].minutesLeft, 10);
    planner.SetReminder(5);
    // Five minutes before the moved start is kStart - 600, so 898 - 600 = 298 s are left.
    EXPECT_EQ(reminder.MsToDue(planner, {kStart - 898, 0}), 298000);
    At(kStart - 601);
    EXPECT_EQ(notices.size(), 2u);
    At(kStart - 600);
    ASSERT_EQ(notices.size(), 3u);
    EXPECT_EQ(notices[2].minutesLeft, 5);
}

TEST_F(ReminderTest, OffGivesNothing) {
    // No reminder was set, so the planner is still off. The walk begins two hours ahead, before
    // the moment of even the 60-minute choice, and ends past the start.
    for (TimeValue t = kStart - 7200; t < kStart + 120; t += 30) At(t);
    EXPECT_TRUE(notices.empty());
    EXPECT_EQ(reminder.MsToDue(planner, {kStart - 60, 0}), -1);
}

// The start as each city's clock band shows it at that moment: here the example of two
// cities on either side of the date line.
TEST_F(ReminderTest, NoticeGivesTheStartInBothCities) {
    std::strcpy(settings.city[0].name, "Veldor");
    // 01:00 UTC is 9:00 the same Wednesday at +8 and 17:00 on Tuesday at -8. Summer time is set to
    // 0 so that only the standard offsets count.
    settings.city[0].standardOffsetHours = 8.0;
    settings.city[0].dstOffsetHours = 0.0;
    std::strcpy(settings.city[1].name, "Mar Tesa");
    settings.city[1].standardOffsetHours = -8.0;
    settings.city[1].dstOffsetHours = 0.0;
    planner.SetReminder(0);
    At(kStart);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].cityStart[0], "Veldor 9:00 Wed 3/14");
    EXPECT_EQ(notices[0].cityStart[1], "Mar Tesa 17:00 Tue 3/13");
    ClockBand band;
    band.Recompute(settings, kStart);
    // Builds the same text from the band's fields, so that notice and clock can't disagree. Months
    // count from 0, hence the + 1; only the minute is padded to two digits.
    for (int city = 0; city < 2; ++city) {
        const BrokenDownTime& t = band.City(city).fields;
        EXPECT_EQ(notices[0].cityStart[city],
                  std::string(settings.city[city].name) + " " + std::to_string(t.hour) + ":" +
                      (t.minute < 10 ? "0" : "") + std::to_string(t.minute) + " " +
                      settings.dayNames[t.weekday] + " " + std::to_string(t.month + 1) + "/" +
                      std::to_string(t.monthDay));
    }
}

}  // namespace
