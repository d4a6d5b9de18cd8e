/*
 * Draws on DrawingSurface, a canvas of 500 x 400 pixels, and reads the result back. GetPixel gives
 * canvas pixels, Image() the device pixels beneath them, and CopyTo carries them to a QImage and
 * returns what changed there. Font, text colour and line position stay set in a surface between
 * calls, so a test selects them before it draws. The frame cases run one list of paintings on
 * three surfaces, with reuse, without it and with no frames, and need identical images after each
 * step.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "canvas/DrawingSurface.h"

namespace {

// Bounding box of the pixels that differ from white inside a rectangle.
QRect InkBox(const DrawingSurface& s, QRect area) {
    // A default QRect is null, and uniting it with a pixel gives that pixel's rectangle. An area
    // without ink therefore returns QRect(), which callers compare against.
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (s.GetPixel(x, y) != kWhite) box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// The cell height is the distance a caller may count on between the top and the bottom of a text,
// so a font engine's own idea of the line height must not show through.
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
    // The ground is neither white nor the text colour, so both the white cell and any spill past
    // its edges can be told from it.
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 200; ++x) s.SetPixel(x, y, Rgb{10, 20, 30});
    }
    s.SelectObject(Font{15, 400});
    s.SetTextColor(kSundayRed);
    s.TextOut(50, 20, "28");
    const int width = s.TextWidth("28", 2);
    // Guards the loops below against an empty cell, and keeps the probes at x = 55 within the
    // cell's columns.
    ASSERT_GT(width, 10);
    int red = 0;
    // A 15 pixel cell at y = 20 covers rows 20 to 34. Row 19 and row 35 are probed afterwards as
    // its neighbours.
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
    // Clears the canvas before drawing, so that ink of the font measured before is not counted
    // again. Both fonts have 16 pixel cells, which makes the counted area the same.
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

// The ink pixels of the cell of a text drawn at (0, 0), one string per row.
struct Glyphs {
    // A copy of the pixels taken at construction. The surface can be repainted for the next Glyphs
    // while this one is still examined.
    std::vector<std::string> rows;  // '#' ink, '.' ground
    int width = 0;

    Glyphs(DrawingSurface& s, const Font& f, const char* text) {
        // Wipes the whole canvas, not just the new cell, so constructing a Glyphs destroys
        // whatever the surface held.
        s.FillWhite(0, 0, DrawingSurface::kWidth, DrawingSurface::kHeight);
        s.SelectObject(f);
        s.TextOut(0, 0, text);
        width = s.TextWidth(text, static_cast<int>(std::strlen(text)));
        for (int y = 0; y < f.cellHeight; ++y) {
            std::string row;
            // Anything that isn't white counts as ink, whatever text colour the surface has set.
            for (int x = 0; x < width; ++x) row += s.GetPixel(x, y) == kWhite ? '.' : '#';
            rows.push_back(row);
        }
    }
    // Positions outside the cell are plain ground, which lets Pieces look at all neighbours of an
    // edge pixel without checks of its own.
    bool Ink(int x, int y) const {
        return y >= 0 && y < static_cast<int>(rows.size()) && x >= 0 && x < width &&
               rows[y][x] == '#';
    }
    // Groups of ink pixels that touch, diagonally too.
    int Pieces() const {
        // Flood fill on a copy: a pixel becomes 'x' once it belongs to a piece, so rows stays
        // intact for Ink and Picture. Two strokes that meet only at a corner count as one piece.
        std::vector<std::string> seen = rows;
        int pieces = 0;
        for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
            for (int x = 0; x < width; ++x) {
                if (seen[y][x] != '#') continue;
                ++pieces;
                std::vector<std::pair<int, int>> todo{{x, y}};
                // Marked when it is put on the list, not when it is taken off, so no pixel is
                // listed twice.
                seen[y][x] = 'x';
                while (!todo.empty()) {
                    const auto [cx, cy] = todo.back();
                    todo.pop_back();
                    for (int dy = -1; dy <= 1; ++dy) {
                        for (int dx = -1; dx <= 1; ++dx) {
                            const int nx = cx + dx, ny = cy + dy;
                            // Ink must be asked first: it rejects positions outside the cell, and
                            // seen may not be indexed there.
                            if (!Ink(nx, ny) || seen[ny][nx] != '#') continue;
                            seen[ny][nx] = 'x';
                            todo.push_back({nx, ny});
                        }
                    }
                }
            }
        }
        return pieces;
    }
    std::string Picture() const {
        std::string out;
        for (const std::string& row : rows) out += row + '\n';
        return out;
    }
};

const Font kCanvasFonts[] = {{16, 400}, {16, 700}, {10, 400}, {15, 400}};

std::string FontName(const Font& f) {
    return std::to_string(f.cellHeight) + (f.weight >= 700 ? " bold" : " normal");
}

// Figures read at a glance at 1x: a zero's sides are straight strokes (its outermost
// columns carry ink over at least half its height; a zero whose sides bulge out for two rows
// reads as "{}"), two zeros stay apart (bulges meet into "{}{}"), and no stroke of a figure
// breaks apart.
TEST(DrawingSurface, FiguresReadCleanlyInEveryFont) {
    DrawingSurface s;
    for (const Font& f : kCanvasFonts) {
        const Glyphs zero(s, f, "0");
        // Starts from an empty box turned inside out, so the first ink pixel sets all four sides.
        // Rows are scanned downwards, so top is set once and bottom by the last inked row.
        int top = -1, bottom = -1, left = zero.width, right = -1;
        for (int y = 0; y < f.cellHeight; ++y) {
            for (int x = 0; x < zero.width; ++x) {
                if (!zero.Ink(x, y)) continue;
                if (top < 0) top = y;
                bottom = y;
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        // Without ink, left would still equal the width and right would be -1, and the side counts
        // below would mean nothing.
        ASSERT_GE(top, 0) << FontName(f);
        int leftRows = 0, rightRows = 0;
        for (int y = top; y <= bottom; ++y) {
            leftRows += zero.Ink(left, y);
            rightRows += zero.Ink(right, y);
        }
        const int height = bottom - top + 1;
        // Doubling the count avoids rounding half the height down: a zero 11 rows high needs 6
        // inked rows on a side, since 2 * 5 = 10 falls short.
        EXPECT_GE(2 * leftRows, height) << FontName(f) << "\n" << zero.Picture();
        EXPECT_GE(2 * rightRows, height) << FontName(f) << "\n" << zero.Picture();

        const Glyphs zeros(s, f, "00");
        // Fewer than two pieces means that the zeros touch, more that a zero's stroke is broken.
        // This is also the check for breaks in the figure 0, which the loop below leaves out.
        EXPECT_EQ(zeros.Pieces(), 2) << FontName(f) << "\n" << zeros.Picture();
        for (const char* figure : {"1", "2", "3", "4", "5", "6", "7", "8", "9"}) {
            const Glyphs one(s, f, figure);
            EXPECT_EQ(one.Pieces(), 1) << FontName(f) << " " << figure << "\n" << one.Picture();
        }
    }
}

// The previous value comes back so that a caller can restore it. The first call of each kind has
// its result ignored, so the initial font and colour aren't fixed here.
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
    // The length counts bytes, not characters: the UTF-8 form takes 3 bytes for two characters. A
    // lone FC byte is not valid UTF-8, so the second name has to be read as Latin-1.
    const int utf8 = s.TextWidth("Z\xC3\xBC", 3);
    const int latin1 = s.TextWidth("Z\xFC", 2);
    EXPECT_EQ(utf8, latin1) << "the same two characters either way";
    s.TextOut(0, 0, "Z\xC3\xBC", 3);
    const QRect a = InkBox(s, QRect(0, 0, 100, 16));
    // Without this wipe the first text's ink would still be in the box measured for the second.
    s.FillWhite(0, 0, 500, 400);
    s.TextOut(0, 0, "Z\xFC", 2);
    EXPECT_EQ(InkBox(s, QRect(0, 0, 100, 16)), a);
}

TEST(DrawingSurface, FillWhiteCoversHalfOpenRectangle) {
    DrawingSurface s;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) s.SetPixel(x, y, kBlack);
    }
    // The last two arguments are the right and bottom edges, not a size: columns 5 to 9 and rows 6
    // to 11 turn white. The four black probes lie one pixel beyond each side.
    s.FillWhite(5, 6, 10, 12);
    EXPECT_EQ(InkBox(s, QRect(5, 6, 5, 6)), QRect());
    EXPECT_EQ(s.GetPixel(4, 6), kBlack);
    EXPECT_EQ(s.GetPixel(10, 6), kBlack);
    EXPECT_EQ(s.GetPixel(5, 5), kBlack);
    EXPECT_EQ(s.GetPixel(5, 12), kBlack);
    s.FillWhite(-50, -50, 1000, 1000);  // clipped, no crash
    EXPECT_EQ(s.GetPixel(0, 0), kWhite);
}

TEST(DrawingSurface, FillRectCoversHalfOpenRectangleInItsColour) {
    DrawingSurface s;
    const Rgb shade{150, 210, 150};
    s.FillRect(5, 6, 10, 12, shade);
    // Scans two pixels past the fill on every side, so an edge that is off by one shows up as a
    // wrong colour.
    for (int y = 4; y < 14; ++y) {
        for (int x = 3; x < 12; ++x) {
            const bool inside = x >= 5 && x < 10 && y >= 6 && y < 12;
            ASSERT_EQ(s.GetPixel(x, y), inside ? shade : kWhite) << x << "," << y;
        }
    }
    // Only columns 490 to 499 and rows 390 to 399 exist, so the bottom right pixel must take the
    // colour and column 489 must not.
    s.FillRect(490, 390, 600, 600, kSaturdayBlue);  // clipped to the canvas
    EXPECT_EQ(s.GetPixel(499, 399), kSaturdayBlue);
    EXPECT_EQ(s.GetPixel(489, 399), kWhite);
    s.FillRect(20, 20, 20, 30, kBlack);  // empty
    EXPECT_EQ(s.GetPixel(20, 20), kWhite);
}

// A run darkens as DarkenPixel on each of its pixels does, at both scales, over glyphs and
// colours, with amounts that wrap below 0, and only where it lies on the canvas.
TEST(DrawingSurface, DarkenRunEqualsDarkeningEachPixel) {
    // Pixels that have exactly one of these colours are left as they are. The black and red text
    // drawn below must therefore come through the runs untouched.
    const Rgb keep[] = {kBlack, kSundayRed};
    std::vector<Rgb> amounts;
    // The amounts differ along the run, so one applied to the wrong pixel gives a wrong colour.
    // The blue amounts pass 255 and start over: at i = 37, 259 % 256 = 3.
    for (int i = 0; i < 40; ++i) amounts.push_back(Rgb{5 * i, i % 3, 7 * i % 256});
    struct Run {
        int x, y;
    };
    // The first two runs cross the text, the next two reach past the left and right edges, and the
    // last three lie wholly above, below and right of the canvas. No two share a row on the
    // canvas, so no pixel is darkened twice.
    const Run runs[] = {{0, 2}, {3, 9}, {-15, 30}, {470, 31}, {10, -1}, {10, 400}, {500, 5}};
    for (int scale : {1, 2}) {
        DrawingSurface byRun(scale), byPixel(scale);
        for (DrawingSurface* s : {&byRun, &byPixel}) {
            s->FillRect(0, 25, 500, 35, Rgb{20, 200, 100});
            s->SelectObject(Font{15, 400});
            s->SetTextColor(kSundayRed);
            s->TextOut(2, 0, "Sun 28");
            s->SetTextColor(kBlack);
        }
        for (const Run& r : runs) {
            byRun.DarkenRun(r.x, r.y, amounts, keep);
            for (int i = 0; i < static_cast<int>(amounts.size()); ++i) {
                byPixel.DarkenPixel(r.x + i, r.y, amounts[i], keep);
            }
        }
        ASSERT_TRUE(byRun.Image() == byPixel.Image()) << "at " << scale << "x";
        EXPECT_EQ(byRun.GetPixel(470, 31), (Rgb{20, 200, 100})) << "amount 0: unchanged";
        // Pixel 499 is the run's amount 29, {145, 2, 203}. From {20, 200, 100} that gives -125,
        // 198 and -103, and adding 256 to the negative ones makes 131 and 153.
        EXPECT_EQ(byRun.GetPixel(499, 31), (Rgb{131, 198, 153})) << "wraps below 0";
        // The run starts at -15, so pixel 0 takes amount 15, {75, 0, 105}: 20 - 75 = -55 becomes
        // 201 and 100 - 105 = -5 becomes 251.
        EXPECT_EQ(byRun.GetPixel(0, 30), (Rgb{201, 200, 251}))
            << "the run's part left of the canvas is skipped, not shifted";
    }
}

TEST(DrawingSurface, ColoursReadBackUnchanged) {
    DrawingSurface s;
    const Rgb colours[] = {{0, 0, 0}, {1, 2, 3}, {224, 0, 0}, {192, 128, 192}, {255, 255, 254}};
    for (const Rgb& c : colours) {
        s.SetPixel(499, 399, c);
        EXPECT_EQ(s.GetPixel(499, 399), c);
    }
    // A read off the canvas gives -1 in each part, a value that no drawn colour can be confused
    // with.
    EXPECT_EQ(s.GetPixel(500, 0), (Rgb{-1, -1, -1}));
    s.SetPixel(-1, 0, kBlack);  // ignored
}

TEST(DrawingSurface, LineToStopsShortOfItsEndPoint) {
    DrawingSurface s;
    s.MoveTo(29, 119);
    // LineTo leaves the position at its end point even though it doesn't draw it. The next segment
    // starts there and fills the corner, so joined lines have no gap.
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
    // Takes a left and top edge, then a width and height, unlike the fills. Rows 80 to 479 are
    // asked for, but the target ends at row 299 and the canvas at 399, so the copy must stop at
    // the smaller.
    s.CopyTo(target, 0, 80, 440, 400);
    EXPECT_EQ(target.pixel(10, 80), qRgb(224, 0, 0));
    EXPECT_EQ(target.pixel(10, 79), qRgb(0, 0, 0)) << "above the rectangle";
    EXPECT_EQ(target.pixel(11, 299), qRgb(255, 255, 255));
}

TEST(DrawingSurface, CopyToGivesWhatChanged) {
    DrawingSurface s;
    QImage target(500, 400, QImage::Format_RGB32);
    target.fill(Qt::black);
    // The target is black and the canvas white, so everything changes. The result is the area that
    // changed, not the area asked for.
    EXPECT_EQ(s.CopyTo(target, 0, 0, 500, 400), QRect(0, 0, 500, 400));
    EXPECT_EQ(s.CopyTo(target, 0, 0, 500, 400), QRect()) << "already shown";
    s.SetPixel(30, 100, kSundayRed);
    s.SetPixel(70, 120, kSaturdayBlue);
    s.SetPixel(300, 300, kBlack);  // outside the rectangle copied next
    // One box around both changed pixels, not a list of them. The pixel at (300, 300) lies below
    // the copied rows 80 to 249, so it doesn't widen the box and the target still shows it white.
    EXPECT_EQ(s.CopyTo(target, 0, 80, 440, 170), QRect(QPoint(30, 100), QPoint(70, 120)));
    EXPECT_EQ(target.pixel(70, 120), qRgb(0, 0, 255));
    EXPECT_EQ(target.pixel(300, 300), qRgb(255, 255, 255)) << "left alone";
}

// At scale 2 every canvas pixel is a 2 x 2 block of device pixels.
bool IsBlock(const QImage& image, int x, int y, QRgb color) {
    // Walks the block's four device pixels: i % 2 is the column in it and i / 2 the row, so i = 3
    // is the bottom right one.
    for (int i = 0; i < 4; ++i) {
        if (image.pixel(2 * x + i % 2, 2 * y + i / 2) != color) return false;
    }
    return true;
}

TEST(DrawingSurfaceAt2x, FillsPixelsAndLinesGiveTheColoursOfScaleOneInWholeBlocks) {
    DrawingSurface one, two(2);
    ASSERT_EQ(two.Scale(), 2);
    ASSERT_EQ(two.Image().size(), QSize(1000, 800));
    EXPECT_EQ(two.Image().devicePixelRatio(), 2.0);
    for (DrawingSurface* s : {&one, &two}) {
        for (int y = 90; y < 130; ++y) {
            // Each pixel of this patch gets a colour made from its own position, so a block drawn
            // one place off can't pass unnoticed.
            for (int x = 20; x < 120; ++x) s->SetPixel(x, y, Rgb{x, y, 7});
        }
        s->FillWhite(30, 95, 41, 101);
        s->FillRect(60, 100, 75, 111, Rgb{150, 210, 150});
        s->MoveTo(25, 125);
        s->LineTo(110, 92);  // a slanted line: Bresenham's steps land on whole blocks
        s->SetPixel(499, 399, kSaturdayBlue);
    }
    for (int y = 0; y < 400; ++y) {
        for (int x = 0; x < 500; ++x) {
            const Rgb c = one.GetPixel(x, y);
            ASSERT_EQ(two.GetPixel(x, y), c) << x << "," << y;
            ASSERT_TRUE(IsBlock(two.Image(), x, y, qRgb(c.r, c.g, c.b))) << x << "," << y;
        }
    }
}

TEST(DrawingSurfaceAt2x, TextIsFinerThanBlocksInTheSameCell) {
    DrawingSurface one, two(2);
    const Font fonts[] = {{16, 400}, {16, 700}, {10, 400}, {15, 400}};
    for (const Font& f : fonts) {
        // Heights and widths are in canvas pixels at either scale. If they changed with the scale,
        // texts placed side by side would shift at 2x.
        EXPECT_EQ(two.CellHeight(f), one.CellHeight(f)) << f.cellHeight << " " << f.weight;
        two.SelectObject(f);
        one.SelectObject(f);
        EXPECT_EQ(two.TextWidth("12:34 Wed", 9), one.TextWidth("12:34 Wed", 9));
    }
    two.SelectObject(Font{15, 400});
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 200; ++x) two.SetPixel(x, y, Rgb{10, 20, 30});
    }
    two.SetTextColor(kSundayRed);
    two.TextOut(50, 20, "28");
    const int width = two.TextWidth("28", 2);
    int mixed = 0, red = 0;
    // Goes one canvas pixel past the cell on each side, where the ground must be untouched down to
    // the single device pixel.
    for (int y = 19; y <= 35; ++y) {
        for (int x = 49; x <= 50 + width; ++x) {
            const bool inCell = x >= 50 && x < 50 + width && y >= 20 && y < 35;
            bool hasRed = false, hasWhite = false;
            for (int i = 0; i < 4; ++i) {
                const QRgb p = two.Image().pixel(2 * x + i % 2, 2 * y + i / 2);
                if (!inCell) {
                    ASSERT_EQ(p, qRgb(10, 20, 30)) << "outside the cell " << x << "," << y;
                    continue;
                }
                // At 2x glyph edges are sharp too: a device pixel is either text colour or white,
                // never a blend.
                ASSERT_TRUE(p == qRgb(224, 0, 0) || p == qRgb(255, 255, 255)) << x << "," << y;
                hasRed = hasRed || p == qRgb(224, 0, 0);
                hasWhite = hasWhite || p == qRgb(255, 255, 255);
            }
            // Counts blocks that hold both colours. Text that was merely enlarged from scale 1
            // would have none.
            mixed += hasRed && hasWhite;
            red += hasRed;
            // A block the glyph covers in part reads as its ground.
            if (inCell) {
                EXPECT_EQ(two.GetPixel(x, y), hasWhite ? kWhite : kSundayRed) << x << "," << y;
            }
        }
    }
    EXPECT_GT(red, 10);
    EXPECT_GT(mixed, 0) << "glyph edges fall inside blocks";
}

TEST(DrawingSurfaceAt2x, DarkenPixelSparesTheKeptColoursOfABlock) {
    DrawingSurface two(2);
    two.SelectObject(Font{15, 400});
    two.SetTextColor(kBlack);
    two.TextOut(0, 0, "8");
    // Refers to the surface's image and has to follow its changes: the loop reads it before and
    // after DarkenPixel.
    const QImage& image = two.Image();
    const Rgb keep[] = {kBlack, kSundayRed};
    int darkened = 0;
    for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < two.TextWidth("8", 1); ++x) {
            QRgb before[4];
            for (int i = 0; i < 4; ++i) before[i] = image.pixel(2 * x + i % 2, 2 * y + i / 2);
            two.DarkenPixel(x, y, Rgb{46, 0, 46}, keep);
            for (int i = 0; i < 4; ++i) {
                const QRgb after = image.pixel(2 * x + i % 2, 2 * y + i / 2);
                // The kept colours are compared for each device pixel and not once per block. In a
                // block on a glyph's edge the black part stays and the white part becomes 255 - 46
                // = 209 in red and blue.
                if (before[i] == qRgb(0, 0, 0)) {
                    ASSERT_EQ(after, before[i]) << "glyph pixel " << x << "," << y;
                } else {
                    ASSERT_EQ(after, qRgb(209, 255, 209)) << x << "," << y;
                    ++darkened;
                }
            }
        }
    }
    EXPECT_GT(darkened, 0);
    two.SetPixel(300, 300, Rgb{200, 100, 10});
    two.DarkenPixel(300, 300, Rgb{46, 0, 46}, keep);
    // From {200, 100, 10}, 200 - 46 = 154, and 10 - 46 = -36 wraps to 220.
    EXPECT_TRUE(IsBlock(image, 300, 300, qRgb(154, 100, 220))) << "blue wraps below 0";
    EXPECT_TRUE(IsBlock(image, 301, 300, qRgb(255, 255, 255))) << "the next block is left alone";
    two.DarkenPixel(500, 0, Rgb{1, 1, 1}, keep);  // outside: ignored
}

TEST(DrawingSurfaceAt2x, CopyToMovesDevicePixelsAndGivesCanvasPixels) {
    DrawingSurface two(2);
    QImage target(1000, 800, QImage::Format_RGB32);
    // CopyTo needs a target of the surface's own scale. The target without this ratio at the end
    // of the test receives nothing and the result is empty.
    target.setDevicePixelRatio(2);
    target.fill(Qt::black);
    EXPECT_EQ(two.CopyTo(target, 0, 0, 500, 400), QRect(0, 0, 500, 400));
    EXPECT_EQ(two.CopyTo(target, 0, 0, 500, 400), QRect()) << "already shown";
    two.SetPixel(30, 100, kSundayRed);
    two.SetPixel(70, 120, kSaturdayBlue);
    two.SetPixel(300, 300, kBlack);  // outside the rectangle copied next
    EXPECT_EQ(two.CopyTo(target, 0, 80, 440, 170), QRect(QPoint(30, 100), QPoint(70, 120)));
    EXPECT_TRUE(IsBlock(target, 30, 100, qRgb(224, 0, 0)));
    EXPECT_TRUE(IsBlock(target, 70, 120, qRgb(0, 0, 255)));
    EXPECT_TRUE(IsBlock(target, 300, 300, qRgb(255, 255, 255))) << "left alone";
    // Glyphs are copied at device resolution.
    two.SelectObject(Font{16, 400});
    two.TextOut(100, 130, "Veldor");
    EXPECT_FALSE(two.CopyTo(target, 0, 80, 440, 170).isEmpty());
    // Compared in device pixels: rows 160 to 339 are canvas rows 80 to 169, which hold the text's
    // cell at 130 to 145.
    EXPECT_EQ(target.copy(0, 160, 880, 180), two.Image().copy(0, 160, 880, 180));
    QImage single(500, 400, QImage::Format_RGB32);
    EXPECT_EQ(two.CopyTo(single, 0, 0, 500, 400), QRect()) << "a target of another scale";
}

// Frames: a canvas that reuses the previous frame's drawing must hold, after every frame,
// exactly what drawing every operation at once gives. Each case paints a frame for each step,
// with the same operations as the step before except where the case changes them, and
// optionally draws outside the frames before a step.
using Painting = std::function<void(DrawingSurface&, int step)>;

// The paintings run on three surfaces in turn, so they may depend only on the surface and the
// step, counted from 0. An empty before is skipped by the test.
struct FrameCase {
    const char* name;
    Painting frame;
    Painting before;  // outside the frames, before the step's frame; may be empty
    int steps;
};

const Rgb kKeep[] = {kBlack, kSundayRed};

void Tint(DrawingSurface& s, int left, int top, int strength) {
    for (int y = top; y < top + 6; ++y) {
        for (int x = left; x < left + 12; ++x) {
            // Leaves out every fifth pixel of a row, shifted from row to row, so the darkened area
            // has holes and isn't a plain rectangle.
            if ((x + y) % 5 != 0) s.DarkenPixel(x, y, Rgb{strength, 0, strength}, kKeep);
        }
    }
}

// Rows of darkening runs whose amounts vary along the row.
void TintRuns(DrawingSurface& s, int left, int top, int width, int strength) {
    std::vector<Rgb> amounts;
    // Red grows along the run while blue stays at full strength. With strength 40 and width 60,
    // red goes from 0 to 40 * 59 / 60 = 39 in whole numbers.
    for (int i = 0; i < width; ++i) amounts.push_back(Rgb{strength * i / width, 0, strength});
    for (int y = top; y < top + 6; ++y) s.DarkenRun(left, y, amounts, kKeep);
}

const FrameCase kFrameCases[] = {
    {"a coloured fill changes colour under a darkening",
     [](DrawingSurface& s, int step) {
         s.FillRect(0, 250, 200, 280, step % 2 ? Rgb{150, 210, 150} : Rgb{110, 115, 150});
         // A kept colour inside the fill: the runs cross it without changing it, while the ground
         // on both sides changes colour with the step.
         s.FillRect(20, 255, 40, 265, kSundayRed);
         TintRuns(s, 10, 256, 60, 40);
     },
     {},
     4},
    {"a run reaches past the frame's fill: the rest darkens again each frame",
     [](DrawingSurface& s, int) {
         // The fill resets columns 100 to 119 only, but the runs span 90 to 134. Under the fill
         // blue is 185 after each frame; beyond it, it sinks from 255 to 225, 195 and 165. Reuse
         // must not skip that repeated darkening.
         s.FillRect(100, 300, 120, 310, Rgb{215, 215, 215});
         TintRuns(s, 90, 302, 45, 30);
     },
     {},
     3},
    {"a changing text crosses long runs over a fill",
     [](DrawingSurface& s, int step) {
         s.FillRect(0, 330, 300, 360, Rgb{238, 238, 238});
         s.SelectObject(Font{15, 400});
         s.TextOut(60, 332, step % 2 ? "1" : "22");
         TintRuns(s, 20, 333, 200, 20 + 10 * step);
         s.SelectObject(Font{16, 400});
     },
     {},
     4},

    {"the same frame again",
     [](DrawingSurface& s, int) {
         s.FillWhite(0, 0, 200, 40);
         s.SelectObject(Font{16, 700});
         s.TextOut(10, 10, "12:34");
         Tint(s, 100, 10, 40);
     },
     {},
     3},
    {"a text changes to a shorter one over no fill: the old tail stays, as it would",
     [](DrawingSurface& s, int step) {
         s.SelectObject(Font{15, 400});
         // TextOut whitens just its own cell, so at step 2 the end of "Wednesday" remains to the
         // right of "Sun". Reuse may not clear it.
         s.TextOut(20, 50, step == 1 ? "Wednesday" : "Sun");
         s.TextOut(20, 70, "fixed");
     },
     {},
     3},
    {"a text changes in a filled band",
     [](DrawingSurface& s, int step) {
         s.FillWhite(0, 0, 440, 80);
         s.SelectObject(Font{16, 400});
         s.TextOut(200, 10, step % 2 ? "11/30" : " 1/ 1");
         s.SelectObject(Font{10, 400});
         s.TextOut(349, 13, step % 2 ? "2024" : "2025");
     },
     {},
     4},
    {"only the colour or the font changes",
     [](DrawingSurface& s, int step) {
         s.FillWhite(0, 0, 300, 40);
         // The string and its place stay the same in all four steps: black, red, bold black, then
         // black again. Comparing texts alone would miss the change.
         s.SelectObject(step == 2 ? Font{16, 700} : Font{16, 400});
         s.SetTextColor(step == 1 ? kSundayRed : kBlack);
         s.TextOut(30, 5, "Sat");
         s.SetTextColor(kBlack);
     },
     {},
     4},
    {"a changing text overlaps a tinted one",
     [](DrawingSurface& s, int step) {
         s.FillWhite(0, 0, 200, 40);
         s.SelectObject(Font{16, 400});
         s.TextOut(10, 10, "Sat");
         Tint(s, 10, 12, 40);
         s.TextOut(30, 10, step % 2 ? "1" : "2");
     },
     {},
     3},
    // The second run's amounts land where the first run's longer tail lay in the frame
    // before, and equal it: they are new amounts all the same, over other pixels.
    {"a run grows shorter and the runs after it move up in the amounts",
     [](DrawingSurface& s, int step) {
         s.FillWhite(0, 360, 200, 390);
         // In step 0 the amounts in order are eight of 40 and four of 10; in step 1 they are four
         // and four of 40. The second run's then match what stood fifth to eighth before, although
         // they now apply at (50, 370).
         const std::vector<Rgb> first(step % 2 ? 4 : 8, Rgb{40, 0, 40});
         const std::vector<Rgb> second(4, step % 2 ? Rgb{40, 0, 40} : Rgb{10, 10, 10});
         s.DarkenRun(10, 365, first, kKeep);
         s.DarkenRun(50, 370, second, kKeep);
     },
     {},
     4},
    {"darkening over no fill darkens again each frame",
     [](DrawingSurface& s, int) { Tint(s, 50, 200, 30); },
     {},
     3},
    {"the tint's strength changes under a fill",
     [](DrawingSurface& s, int step) {
         s.FillWhite(40, 90, 200, 130);
         s.SetTextColor(kSundayRed);
         s.TextOut(60, 100, "17");
         s.SetTextColor(kBlack);
         // The strengths are 10, 30 and 50 over a fresh white fill, so each frame shows its own
         // strength and not a sum. The red figures are a kept colour and stay red.
         Tint(s, 55, 100, 10 + 20 * step);
     },
     {},
     3},
    {"drawing outside the frames is painted over by the next frame",
     [](DrawingSurface& s, int) {
         s.FillWhite(0, 170, 400, 250);
         s.TextOut(165, 172, "10:45");
     },
     [](DrawingSurface& s, int step) {
         // Nothing is drawn ahead of the first frame. Later the frame's operations are the same as
         // before, yet they must be drawn again because the canvas beneath them has changed.
         if (step == 0) return;
         s.SetPixel(170, 175, kSaturdayBlue);
         s.SelectObject(Font{15, 400});
         s.TextOut(165, 200, "99:99");
         s.FillWhite(380, 240, 420, 260);  // also past the frame's fill
         // The frame selects no font itself, so without this its text would be set in the 15 pixel
         // font left from above.
         s.SelectObject(Font{16, 400});
     },
     3},
    {"a line appears and goes: the frames' lengths differ",
     [](DrawingSurface& s, int step) {
         s.FillWhite(0, 80, 440, 170);
         s.TextOut(110, 100, "31");
         // Step 1 has two operations more than steps 0 and 2. When the line goes, the unchanged
         // fill must still wipe it out.
         if (step == 1) {
             s.MoveTo(29, 119);
             s.LineTo(109, 119);
         }
     },
     {},
     3},
};

// At both scales, every frame of every case drawn three ways: reusing, whole, at once.
TEST(DrawingSurfaceFrames, EqualDrawingEverythingAtOnceAfterEveryFrame) {
    for (int scale : {1, 2}) {
        for (const FrameCase& c : kFrameCases) {
            DrawingSurface reused(scale), whole(scale), direct(scale);
            // Reuse is on unless switched off, so reused needs no call. The surface called direct
            // never opens a frame and serves as the reference.
            whole.SetFrameReuse(false);
            for (int step = 0; step < c.steps; ++step) {
                for (DrawingSurface* s : {&reused, &whole, &direct}) {
                    if (c.before) c.before(*s, step);
                }
                for (DrawingSurface* s : {&reused, &whole}) {
                    s->BeginFrame();
                    c.frame(*s, step);
                    s->EndFrame();
                }
                c.frame(direct, step);
                // Checked first: a difference here comes from drawing in frames as such, while one
                // in the next check alone comes from reuse.
                ASSERT_TRUE(whole.Image() == direct.Image()) << c.name << " at " << scale << "x";
                ASSERT_TRUE(reused.Image() == direct.Image())
                    << c.name << ", step " << step << " at " << scale << "x";
            }
        }
    }
}

TEST(DrawingSurfaceFrames, ReadsSeeTheCanvasBeforeTheFrameUntilItEnds) {
    DrawingSurface s;
    s.BeginFrame();
    s.SetPixel(5, 5, kSundayRed);
    // Drawing in a frame reaches the canvas only when the frame ends, so code inside one can't
    // read back what it has just drawn.
    EXPECT_EQ(s.GetPixel(5, 5), kWhite);
    s.BeginFrame();  // ends the open one first
    EXPECT_EQ(s.GetPixel(5, 5), kSundayRed);
    s.EndFrame();
    s.EndFrame();  // none open: nothing
    EXPECT_EQ(s.GetPixel(5, 5), kSundayRed);
}

// The copy compares only what the canvas wrote since its last copy to the same target; a
// target changed in between by anything else must still end up showing the canvas.
TEST(DrawingSurface, CopyToRepairsATargetChangedSinceTheLastCopy) {
    DrawingSurface s;
    s.SelectObject(Font{16, 400});
    s.TextOut(10, 10, "Veldor");
    QImage target(500, 400, QImage::Format_RGB32);
    target.fill(Qt::black);
    ASSERT_FALSE(s.CopyTo(target, 0, 0, 500, 400).isEmpty());
    {
        // The braces end the painter before CopyTo writes to the image it was painting on.
        QPainter p(&target);
        p.fillRect(QRect(100, 100, 20, 10), Qt::black);
    }
    // The canvas wrote nothing here since the last copy, so the change has to be noticed from the
    // target itself.
    EXPECT_EQ(s.CopyTo(target, 0, 0, 500, 400), QRect(100, 100, 20, 10)) << "painted over";
    target.setPixel(300, 5, qRgb(1, 2, 3));
    EXPECT_EQ(s.CopyTo(target, 0, 0, 500, 400), QRect(300, 5, 1, 1)) << "a pixel set";
    EXPECT_TRUE(target == s.Image());

    // Two targets in turn.
    QImage other(500, 400, QImage::Format_RGB32);
    other.fill(Qt::black);
    EXPECT_EQ(s.CopyTo(other, 0, 0, 500, 400), QRect(0, 0, 500, 400));
    s.SetPixel(20, 300, kSundayRed);
    // Copying to one target must not use up the change for the other: both still have to report
    // the same pixel.
    EXPECT_EQ(s.CopyTo(target, 0, 0, 500, 400), QRect(20, 300, 1, 1));
    EXPECT_EQ(s.CopyTo(other, 0, 0, 500, 400), QRect(20, 300, 1, 1));
    // A change copied in two parts: the second part is still compared.
    s.SetPixel(50, 50, kSundayRed);
    s.SetPixel(450, 350, kSaturdayBlue);
    // Covers columns 0 to 249 only. If this copy counted the whole canvas as shown, the blue pixel
    // at column 450 would be missing from the next one.
    EXPECT_EQ(s.CopyTo(other, 0, 0, 250, 400), QRect(50, 50, 1, 1));
    EXPECT_EQ(s.CopyTo(other, 250, 0, 250, 400), QRect(450, 350, 1, 1));
    EXPECT_TRUE(other == s.Image());
}

}  // namespace
