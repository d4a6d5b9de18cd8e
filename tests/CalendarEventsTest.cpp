/*
 * Feeds iCalendar text to ReadCalendarOccurrences and checks the occurrences it gives for a time
 * range, the count of events left out and the problem it reports. Small builders wrap event lines
 * into a calendar, and both the expected and the read occurrences are turned into text lines, so
 * one comparison covers order, times, uid, summary and original start. Further tests cover files
 * that must be refused, cancelling, the deadline and the cap on occurrences. The last group runs a
 * Python script over the same file and range and expects the same list, and is skipped when the
 * script says it cannot serve.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/CalendarOccurrence.h"
#include "core/ClockSettings.h"
#include "core/TimeValue.h"
#include "ical/CalendarEvents.h"
#include "zones/ZoneCatalog.h"

namespace {

// "2026-01-14 19:00" read as UTC.
TimeValue Utc(const char* when) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
    // Not an ASSERT, since the function returns a value: a malformed time is reported with its
    // text, and the fields not read stay 0.
    EXPECT_EQ(std::sscanf(when, "%d-%d-%d %d:%d", &year, &month, &day, &hour, &minute), 5) << when;
    // The text counts months from 1 and MakeUtc from 0, so "2026-01" passes month 0.
    return MakeUtc(year, month - 1, day, hour, minute);
}

// Ends each part with CRLF, so parts are given without a line end of their own.
std::string Calendar(const std::vector<std::string>& parts) {
    std::string text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//Test//EN\r\n";
    for (const std::string& part : parts) text += part + "\r\n";
    return text + "END:VCALENDAR\r\n";
}

// Leaves off the last CRLF, which Calendar adds. The lines go in as they are, so one that begins
// with a space continues the line before it, as folding in iCalendar works.
std::string Event(const std::string& uid, const std::vector<std::string>& lines) {
    std::string text = "BEGIN:VEVENT\r\nUID:" + uid + "\r\nDTSTAMP:20260101T000000Z\r\n";
    for (const std::string& line : lines) text += line + "\r\n";
    return text + "END:VEVENT";
}

// An occurrence as one line, so that a failure shows what differs.
struct Expected {
    // Start and end are UTC in the form Utc reads, even where the event itself is given in another
    // zone or as a date.
    const char* start;
    const char* end;
    std::string uid;
    std::string summary = "";
    const char* originalStart = nullptr;  // null: the start
};

// Both overloads of Lines go through here, so the two sides cannot differ in format. Times are
// printed as seconds, and the brackets make an empty summary or a blank at its end visible.
std::string Line(TimeValue start, TimeValue end, const std::string& uid, const std::string& summary,
                 TimeValue originalStart) {
    return std::to_string(start) + " " + std::to_string(end) + " " + uid + " [" + summary + "] " +
           std::to_string(originalStart);
}

std::vector<std::string> Lines(const std::vector<CalendarOccurrence>& occurrences) {
    std::vector<std::string> lines;
    for (const CalendarOccurrence& o : occurrences)
        lines.push_back(Line(o.start, o.end, o.uid, o.summary, o.originalStart));
    return lines;
}

// An occurrence that was not moved has its own start as original start, so only moved ones need to
// name it. The meeting of 21 January held on the 22nd is the typical case.
std::vector<std::string> Lines(const std::vector<Expected>& expected) {
    std::vector<std::string> lines;
    for (const Expected& e : expected)
        lines.push_back(Line(Utc(e.start), Utc(e.end), e.uid, e.summary,
                             Utc(e.originalStart ? e.originalStart : e.start)));
    return lines;
}

// The range is half open: from belongs to it and to does not. The name becomes part of the test's
// name, so it has to be unique and made of letters and digits.
struct RangeCase {
    const char* name;
    std::string text;
    const char* from;
    const char* to;
    std::vector<Expected> occurrences;
    // Counts events, not occurrences. Cases that do not set it claim that nothing was left out.
    int eventsLeftOut = 0;
};

// The first city lives in Tokyo: all-day events start at its midnight.
class CalendarEventsTest : public ::testing::TestWithParam<RangeCase> {
  protected:
    void SetUp() override {
        // The fixture owns the rules and the city only points to them, so tokyo has to live as
        // long as the city is used. Being declared before city, it is destroyed after it.
        tokyo = ZoneCatalog::System().Find("Asia/Tokyo");
        ASSERT_NE(tokyo, nullptr);
        // zoneId is a fixed array, so the name is written with its size as the limit.
        std::snprintf(city.zoneId, sizeof city.zoneId, "Asia/Tokyo");
        city.standardOffsetHours = 9.0;
        city.zone = tokyo.get();
    }

    std::unique_ptr<ZoneRules> tokyo;
    CityZone city;
};

TEST_P(CalendarEventsTest, GivesEveryOccurrenceInTheRangeInOrder) {
    const RangeCase& c = GetParam();
    // Default limits apply, since none are passed.
    const CalendarEvents read = ReadCalendarOccurrences(c.text, city, Utc(c.from), Utc(c.to));
    EXPECT_EQ(read.problem, ImportProblem::None);
    // Compares the lists in order, so a wrong order fails just as a missing occurrence does.
    EXPECT_EQ(Lines(read.occurrences), Lines(c.occurrences));
    EXPECT_EQ(read.eventsLeftOut, c.eventsLeftOut);
}

// A weekly New York meeting, Wednesdays 14:00-15:00 (19:00Z in winter).
const std::string kWeekly = Event("weekly", {"DTSTART;TZID=America/New_York:20260107T140000",
                                             "DTEND;TZID=America/New_York:20260107T150000",
                                             "RRULE:FREQ=WEEKLY", "SUMMARY:Weekly review"});

// In RdateAndExdate the rule gives 10 to 14 January. The EXDATEs take out the 11th by its instant
// and the 13th by its date, and of the two RDATEs one repeats the 12th, which must appear once,
// and one adds the 20th: four in all. AllDay starts 15 January at Tokyo's midnight, 15:00Z on the
// 14th. In BadEventsAreLeftOutAndCounted two of eight events remain and five are counted: no
// start, unknown zone, end before start, and the years 1900 and 2200. The cancelled event is
// dropped without being counted.
INSTANTIATE_TEST_SUITE_P(
    Calendars, CalendarEventsTest,
    ::testing::Values(
        RangeCase{"SeveralEventsSortedByStartEndAndUid",
                  Calendar({Event("c", {"DTSTART:20260120T100000Z", "DTEND:20260120T110000Z"}),
                            Event("b", {"DTSTART:20260115T100000Z", "DTEND:20260115T120000Z"}),
                            Event("a", {"DTSTART:20260115T100000Z", "DTEND:20260115T120000Z"}),
                            Event("z", {"DTSTART:20260115T100000Z", "DTEND:20260115T103000Z"}),
                            Event("late", {"DTSTART:20260301T100000Z", "DURATION:PT1H"})}),
                  "2026-01-14 00:00",
                  "2026-02-01 00:00",
                  {{"2026-01-15 10:00", "2026-01-15 10:30", "z"},
                   {"2026-01-15 10:00", "2026-01-15 12:00", "a"},
                   {"2026-01-15 10:00", "2026-01-15 12:00", "b"},
                   {"2026-01-20 10:00", "2026-01-20 11:00", "c"}}},
        // The overrides stand before and after their series; one moves the 21 January
        // meeting to Thursday 16:00 under a summary of its own, one cancels 28 January.
        RangeCase{"SeriesWithAMovedAndACancelledOccurrence",
                  Calendar({Event("weekly", {"RECURRENCE-ID;TZID=America/New_York:20260121T140000",
                                             "DTSTART;TZID=America/New_York:20260122T160000",
                                             "DTEND;TZID=America/New_York:20260122T170000",
                                             "SUMMARY:Review (moved)"}),
                            kWeekly,
                            Event("weekly", {"RECURRENCE-ID:20260128T190000Z",
                                             "DTSTART:20260128T190000Z", "STATUS:CANCELLED"})}),
                  "2026-01-12 00:00",
                  "2026-02-09 00:00",
                  {{"2026-01-14 19:00", "2026-01-14 20:00", "weekly", "Weekly review"},
                   {"2026-01-22 21:00", "2026-01-22 22:00", "weekly", "Review (moved)",
                    "2026-01-21 19:00"},
                   {"2026-02-04 19:00", "2026-02-04 20:00", "weekly", "Weekly review"}}},
        // An override without a summary keeps the series'; one moved out of the range is gone
        // from it, and one moved into it is there.
        RangeCase{"OverridesMovedAcrossTheRangeEdge",
                  Calendar({kWeekly,
                            Event("weekly", {"RECURRENCE-ID:20260114T190000Z",
                                             "DTSTART:20260301T190000Z", "DURATION:PT1H"}),
                            Event("weekly", {"RECURRENCE-ID:20260107T190000Z",
                                             "DTSTART:20260115T080000Z", "DURATION:PT1H"})}),
                  "2026-01-13 00:00",
                  "2026-01-20 00:00",
                  {{"2026-01-15 08:00", "2026-01-15 09:00", "weekly", "Weekly review",
                    "2026-01-07 19:00"}}},
        // Daily 09:00Z, five times; EXDATEs as an instant and as a date; an RDATE added.
        RangeCase{"RdateAndExdate",
                  Calendar({Event("d", {"DTSTART:20260110T090000Z", "DURATION:PT1H",
                                        "RRULE:FREQ=DAILY;COUNT=5", "EXDATE:20260111T090000Z",
                                        "EXDATE;VALUE=DATE:20260113",
                                        "RDATE:20260120T150000Z,20260112T090000Z"})}),
                  "2026-01-01 00:00",
                  "2026-02-01 00:00",
                  {{"2026-01-10 09:00", "2026-01-10 10:00", "d"},
                   {"2026-01-12 09:00", "2026-01-12 10:00", "d"},
                   {"2026-01-14 09:00", "2026-01-14 10:00", "d"},
                   {"2026-01-20 15:00", "2026-01-20 16:00", "d"}}},
        RangeCase{"AllDayFromTheFirstCitysMidnight",
                  Calendar({Event("holiday",
                                  {"DTSTART;VALUE=DATE:20260115", "DTEND;VALUE=DATE:20260117"}),
                            Event("day", {"DTSTART;VALUE=DATE:20260119"})}),
                  "2026-01-10 00:00",
                  "2026-01-25 00:00",
                  {{"2026-01-14 15:00", "2026-01-16 15:00", "holiday"},
                   {"2026-01-18 15:00", "2026-01-19 15:00", "day"}}},
        // [11 Jan 00:00, 12 Jan 00:00): a running event is kept whole; one ending at the
        // start and one starting at the end are out; one lasting no time at the start is in.
        RangeCase{
            "TheRangeCutsARunningEvent",
            Calendar({Event("running", {"DTSTART:20260110T220000Z", "DTEND:20260111T020000Z"}),
                      Event("ended", {"DTSTART:20260110T220000Z", "DTEND:20260111T000000Z"}),
                      Event("after", {"DTSTART:20260112T000000Z", "DURATION:PT1H"}),
                      Event("instant", {"DTSTART:20260111T000000Z"}),
                      Event("series",
                            {"DTSTART:20260105T230000Z", "DURATION:PT2H", "RRULE:FREQ=DAILY"})}),
            "2026-01-11 00:00",
            "2026-01-12 00:00",
            {{"2026-01-10 22:00", "2026-01-11 02:00", "running"},
             {"2026-01-10 23:00", "2026-01-11 01:00", "series"},
             {"2026-01-11 00:00", "2026-01-11 00:00", "instant"},
             {"2026-01-11 23:00", "2026-01-12 01:00", "series"}}},
        RangeCase{
            "BadEventsAreLeftOutAndCounted",
            Calendar({Event("good", {"DTSTART:20260115T100000Z", "DURATION:PT1H"}),
                      Event("nostart", {"SUMMARY:No start"}),
                      Event("zone", {"DTSTART;TZID=Mars/Olympus:20260115T100000"}),
                      Event("backwards", {"DTSTART:20260115T100000Z", "DTEND:20260115T090000Z"}),
                      Event("old", {"DTSTART:19000115T100000Z", "DURATION:PT1H"}),
                      Event("far", {"DTSTART:22000115T100000Z", "DURATION:PT1H"}),
                      Event("cancelled", {"DTSTART:20260116T100000Z", "STATUS:CANCELLED"}),
                      Event("good2", {"DTSTART:20260116T100000Z", "DURATION:PT1H"})}),
            "2026-01-01 00:00",
            "2026-02-01 00:00",
            {{"2026-01-15 10:00", "2026-01-15 11:00", "good"},
             {"2026-01-16 10:00", "2026-01-16 11:00", "good2"}},
            5},
        // Escapes undone, a folded line joined, bytes that are not UTF-8 and a control
        // character replaced, a long summary cut between characters (1 + 2 x 99 bytes).
        RangeCase{
            "SummariesCleaned",
            Calendar({Event("esc", {"DTSTART:20260115T100000Z",
                                    "SUMMARY:Plan\\, review\\; notes\\nsecond \\\\ line"}),
                      Event("fold",
                            {"DTSTART:20260115T110000Z", "SUMMARY:Weekly re", " view\ton site"}),
                      Event("latin1", {"DTSTART:20260115T120000Z", "SUMMARY:Caf\xE9 \xC3"}),
                      Event("long", {"DTSTART:20260115T130000Z", "SUMMARY:a" +
                                                                     [] {
                                                                         // Built in a lambda called on the spot, as the text
                                                                         // has to be made inside the list of values.
                                                                         std::string s;
                                                                         // 150 characters of two bytes each; with the "a" in
                                                                         // front the summary is 301 bytes long.
                                                                         for (int i = 0; i < 150;
                                                                              ++i)
                                                                             s += "\xC3\xA9";
                                                                         return s;
                                                                     }()})}),
            "2026-01-15 00:00",
            "2026-01-16 00:00",
            {{"2026-01-15 10:00", "2026-01-15 10:00", "esc", "Plan, review; notes\nsecond \\ line"},
             {"2026-01-15 11:00", "2026-01-15 11:00", "fold", "Weekly review on site"},
             {"2026-01-15 12:00", "2026-01-15 12:00", "latin1", "Caf\xEF\xBF\xBD \xEF\xBF\xBD"},
             {"2026-01-15 13:00", "2026-01-15 13:00", "long",
              "a" +
                  [] {
                      std::string s;
                      // 1 + 2 x 99 is 199 bytes. The odd "a" puts every two-byte character across
                      // an even count, so a plain cut at 200 bytes would leave half of one at the
                      // end.
                      for (int i = 0; i < 99; ++i) s += "\xC3\xA9";
                      return s;
                  }()}}}),
    [](const ::testing::TestParamInfo<RangeCase>& info) { return info.param.name; });

// No range or occurrences here: the range is the same for each case and the result has to be
// empty.
struct ProblemCase {
    const char* name;
    std::string text;
    ImportProblem problem;
};

class CalendarEventsProblemTest : public ::testing::TestWithParam<ProblemCase> {};

TEST_P(CalendarEventsProblemTest, AFileThatIsNoCalendarGivesNothing) {
    // A city without a zone is enough, since none of these texts needs local time.
    CityZone city;
    const CalendarEvents read = ReadCalendarOccurrences(
        GetParam().text, city, Utc("2026-01-01 00:00"), Utc("2026-03-01 00:00"));
    EXPECT_EQ(read.problem, GetParam().problem);
    // A problem never comes with part of a result, so a caller cannot take a cut-off list for the
    // whole.
    EXPECT_TRUE(read.occurrences.empty());
}

// Binary gives its length, 17 characters plus two NULs, because the string would otherwise end
// before the first NUL. CutShort breaks off within the closing line of its event. In TooLarge the
// description alone is kMaxCalendarBytes long, so the lines around it carry the file over the
// limit. NoEvent is a well-formed calendar that holds a to-do only. RuleTooFrequent asks for one
// step a second from 1 January to 1 March: 59 x 86,400, or 5,097,600 steps.
INSTANTIATE_TEST_SUITE_P(
    Files, CalendarEventsProblemTest,
    ::testing::Values(
        ProblemCase{"Text", "Dear all,\r\nthe meeting moves.\r\n", ImportProblem::NotCalendar},
        ProblemCase{"Binary", std::string("BEGIN:VCALENDAR\r\n\0\0", 19),
                    ImportProblem::NotCalendar},
        ProblemCase{"CutShort",
                    "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTART:20260115T100000Z\r\nEND:VEV",
                    ImportProblem::Damaged},
        ProblemCase{
            "TooLarge",
            Calendar({Event("big", {"DTSTART:20260115T100000Z",
                                    "DESCRIPTION:" + std::string(kMaxCalendarBytes, 'x')})}),
            ImportProblem::TooLarge},
        ProblemCase{"NoEvent", Calendar({"BEGIN:VTODO\r\nUID:t\r\nSUMMARY:Todo\r\nEND:VTODO"}),
                    ImportProblem::NoEvent},
        // A rule that needs more steps in the range than any walk may take.
        ProblemCase{"RuleTooFrequent",
                    Calendar({Event("s", {"DTSTART:20260101T000000Z", "RRULE:FREQ=SECONDLY"})}),
                    ImportProblem::TooComplex}),
    [](const ::testing::TestParamInfo<ProblemCase>& info) { return info.param.name; });

TEST(CalendarEventsLimits, CancelledOrOutOfTimeIsTooComplexAndGivesNothing) {
    // A calendar that reads well without limits, so the problem can only come from them.
    const std::string text = Calendar({kWeekly});
    CityZone city;
    // Set before the call, so the reader meets the request however fast it is.
    std::atomic<bool> cancel{true};
    // One limit at a time: the first has ten seconds to spare and can fail only through the flag,
    // the second has no flag and no time at all.
    for (const ImportLimits& limits : {ImportLimits{std::chrono::seconds(10), &cancel},
                                       ImportLimits{std::chrono::milliseconds(0)}}) {
        const CalendarEvents read = ReadCalendarOccurrences(text, city, Utc("2026-01-01 00:00"),
                                                            Utc("2026-03-01 00:00"), limits);
        EXPECT_EQ(read.problem, ImportProblem::TooComplex);
        EXPECT_TRUE(read.occurrences.empty());
    }
}

// Every five minutes for 43 days is 12,384 occurrences: the earliest 5,000 are kept, each once
// although an RDATE repeats the first.
TEST(CalendarEventsLimits, KeepsTheEarliestOccurrencesUpToTheCap) {
    // The series begins nine days before the range, so its earlier occurrences must not use up the
    // cap. The RDATE falls on the first instant of the range, where the rule has an occurrence
    // too.
    const std::string text =
        Calendar({Event("often", {"DTSTART:20260101T000000Z", "DURATION:PT1M",
                                  "RRULE:FREQ=MINUTELY;INTERVAL=5", "RDATE:20260110T000000Z"})});
    // All times are in UTC, so the city needs no zone.
    CityZone city;
    const TimeValue from = Utc("2026-01-10 00:00");
    const CalendarEvents read =
        ReadCalendarOccurrences(text, city, from, from + 43 * kSecondsPerDay);
    // Reaching the cap is no problem for the reader: it shortens the list and still reports None.
    ASSERT_EQ(read.problem, ImportProblem::None);
    ASSERT_EQ(read.occurrences.size(), FollowedCalendar::kMaxOccurrences);
    // Start number i is i x 300 seconds into the range, so the last one kept, i = 4,999, lies 17
    // days, 8 hours and 35 minutes in. If the RDATE were kept as a second occurrence, i = 1 would
    // already be wrong. The ASSERT stops at the first difference instead of reporting thousands.
    for (std::size_t i = 0; i < read.occurrences.size(); ++i)
        ASSERT_EQ(read.occurrences[i].start, from + TimeValue(i) * 300) << i;
}

// Ten thousand events, one an hour, in one file under the import's own deadline.
TEST(CalendarEventsLimits, TenThousandEventsAreReadWithinTheImportDeadline) {
    std::string text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n";
    const TimeValue first = Utc("2026-01-01 00:00");
    for (int i = 0; i < 10000; ++i) {
        // Year and month come back as years since 1900 and months from 0, which is why the format
        // below adds 1900 and 1.
        const BrokenDownTime t = BreakDownUtc(first + TimeValue(i) * 3600);
        // An event takes at most 94 characters, for the four-digit numbers, so nothing is cut off.
        char line[160];
        std::snprintf(line, sizeof line,
                      "BEGIN:VEVENT\r\nUID:e%d\r\nDTSTART:%04d%02d%02dT%02d0000Z\r\n"
                      "DURATION:PT30M\r\nSUMMARY:E%d\r\nEND:VEVENT\r\n",
                      i, t.year + 1900, t.month + 1, t.monthDay, t.hour, i);
        text += line;
    }
    text += "END:VCALENDAR\r\n";
    // Makes sure the file is within the size limit, so that a failure below is about time and not
    // size.
    ASSERT_LE(text.size(), kMaxCalendarBytes);
    CityZone city;
    const TimeValue from = Utc("2026-03-01 00:00");
    // No limits are passed, so the deadline is the default one.
    const CalendarEvents read =
        ReadCalendarOccurrences(text, city, from, from + 43 * kSecondsPerDay);
    ASSERT_EQ(read.problem, ImportProblem::None);
    // 10,000 hours are more than 416 days, so the events cover the whole range: 43 x 24 = 1,032 of
    // them. The event at 23:00 the evening before ends at 23:30 and stays out.
    ASSERT_EQ(read.occurrences.size(), 43u * 24u);
    EXPECT_EQ(read.occurrences.front().start, from);
    // The number of an event is its distance in hours from 1 January. 1 March is 59 days later, so
    // the first uid is e1416.
    EXPECT_EQ(read.occurrences.front().uid, "e" + std::to_string((from - first) / 3600));
}

// The files of tests/follow beside an independent library (python3-icalendar with
// recurring_ical_events, as tests/follow/follow_oracle.py uses it): the same occurrences.
struct OracleCase {
    const char* name;
    const char* file;
    const char* from;
    const char* to;
};

class CalendarEventsOracleTest : public ::testing::TestWithParam<OracleCase> {};

TEST_P(CalendarEventsOracleTest, AgreesWithAnIndependentLibrary) {
    const OracleCase& c = GetParam();
    const std::string path = std::string(ORV_FOLLOW_FIXTURES) + "/" + c.file;
    // ORV_FOLLOW_FIXTURES has to be a string literal, since it is joined to its neighbours at
    // compile time. The script gets the file, the range in seconds and the zone for local dates.
    const std::string command = "/usr/bin/python3 " ORV_FOLLOW_FIXTURES "/follow_oracle.py " +
                                path + " " + std::to_string(Utc(c.from)) + " " +
                                std::to_string(Utc(c.to)) + " America/New_York";
    std::FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::vector<std::string> oracle;
    // Each line of output is one occurrence, kept without its newline. It has to fit in 255
    // characters, or fgets would deliver it in two pieces.
    for (char line[256]; std::fgets(line, sizeof line, pipe);)
        oracle.emplace_back(line, std::strcspn(line, "\n"));
    // pclose gives a wait status, not the exit code, so WIFEXITED is asked before WEXITSTATUS is
    // read.
    const int status = pclose(pipe);
    // Exit code 77 means that the script cannot serve as oracle here. Its first line of output
    // then gives the reason, so it has to print one before leaving.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77) GTEST_SKIP() << "no oracle: " << oracle[0];
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;

    // The same zone as on the command line, so that both sides start all-day events at the same
    // midnight. The unique_ptr stays in scope until the reading is done, because the city holds
    // only a plain pointer.
    const std::unique_ptr<ZoneRules> newYork = ZoneCatalog::System().Find("America/New_York");
    ASSERT_NE(newYork, nullptr);
    CityZone city;
    std::snprintf(city.zoneId, sizeof city.zoneId, "America/New_York");
    city.standardOffsetHours = -5.0;
    city.zone = newYork.get();
    // Binary, so the CRLF line ends and all other bytes reach the reader unchanged.
    std::ifstream file(path, std::ios::binary);
    // The empty braces are the end iterator, so the whole file is read.
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    const CalendarEvents read = ReadCalendarOccurrences(text, city, Utc(c.from), Utc(c.to));
    ASSERT_EQ(read.problem, ImportProblem::None);
    std::vector<std::string> ours;
    // Start, end and uid only, in the form of the script's lines; summaries and original starts
    // are not compared here.
    for (const CalendarOccurrence& o : read.occurrences)
        ours.push_back(std::to_string(o.start) + " " + std::to_string(o.end) + " " + o.uid);
    // Two empty lists would be equal too, and would prove nothing.
    EXPECT_FALSE(ours.empty());
    EXPECT_EQ(ours, oracle);
}

// Both cases read the same file. The second range lies within the first and begins and ends in the
// middle of a day, which tries the edges rather than the series.
INSTANTIATE_TEST_SUITE_P(
    Files, CalendarEventsOracleTest,
    ::testing::Values(OracleCase{"TenWeeks", "several.ics", "2026-01-10 00:00", "2026-03-20 00:00"},
                      OracleCase{"CutInsideOccurrences", "several.ics", "2026-01-22 20:30",
                                 "2026-03-04 10:00"}),
    [](const ::testing::TestParamInfo<OracleCase>& info) { return info.param.name; });

}  // namespace
