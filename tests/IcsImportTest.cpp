/*
 * Checks how calendar text and files become one start and one end, or a reason for refusing them.
 * Calendar and Event build the input, ReadFirstEvent or ReadEventFile reads it, and expected
 * moments come from the date command, so an error in the program's zone code can't hide in the
 * expectation. Two table-driven suites carry the bulk: one of readable events with their moments,
 * one of broken input with the expected ImportProblem. The rest covers files on disk and the quick
 * test of the first line.
 */
#include <gtest/gtest.h>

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
    // The command goes through the shell with both arguments in single quotes, so neither may
    // contain one. TZ is set for this one command, which leaves the test's own zone as it is.
    const std::string command = std::string("TZ='") + tz + "' date -d '" + when + "' +%s";
    std::FILE* pipe = popen(command.c_str(), "r");
    EXPECT_NE(pipe, nullptr) << command;
    // Zero-filled, so that after a failed read the line parses as 0, once the expectation below
    // has reported the failure.
    char line[64] = {};
    const bool read = pipe && std::fgets(line, sizeof line, pipe);
    if (pipe) pclose(pipe);
    EXPECT_TRUE(read) << command;
    return std::strtoll(line, nullptr, 10);
}

// The lines joined with CRLF inside a VCALENDAR.
std::string Calendar(const std::vector<std::string>& lines) {
    // An element may hold several lines with CRLF between them but none at its end, as Event and
    // the zone definitions do, since the loop adds the last one.
    std::string text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//Test//EN\r\n";
    for (const std::string& line : lines) text += line + "\r\n";
    return text + "END:VCALENDAR\r\n";
}

// Supplies the UID and DTSTAMP that the cases don't vary, and leaves the final CRLF to Calendar.
std::string Event(const std::vector<std::string>& lines) {
    std::string text = "BEGIN:VEVENT\r\nUID:test@example.org\r\nDTSTAMP:20260101T000000Z\r\n";
    for (const std::string& line : lines) text += line + "\r\n";
    return text + "END:VEVENT";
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

// A wall-clock time and the zone it is read in, both handed to DateSeconds.
struct Moment {
    const char* tz;
    const char* when;
};

// One readable calendar and the moments it must give. The expected zone may differ from the one
// named in the text: the file that defines its own Europe/Berlin at +05:30 is expected in
// Asia/Kolkata.
struct ImportCase {
    // Also becomes the test's name, so it has to be unique in the table and made of letters and
    // digits.
    const char* name;
    // In the winter case the VTIMEZONE comes after the event that uses it, so a reader can't
    // settle zones line by line as it goes.
    std::string text;
    Moment start;
    Moment end;
    // The time of reading decides which occurrence of a repeating event is taken. The cases with
    // an RRULE set it; the others keep this default.
    Moment now = {"UTC", "2026-01-01 00:00"};
};

// The first city of these tests lives in Tokyo, whose midnight all-day events start at.
class IcsImportTest : public ::testing::TestWithParam<ImportCase> {
  protected:
    void SetUp() override {
        tokyo = ZoneCatalog::System().Find("Asia/Tokyo");
        ASSERT_NE(tokyo, nullptr);
        std::snprintf(city.zoneId, sizeof city.zoneId, "Asia/Tokyo");
        // Tokyo keeps no summer time in the years tested, so the fixed offset of 9 hours and the
        // zone's data agree.
        city.standardOffsetHours = 9.0;
        city.zone = tokyo.get();
    }

    // Owns what city.zone points to, and is declared before city so that it is destroyed after it.
    std::unique_ptr<ZoneRules> tokyo;
    CityZone city;
};

// Runs once for a table row. The problem is asserted first, and ends the test, because the moments
// of a refused event are not worth comparing.
TEST_P(IcsImportTest, GivesTheMomentsThatDateGives) {
    const ImportCase& c = GetParam();
    // The expected values don't depend on this zone, because DateSeconds names its own; a floating
    // time read in another zone therefore shows up as a difference.
    const ScopedTimeZone host("America/New_York");  // for the floating times
    const ImportedEvent event = ReadFirstEvent(c.text, city, DateSeconds(c.now.tz, c.now.when));
    ASSERT_EQ(event.problem, ImportProblem::None) << c.name;
    EXPECT_EQ(event.start, DateSeconds(c.start.tz, c.start.when)) << c.name;
    EXPECT_EQ(event.end, DateSeconds(c.end.tz, c.end.when)) << c.name;
}

// The cases that use it start on 2026-01-05, a Monday, so the series begins with its own DTSTART.
const std::string kWeekly = "RRULE:FREQ=WEEKLY;BYDAY=MO";

// The clock changes in numbers: a day from 23:00 on 7 March in New York lasts 23 hours and ends at
// 23:00, while 24 hours end at 00:00 on the 9th. Berlin's 02:30 on 25 October exists twice and the
// first, 00:30 UTC, is taken; 02:30 on 29 March doesn't exist and, read at +01:00, is 01:30 UTC or
// 03:30 summer time. For repeats, the first occurrence not yet over counts: at 10:59 the one
// ending at 11:00 still does. COUNT=3 from 5 January ends on the 19th, which is given once the
// series is over.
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
        ImportCase{"ASecondEventIsIgnored",
                   Calendar({Event({"DTSTART:20260314T090000Z", "DTEND:20260314T100000Z"}),
                             Event({"DTSTART:20260101T090000Z", "DTEND:20260101T100000Z"})}),
                   {"UTC", "2026-03-14 09:00"},
                   {"UTC", "2026-03-14 10:00"}}),
    [](const ::testing::TestParamInfo<ImportCase>& info) { return info.param.name; });

