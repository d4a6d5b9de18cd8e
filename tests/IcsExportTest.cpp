/*
 * Checks the iCalendar text written for one event and two cities, and that reading this text back
 * gives the same moments. The fixture fills in an event and the settings, a test changes what it
 * needs, and EventCalendarText turns both into one string. The tests then look at that string
 * through two helpers: one splits it at CRLF, the other builds on that split to join folded lines
 * and pick out a property's value. GoogleTest makes a fresh fixture for each test, so changes to
 * the event or the settings do not reach the next one.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/ClockSettings.h"
#include "core/TimeValue.h"
#include "core/Utf8.h"
#include "ical/EventExport.h"
#include "ical/EventImport.h"
#include "tests/support/TestSupport.h"
#include "zones/ZoneCatalog.h"

namespace {

// Wednesday 2026-03-11 16:00 UTC to 17:30 UTC; Veldor on Berlin's zone (17:00 CET), Mar Tesa
// on fixed offsets -8 and +1 of summer time under the US rule (09:00 PDT).
const TimeValue kStart = MakeUtc(2026, 2, 11, 16, 0);
// Moments count in seconds: 5400 is the 90 minutes from 16:00 to 17:30.
const TimeValue kEnd = kStart + 5400;

class IcsExportTest : public ::testing::Test {
  protected:
    // City 0 gets both the zone's id and a bare pointer to its loaded rules, which the fixture
    // goes on owning. City 1 is left as ClockSettings sets it up, and so are the names of both.
    void SetUp() override {
        berlin = ZoneCatalog::System().Find("Europe/Berlin");
        ASSERT_NE(berlin, nullptr);
        std::strcpy(settings.city[0].zoneId, "Europe/Berlin");
        settings.city[0].zone = berlin.get();
        event.start = kStart;
        event.end = kEnd;
        // MakeUtc counts months from 0, so month 2 is March and the stamp reads 20260301T120000Z.
        // It is fixed rather than taken from the clock so that DTSTAMP can be compared exactly.
        event.stamp = MakeUtc(2026, 2, 1, 12, 0);
        event.uid = EventUid(kStart, kEnd, "/home/user/clock");
    }

    // The lines come back without their CRLF and still folded. A tail without CRLF fails the test
    // and is dropped. The check is an EXPECT because GoogleTest's ASSERT macros need a function
    // returning void.
    std::vector<std::string> LinesOf(const std::string& text) const {
        std::vector<std::string> lines;
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t end = text.find("\r\n", at);
            EXPECT_NE(end, std::string::npos) << "a line without CRLF at " << at;
            if (end == std::string::npos) break;
            lines.push_back(text.substr(at, end - at));
            at = end + 2;
        }
        return lines;
    }

    // The unfolded value of the first line that starts with `name`.
    std::string Value(const std::string& text, const std::string& name) const {
        std::string unfolded;
        for (const std::string& line : LinesOf(text)) {
            // A folded line goes on in the next one after a single space. Just that space is
            // removed, so a space belonging to the text itself survives.
            if (!unfolded.empty() && line.starts_with(' ')) {
                unfolded += line.substr(1);
            } else if (!unfolded.empty()) {
                break;
            } else if (line.starts_with(name + ":")) {
                unfolded = line;
            }
        }
        // A missing property and one with an empty value both give "".
        return unfolded.empty() ? "" : unfolded.substr(name.size() + 1);
    }

    // Declared before the settings that point into it, so it is destroyed after them.
    std::unique_ptr<ZoneRules> berlin;
    ClockSettings settings;
    ExportedEvent event;
};

TEST_F(IcsExportTest, WritesOneEventInUtcWithBothCitiesInFoldedCrlfLines) {
    const std::string text = EventCalendarText(event, settings);
    const std::vector<std::string> lines = LinesOf(text);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "BEGIN:VCALENDAR");
    EXPECT_EQ(lines.back(), "END:VCALENDAR");
    for (const std::string& line : lines) EXPECT_LE(line.size(), 75u) << line;
    EXPECT_EQ(Value(text, "VERSION"), "2.0");
    EXPECT_FALSE(Value(text, "PRODID").empty());
    EXPECT_EQ(Value(text, "DTSTART"), "20260311T160000Z");
    EXPECT_EQ(Value(text, "DTEND"), "20260311T173000Z");
    EXPECT_EQ(Value(text, "DTSTAMP"), "20260301T120000Z");
    EXPECT_EQ(Value(text, "UID"), event.uid);
    EXPECT_EQ(Value(text, "SUMMARY"), "Veldor 17:00 Wed 3/11 \u00B7 Mar Tesa 9:00 Wed 3/11");
    // The doubled backslashes are single ones in the file: iCalendar text escapes a comma as \,
    // and a line break as \n.
    EXPECT_EQ(Value(text, "DESCRIPTION"),
              "Veldor (Ve\\, Europe/Berlin): Wed 2026-03-11 17:00 to Wed 2026-03-11 18:30\\n"
              "Mar Tesa (MT\\, UTC-07:00): Wed 2026-03-11 09:00 to Wed 2026-03-11 10:30");
    EXPECT_EQ(text.find("BEGIN:VALARM"), std::string::npos);
}

// Across a clock change each moment carries its own offset; without one the line is as it
// always was. Mar Tesa keeps the US rule of its offsets (-8, +1), Veldor Berlin's zone.
TEST_F(IcsExportTest, TheDescriptionGivesBothOffsetsWhenTheClockChangesInBetween) {
    // A city's offsets move behind its two times when they differ. For the US rule falling back,
    // 08:30 UTC at -7 and 09:30 UTC at -8 are both 01:30, so the offsets alone tell them apart.
    const struct {
        const char* name;
        TimeValue start;
        TimeValue end;
        bool shortNames;
        const char* description;
    } cases[] = {
        {"no change", kStart, kEnd, true,
         "Veldor (Ve\\, Europe/Berlin): Wed 2026-03-11 17:00 to Wed 2026-03-11 18:30\\n"
         "Mar Tesa (MT\\, UTC-07:00): Wed 2026-03-11 09:00 to Wed 2026-03-11 10:30"},
        {"both changes in between, back at the start's offsets", MakeUtc(2026, 0, 15, 12),
         MakeUtc(2026, 11, 15, 12), true,
         "Veldor (Ve\\, Europe/Berlin): Thu 2026-01-15 13:00 to Tue 2026-12-15 13:00\\n"
         "Mar Tesa (MT\\, UTC-08:00): Thu 2026-01-15 04:00 to Tue 2026-12-15 04:00"},
        {"US rule springs forward", MakeUtc(2026, 2, 8, 9), MakeUtc(2026, 2, 8, 10, 30), true,
         "Veldor (Ve\\, Europe/Berlin): Sun 2026-03-08 10:00 to Sun 2026-03-08 11:30\\n"
         "Mar Tesa (MT): Sun 2026-03-08 01:00 UTC-08:00 to Sun 2026-03-08 03:30 UTC-07:00"},
        {"US rule falls back: the same wall-clock time twice", MakeUtc(2026, 10, 1, 8, 30),
         MakeUtc(2026, 10, 1, 9, 30), true,
         "Veldor (Ve\\, Europe/Berlin): Sun 2026-11-01 09:30 to Sun 2026-11-01 10:30\\n"
         "Mar Tesa (MT): Sun 2026-11-01 01:30 UTC-07:00 to Sun 2026-11-01 01:30 UTC-08:00"},
        {"zone springs forward", MakeUtc(2026, 2, 29, 0, 30), MakeUtc(2026, 2, 29, 1, 30), true,
         "Veldor (Ve\\, Europe/Berlin): Sun 2026-03-29 01:30 UTC+01:00 to Sun 2026-03-29 03:30 "
         "UTC+02:00\\n"
         "Mar Tesa (MT\\, UTC-07:00): Sat 2026-03-28 17:30 to Sat 2026-03-28 18:30"},
        {"zone falls back: the end's wall clock before the start's", MakeUtc(2026, 9, 25, 0, 30),
         MakeUtc(2026, 9, 25, 1, 15), true,
         "Veldor (Ve\\, Europe/Berlin): Sun 2026-10-25 02:30 UTC+02:00 to Sun 2026-10-25 02:15 "
         "UTC+01:00\\n"
         "Mar Tesa (MT\\, UTC-07:00): Sat 2026-10-24 17:30 to Sat 2026-10-24 18:15"},
        {"both cities change, no short names", MakeUtc(2026, 2, 1, 12), MakeUtc(2026, 3, 1, 12),
         false,
         "Veldor (Europe/Berlin): Sun 2026-03-01 13:00 UTC+01:00 to Wed 2026-04-01 14:00 "
         "UTC+02:00\\n"
         "Mar Tesa: Sun 2026-03-01 04:00 UTC-08:00 to Wed 2026-04-01 05:00 UTC-07:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        event.start = c.start;
        event.end = c.end;
        ClockSettings cities = settings;
        // Blanked in a copy, since the fixture's settings serve all cases of the loop.
        if (!c.shortNames) cities.city[0].shortName[0] = cities.city[1].shortName[0] = '\0';
        const std::string text = EventCalendarText(event, cities);
        EXPECT_EQ(Value(text, "DESCRIPTION"), c.description);
        for (const std::string& line : LinesOf(text)) EXPECT_LE(line.size(), 75u) << line;
    }
}

TEST_F(IcsExportTest, TheReminderBecomesADisplayAlarm) {
    // A whole hour is written as 1H rather than 60M, and zero has no minus sign.
    for (const auto& [minutes, trigger] :
         {std::pair{10, "-PT10M"}, std::pair{60, "-PT1H"}, std::pair{0, "PT0S"}}) {
        event.reminderMinutes = minutes;
        const std::string text = EventCalendarText(event, settings);
        EXPECT_NE(text.find("BEGIN:VALARM\r\n"), std::string::npos) << minutes;
        EXPECT_EQ(Value(text, "ACTION"), "DISPLAY") << minutes;
        EXPECT_EQ(Value(text, "TRIGGER"), trigger) << minutes;
    }
}

TEST_F(IcsExportTest, NamesThatAreNotUtf8AreWrittenAsTheyAreShown) {
    // A lone E4 byte is not valid UTF-8; the export must hold the two octets C3 A4 instead.
    std::strcpy(settings.city[1].name, "M\xe4r");  // Latin-1 a-umlaut
    const std::string text = EventCalendarText(event, settings);
    EXPECT_NE(Value(text, "SUMMARY").find("M\xc3\xa4r 9:00"), std::string::npos);
}

// The loop stops at 118 octets, 59 characters, so the name cannot fit a line of 75 and a fold must
// fall inside it. A fold between the two octets of a character would leave both lines invalid as
// UTF-8.
TEST_F(IcsExportTest, LongNamesAreFoldedBetweenCharacters) {
    std::string name;
    while (name.size() + 2 < 120) name += "\xc3\xa9";  // e-acute, two octets each
    std::strcpy(settings.city[0].name, name.c_str());
    const std::string text = EventCalendarText(event, settings);
    for (const std::string& line : LinesOf(text)) {
        EXPECT_LE(line.size(), 75u) << line;
        EXPECT_TRUE(IsValidUtf8(line)) << "a character split: " << line;
    }
    // Unfolding must give the name back whole, at the very start of the summary.
    EXPECT_EQ(Value(text, "SUMMARY").rfind(name + " 17:00 Wed 3/11", 0), 0u);
}

// The id depends on the start, the end and the folder: equal input repeats it, while another
// folder or an end one minute later changes it.
TEST_F(IcsExportTest, TheIdIsStableForOneEventInOneFolder) {
    EXPECT_EQ(EventUid(kStart, kEnd, "/a"), EventUid(kStart, kEnd, "/a"));
    EXPECT_NE(EventUid(kStart, kEnd, "/a"), EventUid(kStart, kEnd, "/b"));
    EXPECT_NE(EventUid(kStart, kEnd, "/a"), EventUid(kStart, kEnd + 60, "/a"));
    EXPECT_TRUE(EventUid(kStart, kEnd, "/a").ends_with("@orv"));
}

TEST_F(IcsExportTest, ImportingTheExportGivesTheSameMoments) {
    // The last start is 03:00 on 19 January 2038, some 14 minutes before a signed 32-bit count of
    // seconds runs out, so its end lies beyond that limit.
    for (const TimeValue start : {kStart, MakeUtc(1999, 11, 31, 23, 59), MakeUtc(2038, 0, 19, 3)}) {
        event.start = start;
        // The odd 61 seconds put the end off the full minute, so losing the seconds on the way
        // would show.
        event.end = start + 7 * kSecondsPerDay + 61;
        // With a reminder the text also holds an alarm, which the reader has to get past.
        event.reminderMinutes = 15;
        const ImportedEvent back =
            ReadFirstEvent(EventCalendarText(event, settings), settings.city[0], event.start);
        ASSERT_EQ(back.problem, ImportProblem::None) << start;
        EXPECT_EQ(back.start, event.start);
        EXPECT_EQ(back.end, event.end);
    }
}

}  // namespace
