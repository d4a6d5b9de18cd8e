// Following a calendar without the follower: the settings' follow line, the choice of the
// event to hold, the move to the next one at an end, a hand edit, and what a reading writes.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QFile>
#include <QTest>
#include <filesystem>
#include <string>
#include <vector>

#include "bands/BandLayout.h"
#include "bands/DeskClock.h"
#include "bands/Planner.h"
#include "core/CalendarOccurrence.h"
#include "core/ClockSettings.h"
#include "core/TimeValue.h"
#include "tests/support/FrameTest.h"
#include "tests/support/TestSupport.h"
#include "windows/CalendarTransfer.h"

namespace {

// TimeValue counts seconds, so the occurrence times below are plain sums of these constants.
constexpr TimeValue kMinute = 60;
constexpr TimeValue kHour = 3600;
constexpr TimeValue kDay = kSecondsPerDay;

// Serves both as input and as expected output: SaveSettings on a default ClockSettings must
// produce kHead + kCities byte for byte, so the spacing here and in kCities is part of the test.
const std::string kHead = "  1.22\nNORMAL  0  0  600  128  \n";
const std::string kStripHead = "  1.22\nNORMAL  0  0  600  128  1  \n";  // the strip on
const std::string kCities =
    "\"Veldor\"                \"Ve\"      9.0    0.0\n"
    "\"Mar Tesa\"              \"MT\"     -8.0    1.0\n";

struct FollowLineCase {
    // Becomes the suffix of the generated test name, where gtest accepts only letters, digits and
    // underscores and wants each name unique.
    const char* name;
    std::string file;
    std::string path;  // what the reader takes
    // The same file without its follow line: the cities read from it must be the same.
    std::string without;
};

class FollowLine : public TempDirTest, public ::testing::WithParamInterface<FollowLineCase> {};

// The line is read only where it stands after the second city's line; the cities read as
// they do from the file without it, so nothing of the line shows up as their text.
TEST_P(FollowLine, IsReadAfterTheSecondCityOnly) {
    const FollowLineCase& c = GetParam();
    // The file without the line is loaded first and its cities kept in `plain`; the same file name
    // is then overwritten with the case's text. Comparing the two loads avoids spelling out the
    // expected cities for each row.
    WriteFile(kSettingsFileName, c.without);
    ClockSettings plain;
    LoadSettings(plain);
    WriteFile(kSettingsFileName, c.file);
    ClockSettings s;
    LoadSettings(s);
    // An empty expected path means the line must be passed over, which is why rows with an
    // ill-placed or malformed line carry "".
    EXPECT_EQ(s.followPath, c.path);
    for (int city = 0; city < 2; ++city) {
        SCOPED_TRACE(city);
        EXPECT_STREQ(s.city[city].name, plain.city[city].name);
        EXPECT_STREQ(s.city[city].shortName, plain.city[city].shortName);
        EXPECT_EQ(s.city[city].standardOffsetHours, plain.city[city].standardOffsetHours);
        EXPECT_EQ(s.city[city].dstOffsetHours, plain.city[city].dstOffsetHours);
        EXPECT_STREQ(s.city[city].zoneId, plain.city[city].zoneId);
        EXPECT_EQ(s.city[city].workingHours, plain.city[city].workingHours);
        EXPECT_STREQ(s.city[city].ignoredText, plain.city[city].ignoredText);
    }
}

const std::string kEvolution = "/home/ana/.local/share/evolution/calendar/system/calendar.ics";

// The path is everything after the gap behind FOLLOW up to the line end: "work week " keeps its
// trailing space and the byte e9 comes back unconverted, there even without a final newline.
// Cutting kCities at "-8.0" leaves a second city line that stops after its short name, and the
// follow line must still be found after it. An empty line in between, a relative path or the
// longer word FOLLOWING gives no path.
INSTANTIATE_TEST_SUITE_P(
    Settings, FollowLine,
    ::testing::Values(
        FollowLineCase{"Absent", kHead + kCities, "", kHead + kCities},
        FollowLineCase{"Present", kHead + kCities + "  FOLLOW  " + kEvolution + "\n", kEvolution,
                       kHead + kCities},
        FollowLineCase{"PathWithSpaces",
                       kHead + kCities + "  FOLLOW  /home/ana/My Calendars/work week \n",
                       "/home/ana/My Calendars/work week ", kHead + kCities},
        FollowLineCase{"NotUtf8", kHead + kCities + "  FOLLOW  /srv/caf\xe9.ics",
                       "/srv/caf\xe9.ics", kHead + kCities},
        FollowLineCase{"SecondCityWithoutOffsets",
                       kHead + kCities.substr(0, kCities.find("-8.0")) + "\n  FOLLOW  /a.ics\n",
                       "/a.ics", kHead + kCities.substr(0, kCities.find("-8.0")) + "\n"},
        FollowLineCase{"SecondCityWithHoursOnly",
                       kHead + "\"A\" \"A\" 1 0\n\"B\" \"B\" 2 0 9-17\n  FOLLOW  /b\n", "/b",
                       kHead + "\"A\" \"A\" 1 0\n\"B\" \"B\" 2 0 9-17\n"},
        FollowLineCase{"SecondCityWithZoneAndHours",
                       kHead + "\"A\" \"A\" 1 0\n\"B\" \"B\" 2 0 Europe/Oslo 8-16/Mo-Th\n"
                               "  FOLLOW  /b\n",
                       "/b", kHead + "\"A\" \"A\" 1 0\n\"B\" \"B\" 2 0 Europe/Oslo 8-16/Mo-Th\n"},
        FollowLineCase{"BetweenTheCities",
                       kHead + "\"A\" \"A\" 1 0\n  FOLLOW  /a.ics\n\"B\" \"B\" 2 0\n", "",
                       kHead + "\"A\" \"A\" 1 0\n\"B\" \"B\" 2 0\n"},
        FollowLineCase{"RelativePath", kHead + kCities + "  FOLLOW  calendar.ics\n", "",
                       kHead + kCities},
        FollowLineCase{"OtherWord", kHead + kCities + "  FOLLOWING  /a.ics\n", "", kHead + kCities},
        FollowLineCase{"NotTheNextLine", kHead + kCities + "\n  FOLLOW  /a.ics\n", "",
                       kHead + kCities}),
    [](const auto& info) { return std::string(info.param.name); });

class FollowSettings : public TempDirTest {};

// Written only while following, as the line the reader takes back; a file without it is
// the file it always was.
TEST_F(FollowSettings, LineIsWrittenOnlyWhileFollowing) {
    ClockSettings s;
    ASSERT_TRUE(SaveSettings(s));
    EXPECT_EQ(ReadFile(kSettingsFileName), kHead + kCities);
    s.followPath = "/home/ana/My Calendars/a b.ics";
    ASSERT_TRUE(SaveSettings(s));
    EXPECT_EQ(ReadFile(kSettingsFileName),
              kHead + kCities + "  FOLLOW  /home/ana/My Calendars/a b.ics\n");
    ClockSettings back;
    EXPECT_TRUE(LoadSettings(back));
    EXPECT_EQ(back.followPath, s.followPath);
    // A reload of a file without the line ends following.
    WriteFile(kSettingsFileName, kHead + kCities);
    // `back` still holds the path from the load above, so this shows that a load clears the path
    // when the line is absent instead of leaving the old value standing.
    EXPECT_TRUE(LoadSettings(back));
    EXPECT_EQ(back.followPath, "");
}

TEST_F(FollowSettings, PathsThatCannotBeKeptAreRefused) {
    // A path is kept when it is absolute, has no newline or NUL, and is at most
    // kMaxFollowPathBytes long. The slash plus kMaxFollowPathBytes - 1 letters is exactly the
    // limit; one letter more is refused. The NUL row passes its length, 4, because a plain literal
    // would end at "/a", which is keepable.
    const struct {
        std::string path;
        bool keepable;
    } cases[] = {
        {"/a.ics", true},
        {"/home/ana/cal with spaces/", true},
        {"", false},
        {"a.ics", false},
        {"/a\nb.ics", false},
        {std::string("/a\0b", 4), false},
        {"/" + std::string(kMaxFollowPathBytes - 1, 'x'), true},
        {"/" + std::string(kMaxFollowPathBytes, 'x'), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsKeepableFollowPath(c.path), c.keepable) << c.path.size() << " " << c.path;
        ClockSettings s;
        s.followPath = c.path;
        // Saving succeeds even with a path that cannot be kept. Such a path must not come back
        // from the file, so the load below yields an empty one.
        ASSERT_TRUE(SaveSettings(s));
        ClockSettings back;
        LoadSettings(back);
        EXPECT_EQ(back.followPath, c.keepable ? c.path : "") << c.path.size();
    }
}

// The last field repeats the start. A copy whose `start` is changed afterwards, as in the test of
// the moved call, keeps the original start there.
CalendarOccurrence Occurrence(TimeValue start, TimeValue end, std::string uid,
                              std::string summary = "") {
    return {start, end, std::move(summary), std::move(uid), start};
}

// MakeUtc counts months from 0, so this is 10 March 2027, 12:00 UTC. The calendar text in the
// frame test shows it: DTSTART 20270310T130000Z is matched by MakeUtc(2027, 2, 10, 13, 0, 0).
const TimeValue kNow = MakeUtc(2027, 2, 10, 12, 0, 0);

struct PickCase {
    const char* name;
    std::vector<CalendarOccurrence> list;
    int skip;      // index of the occurrence passed over; -1 for none
    int expected;  // index in list; -1 for none
};

TEST(FollowPick, HoldsTheRunningEventElseTheNext) {
    // An occurrence runs from its start, included, to its end, excluded: one starting at kNow is
    // picked, one ending at kNow is over. Among running ones the earliest start wins, so the event
    // begun three hours ago beats the one begun an hour ago. The skipped occurrence is ignored
    // even while it runs.
    const PickCase cases[] = {
        {"empty", {}, -1, -1},
        {"running",
         {Occurrence(kNow - 2 * kHour, kNow - kHour, "past"),
          Occurrence(kNow - kHour, kNow + kHour, "running"),
          Occurrence(kNow + kHour, kNow + 2 * kHour, "next")},
         -1,
         1},
        {"next",
         {Occurrence(kNow - 2 * kHour, kNow - kHour, "past"),
          Occurrence(kNow + kHour, kNow + 2 * kHour, "next"),
          Occurrence(kNow + 3 * kHour, kNow + 4 * kHour, "later")},
         -1,
         1},
        {"overlap: the one that started first",
         {Occurrence(kNow - 3 * kHour, kNow + 3 * kHour, "long"),
          Occurrence(kNow - kHour, kNow + kHour, "short")},
         -1,
         0},
        {"ends now: over", {Occurrence(kNow - kHour, kNow, "ended")}, -1, -1},
        {"starts now", {Occurrence(kNow, kNow + kHour, "starts")}, -1, 0},
        {"none coming",
         {Occurrence(kNow - 3 * kHour, kNow - 2 * kHour, "a"),
          Occurrence(kNow - kHour, kNow - kMinute, "b")},
         -1,
         -1},
        {"passed over",
         {Occurrence(kNow - kHour, kNow + kHour, "edited"),
          Occurrence(kNow + kHour, kNow + 2 * kHour, "next")},
         0,
         1},
    };
    for (const PickCase& c : cases) {
        // The skipped occurrence is given as a pointer into the same list that is searched; null
        // means nothing is passed over.
        const CalendarOccurrence* skip = c.skip >= 0 ? &c.list[c.skip] : nullptr;
        const CalendarOccurrence* pick = DeskClock::PickOccurrence(c.list, kNow, skip);
        if (c.expected < 0) {
            EXPECT_EQ(pick, nullptr) << c.name;
        } else {
            // Addresses are compared, not values: the result must point into the caller's list, so
            // it is good only as long as that list lives unchanged.
            EXPECT_EQ(pick, &c.list[c.expected]) << c.name;
        }
    }
}

// A window that shows nothing and notes what the clock asks of it.
class FollowWindow : public ClockWindow {
  public:
    // Counting the copies lets a test show that a reading without news paints nothing.
    void Copy(const CanvasRect&) override { ++copies; }
    void SetTitle(const std::string&) override {}
    // The request is only noted, never answered. A test that wants the new reading has to hand it
    // in itself through FollowCalendar.
    void ReadCalendarAgain(TimeValue moment) override { readAgain.push_back(moment); }
    void FollowingChanged() override { ++changes; }

