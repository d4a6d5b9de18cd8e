#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bands/ClockBand.h"
#include "bands/Planner.h"
#include "bands/Reminder.h"
#include "core/ClockSettings.h"
#include "core/TimeValue.h"
#include "tests/support/TestSupport.h"

namespace {

const TimeValue kStart = MakeUtc(2018, 2, 14, 1, 0, 0);  // Wed 14 March 2018, 01:00 UTC

// A planner and its reminder with the notices it gave, driven by explicit instants, in a
// folder of its own for the planner's file.
class ReminderTest : public TempDirTest {
  protected:
    void SetUp() override {
        TempDirTest::SetUp();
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
        Reminder fresh;
        Planner planner{settings};
        planner.SetEvent(kStart, kStart + 3600);
        int given = 0;
        std::int64_t left = -1;
        fresh.SetNotify([&](const ReminderNotice& n) {
            ++given;
            left = n.minutesLeft;
        });
        planner.SetReminder(minutes);
        const TimeValue moment = kStart - minutes * 60;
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
        Planner planner{settings};
        planner.SetEvent(kStart, kStart + 3600);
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
    EXPECT_EQ(notices[0].summary, "");
    ClockBand band;
    band.Recompute(settings, kStart);
    for (int city = 0; city < 2; ++city) {
        const BrokenDownTime& t = band.City(city).fields;
        EXPECT_EQ(notices[0].cityName[city], settings.city[city].name);
        EXPECT_EQ(notices[0].cityLocal[city].hour, t.hour);
        EXPECT_EQ(notices[0].cityLocal[city].monthDay, t.monthDay);
        EXPECT_EQ(notices[0].cityLocal[city].month, t.month);
        EXPECT_EQ(notices[0].cityStart[city],
                  std::string(settings.city[city].name) + " " + std::to_string(t.hour) + ":" +
                      (t.minute < 10 ? "0" : "") + std::to_string(t.minute) + " " +
                      settings.dayNames[t.weekday] + " " + std::to_string(t.month + 1) + "/" +
                      std::to_string(t.monthDay));
    }
}

// The notice names the event by the planner's summary as it is when the notice is made.
TEST_F(ReminderTest, NoticeCarriesTheSummary) {
    planner.SetReminder(10);
    planner.SetSummary("Weekly review");
    At(kStart - 10 * 60);
    planner.SetSummary("Changed later");
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].summary, "Weekly review");
    EXPECT_EQ(notices[0].minutesLeft, 10);
}

// The planner file's line with a reminder and, unless empty, the fourth number.
std::string Line(TimeValue start, TimeValue end, int minutes, const std::string& mark = "") {
    char line[96];
    std::snprintf(line, sizeof line, "%12d  %12d  %12d  ", static_cast<int>(start),
                  static_cast<int>(end), minutes);
    std::string text = line;
    if (!mark.empty()) {
        std::snprintf(line, sizeof line, "%12s  ", mark.c_str());
        text += line;
    }
    return text + "\n";
}

// One run of the clock in the folder, as a start reads the planner's file: checked every
// two seconds from `from` to `until`; the notices it gave.
std::vector<ReminderNotice> RunClock(const ClockSettings& settings, TimeValue from,
                                     TimeValue until) {
    Planner planner{settings};
    planner.ResetToNow(from);
    planner.Load();
    Reminder reminder;
    std::vector<ReminderNotice> given;
    reminder.SetNotify([&](const ReminderNotice& n) { given.push_back(n); });
    for (TimeValue t = from; t <= until; t += 2) reminder.Check(planner, settings, t);
    return given;  // no save at the end: the run may as well have crashed
}

struct RestartCase {
    const char* name;
    TimeValue firstFrom, firstUntil;  // the first run's checks, from the moment
    std::string fileBefore;    // the line as the second run finds it; empty: as the first left it
    TimeValue restartAt;       // from the moment
    std::int64_t minutesLeft;  // of the second run's one notice; -1: none
};

