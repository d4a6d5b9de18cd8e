#include <gtest/gtest.h>

#include <QApplication>
#include <ostream>
#include <string>
#include <vector>

#include "bands/BandLayout.h"
#include "tests/support/FrameTest.h"
#include "tests/support/TestSupport.h"
#include "windows/CLUNView.h"
#include "windows/CMainFrame.h"

namespace {

// City 0 follows a zone; city 1 stays at a fixed -12 h, the earlier city, so the fortnight
// holds still, and far from its own midnight at every instant below.
std::string SettingsFile(const std::string& zone, bool record = false) {
    return std::string("  1.22\nNORMAL  0  ") + (record ? "1" : "0") +
           "  600  128  \n"
           "\"London\"                \"Lo\"      0.0    1.0  " +
           zone + "\n\"Baker\"                 \"Ba\"    -12.0    0.0\n";
}

class ZoneViewTest : public FrameTest {
  protected:
    void Start(const std::string& zone, TimeValue utc, int ms = 0, bool record = false) {
        view->RecordCopies(true);
        clock.Set(utc, ms);
        WriteFile("ORV122-setting.ini", SettingsFile(zone, record));
        ASSERT_TRUE(frame->OnFileNew());
        view->OnTimer(CLUNView::kClockTickTimer);
    }
    void TickAt(std::int64_t ms) {
        clock.Set(ms / 1000, static_cast<int>(ms % 1000));
        view->OnTimer(CLUNView::kClockTickTimer);
    }
    const WeekCalendar& Calendar() const { return view->Clock().Calendar(); }

