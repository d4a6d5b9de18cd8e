/*
 * Checks what the clock band draws for two cities, and the text of the window title. Paint
 * recomputes the band for a UTC moment and lets the painter draw it on the fixture's canvas, and
 * ExpectItem then compares single texts with the same text drawn alone on a canvas of its own. The
 * canvas is kept between calls within a test, which the counter box test relies on. The title is
 * tested without the fixture, as it is built straight from the settings and the time.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "bands/ClockBand.h"
#include "bands/ClockBandPainter.h"
#include "canvas/DrawingSurface.h"
#include "core/ClockSettings.h"
#include "tests/support/TestSupport.h"

namespace {

struct Item {
    const char* text;
    Font font;
    Rgb color;
    int x, y;
};

class ClockBandTest : public ::testing::Test {
  protected:
    ClockBandTest() { InitDayNames(settings); }

    // Recompute comes first because the painter takes its values from the band; painting alone
    // would show the previous moment.
    void Paint(TimeValue utc) {
        band.Recompute(settings, utc);
        painter.Paint(canvas, band, settings);
    }

    // The item must look exactly as if drawn alone at its place, in its font and colour: a
    // shift, another font or colour changes pixels of its cell.
    void ExpectItem(const Item& item) {
        DrawingSurface reference;
        reference.SelectObject(item.font);
        reference.SetTextColor(item.color);
        reference.TextOut(item.x, item.y, item.text);
        // TextWidth takes a length in bytes, hence strlen, and measures in the font selected
        // above.
        const int width = reference.TextWidth(item.text, static_cast<int>(std::strlen(item.text)));
        int mismatches = 0, inked = 0;
        for (int y = item.y; y < item.y + item.font.cellHeight; ++y) {
            for (int x = item.x; x < item.x + width; ++x) {
                mismatches += canvas.GetPixel(x, y) != reference.GetPixel(x, y);
                // Guards against an empty match: if the text left no mark on either canvas, the
                // pixels would agree and the mismatch count would prove nothing.
                inked += reference.GetPixel(x, y) == item.color;
            }
        }
        EXPECT_EQ(mismatches, 0) << "item \"" << item.text << "\" at " << item.x << "," << item.y;
        EXPECT_GT(inked, 0) << "item \"" << item.text << "\" has no pixel of its colour";
    }

    DrawingSurface canvas;
    ClockSettings settings;
    ClockBand band;
    ClockBandPainter painter;
};

constexpr Font kNormal = ClockBandPainter::kNormalFont;
constexpr Font kBold = ClockBandPainter::kBoldFont;
constexpr Font kSmall = ClockBandPainter::kSmallFont;

TEST_F(ClockBandTest, FontsHaveTheirCellHeights) {
    EXPECT_EQ(canvas.CellHeight(kNormal), 16);
    EXPECT_EQ(canvas.CellHeight(kBold), 16);
    EXPECT_EQ(canvas.CellHeight(kSmall), 10);
    EXPECT_EQ(kBold.weight, 700);
    EXPECT_EQ(kNormal.weight, 400);
}

// City 0 (+9) at 9:05 on Sunday 14 January 2024; city 1 (-8, no summer time in January) at
// 16:05 on Saturday 13 January.
TEST_F(ClockBandTest, RowsShowEachItemAtItsPlaceFontAndColour) {
    Paint(MakeUtc(2024, 0, 14, 0, 5, 0));
    const Font normal = kNormal, bold = kBold, small = kSmall;
    // City 1's row lies 25 pixels below city 0's. The year starts 3 pixels lower than the rest of
    // its row, which centres its 10-pixel cell in the 16-pixel one. One-digit hours and months
    // carry a leading space, so they keep the place of two digits.
    const Item items[] = {
        {"Veldor", normal, kBlack, 72, 10},
        {" 9", bold, kBlack, 200, 10},
        {":", bold, kBlack, 220, 10},
        {"05", bold, kBlack, 228, 10},
        {" 1", normal, kBlack, 264, 10},
        {"/", normal, kBlack, 280, 10},
        {"14", normal, kBlack, 288, 10},
        {"Sun", normal, kSundayRed, 314, 10},
        {"2024", small, kBlack, 349, 13},
        {"Mar Tesa", normal, kBlack, 66, 35},
        {"16", bold, kBlack, 200, 35},
        {"05", bold, kBlack, 228, 35},
        {" 1", normal, kBlack, 264, 35},
        {"13", normal, kBlack, 288, 35},
        {"Sat", normal, kSaturdayBlue, 314, 35},
        {"2024", small, kBlack, 349, 38},
    };
    for (const Item& item : items) ExpectItem(item);
    EXPECT_EQ(band.Year(0), 2024);
    EXPECT_EQ(band.Year(1), 2024);
}

// 15:00 UTC on 30 December plus 9 hours is midnight on the 31st. Hours are padded with a space and
// minutes with a zero, and a Friday stays black, unlike Saturday and Sunday.
TEST_F(ClockBandTest, PaddingAndWeekdayColours) {
    // City 0 at 0:00 on Friday 31 December 2027: hour " 0", minute "00", no pad for 12 and 31.
    Paint(MakeUtc(2027, 11, 30, 15, 0, 0));
    const Font normal = kNormal, bold = kBold;
    for (const Item& item :
         {Item{" 0", bold, kBlack, 200, 10}, Item{"00", bold, kBlack, 228, 10},
          Item{"12", normal, kBlack, 264, 10}, Item{"31", normal, kBlack, 288, 10},
          Item{"Fri", normal, kBlack, 314, 10}}) {
        ExpectItem(item);
    }
}

TEST_F(ClockBandTest, NameIsPlacedByTheCharactersShown) {
    // The name starts at 90 less 3 pixels per character: six give 72 and four give 78, while
    // counting the seven bytes here would give 69. A hex escape swallows each hex digit that
    // follows, so the next letter must not be a to f.
    std::strcpy(settings.city[0].name, "Z\xc3\xbcrich");  // six characters, seven bytes
    std::strcpy(settings.city[1].name, "K\xf6ln");        // not UTF-8: four Latin-1 characters
    Paint(MakeUtc(2024, 0, 14, 0, 5, 0));
    ExpectItem({"Z\xc3\xbcrich", kNormal, kBlack, 72, 10});
    ExpectItem({"K\xf6ln", kNormal, kBlack, 78, 35});
}

TEST_F(ClockBandTest, EachCityReportsItsOwnYearAcrossNewYear) {
    // UTC 31 December 2023 20:00: city 0 (+9) is already in 2024, city 1 still in 2023.
    Paint(MakeUtc(2023, 11, 31, 20, 0, 0));
    // 20:00 UTC is 5:00 on 1 January at +9 and noon on 31 December at -8.
    EXPECT_EQ(band.Year(0), 2024);
    EXPECT_EQ(band.Year(1), 2023);
    ExpectItem({"2024", kSmall, kBlack, 349, 13});
    ExpectItem({"2023", kSmall, kBlack, 349, 38});
}

TEST_F(ClockBandTest, CounterBoxOnlyWhileCountersAreShown) {
    canvas.SetPixel(488, 28, kSundayRed);  // inside the box, right of any digit
    Paint(MakeUtc(2024, 0, 14, 0, 5, 0));
    EXPECT_EQ(painter.PaintCount(), 0);
    EXPECT_EQ(canvas.GetPixel(488, 28), kSundayRed) << "box painted with counters off";

    settings.showCounters = true;
    Paint(MakeUtc(2024, 0, 14, 0, 5, 0));
    EXPECT_EQ(painter.PaintCount(), 1);
    EXPECT_EQ(canvas.GetPixel(488, 28), kWhite) << "box not cleared";
    // The number is drawn before it is raised: the first paint shows 0 while PaintCount already
    // gives 1. It is set right-aligned in six places.
    ExpectItem({"     0", kNormal, kBlack, 430, 10});
    Paint(MakeUtc(2024, 0, 14, 0, 5, 0));
    EXPECT_EQ(painter.PaintCount(), 2);
    ExpectItem({"     1", kNormal, kBlack, 430, 10});
}

TEST_F(ClockBandTest, BandLeavesNormalFontAndBlackCurrent) {
    Paint(MakeUtc(2024, 0, 14, 0, 5, 0));  // ends on city 1, a Saturday
    // Both calls return the value they replace, which is how the current font and colour are read
    // here.
    EXPECT_EQ(canvas.SelectObject(kSmall), kNormal);
    EXPECT_EQ(canvas.SetTextColor(kWhite), kBlack);
}

struct TitleCase {
    const char* name;
    TimeValue utc;
    const char* shortName0;
    const char* expected;
};

TEST(TitleText, CityChosenByUtcSecondAndFormatted) {
    // The city changes every 5 seconds of the UTC minute: 50 / 5 is 10, even, so city 0; 59 / 5 is
    // 11, odd, so city 1. In March city 1 is on summer time, so 0:05 UTC reads 17:05 the day
    // before. 23:59:55 on 31 December 1969 is the count -5, whose remainder by 60 is -5 in C++, so
    // the second 55 needs rounding down.
    const TitleCase cases[] = {
        {"second 0 city 0", MakeUtc(2024, 2, 14, 0, 5, 0), "Ve", "Ve  9:05  3/14"},
        {"second 4 city 0", MakeUtc(2024, 2, 14, 0, 5, 4), "Ve", "Ve  9:05  3/14"},
        {"second 5 city 1", MakeUtc(2024, 2, 14, 0, 5, 5), "Ve", "MT  17:05  3/13"},
        {"second 59 city 1", MakeUtc(2024, 2, 14, 0, 5, 59), "Ve", "MT  17:05  3/13"},
        {"second 50 city 0", MakeUtc(2024, 2, 14, 0, 5, 50), "Ve", "Ve  9:05  3/14"},
        {"no pads", MakeUtc(2024, 4, 1, 14, 0, 7), "Ve", "MT  7:00  5/1"},
        {"15-char short name", MakeUtc(2024, 11, 31, 14, 59, 1), "ABCDEFGHIJKLMNO",
         "ABCDEFGHIJKLMNO  23:59  12/31"},
        {"before 1970, second 55 city 1", MakeUtc(1969, 11, 31, 23, 59, 55), "Ve",
         "MT  15:59  12/31"},
        {"before 1970, second 0 city 0", MakeUtc(1969, 11, 31, 23, 59, 0), "Ve", "Ve  8:59  1/1"},
    };
    for (const TitleCase& c : cases) {
        ClockSettings settings;
        // The longest case has 15 characters and so needs 16 bytes with its terminator.
        std::strcpy(settings.city[0].shortName, c.shortName0);
        EXPECT_EQ(TitleText(settings, c.utc), c.expected) << c.name;
    }
}

}  // namespace