// A 10-minute reminder for 09:00 (the moment 08:50), the first run starting at 08:49:58: once
// given, no later run in the folder gives it again, while a line whose start or reminder
// differs from what was given (edited by hand, or from an older version) is a new reminder.
TEST_F(ReminderTest, GivenOnceAcrossRestarts) {
    const TimeValue moment = kStart - 600;
    const TimeValue end = kStart + 3600;
    const std::string mark = "152098920010";  // the 10-minute reminder of this start
    const RestartCase cases[] = {
        {"restart before the moment", -120, -60, "", -30, 10},
        {"restart at the moment", -2, 0, "", 0, -1},
        {"restart two minutes after", -2, 0, "", 120, -1},
        {"restart after a run past the start", -2, 900, "", 120, -1},
        {"start edited, mark left", -2, 0, Line(kStart + 300, end, 10, mark), 120, 10},
        {"reminder edited, mark left", -2, 0, Line(kStart, end, 15, mark), 120, 8},
        {"older file without the mark", -2, 0, Line(kStart, end, 10), 120, 8},
        {"damaged mark", -2, 0, Line(kStart, end, 10, "15209892001x"), 120, 8},
    };
    for (const RestartCase& c : cases) {
        planner.SetReminder(10);
        planner.Save();  // as the Reminder menu writes it
        const std::vector<ReminderNotice> first =
            RunClock(settings, moment + c.firstFrom, moment + c.firstUntil);
        ASSERT_EQ(first.size(), c.firstUntil >= 0 ? 1u : 0u) << c.name;
        EXPECT_EQ(ReadFile(kPlannerFileName), Line(kStart, end, 10, first.empty() ? "" : mark))
            << c.name << ": not written at once";
        if (!c.fileBefore.empty()) WriteFile(kPlannerFileName, c.fileBefore);
        const std::vector<ReminderNotice> second =
            RunClock(settings, moment + c.restartAt, kStart + 120);
        if (c.minutesLeft < 0) {
            EXPECT_TRUE(second.empty()) << c.name << ": given again";
        } else {
            ASSERT_EQ(second.size(), 1u) << c.name;
            EXPECT_EQ(second[0].minutesLeft, c.minutesLeft) << c.name;
        }
        // A third run later the same day gives nothing more in any case.
        EXPECT_TRUE(RunClock(settings, moment + 180, kStart + 60).empty()) << c.name;
    }
}

// The given reminder is written as it goes out, together with an edit that is still waiting
// for the save countdown; the countdown runs on and saves the same line at its own tick.
TEST_F(ReminderTest, GivenReminderIsWrittenAtOnceBesideAPendingEdit) {
    planner.SetReminder(5);
    planner.Save();
    planner.SetEvent(kStart + 60, kStart + 3600);  // an edit, saved only after the countdown
    planner.SetSaveCountdown(Planner::kSaveTicks);
    for (int tick = 0; tick < 3; ++tick) planner.SaveCountdownTick();
    At(kStart - 240);
    ASSERT_EQ(notices.size(), 1u);
    const std::string line = Line(kStart + 60, kStart + 3600, 5, "152098926005");
    EXPECT_EQ(ReadFile(kPlannerFileName), line);
    EXPECT_EQ(planner.SaveCountdown(), Planner::kSaveTicks - 3);
    std::filesystem::remove(kPlannerFileName);
    for (int tick = 0; tick < Planner::kSaveTicks - 3; ++tick) planner.SaveCountdownTick();
    EXPECT_FALSE(std::filesystem::exists(kPlannerFileName)) << "the countdown was cut short";
    planner.SaveCountdownTick();
    EXPECT_EQ(ReadFile(kPlannerFileName), line);
    EXPECT_EQ(planner.SaveCountdown(), -1);
}

// A disk that cannot take the mark: the notice still goes out, the failure warns once and the
// countdown tries again, which then writes the mark.
TEST_F(ReminderTest, MarkThatCannotBeWrittenIsTriedAgain) {
    WarningRecorder warnings;
    planner.SetReminder(0);
    std::filesystem::create_directory(kPlannerFileName);  // cannot be replaced
    At(kStart);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(warnings.texts, std::vector<std::string>{"time simulation data can't be saved"});
    EXPECT_EQ(planner.SaveCountdown(), Planner::kSaveTicks);
    At(kStart + 2);
    EXPECT_EQ(notices.size(), 1u);
    std::filesystem::remove(kPlannerFileName);
    for (int tick = 0; tick <= Planner::kSaveTicks; ++tick) planner.SaveCountdownTick();
    EXPECT_EQ(ReadFile(kPlannerFileName), Line(kStart, kStart + 3600, 0, "152098920000"));
    EXPECT_EQ(warnings.texts.size(), 1u);
}

}  // namespace
