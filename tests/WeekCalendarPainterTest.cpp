/*
 * Paints the two-week calendar band on an in-memory surface and checks it pixel by pixel. A test
 * sets the fake clock and perhaps shifts the calendar; Refresh then passes both to the painter,
 * which reports what changed and repaints the surface if needed. Text is checked against the same
 * text drawn alone, and tints against exact colours at the corners of a cell. Surface, calendar
 * and painter live as long as one test, so successive refreshes in a test build on what was
 * painted before.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bands/WeekCalendar.h"
#include "bands/WeekCalendarPainter.h"
#include "canvas/DrawingSurface.h"
#include "core/ClockSettings.h"
#include "tests/support/TestSupport.h"

namespace {

constexpr TimeValue kWeek = 7 * kSecondsPerDay;
constexpr Font kLarge = WeekCalendarPainter::kLargeFont;
constexpr Font kSmall = WeekCalendarPainter::kSmallFont;
using Change = WeekCalendar::Change;
constexpr Rgb kOther{1, 2, 3};  // a marker colour no painter uses

std::string Show(Rgb c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) +
           ")";
}

// Compares the canvas with the same text drawn alone on a fresh canvas, over the text's
// whole cell; the text must have at least one glyph pixel in the colour.
::testing::AssertionResult ShowsText(const DrawingSurface& canvas, int x, int y, Font font,
                                     Rgb color, const char* text) {
    // The comparison covers background pixels too, so a tint, a line or a neighbouring text that
    // reaches into the cell fails it. Tests of plain text therefore use a fortnight without tints.
    DrawingSurface alone;
    alone.SelectObject(font);
    alone.SetTextColor(color);
    alone.TextOut(x, y, text);
    const int width = alone.TextWidth(text, static_cast<int>(std::string(text).size()));
    int glyphPixels = 0;
    for (int py = y; py < y + font.cellHeight; ++py) {
        for (int px = x; px < x + width; ++px) {
            if (alone.GetPixel(px, py) == color) ++glyphPixels;
            if (canvas.GetPixel(px, py) != alone.GetPixel(px, py)) {
                return ::testing::AssertionFailure()
                       << "\"" << text << "\" at (" << x << ", " << y << "): pixel (" << px << ", "
                       << py << ") is " << Show(canvas.GetPixel(px, py)) << ", expected "
                       << Show(alone.GetPixel(px, py));
            }
        }
    }
    // Without this count, a text that leaves no pixel in its colour, such as one off the canvas,
    // would match an equally empty area.
    if (glyphPixels == 0) {
        return ::testing::AssertionFailure() << "\"" << text << "\" has no glyph pixel";
    }
    return ::testing::AssertionSuccess();
}

// These three colours are left alone by tinting, so a pixel that is neither one of them nor white
// must have been tinted.
bool IsTextColor(Rgb c) {
    return c == kBlack || c == kSundayRed || c == kSaturdayBlue;
}

struct Point {
    int x, y;
};

// Top-left pixel of the day cell in week row row, weekday column col.
Point CellOrigin(int row, int col) {
    return {70 + 40 * col, 100 + 20 * row};
}

class WeekCalendarPainterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        InitDayNames(settings);
        // With both cities on UTC they share one date and one midnight; tests that need them apart
        // change an offset.
        for (CityZone& city : settings.city) city.standardOffsetHours = city.dstOffsetHours = 0;
    }

    // The calendar refreshed at the fake clock's time.
    Change Refresh(bool force) {
        return painter.Refresh(surface, calendar, settings, clock.Now(), force);
    }

    // Shows the fortnight from the given Sunday with today (UTC noon) a week before it, so
    // that no cell is tinted.
    void ShowUntinted(TimeValue sunday) {
        // For Sunday 28 January 2007 the clock stands at 21 January, 12:00. Noon also keeps both
        // cities away from a midnight transition.
        clock.Set(sunday - kWeek + 12 * 3600);
        // Going back to the current week first drops any shift left by an earlier call, so the
        // single step forward lands on the wanted Sunday.
        calendar.CurrentWeek();
        calendar.NextWeek(clock.Now().seconds);
        Refresh(true);
    }

    // i counts pixels down and j across, the reverse of the x, y order in Point. At(0, 0, 0, 38)
    // reads the top right pixel of the first cell, at (108, 100).
    Rgb At(int row, int col, int i, int j) const {
        const Point o = CellOrigin(row, col);
        return surface.GetPixel(o.x + j, o.y + i);
    }

    ClockSettings settings;
    // Built from settings, which must therefore be declared first.
    WeekCalendar calendar{settings};
    WeekCalendarPainter painter;
    FakeClock clock;
    DrawingSurface surface;
};

TEST_F(WeekCalendarPainterTest, HeaderNamesInTheirWeekdayColours) {
    ShowUntinted(MakeUtc(2007, 0, 28));
    const char* names[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    for (int col = 0; col < 7; ++col) {
        const Rgb color = col == 0 ? kSundayRed : col == 6 ? kSaturdayBlue : kBlack;
        EXPECT_TRUE(ShowsText(surface, 77 + 40 * col, 80, kLarge, color, names[col]));
    }
}

// x and y are the top left of the text on the canvas, not offsets within a day cell.
struct TextCase {
    int x, y;
    bool small;
    Rgb color;
    const char* text;
};

struct FortnightCase {
    const char* name;
    TimeValue sunday;
    std::vector<TextCase> texts;
    std::vector<Point> black, white;  // year line pixels and where none may be
};

// A day number starts 12 pixels into its cell, or 22 when a small month mark stands before it at
// 2. The mark appears on the first cell and on the first of a month: Thursday 1 February 2007 is
// in column 4, which starts at 230, so " 2/" is at 232 and " 1" at 252.
TEST_F(WeekCalendarPainterTest, DaysMonthMarksYearsAndYearLine) {
    // The year line runs just before 1 January. For 31 December 2006 that day is row 0, column 1,
    // at (110, 100): the line goes along y 119 from x 29 to 109, up x 109 to y 99, then right to
    // 388. When 1 January is a Sunday it is one straight line with no step.
    const FortnightCase cases[] = {
        {"2007-01-28",
         MakeUtc(2007, 0, 28),
         {{72, 100, true, kSundayRed, " 1/"},
          {92, 100, false, kSundayRed, "28"},
          {122, 100, false, kBlack, "29"},
          {232, 100, true, kBlack, " 2/"},  // Thursday 1 February
          {252, 100, false, kBlack, " 1"},
          {322, 100, false, kSaturdayBlue, " 3"},
          {82, 120, false, kSundayRed, " 4"},
          {322, 120, false, kSaturdayBlue, "10"},
          {42, 100, true, kBlack, "2007"}},
         {},
         {{29, 99}, {200, 99}, {388, 99}, {29, 119}, {200, 119}, {388, 119}, {29, 139}}},
        {"2006-12-31",
         MakeUtc(2006, 11, 31),
         {{72, 100, true, kSundayRed, "12/"},
          {92, 100, false, kSundayRed, "31"},
          {112, 100, true, kBlack, " 1/"},
          {132, 100, false, kBlack, " 1"},
          {42, 100, true, kBlack, "2006"},
          {357, 125, true, kBlack, "2007"}},
         {{29, 119},
          {108, 119},
          {109, 119},
          {109, 110},
          {109, 100},
          {109, 99},
          {250, 99},
          {388, 99}},
         {{28, 119}, {110, 119}, {108, 99}, {389, 99}, {109, 120}, {109, 98}}},
        {"2006-12-24",
         MakeUtc(2006, 11, 24),
         {{72, 100, true, kSundayRed, "12/"},
          {92, 100, false, kSundayRed, "24"},
          {112, 120, true, kBlack, " 1/"}},
         {{29, 139}, {108, 139}, {109, 139}, {109, 120}, {109, 119}, {388, 119}},
         {{110, 139}, {108, 119}, {389, 119}, {109, 140}}},
        {"2005-12-25 (1 January on a Sunday)",
         MakeUtc(2005, 11, 25),
         {{72, 120, true, kSundayRed, " 1/"}, {92, 120, false, kSundayRed, " 1"}},
         {{29, 119}, {68, 119}, {69, 119}, {70, 119}, {200, 119}, {388, 119}},
         {{28, 119}, {389, 119}, {69, 118}, {69, 120}, {200, 139}}},
    };
    for (const FortnightCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case repaints the same surface, so the white points also show that the previous
        // line is gone: (108, 119) is black for 31 December and must be white for 24 December.
        ShowUntinted(c.sunday);
        for (const TextCase& t : c.texts) {
            const Font font = t.small ? kSmall : kLarge;
            EXPECT_TRUE(ShowsText(surface, t.x, t.y, font, t.color, t.text));
        }
        for (Point p : c.black) EXPECT_EQ(surface.GetPixel(p.x, p.y), kBlack) << p.x << "," << p.y;
        for (Point p : c.white) EXPECT_EQ(surface.GetPixel(p.x, p.y), kWhite) << p.x << "," << p.y;
    }
}

// The fortnight of 28 January 2007 stays within 2007. The area searched surrounds (357, 125),
// where the label of a second year would start.
TEST_F(WeekCalendarPainterTest, NoSecondYearLabelWithinOneYear) {
    ShowUntinted(MakeUtc(2007, 0, 28));
    for (int y = 125; y < 135; ++y) {
        for (int x = 350; x < 440; ++x) ASSERT_EQ(surface.GetPixel(x, y), kWhite) << x << "," << y;
    }
}

struct Tint {
    int city;
    double share;
};

struct TintCase {
    const char* name;
    std::vector<Tint> tints;  // in this order, all on the cell at row 0, column 2
    // Points are offsets from the cell's top left, with x as j and y as i.
    std::vector<std::pair<Point, Rgb>> before, after;  // {j, i} in the cell
};

// Tints are subtracted from what is there. At full share city 0 takes 192 from red and blue at the
// top right, and city 1 takes 144 from red at the bottom left. Both add up on the diagonal: red
// 255 - 46 - 34 = 175. Half a share takes 96, giving 159. A channel that drops below zero wraps:
// 128 - 192 + 256 = 192.
TEST_F(WeekCalendarPainterTest, TintCellGradients) {
    constexpr Point kTopLeft{0, 0}, kTopRight{38, 0}, kBottomLeft{0, 18}, kBottomRight{38, 18};
    constexpr Point kDiagonal{19, 9};
    const Rgb kGreyPixel{128, 128, 128};
    const TintCase cases[] = {
        {"city 0 at full share",
         {{0, 1.0}},
         {},
         {{kTopRight, {63, 255, 63}},
          {kTopLeft, {209, 255, 209}},
          {kBottomLeft, kWhite},
          {kBottomRight, {209, 255, 209}}}},
        {"city 1 at full share",
         {{1, 1.0}},
         {},
         {{kBottomLeft, {111, 255, 255}}, {kTopLeft, {221, 255, 255}}, {kTopRight, kWhite}}},
        {"both cities in one cell",
         {{0, 1.0}, {1, 1.0}},
         {},
         {{kDiagonal, {175, 255, 209}},
          {kTopRight, {63, 255, 63}},
          {kBottomLeft, {111, 255, 255}}}},
        {"city 0 alone on the diagonal", {{0, 1.0}}, {}, {{kDiagonal, {209, 255, 209}}}},
        {"half share", {{0, 0.5}}, {}, {{kTopRight, {159, 255, 159}}}},
        {"zero share", {{1, 0.0}}, {}, {{kBottomLeft, kWhite}}},
        {"text colours kept",
         {{0, 1.0}, {1, 1.0}},
         {{kTopRight, kSundayRed}, {kTopLeft, kBlack}, {kBottomLeft, kSaturdayBlue}},
         {{kTopRight, kSundayRed}, {kTopLeft, kBlack}, {kBottomLeft, kSaturdayBlue}}},
        {"channels wrap", {{0, 1.0}}, {{kTopRight, kGreyPixel}}, {{kTopRight, {192, 128, 192}}}},
    };
    for (const TintCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A tint depends on the colours beneath it, so what the previous case left has to be
        // cleared.
        surface.FillWhite(0, 0, DrawingSurface::kWidth, DrawingSurface::kHeight);
        for (const auto& [p, color] : c.before) surface.SetPixel(70 + 80 + p.x, 100 + p.y, color);
        for (const Tint& t : c.tints) {
            WeekCalendarPainter::TintCell(surface, t.city, CalendarCell{0, 2}, t.share);
        }
        for (const auto& [p, color] : c.after) {
            EXPECT_EQ(At(0, 2, p.y, p.x), color) << "j " << p.x << ", i " << p.y;
        }
        // The 39 x 19 cell and nothing around it.
        for (Point p : {Point{149, 100}, Point{189, 100}, Point{150, 99}, Point{187, 119}}) {
            EXPECT_EQ(surface.GetPixel(p.x, p.y), kWhite) << p.x << "," << p.y;
        }
    }
}

// Exactly at midnight the fade is halfway, so the old and the new day each get 255 - 96 = 159.
// City 0 is read at the top right and city 1 at the bottom left, where the other city's tint is
// zero, so the two can be told apart in one cell.
TEST_F(WeekCalendarPainterTest, MidnightTintsBothDaysAtHalfShare) {
    settings.city[1].standardOffsetHours = 6;  // Thursday morning, far from its midnight
    clock.Set(MakeUtc(2007, 0, 18));           // city 0 at Thursday 00:00:00.000
    ASSERT_EQ(Refresh(false), Change::Transition);
    EXPECT_EQ(At(0, 4, 0, 38), Rgb({159, 255, 159})) << "new day";
    EXPECT_EQ(At(0, 3, 0, 38), Rgb({159, 255, 159})) << "previous day";
    EXPECT_EQ(At(0, 4, 18, 0), Rgb({111, 255, 255})) << "city 1 at full share";
}

TEST_F(WeekCalendarPainterTest, SundayGlyphsStayRedInATintedCell) {
    clock.Set(MakeUtc(2007, 0, 14, 12));
    Refresh(false);
    int red = 0, tinted = 0;
    for (int i = 0; i < 19; ++i) {
        for (int j = 0; j < 39; ++j) {
            const Rgb p = At(0, 0, i, j);
            if (p == kSundayRed) ++red;
            // White is left out because a gradient fades to nothing, so untinted pixels inside the
            // cell prove nothing.
            if (!IsTextColor(p) && p != kWhite) ++tinted;
        }
    }
    EXPECT_GT(red, 0);
    EXPECT_GT(tinted, 0);
    EXPECT_EQ(At(0, 0, 0, 38), Rgb({63, 255, 63}));
}

TEST_F(WeekCalendarPainterTest, OnlyTheTwoShownRowsAreTinted) {
    // Today a week before the fortnight: nothing tinted anywhere in the band.
    ShowUntinted(MakeUtc(2007, 0, 28));
    // ASSERT stops at the first wrong pixel instead of reporting thousands.
    for (int y = 80; y < 170; ++y) {
        for (int x = 0; x < 440; ++x) {
            const Rgb p = surface.GetPixel(x, y);
            ASSERT_TRUE(p == kWhite || IsTextColor(p)) << x << "," << y << " is " << Show(p);
        }
    }
    // City 0 at Sunday 00:00:00.000 two weeks ahead: today in row 2 stays white, the
    // Saturday before it in row 1 fades out.
    settings.city[1].standardOffsetHours = 3;
    clock.Set(MakeUtc(2007, 0, 21));
    calendar.CurrentWeek();
    // Two steps back make 7 January the first Sunday, which puts the 21st in row 2, below the
    // shown fortnight, and Saturday the 20th in row 1, column 6.
    calendar.PreviousWeek(clock.Now().seconds);
    calendar.PreviousWeek(clock.Now().seconds);
    ASSERT_EQ(Refresh(false), Change::Transition);
    ASSERT_EQ(calendar.Today(0).row, 2);
    EXPECT_EQ(At(1, 6, 0, 38), Rgb({159, 255, 159})) << "neighbour in row 1";
    EXPECT_EQ(At(2, 0, 0, 38), kWhite) << "today in row 2";
    EXPECT_EQ(At(2, 0, 18, 0), kWhite) << "city 1's today in row 2";
}

TEST_F(WeekCalendarPainterTest, RefreshPaintsOnlyOnChangeOrWhenForced) {
    // advanceMs counts from the previous step, not from the start. painted is separate from result
    // because a forced refresh paints even when it reports no change.
    struct Step {
        const char* name;
        std::int64_t advanceMs;
        bool force;
        Change result;
        bool painted;
    };
    // From Wednesday 23:59:57.000 at city 0; city 1 is far from its midnight.
    settings.city[1].standardOffsetHours = 12;
    clock.Set(MakeUtc(2007, 0, 17, 23, 59, 57));
    // The times add up to 23:59:58.000 where the transition starts, 00:00:01.999 at its last
    // moment and 00:00:02.000 where it is over, so it covers midnight from 2 s before to just
    // under 2 s after.
    const Step steps[] = {
        {"first refresh", 0, false, Change::Moved, true},
        {"nothing changed", 100, false, Change::None, false},
        {"forced without a change", 100, true, Change::None, true},
        {"transition starts", 800, false, Change::Transition, true},
        {"inside the transition", 100, false, Change::Transition, true},
        {"last moment of the transition", 3899, false, Change::Transition, true},
        {"transition over", 1, false, Change::None, false},
        {"still nothing", 100, false, Change::None, false},
    };
    int paintCount = 0;
    for (const Step& s : steps) {
        clock.Advance(s.advanceMs);
        // The marker lies in the painted band where no text or line falls, so a repaint turns it
        // white and a skipped one leaves it. It is set again for each step.
        surface.SetPixel(200, 150, kOther);
        EXPECT_EQ(Refresh(s.force), s.result) << s.name;
        if (s.painted) ++paintCount;
        EXPECT_EQ(painter.PaintCount(), paintCount) << s.name;
        EXPECT_EQ(surface.GetPixel(200, 150), s.painted ? kWhite : kOther) << s.name;
    }
}

TEST_F(WeekCalendarPainterTest, CounterBoxShowsThePaintCountTwice) {
    settings.showCounters = true;
    clock.Set(MakeUtc(2007, 0, 17, 12));
    // The markers go down before the first paint, on both sides of the box's right edge and just
    // below it, so the box's extent shows in which of them are wiped.
    surface.SetPixel(489, 139, kOther);
    surface.SetPixel(490, 139, kOther);
    surface.SetPixel(445, 140, kOther);
    Refresh(false);
    EXPECT_TRUE(ShowsText(surface, 430, 100, kSmall, kBlack, "1"));
    EXPECT_TRUE(ShowsText(surface, 430, 120, kSmall, kBlack, "1"));
    EXPECT_EQ(surface.GetPixel(489, 139), kWhite) << "inside the box";
    EXPECT_EQ(surface.GetPixel(490, 139), kOther) << "right of the box";
    EXPECT_EQ(surface.GetPixel(445, 140), kOther) << "below the box";
    // Nothing has changed since the last refresh, so it takes force to paint again. The old "1"
    // must be erased, as ShowsText compares the whole cell of the "2".
    Refresh(true);
    EXPECT_TRUE(ShowsText(surface, 430, 120, kSmall, kBlack, "2"));
}

}  // namespace
