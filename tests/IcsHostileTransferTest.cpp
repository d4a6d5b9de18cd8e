/*
 * Tries calendar imports on a clock window whose planner already holds an event. A refused import
 * must return false, raise one warning and leave both the planner and its file as they were; an
 * accepted one must replace the planner's event. SetUp writes the settings and the planner file
 * before the frame's document is created, and the tests then import through the view's clock, from
 * a file or from dropped data.
 */
#include <gtest/gtest.h>

#include <QMimeData>
#include <functional>
#include <string>

#include "bands/Planner.h"
#include "tests/support/FrameTest.h"
#include "tests/support/TestSupport.h"
#include "windows/CLUNView.h"
#include "windows/CalendarTransfer.h"

namespace {

// Saturday 2027-01-02 10:00 UTC; the planner file's event starts two hours later.
const TimeValue kNow = MakeUtc(2027, 0, 2, 10, 0);
// Months count from 0, so this is 2 January.
const TimeValue kEventStart = MakeUtc(2027, 0, 2, 12, 0);
const TimeValue kEventEnd = kEventStart + 3600;

std::string Calendar(const std::string& body) {
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//Test//EN\r\n" + body +
           "END:VCALENDAR\r\n";
}

// The lines passed in must end in CRLF, since the END line is appended to them directly.
std::string Event(const std::string& lines) {
    return "BEGIN:VEVENT\r\nUID:h@example.org\r\nDTSTAMP:20260101T000000Z\r\n" + lines +
           "END:VEVENT\r\n";
}

// From 1900, on a day that never comes.
const std::string kNever =
    Calendar(Event("DTSTART:19000101T000000Z\r\nDTEND:19000101T010000Z\r\n"
                   "RRULE:FREQ=SECONDLY;BYMONTH=2;BYMONTHDAY=30\r\n"));
// A zone whose standard time starts anew every second from 1900.
const std::string kBusyZone = Calendar(
    "BEGIN:VTIMEZONE\r\nTZID:Busy\r\nBEGIN:STANDARD\r\nDTSTART:19000101T000000\r\n"
    "TZOFFSETFROM:+0100\r\nTZOFFSETTO:+0100\r\nRRULE:FREQ=SECONDLY\r\nEND:STANDARD\r\n"
    "END:VTIMEZONE\r\n" +
    Event("DTSTART;TZID=Busy:20270614T093000\r\nDTEND;TZID=Busy:20270614T103000\r\n"));

class IcsHostileTransferTest : public FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        // The first city's fixed offsets are not its zone's, so that a reading that loses the
        // zone shows.
        WriteFile("ORV122-setting.ini",
                  "  1.22\nNORMAL  0  0  600  128  \n\"New York\"  \"NY\"    9.0    0.0  "
                  "America/New_York\n\"Mar Tesa\"  \"MT\"   -8.0    1.0\n");
        // Both files must exist before OnFileNew and the tick, as the tests expect the planner to
        // hold this event before any import.
        WriteFile("ORV122-time-sim.txt", PlannerLine(kEventStart, kEventEnd));
        ASSERT_TRUE(frame->OnFileNew());
        view->OnTimer(CLUNView::kClockTickTimer);
    }

    FakeClock clock{kNow};
    WarningRecorder warnings;
};

TEST_F(IcsHostileTransferTest, AFileThatCannotBeWorkedOutChangesNothingAndSaysWhyOnce) {
    struct Case {
        const char* name;
        std::function<bool(CLUNView&)> import;
        const char* warning;
    };
    // The closures copy the text, since they run later in the loop, when this lambda's own
    // argument is gone.
    const auto file = [](const char* name, const std::string& text) {
        return [name, text](CLUNView& view) {
            WriteFile(name, text);
            return ImportEventFile(name, view.EditClock(), view.window());
        };
    };
    const auto drop = [](const std::string& text) {
        return [text](CLUNView& view) {
            QMimeData data;
            data.setData("text/calendar", QByteArray::fromStdString(text));
            return ImportDroppedCalendar(&data, view.EditClock(), view.window());
        };
    };
    const Case cases[] = {
        {"never", file("never.ics", kNever),
         "Cannot import the file \u201Cnever.ics\u201D: its event lies outside the years 1970 to "
         "2106 that the planner can keep."},
        {"busy zone", file("busy.ics", kBusyZone),
         "Cannot import the file \u201Cbusy.ics\u201D: it takes too long to work out."},
        {"dropped busy zone", drop(kBusyZone),
         "Cannot import the dropped calendar data: it takes too long to work out."},
    };
    const std::string plannerFile = ReadFile("ORV122-time-sim.txt");
    for (const Case& c : cases) {
        // Clearing makes the count below that of this import alone.
        warnings.texts.clear();
        EXPECT_FALSE(c.import(*view)) << c.name;
        // An ASSERT, because the next line reads texts[0].
        ASSERT_EQ(warnings.texts.size(), 1u) << c.name;
        EXPECT_EQ(warnings.texts[0], c.warning) << c.name;
        EXPECT_EQ(view->EditClock().EventPlanner().Start(), kEventStart) << c.name;
        EXPECT_EQ(view->EditClock().EventPlanner().End(), kEventEnd) << c.name;
        EXPECT_EQ(ReadFile("ORV122-time-sim.txt"), plannerFile) << c.name;
    }
}

// The reading works on a copy of the first city with zone rules of its own: an all-day event
// starts at that city's local midnight, by its zone.
TEST_F(IcsHostileTransferTest, AnAllDayEventStartsAtTheFirstCitysMidnightByItsZone) {
    ASSERT_NE(view->EditClock().Settings().city[0].zone, nullptr);
    WriteFile("day.ics", Calendar(Event("DTSTART;VALUE=DATE:20270614\r\n")));
    EXPECT_TRUE(ImportEventFile("day.ics", view->EditClock(), frame.get()))
        << testing::PrintToString(warnings.texts);
    // New York is at UTC-4 in June, so midnight on 14 June is 04:00 UTC; the fixed offset of 9.0
    // from the settings would give another hour. With no DTEND the event lasts one day.
    EXPECT_EQ(view->EditClock().EventPlanner().Start(), MakeUtc(2027, 5, 14, 4, 0));
    EXPECT_EQ(view->EditClock().EventPlanner().End(), MakeUtc(2027, 5, 15, 4, 0));
}

}  // namespace