    int copies = 0;
    int changes = 0;
    std::vector<TimeValue> readAgain;
};

// The reading covers one day before `around` to 42 days after it, so a missing later event means
// there is none, not that the reading ended too early. Tests of a reading that runs out shorten
// `to` themselves.
FollowedCalendar Reading(std::vector<CalendarOccurrence> list, TimeValue around = kNow) {
    FollowedCalendar calendar;
    calendar.state = FollowedCalendar::State::Read;
    calendar.occurrences = std::move(list);
    calendar.from = around - kDay;
    calendar.to = around + 42 * kDay;
    return calendar;
}

// Stands for a reading that failed: only the state is set, with no occurrences and no span.
FollowedCalendar Gone(FollowedCalendar::State state) {
    FollowedCalendar calendar;
    calendar.state = state;
    return calendar;
}

// A weekly call, two of its occurrences and a talk in between.
const CalendarOccurrence kCall = Occurrence(kNow + kHour, kNow + 2 * kHour, "call@x", "Call");
// With kNow at 12:00, the call runs 13:00 to 14:00, this talk 15:00 to 16:00, and the next call at
// the call's hours a week later. Both calls carry the same uid, so the uid alone does not tell
// which occurrence is meant.
const CalendarOccurrence kTalk = Occurrence(kNow + 3 * kHour, kNow + 4 * kHour, "talk@x", "Talk");
const CalendarOccurrence kNextCall =
    Occurrence(kNow + 7 * kDay + kHour, kNow + 7 * kDay + 2 * kHour, "call@x", "Call");

// Drives DeskClock without a window system or a calendar file: readings are handed in with
// FollowCalendar, and time moves only when a test sets the fake clock and ticks.
class FollowClock : public TempDirTest {
  protected:
    void SetUp() override {
        TempDirTest::SetUp();
        // The settings must be on disk before StartClock, whose ReloadSettings reads them; the
        // strip is switched on there because tests look at the events it holds.
        WriteFile(kSettingsFileName, kStripHead + kCities);
        StartClock();
    }
    // A second call replaces the clock and so acts as a restart: the new one starts from the
    // settings and planner files the earlier one left. The reminder callback belongs to the clock
    // object and has to be set again each time.
    void StartClock() {
        desk = std::make_unique<DeskClock>(window);
        desk->ReloadSettings();
        desk->Start();
        // A notice is recorded by its event's start, which tells the followed events apart when a
        // test checks which reminders came.
        desk->SetReminderNotify([this](const ReminderNotice& n) { notices.push_back(n.start); });
        desk->Tick();
    }
    const Planner& planner() const { return desk->EventPlanner(); }
    void ExpectEvent(const CalendarOccurrence& o, const char* what) {
        EXPECT_EQ(planner().Start(), o.start) << what;
        EXPECT_EQ(planner().End(), o.end) << what;
        EXPECT_EQ(planner().Summary(), o.summary) << what;
    }
    // The planner's file as a new planner reads it.
    TimeValue FileStart() const {
        ClockSettings s;
        Planner loaded(s);
        loaded.Load();
        return loaded.Start();
    }
    // Jumps straight to the moment and ticks once; no ticks happen for the time in between.
    void TickAt(TimeValue moment) {
        clock.Set(moment);
        desk->Tick();
    }