// Input that must give no event, with the reason the reader has to name for it.
struct RefusalCase {
    const char* name;
    // May hold NUL bytes. The Binary case passes its length of 20, which is 17 octets of first
    // line with CRLF and three more, because a plain literal would end at the NUL.
    std::string text;
    ImportProblem problem;
};

class IcsRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(IcsRefusalTest, SaysWhy) {
    const RefusalCase& c = GetParam();
    // A default city and a time of 0 will do, since the reasons tested lie in the text.
    CityZone city;
    EXPECT_EQ(ReadFirstEvent(c.text, city, 0).problem, c.problem) << c.name;
}

// 195 octets long. The CutShort case keeps the first 97, which end inside the DTSTAMP line, so
// neither the event nor the calendar is closed.
const std::string kGood = Calendar({Event({"DTSTART:20260314T090000Z", "DTEND:20260314T100000Z"})});

// NotCalendar covers input without the opening line as well as a calendar holding control bytes or
// invalid UTF-8. An unreadable DTSTART counts like a missing one, and an end before the start is
// refused whether it comes from DTEND or from a negative DURATION. The oversized description alone
// is kMaxCalendarBytes long, so the lines around it push the text over the limit.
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
        RefusalCase{"OverOneMegabyte",
                    Calendar({Event({"DTSTART:20260314T090000Z",
                                     "DESCRIPTION:" + std::string(kMaxCalendarBytes, 'x')})}),
                    ImportProblem::TooLarge}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

class IcsFileTest : public TempDirTest {};

// Files are written under dir but read by bare name, so this relies on dir being the working
// directory during the test.
TEST_F(IcsFileTest, ReadsAFileAndRefusesBigOnesUnreadAndMissingOnesWithTheReason) {
    CityZone city;
    WriteFile(dir / "meeting.ics", kGood);
    EXPECT_EQ(ReadEventFile("meeting.ics", city, 0).start, DateSeconds("UTC", "2026-03-14 09:00"));

    // 10 MB of a valid calendar: refused by its size, whatever it holds.
    WriteFile(dir / "big.ics", Calendar({Event({"DTSTART:20260314T090000Z",
                                                "DESCRIPTION:" + std::string(10 << 20, 'x')})}));
    // The same reason as for text over the limit in memory, so a caller can treat both alike.
    EXPECT_EQ(ReadEventFile("big.ics", city, 0).problem, ImportProblem::TooLarge);

    const ImportedEvent missing = ReadEventFile("missing.ics", city, 0);
    EXPECT_EQ(missing.problem, ImportProblem::Unreadable);
    // The system's error number comes along with the problem, so a caller can tell a missing file
    // from one that is unreadable for another reason.
    EXPECT_EQ(missing.errorNumber, ENOENT);

    // Opening a pipe for reading normally blocks until a writer opens it, and none does here: a
    // plain open would hang the test instead of failing it.
    ASSERT_EQ(mkfifo("fifo.ics", 0600), 0);  // refused at once, never waited on
    EXPECT_EQ(ReadEventFile("fifo.ics", city, 0).problem, ImportProblem::Unreadable);
}

TEST(IcsLooksLikeCalendar, ByItsFirstLine) {
    EXPECT_TRUE(LooksLikeCalendar("BEGIN:VCALENDAR\r\n"));
    // A byte order mark and an empty line may come before the first line, and its case doesn't
    // matter.
    EXPECT_TRUE(LooksLikeCalendar("\xEF\xBB\xBF\r\nbegin:vcalendar\nVERSION:2.0"));
    // The line has to match as a whole: neither a longer component name nor text in front of BEGIN
    // passes.
    EXPECT_FALSE(LooksLikeCalendar("BEGIN:VCALENDARX\r\n"));
    EXPECT_FALSE(LooksLikeCalendar("X BEGIN:VCALENDAR\r\n"));
    EXPECT_FALSE(LooksLikeCalendar(""));
}

}  // namespace
