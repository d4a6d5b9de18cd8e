/*
 * Checks which moments the calendar reader gets from iCalendar text, and which problem it reports
 * when it gets none. Small helpers put the text together, and each table of cases passes it to
 * ReadFirstEvent with a city and a current time; the city matters for all-day events, and the
 * current time picks an occurrence of a repeating series. Expected moments are worked out by the
 * date program, so the reader is not measured against its own zone code. The later tests cover
 * bounded work on huge rules and zones, cancelling, reading from disk and recognising calendar
 * text by its first line.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ClockSettings.h"
#include "core/TimeValue.h"
#include "ical/EventExport.h"
#include "ical/EventImport.h"
#include "tests/support/TestSupport.h"
#include "zones/ZoneCatalog.h"

namespace {

// The instant `when` names in zone `tz`, as GNU date reads it: a second route to the zone
// data, so that no expected moment is written into the test.
TimeValue DateSeconds(const char* tz, const char* when) {
    // The shell strips the single quotes, so neither value may contain one. TZ is set for this
    // command only and wins over any host zone a test has set. +%s prints seconds since 1970 in
    // UTC: 2026-07-01 00:00 in Asia/Tokyo gives the instant 2026-06-30 15:00 UTC.
    const std::string command = std::string("TZ='") + tz + "' date -d '" + when + "' +%s";
    std::FILE* pipe = popen(command.c_str(), "r");
    // EXPECT rather than ASSERT, because ASSERT returns without a value and this function must
    // return one. The code below therefore has to cope with a null pipe itself.
    EXPECT_NE(pipe, nullptr) << command;
    // Zero-filled, so that a command that prints nothing leaves an empty line, which strtoll turns
    // into 0 after the failure has been recorded.
    char line[64] = {};
    const bool read = pipe && std::fgets(line, sizeof line, pipe);
    if (pipe) pclose(pipe);
    EXPECT_TRUE(read) << command;
    return std::strtoll(line, nullptr, 10);
}

// The lines joined with CRLF inside a VCALENDAR.
std::string Calendar(const std::vector<std::string>& lines) {
    std::string text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//Test//EN\r\n";
    // An entry may itself be several lines, such as a whole event or a VTIMEZONE, as long as CRLF
    // separates them inside and none stands at its end: the loop adds that one.
    for (const std::string& line : lines) text += line + "\r\n";
    return text + "END:VCALENDAR\r\n";
}

// Makes a VEVENT without the last CRLF, which Calendar() adds. The uid decides which series an
// event with a RECURRENCE-ID belongs to: it changes an occurrence only of the series with the same
// UID.
std::string EventOf(const std::string& uid, const std::vector<std::string>& lines) {
    std::string text = "BEGIN:VEVENT\r\nUID:" + uid + "\r\nDTSTAMP:20260101T000000Z\r\n";
    for (const std::string& line : lines) text += line + "\r\n";
    return text + "END:VEVENT";
}

std::string Event(const std::vector<std::string>& lines) {
    return EventOf("test@example.org", lines);
}

// An override of one occurrence of the series Event() makes: the same UID.
std::string Override(const std::vector<std::string>& lines) {
    return Event(lines);
}

// Outlook's definition of Central European time under its Windows name.
const std::string kWindowsBerlin =
    "BEGIN:VTIMEZONE\r\nTZID:W. Europe Standard Time\r\n"
    "BEGIN:STANDARD\r\nDTSTART:16010101T030000\r\nTZOFFSETFROM:+0200\r\nTZOFFSETTO:+0100\r\n"
    "RRULE:FREQ=YEARLY;BYDAY=-1SU;BYMONTH=10\r\nEND:STANDARD\r\n"
    "BEGIN:DAYLIGHT\r\nDTSTART:16010101T020000\r\nTZOFFSETFROM:+0100\r\nTZOFFSETTO:+0200\r\n"
    "RRULE:FREQ=YEARLY;BYDAY=-1SU;BYMONTH=3\r\nEND:DAYLIGHT\r\nEND:VTIMEZONE";

// A file's own zone whose name is a system zone's: the file's definition (+05:30) holds.
const std::string kOwnZoneNamedLikeBerlin =
    "BEGIN:VTIMEZONE\r\nTZID:Europe/Berlin\r\n"
    "BEGIN:STANDARD\r\nDTSTART:19700101T000000\r\nTZOFFSETFROM:+0530\r\nTZOFFSETTO:+0530\r\n"
    "END:STANDARD\r\nEND:VTIMEZONE";

// A wall-clock time and the zone it is read in, kept as text for DateSeconds() so that a case can
// be written in the zone it is about. Seconds may be given too, as in 2106-02-07 05:28:15.
struct Moment {
    const char* tz;
    const char* when;
};

// One text and the event it must yield. The name becomes part of the test's name, so it must be
// unique in its table and hold only letters, digits and underscores.
struct ImportCase {
    const char* name;
    std::string text;
    Moment start;
    Moment end;
    // The moment the reading takes as the present. It decides which occurrence of a series is
    // given, so the cases with an RRULE set it and the others keep this default.
    Moment now = {"UTC", "2026-01-01 00:00"};
};

// The first city of these tests lives in Tokyo, whose midnight all-day events start at.
class IcsImportTest : public ::testing::TestWithParam<ImportCase> {
  protected:
    void SetUp() override {
        tokyo = ZoneCatalog::System().Find("Asia/Tokyo");
        // A fatal failure in SetUp also skips the test body, so no case runs with a city whose
        // zone is missing.
        ASSERT_NE(tokyo, nullptr);
        std::snprintf(city.zoneId, sizeof city.zoneId, "Asia/Tokyo");
        city.standardOffsetHours = 9.0;
        // The id, the fixed offset and the rules all describe Tokyo, at UTC+9 all year, so
        // midnight there is 15:00 UTC on the day before.
        city.zone = tokyo.get();
    }

    // Owns the rules that city.zone only points at. Declared before city, it is destroyed after
    // it, so the pointer stays valid for as long as the city exists.
    std::unique_ptr<ZoneRules> tokyo;
    CityZone city;
};

// The host is in New York and the city in Tokyo so that a mixed-up zone shows. A floating
// 2026-07-01 09:00 belongs to the host and is 13:00 UTC; read in Tokyo it would be 00:00 UTC. An
// all-day date belongs to the city instead.
TEST_P(IcsImportTest, GivesTheMomentsThatDateGives) {
    const ImportCase& c = GetParam();
    const ScopedTimeZone host("America/New_York");  // for the floating times
    const ImportedEvent event = ReadFirstEvent(c.text, city, DateSeconds(c.now.tz, c.now.when));
    ASSERT_EQ(event.problem, ImportProblem::None) << c.name;
    EXPECT_EQ(event.start, DateSeconds(c.start.tz, c.start.when)) << c.name;
    // In a series the end follows the occurrence that was picked, in local time: 10:00 to 11:00 on
    // 5 January becomes 10:00 to 11:00 on 6 July, though Berlin's offset has gone from +1 to +2 in
    // between.
    EXPECT_EQ(event.end, DateSeconds(c.end.tz, c.end.when)) << c.name;
}

// 5 January 2026 is a Monday, so a start on it is the series' first occurrence. On Wednesday 1
// July the next is Monday 6 July. At 10:59 that day it is still under way and still the one given;
// with 6 July excluded, 13 July follows.
const std::string kWeekly = "RRULE:FREQ=WEEKLY;BYDAY=MO";
// A weekly series from Wednesday 2 December 2026, 14:00 to 15:00 in New York.
const std::string kNyStart = "DTSTART;TZID=America/New_York:20261202T140000";
// The one-hour length also serves an RDATE that has no end of its own: 5 January at 10:00 ends at
// 11:00, while an RDATE period from 15:00 to 18:00 UTC keeps its three hours.
const std::string kNyEnd = "DTEND;TZID=America/New_York:20261202T150000";
// A RECURRENCE-ID names an occurrence by the start the rule gives it, not by the one it is moved
// to. The series falls on 2, 9, 16, 23 and 30 December and then 6 January, so this is the sixth
// occurrence and the first after the current time of 4 January.
const std::string kNyJan6 = "RECURRENCE-ID;TZID=America/New_York:20270106T140000";

// Where clocks change, expected moments follow from the offsets. New York's 8 March 2026 has 23
// hours, so from 23:00 the evening before P1D ends at 23:00 and PT24H at 00:00 on the 9th.
// Berlin's 02:30 on 25 October happens twice; the first, at +02:00, is 00:30 UTC. Its 02:30 on 29
// March does not exist and, taken at +01:00, is 03:30 summer time. Both exceptions in
// ExceptionsInUtcAndInAZone hit 14:00 in New York: 19:00 UTC, and 20:00 in Berlin.
// UNTIL=20261217T045959Z is 23:59:59 on 16 December in New York, so that day's occurrence still
// counts.
INSTANTIATE_TEST_SUITE_P(
    Files, IcsImportTest,
    ::testing::Values(
        ImportCase{"ZoneId",
                   Calendar({Event({"DTSTART;TZID=Europe/Berlin:20260314T090000",
                                    "DTEND;TZID=Europe/Berlin:20260314T103000"})}),
                   {"Europe/Berlin", "2026-03-14 09:00"},
                   {"Europe/Berlin", "2026-03-14 10:30"}},
        ImportCase{"WindowsNameInTheFilesVtimezoneSummer",
                   Calendar({kWindowsBerlin,
                             Event({"DTSTART;TZID=W. Europe Standard Time:20260701T090000",
                                    "DTEND;TZID=W. Europe Standard Time:20260701T100000"})}),
                   {"Europe/Berlin", "2026-07-01 09:00"},
                   {"Europe/Berlin", "2026-07-01 10:00"}},
        ImportCase{"WindowsNameInTheFilesVtimezoneWinter",
                   Calendar({Event({"DTSTART;TZID=W. Europe Standard Time:20261214T090000",
                                    "DTEND;TZID=W. Europe Standard Time:20261214T100000"}),
                             kWindowsBerlin}),
                   {"Europe/Berlin", "2026-12-14 09:00"},
                   {"Europe/Berlin", "2026-12-14 10:00"}},
        ImportCase{"TheFilesOwnZoneBeforeTheSystems",
                   Calendar({kOwnZoneNamedLikeBerlin,
                             Event({"DTSTART;TZID=Europe/Berlin:20260701T090000",
                                    "DTEND;TZID=Europe/Berlin:20260701T100000"})}),
                   {"Asia/Kolkata", "2026-07-01 09:00"},
                   {"Asia/Kolkata", "2026-07-01 10:00"}},
        ImportCase{"WindowsNameWithoutVtimezone",
                   Calendar({Event({"DTSTART;TZID=Pacific Standard Time:20260701T090000",
                                    "DTEND;TZID=Pacific Standard Time:20260701T100000"})}),
                   {"America/Los_Angeles", "2026-07-01 09:00"},
                   {"America/Los_Angeles", "2026-07-01 10:00"}},
        ImportCase{"Utc",
                   Calendar({Event({"DTSTART:20260314T090000Z", "DTEND:20260314T091500Z"})}),
                   {"UTC", "2026-03-14 09:00"},
                   {"UTC", "2026-03-14 09:15"}},
        ImportCase{"StartInUtcEndInAZone",
                   Calendar({Event({"DTSTART:20260314T090000Z",
                                    "DTEND;TZID=Asia/Tokyo:20260315T000000"})}),
                   {"UTC", "2026-03-14 09:00"},
                   {"Asia/Tokyo", "2026-03-15 00:00"}},
        ImportCase{"FloatingInTheComputersZone",
                   Calendar({Event({"DTSTART:20260701T090000", "DTEND:20260701T100000"})}),
                   {"America/New_York", "2026-07-01 09:00"},
                   {"America/New_York", "2026-07-01 10:00"}},
        ImportCase{"AllDayFromTheFirstCitysMidnight",
                   Calendar({Event({"DTSTART;VALUE=DATE:20260701", "DTEND;VALUE=DATE:20260703"})}),
                   {"Asia/Tokyo", "2026-07-01 00:00"},
                   {"Asia/Tokyo", "2026-07-03 00:00"}},
        ImportCase{"AllDayWithoutEndIsOneDay",
                   Calendar({Event({"DTSTART;VALUE=DATE:20261231"})}),
                   {"Asia/Tokyo", "2026-12-31 00:00"},
                   {"Asia/Tokyo", "2027-01-01 00:00"}},
        ImportCase{"LinesEndingInLfOnlyAndLowerCaseNames",
                   "begin:vcalendar\nversion:2.0\nbegin:vevent\ndtstart:20260314T090000Z\n"
                   "duration:PT45M\nend:vevent\nend:vcalendar\n",
                   {"UTC", "2026-03-14 09:00"},
                   {"UTC", "2026-03-14 09:45"}},
        // 2026-03-08: New York's clocks go forward; a nominal day keeps the hour, 24 hours do not.
        ImportCase{
            "DurationOfADayAcrossTheChange",
            Calendar({Event({"DTSTART;TZID=America/New_York:20260307T230000", "DURATION:P1D"})}),
            {"America/New_York", "2026-03-07 23:00"},
            {"America/New_York", "2026-03-08 23:00"}},
        ImportCase{
            "DurationOf24HoursAcrossTheChange",
            Calendar({Event({"DTSTART;TZID=America/New_York:20260307T230000", "DURATION:PT24H"})}),
            {"America/New_York", "2026-03-07 23:00"},
            {"America/New_York", "2026-03-09 00:00"}},
        // 2026-10-25: Berlin's clocks go back at 03:00.
        ImportCase{"EndAfterClocksGoBack",
                   Calendar({Event({"DTSTART;TZID=Europe/Berlin:20261024T220000",
                                    "DTEND;TZID=Europe/Berlin:20261025T040000"})}),
                   {"Europe/Berlin", "2026-10-24 22:00"},
                   {"Europe/Berlin", "2026-10-25 04:00"}},
        ImportCase{"RepeatedHourIsItsFirstInstant",
                   Calendar({Event({"DTSTART;TZID=Europe/Berlin:20261025T023000",
                                    "DTEND;TZID=Europe/Berlin:20261025T050000"})}),
                   {"UTC", "2026-10-25 00:30"},
                   {"Europe/Berlin", "2026-10-25 05:00"}},
        ImportCase{"SkippedHourTakesTheOffsetBefore",
                   Calendar({Event({"DTSTART;TZID=Europe/Berlin:20260329T023000",
                                    "DTEND;TZID=Europe/Berlin:20260329T050000"})}),
                   {"Europe/Berlin", "2026-03-29 03:30"},
                   {"Europe/Berlin", "2026-03-29 05:00"}},
        // Weekly on Mondays from January: now is Wednesday 2026-07-01, in summer time.
        ImportCase{"WeeklyRepeatGivesTheNextOccurrence",
                   Calendar({Event({"DTSTART;TZID=Europe/Berlin:20260105T100000",
                                    "DTEND;TZID=Europe/Berlin:20260105T110000", kWeekly})}),
                   {"Europe/Berlin", "2026-07-06 10:00"},
                   {"Europe/Berlin", "2026-07-06 11:00"},
                   {"UTC", "2026-07-01 12:00"}},
        ImportCase{"WeeklyRepeatUnderWayGivesTheCurrentOne",
                   Calendar({Event({"DTSTART;TZID=Europe/Berlin:20260105T100000",
                                    "DTEND;TZID=Europe/Berlin:20260105T110000", kWeekly})}),
                   {"Europe/Berlin", "2026-07-06 10:00"},
                   {"Europe/Berlin", "2026-07-06 11:00"},
                   {"Europe/Berlin", "2026-07-06 10:59"}},
        ImportCase{"WeeklyRepeatSkipsAnExcludedDate",
                   Calendar({Event({"DTSTART;TZID=Europe/Berlin:20260105T100000",
                                    "DTEND;TZID=Europe/Berlin:20260105T110000", kWeekly,
                                    "EXDATE;TZID=Europe/Berlin:20260706T100000"})}),
                   {"Europe/Berlin", "2026-07-13 10:00"},
                   {"Europe/Berlin", "2026-07-13 11:00"},
                   {"UTC", "2026-07-01 12:00"}},
        ImportCase{"CountedRepeatOverGivesItsLast",
                   Calendar({Event({"DTSTART;TZID=Europe/Berlin:20260105T100000",
                                    "DTEND;TZID=Europe/Berlin:20260105T110000",
                                    "RRULE:FREQ=WEEKLY;COUNT=3"})}),
                   {"Europe/Berlin", "2026-01-19 10:00"},
                   {"Europe/Berlin", "2026-01-19 11:00"},
                   {"UTC", "2026-07-01 12:00"}},
        ImportCase{"DailyRepeatFromLongAgo",
                   Calendar({Event({"DTSTART:19700101T080000Z", "DTEND:19700101T090000Z",
                                    "RRULE:FREQ=DAILY"})}),
                   {"UTC", "2026-07-02 08:00"},
                   {"UTC", "2026-07-02 09:00"},
                   {"UTC", "2026-07-01 12:00"}},
        // A Wednesday 14:00 meeting in New York; now is Monday 2027-01-04.
        ImportCase{"AMovedOccurrenceIsTakenWhereItWasMoved",
                   Calendar({Event({kNyStart, kNyEnd, "RRULE:FREQ=WEEKLY"}),
                             Override({kNyJan6, "DTSTART;TZID=America/New_York:20270107T160000",
                                       "DTEND;TZID=America/New_York:20270107T170000"})}),
                   {"America/New_York", "2027-01-07 16:00"},
                   {"America/New_York", "2027-01-07 17:00"},
                   {"UTC", "2027-01-04 12:00"}},
        ImportCase{"AnOverrideBeforeItsSeriesIsNotTheFirstEvent",
                   Calendar({Override({kNyJan6, "DTSTART;TZID=America/New_York:20270107T160000",
                                       "DTEND;TZID=America/New_York:20270107T170000"}),
                             Event({kNyStart, kNyEnd, "RRULE:FREQ=WEEKLY"})}),
                   {"America/New_York", "2027-01-07 16:00"},
                   {"America/New_York", "2027-01-07 17:00"},
                   {"UTC", "2027-01-04 12:00"}},
        ImportCase{"AnOccurrenceMovedBeforeTheNextRegularOne",
                   Calendar({Event({kNyStart, kNyEnd, "RRULE:FREQ=WEEKLY"}),
                             Override({"RECURRENCE-ID;TZID=America/New_York:20270113T140000",
                                       "DTSTART;TZID=America/New_York:20270105T090000",
                                       "DTEND;TZID=America/New_York:20270105T093000"})}),
                   {"America/New_York", "2027-01-05 09:00"},
                   {"America/New_York", "2027-01-05 09:30"},
                   {"UTC", "2027-01-04 12:00"}},
        ImportCase{"ACancelledOccurrenceIsSkipped",
                   Calendar({Event({kNyStart, kNyEnd, "RRULE:FREQ=WEEKLY"}),
                             Override({kNyJan6, "DTSTART;TZID=America/New_York:20270106T140000",
                                       "STATUS:CANCELLED"})}),
                   {"America/New_York", "2027-01-13 14:00"},
                   {"America/New_York", "2027-01-13 15:00"},
                   {"UTC", "2027-01-04 12:00"}},
        ImportCase{"AnOverrideOfAnotherEventIsIgnored",
                   Calendar({Event({kNyStart, kNyEnd, "RRULE:FREQ=WEEKLY"}),
                             EventOf("other@example.org",
                                     {kNyJan6, "DTSTART;TZID=America/New_York:20270105T160000"})}),
                   {"America/New_York", "2027-01-06 14:00"},
                   {"America/New_York", "2027-01-06 15:00"},
                   {"UTC", "2027-01-04 12:00"}},
        ImportCase{"AnExtraDateBeforeTheNextRegularOne",
                   Calendar({Event({kNyStart, kNyEnd, "RRULE:FREQ=WEEKLY",
                                    "RDATE;TZID=America/New_York:20270105T100000"})}),
                   {"America/New_York", "2027-01-05 10:00"},
                   {"America/New_York", "2027-01-05 11:00"},
                   {"UTC", "2027-01-04 12:00"}},
        ImportCase{"AnExtraPeriodKeepsItsOwnEnd",
                   Calendar({Event({kNyStart, kNyEnd, "RRULE:FREQ=WEEKLY",
                                    "RDATE;VALUE=PERIOD:20270105T150000Z/20270105T180000Z"})}),
                   {"UTC", "2027-01-05 15:00"},
                   {"UTC", "2027-01-05 18:00"},
                   {"UTC", "2027-01-04 12:00"}},
        ImportCase{
            "AnEndedSeriesGivesItsLastOccurrence",
            Calendar({Event({kNyStart, kNyEnd, "RRULE:FREQ=WEEKLY;UNTIL=20261217T045959Z"})}),
            {"America/New_York", "2026-12-16 14:00"},
            {"America/New_York", "2026-12-16 15:00"},
            {"UTC", "2027-01-04 12:00"}},
        ImportCase{"AnEndedDailySeriesFromLongAgoGivesItsLast",
                   Calendar({Event({"DTSTART:19800101T080000Z", "DTEND:19800101T090000Z",
                                    "RRULE:FREQ=DAILY;UNTIL=19991231T235959Z"})}),
                   {"UTC", "1999-12-31 08:00"},
                   {"UTC", "1999-12-31 09:00"},
                   {"UTC", "2027-01-04 12:00"}},
        ImportCase{"ADateExceptionLeavesOutThatDaysTimedOccurrence",
                   Calendar({Event({kNyStart, kNyEnd, "RRULE:FREQ=WEEKLY",
                                    "EXDATE;VALUE=DATE:20270106"})}),
                   {"America/New_York", "2027-01-13 14:00"},
                   {"America/New_York", "2027-01-13 15:00"},
                   {"UTC", "2027-01-04 12:00"}},
        ImportCase{
            "ExceptionsInUtcAndInAZone",
            Calendar({Event({kNyStart, kNyEnd, "RRULE:FREQ=WEEKLY", "EXDATE:20270106T190000Z",
                             "EXDATE;TZID=Europe/Berlin:20270113T200000"})}),
            {"America/New_York", "2027-01-20 14:00"},
            {"America/New_York", "2027-01-20 15:00"},
            {"UTC", "2027-01-04 12:00"}},
        ImportCase{"MonthlyOnTheSecondTuesdayAndTheLastFriday",
                   Calendar({Event({"DTSTART:20260901T150000Z", "DURATION:PT1H",
                                    "RRULE:FREQ=MONTHLY;BYDAY=2TU,-1FR"})}),
                   {"UTC", "2027-01-12 15:00"},
                   {"UTC", "2027-01-12 16:00"},
                   {"UTC", "2027-01-04 12:00"}},
        ImportCase{"YearlyOnTheTwentyNinthOfFebruary",
                   Calendar({Event({"DTSTART:20240229T150000Z", "DURATION:PT1H",
                                    "RRULE:FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=29"})}),
                   {"UTC", "2028-02-29 15:00"},
                   {"UTC", "2028-02-29 16:00"},
                   {"UTC", "2027-01-04 12:00"}},
        ImportCase{"TheLastMomentThePlannerKeeps",
                   Calendar({Event({"DTSTART:21060207T052815Z", "DTEND:21060207T062815Z"})}),
                   {"UTC", "2106-02-07 05:28:15"},
                   {"UTC", "2106-02-07 06:28:15"}},
        ImportCase{"ASecondEventIsIgnored",
                   Calendar({Event({"DTSTART:20260314T090000Z", "DTEND:20260314T100000Z"}),
                             Event({"DTSTART:20260101T090000Z", "DTEND:20260101T100000Z"})}),
                   {"UTC", "2026-03-14 09:00"},
                   {"UTC", "2026-03-14 10:00"}}),
    [](const ::testing::TestParamInfo<ImportCase>& info) { return info.param.name; });

struct RefusalCase {
    const char* name;
    std::string text;
    ImportProblem problem;
};

class IcsRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(IcsRefusalTest, SaysWhy) {
    const RefusalCase& c = GetParam();
    CityZone city;
    // A current time of 0 is 1 January 1970. For the series that starts in 1900 and repeats every
    // 300 years, the next occurrence after that is in 2200, beyond what the planner keeps.
    EXPECT_EQ(ReadFirstEvent(c.text, city, 0).problem, c.problem) << c.name;
}

// A calendar the reader accepts, so that the refusal of its first half comes from the cut alone.
// The whole is 195 bytes and the first 97 end inside the DTSTAMP line, which leaves the event and
// the calendar without their END lines.
const std::string kGood = Calendar({Event({"DTSTART:20260314T090000Z", "DTEND:20260314T100000Z"})});

// The last moment kept is 2106-02-07 06:28:15 UTC, 2^32 - 1 seconds after 1970: an event ending
// there is read in the table above, and one ending a second later is refused here. The Binary text
// passes its length of 20, 17 for the first line with its CRLF and 3 for the bytes after it,
// because a string built from the literal alone would stop at the zero byte. OverOneMegabyte
// spends the whole limit on its description, so the lines around it exceed it.
INSTANTIATE_TEST_SUITE_P(
    Broken, IcsRefusalTest,
    ::testing::Values(
        RefusalCase{"Empty", "", ImportProblem::NotCalendar},
        RefusalCase{"PlainText", "Meeting at nine\r\n", ImportProblem::NotCalendar},
        RefusalCase{"AVCard", "BEGIN:VCARD\r\nVERSION:3.0\r\nEND:VCARD\r\n",
                    ImportProblem::NotCalendar},
        RefusalCase{"Binary", std::string("BEGIN:VCALENDAR\r\n\0\x01\x02", 20) + "END:VCALENDAR",
                    ImportProblem::NotCalendar},
        RefusalCase{"NotUtf8", Calendar({Event({"DTSTART:20260314T090000Z", "SUMMARY:\xff\xfe"})}),
                    ImportProblem::NotCalendar},
        RefusalCase{"CutShort", kGood.substr(0, kGood.size() / 2), ImportProblem::Damaged},
        RefusalCase{"NoEvent",
                    Calendar({"BEGIN:VTODO", "UID:x", "DTSTAMP:20260101T000000Z", "END:VTODO"}),
                    ImportProblem::NoEvent},
        RefusalCase{"NoStart", Calendar({Event({"SUMMARY:when?"})}), ImportProblem::NoStart},
        RefusalCase{"BadStart", Calendar({Event({"DTSTART:2026-03-14 nine"})}),
                    ImportProblem::NoStart},
        RefusalCase{"UnknownZone", Calendar({Event({"DTSTART;TZID=Mars/Olympus:20260314T090000"})}),
                    ImportProblem::UnknownZone},
        RefusalCase{"EndBeforeStart",
                    Calendar({Event({"DTSTART:20260314T090000Z", "DTEND:20260314T080000Z"})}),
                    ImportProblem::EndsBeforeStart},
        RefusalCase{"NegativeDuration",
                    Calendar({Event({"DTSTART:20260314T090000Z", "DURATION:-PT1H"})}),
                    ImportProblem::EndsBeforeStart},
        RefusalCase{"InTheYearOne",
                    Calendar({Event({"DTSTART:00010101T090000Z", "DTEND:00010101T100000Z"})}),
                    ImportProblem::OutOfRange},
        RefusalCase{"In1900", Calendar({Event({"DTSTART:19000314T090000Z", "DURATION:PT1H"})}),
                    ImportProblem::OutOfRange},
        RefusalCase{"In2200", Calendar({Event({"DTSTART:22000314T090000Z", "DURATION:PT1H"})}),
                    ImportProblem::OutOfRange},
        RefusalCase{"EndingPastWhatThePlannerKeeps",
                    Calendar({Event({"DTSTART:20260314T090000Z", "DURATION:P99999999W"})}),
                    ImportProblem::OutOfRange},
        RefusalCase{"EndingOneSecondPastWhatThePlannerKeeps",
                    Calendar({Event({"DTSTART:21060207T052815Z", "DTEND:21060207T062816Z"})}),
                    ImportProblem::OutOfRange},
        RefusalCase{"ASeriesWhoseNextOccurrenceIsPast2106",
                    Calendar({Event({"DTSTART:19000314T090000Z", "DURATION:PT1H",
                                     "RRULE:FREQ=YEARLY;INTERVAL=300"})}),
                    ImportProblem::OutOfRange},
        RefusalCase{"OverOneMegabyte",
                    Calendar({Event({"DTSTART:20260314T090000Z",
                                     "DESCRIPTION:" + std::string(kMaxCalendarBytes, 'x')})}),
                    ImportProblem::TooLarge}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

// Files whose rules or zones would keep libical busy for hours or eat gigabytes: each one is
// worked out or refused with bounded work.
std::string NeverRule(const std::string& start, const std::string& rule) {
    // The start needs its Z to be in UTC, and the rule comes without the RRULE: prefix. Rules that
    // do occur fit too: the one for every second of 29 February has its next occurrence in 2028.
    return Calendar({Event({"DTSTART:" + start, "DURATION:PT1H", "RRULE:" + rule})});
}

std::string ZoneRepeating(const std::string& frequency) {
    return Calendar(
        {"BEGIN:VTIMEZONE\r\nTZID:Busy\r\nBEGIN:STANDARD\r\n"
         "DTSTART:19000101T000000\r\nTZOFFSETFROM:+0100\r\nTZOFFSETTO:+0100\r\n"
         "RRULE:FREQ=" +
             frequency + "\r\nEND:STANDARD\r\nEND:VTIMEZONE",
         Event({"DTSTART;TZID=Busy:20270105T100000", "DURATION:PT1H"})});
}

// Makes a zone with `count` equal observances, each repeating yearly from 1970. No single rule is
// heavy, but up to the event on 5 January 2027 each has 58 starts, so 10000 of them have 580000
// together.
std::string ManyObservances(int count) {
    std::string zone = "BEGIN:VTIMEZONE\r\nTZID:Many";
    // Each piece opens with CRLF and closes without one, to fit the unfinished line before the
    // loop and the END line after it. A piece is 92 bytes, so 10000 take 920000 bytes.
    for (int i = 0; i < count; ++i)
        zone +=
            "\r\nBEGIN:STANDARD\r\nDTSTART:19700101T000000\r\nTZOFFSETTO:+0100\r\n"
            "RRULE:FREQ=YEARLY\r\nEND:STANDARD";
    return Calendar({zone + "\r\nEND:VTIMEZONE",
                     Event({"DTSTART;TZID=Many:20270105T100000", "DURATION:PT1H"})});
}

// A minute-by-minute series from 1 December 2026 with `count` of its minutes left out.
std::string ManyExceptions(int count, bool inAZone) {
    std::vector<std::string> lines = {
        inAZone ? "DTSTART;TZID=Europe/Berlin:20261201T000000" : "DTSTART:20261201T000000Z",
        "DURATION:PT1M", "RRULE:FREQ=MINUTELY"};
    // Minute i falls on day 1 + i / 1440: i = 1500 gives 2 December 01:00, and i = 39999 gives 28
    // December 18:39. The % 28 keeps the day within the month, but from i = 40320 on the same
    // minutes would come round again.
    for (int i = 0; i < count; ++i) {
        char line[64];
        std::snprintf(line, sizeof line, "%s202612%02dT%02d%02d00%s",
                      inAZone ? "EXDATE;TZID=Europe/Berlin:" : "EXDATE:", 1 + i / 1440 % 28,
                      i / 60 % 24, i % 60, inAZone ? "" : "Z");
        // Each exception is a property line of its own. In UTC one takes 25 bytes with its CRLF,
        // so 40000 come to 1000000 bytes.
        lines.emplace_back(line);
    }
    return Calendar({Event(lines)});
}

// The expected problem may be None, which means that the text must be worked out, not refused.
// TooComplex means that the work was given up before a result was reached.
struct HostileCase {
    const char* name;
    std::string text;
    ImportProblem problem;
};

class IcsHostileTest : public ::testing::TestWithParam<HostileCase> {};

TEST_P(IcsHostileTest, IsWorkedOutOrRefusedWithBoundedWork) {
    const HostileCase& c = GetParam();
    // Text over the limit is refused as TooLarge, and then the case would show nothing about the
    // work on rules and zones.
    ASSERT_LE(c.text.size(), kMaxCalendarBytes) << c.name;
    CityZone city;
    // A deadline no machine reaches, so that the result is the bounds' own, not the clock's.
    const ImportLimits generous{std::chrono::minutes(5), nullptr};
    EXPECT_EQ(
        ReadFirstEvent(c.text, city, DateSeconds("UTC", "2027-01-01 00:00"), generous).problem,
        c.problem)
        << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Files, IcsHostileTest,
    ::testing::Values(
        // A rule that never occurs leaves the event its start alone, here in 1900.
        HostileCase{"EverySecondOnThe30thOfFebruary",
                    NeverRule("19000101T000000Z", "FREQ=SECONDLY;BYMONTH=2;BYMONTHDAY=30"),
                    ImportProblem::OutOfRange},
        HostileCase{"EveryMinuteOnThe31stOfApril",
                    NeverRule("19000101T000000Z", "FREQ=MINUTELY;BYMONTH=4;BYMONTHDAY=31"),
                    ImportProblem::OutOfRange},
        HostileCase{"NeverCountedFromAStartThePlannerKeeps",
                    NeverRule("20261201T000000Z", "FREQ=SECONDLY;COUNT=9;BYMONTH=2;BYMONTHDAY=30"),
                    ImportProblem::None},
        HostileCase{"EveryMinuteOfTheTwoHundredthDayOfJanuary",
                    NeverRule("19000101T000000Z", "FREQ=MINUTELY;BYMONTH=1;BYYEARDAY=200"),
                    ImportProblem::OutOfRange},
        // Every second of 29 February: the next one is 14 months of seconds away, more than a
        // walk may step through, so whether it comes is not worked out.
        HostileCase{"EverySecondOfALeapDayMonthsAway",
                    NeverRule("20261201T000000Z", "FREQ=SECONDLY;BYMONTH=2;BYMONTHDAY=29"),
                    ImportProblem::TooComplex},
        HostileCase{"AZoneChangingEverySecond", ZoneRepeating("SECONDLY"),
                    ImportProblem::TooComplex},
        HostileCase{"AZoneChangingEveryMinute", ZoneRepeating("MINUTELY"),
                    ImportProblem::TooComplex},
        HostileCase{"AZoneChangingEveryHour", ZoneRepeating("HOURLY"), ImportProblem::TooComplex},
        HostileCase{"AZoneOfTenThousandObservances", ManyObservances(10000),
                    ImportProblem::TooComplex},
        HostileCase{"FortyThousandExceptionsInUtc", ManyExceptions(40000, false),
                    ImportProblem::None},
        HostileCase{"AThousandExceptionsInAZone", ManyExceptions(1000, true), ImportProblem::None}),
    [](const ::testing::TestParamInfo<HostileCase>& info) { return info.param.name; });

// Takes one weekly series that reads without trouble and changes only the limits, so that they
// alone explain the refusals. Stopping has no problem of its own: cancelling and running out of
// time are both reported as TooComplex.
TEST(IcsReadingLimits, AReadingStopsWhenCancelledOrOutOfTime) {
    const std::string weekly = Calendar({Event({kNyStart, kNyEnd, "RRULE:FREQ=WEEKLY"})});
    CityZone city;
    const TimeValue now = DateSeconds("UTC", "2027-01-04 12:00");
    // The reading gets a pointer to this flag, so the flag must outlive the call. Being atomic, it
    // may be set from another thread while a reading runs.
    std::atomic<bool> cancel{false};
    EXPECT_EQ(ReadFirstEvent(weekly, city, now, {std::chrono::seconds(10), &cancel}).problem,
              ImportProblem::None);
    // Set before the reading begins, so the test needs no second thread and no timing.
    cancel = true;
    EXPECT_EQ(ReadFirstEvent(weekly, city, now, {std::chrono::seconds(10), &cancel}).problem,
              ImportProblem::TooComplex);
    // A limit of zero is used up from the start; it does not stand for no limit. The null pointer
    // means there is no flag to look at.
    EXPECT_EQ(ReadFirstEvent(weekly, city, now, {std::chrono::milliseconds(0), nullptr}).problem,
              ImportProblem::TooComplex);
}

// Gives each test a temporary directory, dir, which is also the current directory: files are
// written under dir and read back by bare name.
class IcsFileTest : public TempDirTest {};

TEST_F(IcsFileTest, ReadsAFileAndRefusesBigOnesUnreadAndMissingOnesWithTheReason) {
    CityZone city;
    WriteFile(dir / "meeting.ics", kGood);
    EXPECT_EQ(ReadEventFile("meeting.ics", city, 0).start, DateSeconds("UTC", "2026-03-14 09:00"));

    // 10 MB of a valid calendar: refused by its size, whatever it holds.
    WriteFile(dir / "big.ics", Calendar({Event({"DTSTART:20260314T090000Z",
                                                "DESCRIPTION:" + std::string(10 << 20, 'x')})}));
    EXPECT_EQ(ReadEventFile("big.ics", city, 0).problem, ImportProblem::TooLarge);

    // Besides the problem, the result carries the errno value, so that a caller can tell why the
    // file could not be read: here ENOENT, for a name that does not exist.
    const ImportedEvent missing = ReadEventFile("missing.ics", city, 0);
    EXPECT_EQ(missing.problem, ImportProblem::Unreadable);
    EXPECT_EQ(missing.errorNumber, ENOENT);

    // Opening a FIFO for reading normally blocks until something opens it for writing, and nothing
    // does here: a reader that opened it in the ordinary way would hang this test.
    ASSERT_EQ(mkfifo("fifo.ics", 0600), 0);  // refused at once, never waited on
    EXPECT_EQ(ReadEventFile("fifo.ics", city, 0).problem, ImportProblem::Unreadable);
}

TEST(IcsLooksLikeCalendar, ByItsFirstLine) {
    EXPECT_TRUE(LooksLikeCalendar("BEGIN:VCALENDAR\r\n"));
    // A UTF-8 byte order mark, a blank line before the name, lower case and a bare LF are all
    // accepted.
    EXPECT_TRUE(LooksLikeCalendar("\xEF\xBB\xBF\r\nbegin:vcalendar\nVERSION:2.0"));
    // The name must fill its line: neither a longer word that begins with it nor text in front of
    // it counts.
    EXPECT_FALSE(LooksLikeCalendar("BEGIN:VCALENDARX\r\n"));
    EXPECT_FALSE(LooksLikeCalendar("X BEGIN:VCALENDAR\r\n"));
    EXPECT_FALSE(LooksLikeCalendar(""));
}

}  // namespace