    FakeClock clock{kNow};
    WarningRecorder warnings;
    FollowWindow window;
    // Declared after `window`, because the clock is built on a reference to it: members are
    // destroyed in reverse order, so the window outlives the clock.
    std::unique_ptr<DeskClock> desk;
    std::vector<TimeValue> notices;
};

TEST_F(FollowClock, ReadingSetsTheNextEventItsSummaryAndTheStrip) {
    ASSERT_TRUE(desk->StartFollowing("/cal.ics"));
    // The path is saved at once, but the state stays Waiting until the first reading is handed in.
    EXPECT_EQ(desk->Following(), DeskClock::FollowState::Waiting);
    EXPECT_EQ(ReadFile(kSettingsFileName), kStripHead + kCities + "  FOLLOW  /cal.ics\n");
    const std::vector<CalendarOccurrence> list = {
        Occurrence(kNow - 2 * kHour, kNow - kHour, "old@x"), kCall, kTalk};
    desk->FollowCalendar(Reading(list));
    ExpectEvent(kCall, "the next");
    EXPECT_EQ(desk->Following(), DeskClock::FollowState::Holding);
    EXPECT_EQ(FileStart(), kCall.start);  // written at once
    // The planner takes one occurrence, while the strip gets the whole reading, including the
    // event that ended at 11:00.
    EXPECT_EQ(desk->Strip().CalendarEvents(), list);
    ASSERT_NE(desk->HeldOccurrence(), nullptr);
    EXPECT_EQ(desk->HeldOccurrence()->uid, "call@x");
}

TEST_F(FollowClock, NamesWhatItFollowsByItsLastName) {
    // Trailing slashes do not count, so a folder given as "work//" is named "work". Each start
    // replaces the path followed before, without a stop in between.
    const struct {
        const char* path;
        const char* name;
    } cases[] = {{"/home/ana/cal.ics", "cal.ics"},
                 {"/home/ana/.calendars/work//", "work"},
                 {"/calendar", "calendar"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(desk->StartFollowing(c.path));
        EXPECT_EQ(desk->FollowedName(), c.name) << c.path;
    }
}

// The call moved in the calendar, then cancelled: each reading takes the calendar's word.
TEST_F(FollowClock, MovedAndCancelledOccurrencesAreFollowed) {
    desk->StartFollowing("/cal.ics");
    desk->FollowCalendar(Reading({kCall, kTalk}));
    CalendarOccurrence moved = kCall;
    moved.start += 30 * kMinute;
    moved.end += 30 * kMinute;
    desk->FollowCalendar(Reading({moved, kTalk}));
    ExpectEvent(moved, "moved");
    // The call's uid is still in this reading, but only for next week. The talk at 15:00 comes
    // sooner and must win, so the held event is not simply traced by its uid.
    desk->FollowCalendar(Reading({kTalk, kNextCall}));
    ExpectEvent(kTalk, "cancelled: the next");
    EXPECT_EQ(FileStart(), kTalk.start);
}

// The last event stays and the clock says once why: nothing coming, the file gone, a file
// that is no calendar; a reading after the stop changes nothing.
TEST_F(FollowClock, WithoutAComingEventTheLastOneStays) {
    desk->StartFollowing("/cal.ics");
    desk->FollowCalendar(Reading({kCall}));
    // Missing stands twice in a row on purpose: the second reading brings no new state, so the
    // window must not be told again.
    const struct {
        FollowedCalendar reading;
        DeskClock::FollowState state;
    } cases[] = {
        {Reading({Occurrence(kNow - 2 * kHour, kNow - kHour, "old@x")}),
         DeskClock::FollowState::NoComing},
        {Gone(FollowedCalendar::State::Missing), DeskClock::FollowState::Missing},
        {Gone(FollowedCalendar::State::Missing), DeskClock::FollowState::Missing},
        {Gone(FollowedCalendar::State::Refused), DeskClock::FollowState::Refused},
        {Reading({}), DeskClock::FollowState::NoComing},
    };
    int changes = window.changes;
    DeskClock::FollowState before = desk->Following();
    for (const auto& c : cases) {
        desk->FollowCalendar(c.reading);
        EXPECT_EQ(desk->Following(), c.state);
        // Adds 1 only when the state differs from the one before. Starting from Holding, the five
        // rows make four changes, the repeated Missing adding none.
        changes += c.state != before;
        EXPECT_EQ(window.changes, changes) << "told once per change";
        before = c.state;
        ExpectEvent(kCall, "kept");
    }
    // A missing or refused calendar is reported through the state and FollowingChanged, not
    // through a warning.
    EXPECT_TRUE(warnings.texts.empty());
    desk->StopFollowing();
    // Stands for a reading still under way when following was stopped. It offers the talk, yet the
    // planner must keep the call.
    desk->FollowCalendar(Reading({kTalk}));
    EXPECT_EQ(desk->Following(), DeskClock::FollowState::Off);
    EXPECT_EQ(planner().Start(), kCall.start);
}

// At the end of the held event the next one of the same reading is taken by the tick; when
// the reading knows no further, the calendar is read again once, for that moment.
TEST_F(FollowClock, TheEndMovesOnWithoutAReading) {
    desk->StartFollowing("/cal.ics");
    FollowedCalendar reading = Reading({kCall, kTalk});
    // The reading now ends at 17:00, an hour after the talk. The ticks then go: 13:59:59 still the
    // call, 14:00 the talk, 16:00 nothing coming, 17:00 the request for a new reading, 18:00 no
    // second request.
    reading.to = kTalk.end + kHour;
    desk->FollowCalendar(reading);
    TickAt(kCall.end - 1);
    ExpectEvent(kCall, "before its end");
    TickAt(kCall.end);
    ExpectEvent(kTalk, "at the call's end");
    EXPECT_EQ(FileStart(), kTalk.start);
    EXPECT_TRUE(window.readAgain.empty());
    TickAt(kTalk.end);
    EXPECT_EQ(desk->Following(), DeskClock::FollowState::NoComing);
    ExpectEvent(kTalk, "nothing known after it");
    EXPECT_TRUE(window.readAgain.empty()) << "the reading still reaches past now";
    // Reaching `to` itself already counts as the end of what the reading knows, and the request
    // carries that moment.
    TickAt(reading.to);
    EXPECT_EQ(window.readAgain, std::vector<TimeValue>{reading.to});
    TickAt(reading.to + kHour);
    EXPECT_EQ(window.readAgain.size(), 1u) << "asked once";
    // The answer is built around 17:00, not kNow, so its span reaches past the clock's time and
    // covers next week's call.
    desk->FollowCalendar(Reading({kNextCall}, reading.to));
    ExpectEvent(kNextCall, "the reading asked for");
}

// The wake schedule holds the followed event's end, so the move needs no wake of its own
// beyond it.
TEST_F(FollowClock, TheEndIsInTheWakeSchedule) {
    desk->StartFollowing("/cal.ics");
    // Off the title's five-second grid, so that nothing else wakes the clock then.
    const CalendarOccurrence odd = Occurrence(kNow - kHour, kNow + 20 * kMinute + 12, "odd@x");
    desk->FollowCalendar(Reading({odd, kTalk}));
    TickAt(kNow + 20 * kMinute + 10);
    // The event ends at 12:20:12 and the clock stands at 12:20:10, so the next change is due in
    // 2000 ms. Twelve seconds is no multiple of five, so only the event's end can give this
    // figure.
    EXPECT_EQ(desk->NextChangeMs(clock.Now()), 2000);
    TickAt(odd.end);
    ExpectEvent(kTalk, "at the end");
}

// An edited figure holds for its event in later readings; once the edited event is over the
// next occurrence comes, not the calendar's own reading of the edited one.
TEST_F(FollowClock, AHandEditHoldsForItsEventThenFollowingResumes) {
    desk->StartFollowing("/cal.ics");
    const CalendarOccurrence running = Occurrence(kNow - kHour, kNow + kHour, "run@x", "Run");
    desk->FollowCalendar(Reading({running, kTalk}));
    ExpectEvent(running, "running");
    // The calendar has the event from 11:00 to 13:00; the edit moves its end to 12:30 and leaves
    // the start.
    desk->SetPlannerEvent(running.start, kNow + 30 * kMinute, DeskClock::EventSave::Now);
    desk->FollowCalendar(Reading({running, kTalk}));
    EXPECT_EQ(planner().End(), kNow + 30 * kMinute) << "the edit holds";
    TickAt(kNow + 30 * kMinute);
    ExpectEvent(kTalk, "after the edited end");
    // At 12:30 the calendar's own version still runs until 13:00, and a plain pick would take it
    // back. The edited occurrence must therefore be passed over in this new reading as well as in
    // the tick above.
    desk->FollowCalendar(Reading({running, kTalk}, kNow + 30 * kMinute));
    ExpectEvent(kTalk, "the edited event is not taken again");
}

// A reading that changes nothing writes and paints nothing; the summary is the calendar's.
TEST_F(FollowClock, AReadingThatChangesNothingWritesNothing) {
    desk->StartFollowing("/cal.ics");
    desk->FollowCalendar(Reading({kCall, kTalk}));
    // With the file gone, any write would bring it back, so its absence after the next reading
    // proves that nothing was written.
    std::filesystem::remove(kPlannerFileName);
    const int copies = window.copies;
    desk->FollowCalendar(Reading({kCall, kTalk}));
    EXPECT_FALSE(std::filesystem::exists(kPlannerFileName));
    EXPECT_EQ(window.copies, copies);
    CalendarOccurrence renamed = kCall;
    renamed.summary = "Call, new agenda";
    desk->FollowCalendar(Reading({renamed, kTalk}));
    EXPECT_EQ(planner().Summary(), "Call, new agenda");
    EXPECT_FALSE(std::filesystem::exists(kPlannerFileName)) << "the summary is not in the file";
}

TEST_F(FollowClock, StopKeepsTheEventWithoutTheCalendar) {
    desk->StartFollowing("/cal.ics");
    desk->FollowCalendar(Reading({kCall, kTalk}));
    // Stopping leaves the event's times in the planner but drops what came from the calendar: the
    // summary, the strip's events and the follow line in the settings.
    desk->StopFollowing();
    EXPECT_EQ(desk->Following(), DeskClock::FollowState::Off);
    EXPECT_EQ(planner().Start(), kCall.start);
    EXPECT_EQ(planner().Summary(), "");
    EXPECT_TRUE(desk->Strip().CalendarEvents().empty());
    EXPECT_EQ(ReadFile(kSettingsFileName), kStripHead + kCities);
    TickAt(kCall.end);
    EXPECT_EQ(planner().Start(), kCall.start) << "no move on after the stop";
    // A path that cannot be kept is refused outright, and the refusal leaves the state as it was.
    EXPECT_FALSE(desk->StartFollowing("relative.ics"));
    EXPECT_EQ(desk->Following(), DeskClock::FollowState::Off);
}

// Each followed event's reminder is given once: the next event's too, and neither again after
// a restart that reads the same calendar.
TEST_F(FollowClock, EachEventsReminderIsGivenOnceAlsoAcrossARestart) {
    desk->StartFollowing("/cal.ics");
    desk->FollowCalendar(Reading({kCall, kTalk}));
    ASSERT_TRUE(desk->SetPlannerReminder(10));
    // The reminder is due at 12:50; the tick at 12:55 must not repeat it. The tick at 14:00 moves
    // on to the talk, whose own reminder is due at 14:50 with the same lead of ten minutes.
    TickAt(kCall.start - 10 * kMinute);
    TickAt(kCall.start - 5 * kMinute);
    EXPECT_EQ(notices, std::vector<TimeValue>{kCall.start});
    TickAt(kCall.end);
    TickAt(kTalk.start - 10 * kMinute);
    EXPECT_EQ(notices, (std::vector<TimeValue>{kCall.start, kTalk.start}));

    notices.clear();
    // The clock still stands at 14:50, so the call is over and the restarted clock takes the talk.
    // At 14:55 the talk is inside its ten minutes, and without a memory of the notice already
    // given it would be announced again.
    StartClock();
    EXPECT_EQ(desk->Following(), DeskClock::FollowState::Waiting);
    desk->FollowCalendar(Reading({kCall, kTalk}));
    TickAt(kTalk.start - 5 * kMinute);
    ExpectEvent(kTalk, "after the restart");
    EXPECT_TRUE(notices.empty());
}

// The window with the real follower: the menu's entries and status line, the planner's
// accessible name, a refused name, a file that goes and the stop.
class FollowFrame : public FrameTest {
  protected:
    // A hidden status line gives an empty string, so one comparison checks both that it is shown
    // and what it says.
    QString Status() const {
        return frame->FollowStatusAction()->isVisible() ? frame->FollowStatusAction()->text()
                                                        : QString();
    }
    QString PlannerName() const {
        // The planner is found by its position among the view's accessible children; a change in
        // their order would make this read another part's name.
        return QAccessible::queryAccessibleInterface(view)->child(3)->text(QAccessible::Name);
    }

    FakeClock clock{kNow};
    WarningRecorder warnings;
};

TEST_F(FollowFrame, MenuAndPlannerSayWhatIsFollowed) {
    WriteFile(kSettingsFileName, kHead + kCities);
    const std::filesystem::path file = dir / "work & home.ics";
    WriteFile(file,
              "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//T//T//EN\r\nBEGIN:VEVENT\r\n"
              "UID:review@x\r\nDTSTAMP:20270101T000000Z\r\nDTSTART:20270310T130000Z\r\n"
              "DTEND:20270310T140000Z\r\nSUMMARY:Weekly review\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    ASSERT_TRUE(frame->OnFileNew());
    EXPECT_EQ(Status(), "");
    EXPECT_FALSE(frame->StopFollowingAction()->isEnabled());
    EXPECT_EQ(PlannerName(), "event planner");

    // The line break makes the path one the settings cannot keep: the call returns false, warns
    // once and leaves following off.
    EXPECT_FALSE(view->FollowCalendar(
        QFile::encodeName(QString::fromStdString((dir / "a\nb.ics").string()))));
    EXPECT_EQ(warnings.texts.size(), 1u);
    EXPECT_EQ(view->Clock().Following(), DeskClock::FollowState::Off);

    // Takes the place of the file dialog, so OnFollowCalendar gets its path without waiting for a
    // user.
    frame->chooseFollowPath = [&] { return QByteArray::fromStdString(file.string()); };
    frame->OnFollowCalendar();
    const TimeValue start = MakeUtc(2027, 2, 10, 13, 0, 0);
    // The real follower delivers its reading later, so the test has to keep the event loop running
    // until the planner shows the event.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return view->Clock().EventPlanner().Start() == start; }, 20000));
    // Qt menus take a single ampersand as the mark of a shortcut key, so the menu text doubles it;
    // the accessible name below keeps it single.
    EXPECT_EQ(Status(), "Following: work && home.ics");
    EXPECT_TRUE(frame->StopFollowingAction()->isEnabled());
    EXPECT_EQ(PlannerName(), "event planner, Weekly review, following work & home.ics");

    // The first city places floating times: a change of it reads the calendar again, other
    // settings do not.
    const std::string following = "  FOLLOW  " + file.string() + "\n";
    // Returns how many readings one ApplySettings starts. The follow line is written again each
    // time, because settings without it would end following.
    const auto apply = [&](const std::string& cities) {
        WriteFile(kSettingsFileName, kHead + cities + following);
        const int before = view->Follower().ReadingsStarted();
        view->ApplySettings();
        return view->Follower().ReadingsStarted() - before;
    };
    EXPECT_EQ(apply(kCities), 0);
    EXPECT_EQ(apply("\"Veldor\" \"Ve\" 9.0 0.0\n\"Oslo\" \"OS\" 1.0 0.0\n"), 0);
    // The first city's offset stays 9.0 and only a zone is added, which is enough to start one
    // reading. Changing the second city to Oslo above started none.
    EXPECT_EQ(apply("\"Veldor\" \"Ve\" 9.0 0.0 Asia/Tokyo\n\"Oslo\" \"OS\" 1.0 0.0\n"), 1);
    EXPECT_TRUE(view->Follower().Following());
    // The reading started by the last change must be finished before the file is removed, so that
    // the two do not overlap.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view->Follower().Busy(); }, 20000));

    // Nothing is called on the follower here: it has to notice by itself that the file is gone.
    std::filesystem::remove(file);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return view->Clock().Following() == DeskClock::FollowState::Missing; }, 20000));
    EXPECT_EQ(Status(), "Following: work && home.ics is missing");
    EXPECT_EQ(view->Clock().EventPlanner().Start(), start);

