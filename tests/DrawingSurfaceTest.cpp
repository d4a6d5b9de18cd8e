#include <gtest/gtest.h>

#include <QImage>

#include "canvas/DrawingSurface.h"

namespace {

// Bounding box of the pixels that differ from white inside a rectangle.
QRect InkBox(const DrawingSurface& s, QRect area) {
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (s.GetPixel(x, y) != kWhite) box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

TEST(DrawingSurface, EveryFontHasItsExactCellHeight) {
    DrawingSurface s;
    const Font fonts[] = {{16, 400}, {16, 700}, {10, 400}, {15, 400}};
    for (const Font& f : fonts) {
        EXPECT_EQ(s.CellHeight(f), f.cellHeight) << "weight " << f.weight;
    }
}

TEST(DrawingSurface, TextOutFillsItsCellWhiteAndDrawsInsideIt) {
    DrawingSurface s;
    s.SetPixel(0, 0, kBlack);
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 200; ++x) s.SetPixel(x, y, Rgb{10, 20, 30});
    }
    s.SelectObject(Font{15, 400});
    s.SetTextColor(kSundayRed);
    s.TextOut(50, 20, "28");
    const int width = s.TextWidth("28", 2);
    ASSERT_GT(width, 10);
    int red = 0;
    for (int y = 20; y < 35; ++y) {
        for (int x = 50; x < 50 + width; ++x) {
            const Rgb p = s.GetPixel(x, y);
            EXPECT_TRUE(p == kWhite || p == kSundayRed) << x << "," << y;
            red += p == kSundayRed;
        }
    }
    EXPECT_GT(red, 10) << "glyphs drawn in the text colour, without antialiasing";
    // Just outside the cell nothing changed.
    EXPECT_EQ(s.GetPixel(49, 25), (Rgb{10, 20, 30}));
    EXPECT_EQ(s.GetPixel(50 + width, 25), (Rgb{10, 20, 30}));
    EXPECT_EQ(s.GetPixel(55, 19), (Rgb{10, 20, 30}));
    EXPECT_EQ(s.GetPixel(55, 35), (Rgb{10, 20, 30}));
}

TEST(DrawingSurface, BoldIsHeavierThanNormal) {
    DrawingSurface s;
    auto inkOf = [&](Font f) {
        s.FillWhite(0, 0, 500, 400);
        s.SelectObject(f);
        s.TextOut(0, 0, "12:34");
        int ink = 0;
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 80; ++x) ink += s.GetPixel(x, y) == kBlack;
        }
        return ink;
    };
    EXPECT_GT(inkOf(Font{16, 700}), inkOf(Font{16, 400}));
}

TEST(DrawingSurface, SelectObjectAndSetTextColorGiveThePrevious) {
    DrawingSurface s;
    s.SelectObject(Font{10, 400});
    EXPECT_EQ(s.SelectObject(Font{15, 400}), (Font{10, 400}));
    s.SetTextColor(kSaturdayBlue);
    EXPECT_EQ(s.SetTextColor(kBlack), kSaturdayBlue);
}

TEST(DrawingSurface, NamesShowAsUtf8OrElseLatin1) {
    DrawingSurface s;
    s.SelectObject(Font{16, 400});
    const int utf8 = s.TextWidth("Z\xC3\xBC", 3);
    const int latin1 = s.TextWidth("Z\xFC", 2);
    EXPECT_EQ(utf8, latin1) << "the same two characters either way";
    s.TextOut(0, 0, "Z\xC3\xBC", 3);
    const QRect a = InkBox(s, QRect(0, 0, 100, 16));
    s.FillWhite(0, 0, 500, 400);
    s.TextOut(0, 0, "Z\xFC", 2);
    EXPECT_EQ(InkBox(s, QRect(0, 0, 100, 16)), a);
}