    FakeClock clock;
    WarningRecorder warnings;
};

// The top-right pixel of a cell, where city 0's gradient is at full strength.
QPoint City0Corner(CalendarCell cell) {
    return {layout::kCalendarCellsLeft + cell.column * layout::kCalendarColumnPitch +
                layout::kCalendarCellWidth - 1,
            layout::kCalendarCellsTop + cell.row * layout::kCalendarRowPitch};
}

// White tinted with share f by city 0: f x 192 off red and blue.
QRgb Tinted(double share) {
    const int a = static_cast<int>(share * 192);
    return qRgb(255 - a, 255, 255 - a);
}

struct FadeCase {
    const char* name;
    const char* zone;
    TimeValue changeUtc;  // the instant city 0's local date changes
    TimeValue quietUtc;   // a clock change that moves no date; 0 if none
};

void PrintTo(const FadeCase& c, std::ostream* os) {
    *os << c.name;
}

class ZoneFadeTest : public ZoneViewTest, public ::testing::WithParamInterface<FadeCase> {};

// Tick by tick from 2.1 s before the date change to 2.4 s after: the band is refreshed and
// the two cells show the cross-fade around the UTC instant of the change, not around a
// local 00:00 that the zone skips or repeats.
TEST_P(ZoneFadeTest, TintCrossFadesAroundTheDateChange) {
    const FadeCase& c = GetParam();
    const std::int64_t d = c.changeUtc * 1000;
    Start(c.zone, c.changeUtc - 10);
    const QPoint oldCell = City0Corner(Calendar().Today(0));
    TickAt(d + 2500);
    const QPoint newCell = City0Corner(Calendar().Today(0));
    ASSERT_NE(oldCell, newCell);
    TickAt(d - 2100);
    for (std::int64_t ms = d - 2000; ms < d + 2000; ms += 100) {
        view->copies.clear();
        TickAt(ms);
        const std::int64_t u = ms - (d - 2000);  // ms since the fade began
        const std::string at = std::to_string(ms - d) + " ms from the change";
        EXPECT_FALSE(view->copies.empty()) << at;
        EXPECT_EQ(view->Shown().pixel(oldCell), Tinted((4000 - u) / 4000.0)) << at;
        EXPECT_EQ(view->Shown().pixel(newCell), Tinted(u / 4000.0)) << at;
    }
    // Past the fade the today cell has already moved, so the band keeps its last picture.
    TickAt(d + 2200);
    EXPECT_EQ(view->Shown().pixel(oldCell), Tinted(100 / 4000.0));
    EXPECT_EQ(view->Shown().pixel(newCell), Tinted(3900 / 4000.0));
    if (c.quietUtc != 0) {
        // Santiago's 23:59:59 -03 followed by 23:00:00 -04: no midnight refresh of the band.
        const QRect midnightCopy(
            layout::kCalendarToBottomCopy.left, layout::kCalendarToBottomCopy.top,
            layout::kCalendarToBottomCopy.width, layout::kCalendarToBottomCopy.height);
        TickAt(c.quietUtc * 1000 - 2100);
        for (std::int64_t ms = c.quietUtc * 1000 - 2000; ms < c.quietUtc * 1000 + 2300; ms += 100) {
            view->copies.clear();
            TickAt(ms);
            for (const QRect& copy : view->copies) {
                EXPECT_NE(copy, midnightCopy) << ms - c.quietUtc * 1000 << " ms from 03:00 UTC";
            }
            EXPECT_EQ(Calendar().Transition(0), 0);
        }
    }
    EXPECT_TRUE(warnings.texts.empty());
}

INSTANTIATE_TEST_SUITE_P(
    ZoneView, ZoneFadeTest,
    ::testing::Values(
        // 2013-03-10 in Havana: 23:59:59 -05 is followed by 01:00:00 -04.
        FadeCase{"HavanaSkipsMidnight", "America/Havana", MakeUtc(2013, 2, 10, 5), 0},
        // 2024-04-07 in Santiago: 23:59:59 -03, then 23:00:00 -04, then the date changes.
        FadeCase{"SantiagoRepeatsAnHour", "America/Santiago", MakeUtc(2024, 3, 7, 4),
                 MakeUtc(2024, 3, 7, 3)}),
    [](const auto& info) { return std::string(info.param.name); });

// London on the nights its clocks change, around 01:00 UTC: the clock band, the title, the
// record log's start entry and the planner all read the same local time.
struct LondonCase {
    const char* name;
    TimeValue utc;  // UTC second 0 or 50: the title's slot shows city 0
    int hour, minute, second;
};

class LondonTest : public ZoneViewTest, public ::testing::WithParamInterface<LondonCase> {};

TEST_P(LondonTest, EveryBandShowsTheZoneTime) {
    const LondonCase& c = GetParam();
    WriteFile("ORV122-time-sim.txt", PlannerLine(c.utc, c.utc + 3600));
    Start("Europe/London", c.utc, 0, true);
    const BrokenDownTime band = view->Clock().Band().City(0).fields;
    const BrokenDownTime local = BreakDownUtc(view->Clock().EventPlanner().Local(0));
    for (const BrokenDownTime& t : {band, local}) {
        EXPECT_EQ(t.hour, c.hour);
        EXPECT_EQ(t.minute, c.minute);
        EXPECT_EQ(t.second, c.second);
    }
    const BrokenDownTime date = BreakDownUtc(c.utc);
    char title[64], entry[64];
    std::snprintf(title, sizeof title, "Lo  %d:%02d  %d/%d", c.hour, c.minute, date.month + 1,
                  date.monthDay);
    EXPECT_EQ(frame->windowTitle().toStdString(), title);
    std::snprintf(entry, sizeof entry, ",   Lo %2d:%02d:%02d %2d/%2dSun.26,   Ba ", c.hour,
                  c.minute, c.second, date.month + 1, date.monthDay);
    EXPECT_NE(ReadFile("ORV122-record.txt").find(entry), std::string::npos)
        << ReadFile("ORV122-record.txt");
    EXPECT_TRUE(warnings.texts.empty());
}

INSTANTIATE_TEST_SUITE_P(
    ZoneView, LondonTest,
    ::testing::Values(
        LondonCase{"SpringLastGmtSeconds", MakeUtc(2026, 2, 29, 0, 59, 50), 0, 59, 50},
        LondonCase{"SpringFirstBstSecond", MakeUtc(2026, 2, 29, 1, 0, 0), 2, 0, 0},
        LondonCase{"AutumnLastBstSeconds", MakeUtc(2026, 9, 25, 0, 59, 50), 1, 59, 50},
        LondonCase{"AutumnFirstGmtSecond", MakeUtc(2026, 9, 25, 1, 0, 0), 1, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// An unknown id: one warning naming it and the city, the fixed offsets (0 h + 1 h in US
// summer time) in use, and the file left as typed.
TEST_F(ZoneViewTest, UnknownZoneWarnsOnceAndKeepsTheFile) {
    Start("Europe/Londn", MakeUtc(2026, 5, 1, 12, 0, 0));
    EXPECT_EQ(warnings.texts,
              (std::vector<std::string>{
                  "time zone \"Europe/Londn\" is unknown; \"London\" uses its fixed offsets"}));
    EXPECT_EQ(ReadFile("ORV122-setting.ini"), SettingsFile("Europe/Londn"));
    EXPECT_EQ(view->Clock().Band().City(0).fields.hour, 13);
    view->OnTimer(CLUNView::kClockTickTimer);
    EXPECT_EQ(warnings.texts.size(), 1u);
}

// A city without a name is named by its short name, in both warnings.
TEST_F(ZoneViewTest, WarningsOfACityWithoutANameNameItsShortName) {
    clock.Set(MakeUtc(2026, 5, 1, 12, 0, 0), 0);
    WriteFile("ORV122-setting.ini",
              "  1.22\nNORMAL  0  0  600  128  \n\"\" \"Lo\" 0.0 1.0 Europe/Londn\n"
              "\"\" \"Ba\" -12.0 0.0 Etc/GMT+12 x\n");
    ASSERT_TRUE(frame->OnFileNew());
    EXPECT_EQ(warnings.texts,
              (std::vector<std::string>{
                  "time zone \"Europe/Londn\" is unknown; \"Lo\" uses its fixed offsets",
                  "the text \"x\" on the line of \"Ba\" is not understood and is ignored"}));
}

// Words after the zone that the reader does not know: read as before, named in one warning
// per load, and the file left as typed.
TEST_F(ZoneViewTest, UnreadTextAfterTheZoneWarnsOncePerLoad) {
    Start("Europe/London x y", MakeUtc(2026, 5, 1, 12, 0, 0));
    ASSERT_EQ(warnings.texts.size(), 1u);
    EXPECT_NE(warnings.texts[0].find("\"x y\""), std::string::npos) << warnings.texts[0];
    EXPECT_NE(warnings.texts[0].find("\"London\""), std::string::npos) << warnings.texts[0];
    EXPECT_EQ(ReadFile("ORV122-setting.ini"), SettingsFile("Europe/London x y"));
    EXPECT_EQ(view->Clock().Band().City(0).fields.hour, 13) << "the zone is still read";
    view->OnTimer(CLUNView::kClockTickTimer);
    EXPECT_EQ(warnings.texts.size(), 1u) << "a tick warns nothing more";
    ASSERT_TRUE(frame->OnFileNew());
    EXPECT_EQ(warnings.texts.size(), 2u) << "a reload names it again";
}

}  // namespace