    frame->StopFollowingAction()->trigger();
    EXPECT_EQ(Status(), "");
    EXPECT_FALSE(frame->StopFollowingAction()->isEnabled());
    EXPECT_FALSE(view->Follower().Following());
    // Two header lines and two cities are left.
    EXPECT_EQ(Lines(ReadFile(kSettingsFileName)).size(), 4u) << "no follow line";
    EXPECT_EQ(PlannerName(), "event planner");
    // Still only the warning for the refused name: neither the vanished file nor the stop added
    // one.
    EXPECT_EQ(warnings.texts.size(), 1u);
}

// The dialog suggests the desktop's own calendar file, else a synchroniser's folder that
// holds calendar files, else the home folder.
TEST_F(FollowSettings, DialogSuggestsTheDesktopsCalendarThenASynchronisedOne) {
    const std::filesystem::path home = dir / "home", data = home / ".local/share";
    const auto suggested = [&] {
        return SuggestedFollowPath(QString::fromStdString(data.string()),
                                   QString::fromStdString(home.string()))
            .toStdString();
    };
    std::filesystem::create_directories(home);
    EXPECT_EQ(suggested(), home.string());
    const std::filesystem::path account = data / "vdirsyncer/work";
    // Of the two folders only "team" will get a calendar file, so the suggestion cannot simply be
    // the first folder found under the account.
    std::filesystem::create_directories(account / "empty");
    std::filesystem::create_directories(account / "team");
    EXPECT_EQ(suggested(), home.string()) << "no calendar file in the folders yet";
    WriteFile(account / "team/abc.ics", "BEGIN:VCALENDAR\n");
    EXPECT_EQ(suggested(), (account / "team").string());
    const std::filesystem::path evolution = data / "evolution/calendar/system/calendar.ics";
    std::filesystem::create_directories(evolution.parent_path());
    WriteFile(evolution, "BEGIN:VCALENDAR\n");
    // The synchroniser's file is still in place, so this also shows that the desktop's calendar
    // goes first when both exist.
    EXPECT_EQ(suggested(), evolution.string());
}

}  // namespace