TEST(DrawingSurface, FillWhiteCoversHalfOpenRectangle) {
    DrawingSurface s;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) s.SetPixel(x, y, kBlack);
    }
    s.FillWhite(5, 6, 10, 12);
    EXPECT_EQ(InkBox(s, QRect(5, 6, 5, 6)), QRect());
    EXPECT_EQ(s.GetPixel(4, 6), kBlack);
    EXPECT_EQ(s.GetPixel(10, 6), kBlack);
    EXPECT_EQ(s.GetPixel(5, 5), kBlack);
    EXPECT_EQ(s.GetPixel(5, 12), kBlack);
    s.FillWhite(-50, -50, 1000, 1000);  // clipped, no crash
    EXPECT_EQ(s.GetPixel(0, 0), kWhite);
}

TEST(DrawingSurface, ColoursReadBackUnchanged) {
    DrawingSurface s;
    const Rgb colours[] = {{0, 0, 0}, {1, 2, 3}, {224, 0, 0}, {192, 128, 192}, {255, 255, 254}};
    for (const Rgb& c : colours) {
        s.SetPixel(499, 399, c);
        EXPECT_EQ(s.GetPixel(499, 399), c);
    }
    EXPECT_EQ(s.GetPixel(500, 0), (Rgb{-1, -1, -1}));
    s.SetPixel(-1, 0, kBlack);  // ignored
}

TEST(DrawingSurface, LineToStopsShortOfItsEndPoint) {
    DrawingSurface s;
    s.MoveTo(29, 119);
    s.LineTo(109, 119);
    s.LineTo(109, 99);
    EXPECT_EQ(s.GetPixel(29, 119), kBlack);
    EXPECT_EQ(s.GetPixel(108, 119), kBlack);
    EXPECT_EQ(s.GetPixel(109, 119), kBlack) << "start of the second segment";
    EXPECT_EQ(s.GetPixel(109, 100), kBlack);
    EXPECT_EQ(s.GetPixel(109, 99), kWhite) << "end point not drawn";
    EXPECT_EQ(s.GetPixel(28, 119), kWhite);
    EXPECT_EQ(InkBox(s, QRect(0, 0, 500, 400)), QRect(QPoint(29, 100), QPoint(109, 119)));
}

TEST(DrawingSurface, CopyToMovesOnlyTheClippedRectangle) {
    DrawingSurface s;
    s.SetPixel(10, 80, kSundayRed);
    s.SetPixel(10, 79, kSundayRed);
    s.SetPixel(499, 399, kSaturdayBlue);
    QImage target(440, 300, QImage::Format_RGB32);
    target.fill(Qt::black);
    s.CopyTo(target, 0, 80, 440, 400);
    EXPECT_EQ(target.pixel(10, 80), qRgb(224, 0, 0));
    EXPECT_EQ(target.pixel(10, 79), qRgb(0, 0, 0)) << "above the rectangle";
    EXPECT_EQ(target.pixel(11, 299), qRgb(255, 255, 255));
}

TEST(DrawingSurface, CopyToGivesWhatChanged) {
    DrawingSurface s;
    QImage target(500, 400, QImage::Format_RGB32);
    target.fill(Qt::black);
    EXPECT_EQ(s.CopyTo(target, 0, 0, 500, 400), QRect(0, 0, 500, 400));
    EXPECT_EQ(s.CopyTo(target, 0, 0, 500, 400), QRect()) << "already shown";
    s.SetPixel(30, 100, kSundayRed);
    s.SetPixel(70, 120, kSaturdayBlue);
    s.SetPixel(300, 300, kBlack);  // outside the rectangle copied next
    EXPECT_EQ(s.CopyTo(target, 0, 80, 440, 170), QRect(QPoint(30, 100), QPoint(70, 120)));
    EXPECT_EQ(target.pixel(70, 120), qRgb(0, 0, 255));
    EXPECT_EQ(target.pixel(300, 300), qRgb(255, 255, 255)) << "left alone";
}

}  // namespace
