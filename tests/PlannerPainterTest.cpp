/*
 * Paints the planner's band onto a drawing surface in memory and compares it, pixel by pixel, with
 * text rendered separately at the expected places. The fixture joins a fixed clock, two cities'
 * settings, a planner and a painter: an event goes into the planner, Recompute derives local times
 * and spans, and Paint draws them. That order matters, since the painter takes its figures from
 * the planner. The current year is different: the tests hand it to the painter directly, city by
 * city. One canvas serves a whole test, so repeated paints rely on the band being cleared first.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "bands/Planner.h"
#include "bands/PlannerPainter.h"
#include "canvas/DrawingSurface.h"
#include "core/TimeValue.h"
#include "tests/support/TestSupport.h"

namespace {

constexpr int kMinute = 60;
constexpr int kHour = 3600;
constexpr TimeValue kDay = kSecondsPerDay;
constexpr Font kLarge{15, 400};
constexpr Font kSmall{10, 400};

// A text expected on the canvas with its cell's top-left corner at (x, y).
struct Shown {
    int x, y;
    std::string text;
    // Large black text is the usual case, so an entry such as {191, 170, " 3"} needs just a place
    // and a text; small or coloured figures name their font and colour.
    Font font = kLarge;
    Rgb colour = kBlack;
};

// True when every pixel of the text's cell equals a fresh rendering of the text at the same
// place, so both the glyphs, their colour and the cell's position are checked.
::testing::AssertionResult Shows(const DrawingSurface& canvas, const Shown& s) {
    // The whole cell is compared, background included, so a stray pixel between the strokes or a
    // leftover from an earlier paint fails as surely as a wrong glyph.
    DrawingSurface reference;
    reference.SelectObject(s.font);
    reference.SetTextColor(s.colour);
    reference.TextOut(s.x, s.y, s.text);
    // The width depends on the selected font, so it is measured after SelectObject, and on the
    // reference, which leaves the canvas under test alone.
    const int width = reference.TextWidth(s.text.data(), static_cast<int>(s.text.size()));
    for (int y = s.y; y < s.y + s.font.cellHeight; ++y) {
        for (int x = s.x; x < s.x + width; ++x) {
            const Rgb want = reference.GetPixel(x, y), got = canvas.GetPixel(x, y);
            if (!(want == got)) {
                return ::testing::AssertionFailure()
                       << "\"" << s.text << "\" at (" << s.x << ", " << s.y << "): pixel (" << x
                       << ", " << y << ") is " << got.r << "," << got.g << "," << got.b;
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// True when no pixel in [left, right) x [top, bottom) differs from white.
::testing::AssertionResult Blank(const DrawingSurface& canvas, int left, int top, int right,
                                 int bottom) {
    // With left 267 and right 275 the columns 267 to 274 are read. An empty rectangle passes.
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            if (!(canvas.GetPixel(x, y) == kWhite)) {
                return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") drawn";
            }
        }
    }
    return ::testing::AssertionSuccess();
}

class PlannerPainterTest : public ::testing::Test {
  protected:
    // Zero offsets make both cities read UTC, so expected figures can be taken straight from the
    // event's moments. The blue set last makes a text that the painter draws without choosing its
    // own colour differ from the black reference.
    void SetUp() override {
        std::strcpy(settings.city[0].name, "Veldor");
        std::strcpy(settings.city[1].name, "Tokyo");
        for (CityZone& c : settings.city) c.standardOffsetHours = c.dstOffsetHours = 0.0;
        InitDayNames(settings);
        canvas.SetTextColor(kSaturdayBlue);  // left over by another painter
    }

    // Recompute has to run between the other two calls, or the paint would show figures of the
    // previous event. A test that needs another present moment sets the clock before calling this.
    void PaintEvent(TimeValue start, TimeValue end) {
        sim.SetEvent(start, end);
        sim.Recompute(clock.Now().seconds);
        painter.Paint(canvas, sim, settings);
    }

    void ExpectShown(const std::vector<Shown>& texts, const char* name) {
        for (const Shown& s : texts) EXPECT_TRUE(Shows(canvas, s)) << name;
    }

    // This is 1 March 2021, 08:00, as MakeUtc counts months from 0. The planner is built from
    // settings, so settings is declared before it; what a test changes in settings later still
    // reaches the planner at the next Recompute.
    FakeClock clock{MakeUtc(2021, 2, 1, 8, 0, 0)};
    ClockSettings settings;
    Planner sim{settings};
    PlannerPainter painter;
    DrawingSurface canvas;
};

// The points sit on both sides of the band's edges: x 399 is cleared and 400 kept, y 249 is
// cleared and 250 kept. The point (120, 188) lies in the gap between two rows of text, which must
// be cleared too.
TEST_F(PlannerPainterTest, ClearsExactlyTheBand) {
    const struct {
        int x, y;
        bool inBand;
    } points[] = {{0, 170, true},  {399, 249, true}, {120, 188, true}, {400, 170, false},
                  {0, 169, false}, {0, 250, false},  {450, 200, false}};
    for (const auto& p : points) canvas.SetPixel(p.x, p.y, kSundayRed);
    PaintEvent(MakeUtc(2021, 2, 5, 9, 5), MakeUtc(2021, 2, 5, 9, 5));
    for (const auto& p : points) {
        EXPECT_EQ(canvas.GetPixel(p.x, p.y), p.inBand ? kWhite : kSundayRed) << p.x << "," << p.y;
    }
}

// A text starts 3 pixels left of 85 for each of its characters: 10 characters begin at 85 - 30 =
// 55, 5 at 70, 8 at 61 and 9 at 58.
TEST_F(PlannerPainterTest, NamesAndLabels) {
    std::strcpy(settings.city[0].name, "Abcdefghij");  // 10 characters
    PaintEvent(MakeUtc(2021, 2, 5, 9, 5), MakeUtc(2021, 2, 5, 9, 5));
    ExpectShown({{55, 170, "Abcdefghij"},
                 {70, 190, "Tokyo"},
                 {61, 210, "duration"},
                 {58, 230, "rest time"}},
                "names");
    EXPECT_TRUE(Blank(canvas, 0, 170, 55, 185));
}

// City 0 reads Friday 5 March 09:05 to 6 March 11:30. City 1 is ten hours behind and reads
// Thursday 4 March 23:05 to 6 March 01:30, so its start falls on another day while its end does
// not. Small figures sit 2 pixels below the row's top.
TEST_F(PlannerPainterTest, CityRowFigures) {
    painter.SetCurrentYear(0, 2021);
    painter.SetCurrentYear(1, 2021);
    settings.city[1].standardOffsetHours = -10.0;  // still 4 March there
    PaintEvent(MakeUtc(2021, 2, 5, 9, 5), MakeUtc(2021, 2, 6, 11, 30));
    ExpectShown({{165, 172, "2021", kSmall, kGrey},
                 {191, 170, " 3"},
                 {207, 170, "/"},
                 {215, 170, " 5"},
                 {235, 170, "Fri"},
                 {275, 170, " 9"},
                 {291, 170, ":"},
                 {299, 170, "05"},
                 {317, 170, "-"},
                 {327, 172, "( 6)", kSmall},
                 {345, 170, "11"},
                 {361, 170, ":"},
                 {369, 170, "30"}},
                "city 0");
    ExpectShown({{215, 190, " 4"},
                 {235, 190, "Thu"},
                 {275, 190, "23"},
                 {327, 192, "( 6)", kSmall},
                 {345, 190, " 1"}},
                "city 1");
}

// The end day turns grey by its number alone: 31 December plus 31 days is 31 January, and both
// read 31.
TEST_F(PlannerPainterTest, GreyMarksCurrentYearAndSameEndDay) {
    const TimeValue start = MakeUtc(2021, 11, 31, 22, 0);
    painter.SetCurrentYear(0, 2021);
    painter.SetCurrentYear(1, 2021);
    PaintEvent(start, start + 31 * kDay);  // 31 January: same day number, other month
    ExpectShown({{165, 172, "2021", kSmall, kGrey}, {327, 172, "(31)", kSmall, kGrey}}, "grey");

    // The painter holds the current year, so a new Paint without Recompute is enough to change the
    // colour.
    painter.SetCurrentYear(0, 2022);  // the year has turned for city 0 only
    painter.Paint(canvas, sim, settings);
    ExpectShown({{165, 172, "2021", kSmall, kBlack}, {165, 192, "2021", kSmall, kGrey}},
                "after new year");
}

// The colour belongs to the weekday alone: the hour to its right in the same row must still be
// black.
TEST_F(PlannerPainterTest, WeekendColours) {
    const struct {
        TimeValue start;
        const char* name;
        Rgb colour;
    } cases[] = {
        {MakeUtc(2021, 2, 7, 12), "Sun", kSundayRed},
        {MakeUtc(2021, 2, 6, 12), "Sat", kSaturdayBlue},
        {MakeUtc(2021, 2, 8, 12), "Mon", kBlack},
    };
    for (const auto& c : cases) {
        PaintEvent(c.start, c.start);
        EXPECT_TRUE(Shows(canvas, {235, 170, c.name, kLarge, c.colour}));
        EXPECT_TRUE(Shows(canvas, {275, 170, "12", kLarge, kBlack})) << c.name;
    }
}

struct SpanCase {
    const char* name;
    std::int64_t seconds;
    std::vector<Shown> texts;  // at the duration row's y; the rest-time row shows the same
    bool middleBlank;          // nothing visible at x 267 to 274
};

// A minus sign joins the day count when there are days, as in "  -3"; with zero days it stands
// before the hours at x 267 and the days turn grey. The day count fills four characters, so " -45"
// and "-999" both start at x 205.
TEST_F(PlannerPainterTest, SpanRows) {
    const SpanCase cases[] = {
        {"zero",
         0,
         {{205, 0, "   0", kLarge, kGrey},
          {245, 0, "d", kLarge, kGrey},
          {275, 0, " 0"},
          {291, 0, ":"},
          {299, 0, "00"}},
         true},
        {"minus 2 h 5 min",
         -(2 * kHour + 5 * kMinute),
         {{205, 0, "   0", kLarge, kGrey},
          {245, 0, "d", kLarge, kGrey},
          {267, 0, "-"},
          {275, 0, " 2"},
          {299, 0, "05"}},
         false},
        {"minus 3 d 4 h 7 min",
         -(3 * kDay + 4 * kHour + 7 * kMinute),
         {{205, 0, "  -3"}, {245, 0, "d"}, {275, 0, " 4"}, {291, 0, ":"}, {299, 0, "07"}},
         true},
        {"minus 45 days", -45LL * kDay, {{205, 0, " -45"}, {275, 0, " 0"}}, true},
        {"123 days",
         123LL * kDay + 13 * kHour,
         {{205, 0, " 123"}, {245, 0, "d"}, {275, 0, "13"}},
         true},
        {"999 days",
         999LL * kDay + 23 * kHour + 59 * kMinute,
         {{205, 0, " 999"}, {245, 0, "d"}, {275, 0, "23"}, {299, 0, "59"}},
         true},
        {"minus 999 days", -999LL * kDay, {{205, 0, "-999"}}, true},
    };
    const TimeValue start = MakeUtc(2021, 5, 15, 12, 0);
    for (const SpanCase& c : cases) {
        // The rest time is the start minus the present, here start - (start - seconds) = seconds.
        // A negative span therefore puts the clock after the start.
        clock.Set(start - c.seconds);  // the rest time equals the duration
        PaintEvent(start, start + c.seconds);
        for (const int y : {210, 230}) {
            // The text is taken by copy, so its y can be set for one row and then for the other.
            for (Shown s : c.texts) {
                s.y = y;
                EXPECT_TRUE(Shows(canvas, s)) << c.name;
            }
            if (c.middleBlank) {
                EXPECT_TRUE(Blank(canvas, 267, y, 275, y + 15)) << c.name;
            }
        }
    }
}

// 999 days is the last length shown as a number; from 1000 on, in either direction, the dashes
// replace the days, and the "d", the hours and the minutes are left out as well.
TEST_F(PlannerPainterTest, ThousandDaysShowOnlyDashes) {
    const TimeValue start = MakeUtc(2021, 5, 15, 12, 0);
    for (const std::int64_t span : {1000LL * kDay, -1000LL * kDay - 5 * kHour}) {
        clock.Set(start - span);
        PaintEvent(start, start + span);
        for (const int y : {210, 230}) {
            EXPECT_TRUE(Shows(canvas, {205, y, "----"})) << span;
            EXPECT_TRUE(Blank(canvas, 245, y, 400, y + 15)) << span;
            EXPECT_TRUE(Blank(canvas, 165, y, 205, y + 15)) << span;
        }
    }
}

}  // namespace
