// The canvas at device pixel ratios that are not whole (1.25, 1.5, 1.75): canvas pixels are
// blocks of 1 or 2 device pixels a side, fills and tints keep the colours of a 1x canvas over
// every device pixel of their blocks, lines are one device width wherever they run, and text
// is drawn at device resolution rather than copied from the 1x glyphs.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cstdint>
#include <set>
#include <string>

#include "bands/BandLayout.h"
#include "bands/DayStripPainter.h"
#include "bands/DeskClock.h"
#include "canvas/DrawingSurface.h"
#include "tests/support/TestSupport.h"

namespace {

bool IsTextColor(QRgb c) {
    const QRgb text[] = {qRgb(0, 0, 0), qRgb(224, 0, 0), qRgb(0, 0, 255), qRgb(192, 192, 192)};
    return std::find(std::begin(text), std::end(text), c) != std::end(text);
}

bool IsTextColor(Rgb c) {
    return IsTextColor(qRgb(c.r, c.g, c.b));
}

QRgb ToQRgb(Rgb c) {
    return qRgb(c.r, c.g, c.b);
}

class NullWindow : public ClockWindow {
  public:
    void Copy(const CanvasRect&) override {}
    void SetTitle(const std::string&) override {}
};

// Half a second before Veldor's midnight into 2027: its today and next day are tinted in
// part, Mar Tesa's today in full, and the year line runs between the fortnight's cells. The
// day strip is on, with its shades, bars and the line at the current moment.
class FractionalCanvas : public TempDirTest, public ::testing::WithParamInterface<double> {
  protected:
    void SetUp() override {
        TempDirTest::SetUp();
        WriteFile("ORV122-setting.ini",
                  "  1.22\nNORMAL  0  0  600  128  1  \n\"Veldor\"  \"Ve\"  9.0  0.0\n"
                  "\"Mar Tesa\"  \"MT\"  -8.0  1.0\n");
        for (DeskClock* desk : {&one, &scaled}) {
            desk->ReloadSettings();
            desk->Start();
        }
        ASSERT_EQ(one.Calendar().Transition(0), 1);
        ASSERT_TRUE(one.Settings().showDayStrip);
        ASSERT_EQ(scaled.Canvas().Scale(), GetParam());
    }

    FakeClock clock{MakeUtc(2026, 11, 31, 14, 59, 59), 500};
    WarningRecorder warnings;
    NullWindow window;
    DeskClock one{window, 1};
    DeskClock scaled{window, GetParam()};
};

TEST_P(FractionalCanvas, BlocksTileTheImage) {
    const DrawingSurface& s = scaled.Canvas();
    const double r = GetParam();
    EXPECT_EQ(s.Image().size(), QSize(qRound(500 * r), qRound(400 * r)));
    EXPECT_EQ(s.Image().devicePixelRatio(), r);
    for (int x = 0; x < DrawingSurface::kWidth; ++x) {
        const int width = s.ToDevice(x + 1) - s.ToDevice(x);
        ASSERT_GE(width, 1) << x;
        ASSERT_LE(width, 2) << x;
        ASSERT_EQ(s.ToCanvas(s.ToDevice(x)), x);
        ASSERT_EQ(s.ToCanvas(s.ToDevice(x + 1) - 1), x);
    }
}

// Every device pixel of a canvas pixel that is not a glyph's has the 1x canvas's colour: the
// tints' gradients and the fills, exact over their areas.
TEST_P(FractionalCanvas, FillsAndTintsHaveTheColoursOfScaleOneOnEveryDevicePixel) {
    const DrawingSurface& s1 = one.Canvas();
    const DrawingSurface& s = scaled.Canvas();
    const QImage& image = s.Image();
    int tinted = 0, compared = 0;
    for (int y = 0; y < DrawingSurface::kHeight; ++y) {
        for (int x = 0; x < DrawingSurface::kWidth; ++x) {
            const Rgb p1 = s1.GetPixel(x, y);
            // A glyph, the year line or the line at the current moment at 1x.
            if (IsTextColor(p1) || p1 == DayStripPainter::kNowLine) continue;
            const QRect block = s.DeviceRect(QRect(x, y, 1, 1));
            for (int dy = block.top(); dy <= block.bottom(); ++dy) {
                for (int dx = block.left(); dx <= block.right(); ++dx) {
                    const QRgb c = image.pixel(dx, dy);
                    if (IsTextColor(c)) continue;  // a glyph drawn finer than the block
                    ASSERT_EQ(c, ToQRgb(p1)) << "canvas " << x << "," << y;
                    ++compared;
                    tinted += p1 != kWhite;
                }
            }
        }
    }
    const double r = GetParam();
    EXPECT_GT(compared, 500 * 400 * r * r * 0.9);
    // Three tinted cells of 39 x 19, less their glyphs and the pixels a tint leaves white.
    EXPECT_GT(tinted, 39 * 19 * r * r);
    RecordProperty("tinted", tinted);
}

// The year line between 31 December (row 0, column 4) and 1 January, away from its corners:
// each device column of a row's line (each device row of a column's) has exactly the line's
// width of black device pixels, from the block's first, however wide the blocks it crosses.
TEST_P(FractionalCanvas, YearLineIsOneDeviceWidthAlongItsLength) {
    const DrawingSurface& s = scaled.Canvas();
    const QImage& image = s.Image();
    const int w = s.LineWidth();
    EXPECT_EQ(w, 1);
    struct Segment {
        bool alongRow;
        int at;  // the row or column it runs in
        int from, to;
    };
    const Segment segments[] = {{true, 119, 30, 267}, {false, 269, 101, 118}, {true, 99, 271, 387}};
    const auto black = [&](int dx, int dy) { return image.pixel(dx, dy) == qRgb(0, 0, 0); };
    for (const Segment& seg : segments) {
        const int first = s.ToDevice(seg.at), next = s.ToDevice(seg.at + 1);
        std::set<int> expected;
        for (int i = 0; i < w; ++i) expected.insert(first + i);
        for (int d = s.ToDevice(seg.from); d < s.ToDevice(seg.to + 1); ++d) {
            std::set<int> across;  // the black device rows (columns) at d
            for (int e = first - 1; e <= next; ++e) {
                if (seg.alongRow ? black(d, e) : black(e, d)) across.insert(e);
            }
            ASSERT_EQ(across, expected)
                << (seg.alongRow ? "row " : "column ") << seg.at << ", device " << d;
        }
    }
}

// The line at the current moment, at four moments a day strip pixel apart and so on four
// neighbouring columns, of which at every ratio one at least is a block wider than the line:
// each device row along its length has exactly the line's width of its colour, from the
// block's first device pixel.
TEST_P(FractionalCanvas, NowLineIsOneDeviceWidthWhereverItFalls) {
    const DrawingSurface& s1 = one.Canvas();
    const DrawingSurface& s = scaled.Canvas();
    const int w = s.LineWidth();
    const int top = layout::kDayStripRowTop[0];
    const int bottom = layout::kDayStripRowTop[1] + layout::kDayStripRowHeight;
    const QRgb now = ToQRgb(DayStripPainter::kNowLine);
    std::set<int> columns;
    bool widerBlock = false;
    for (int step = 0; step < 4; ++step) {
        clock.Advance(std::int64_t{3600 / layout::kDayStripPitch} * 1000);
        one.Tick();
        scaled.Tick();
        int x = -1;  // the line's column on the 1x canvas
        for (int c = layout::kDayStripColumnsLeft; c < layout::kDayStripBand.Right(); ++c) {
            if (s1.GetPixel(c, top) == DayStripPainter::kNowLine &&
                s1.GetPixel(c, bottom - 1) == DayStripPainter::kNowLine) {
                x = c;
            }
        }
        ASSERT_GE(x, 0) << "no line at step " << step;
        columns.insert(x);
        const int first = s.ToDevice(x), next = s.ToDevice(x + 1);
        widerBlock |= next - first > w;
        std::set<int> expected;
        for (int i = 0; i < w; ++i) expected.insert(first + i);
        const QImage& image = s.Image();
        for (int d = s.ToDevice(top); d < s.ToDevice(bottom); ++d) {
            std::set<int> across;
            for (int e = first - 1; e <= next; ++e) {
                if (image.pixel(e, d) == now) across.insert(e);
            }
            ASSERT_EQ(across, expected) << "column " << x << ", device row " << d;
        }
    }
    EXPECT_EQ(columns.size(), 4u);
    EXPECT_TRUE(widerBlock) << "every column the line fell in was as narrow as the line";
}

INSTANTIATE_TEST_SUITE_P(Ratios, FractionalCanvas, ::testing::Values(1.25, 1.5, 1.75));

// Text drawn at several canvas positions on a canvas of a fractional ratio. Drawn at device
// resolution from the device pixel its position falls on, it has the very same device pixels
// at every position; the 1x text blown up to the ratio has its glyph columns 1 or 2 pixels
// wide by where they fall, so it is not the same at every position, nor the text drawn here.
struct TextCase {
    double ratio;
    Font font;
};

class FractionalText : public ::testing::TestWithParam<TextCase> {};

TEST_P(FractionalText, IsDrawnAtDeviceResolution) {
    const auto [r, font] = GetParam();
    DrawingSurface one(1), s(r);
    const std::string text = "2026 12/ 31 Veldor";
    one.SelectObject(font);
    s.SelectObject(font);
    const int width = s.TextWidth(text.data(), static_cast<int>(text.size()));
    ASSERT_EQ(width, one.TextWidth(text.data(), static_cast<int>(text.size())));
    const int height = font.cellHeight;
    // The device pixels of the text drawn at canvas (x, y), width x height canvas pixels.
    const int w = s.ToDevice(width) - 1, h = s.ToDevice(height) - 1;
    const auto drawnAt = [&](DrawingSurface& surface, int x, int y) {
        surface.TextOut(x, y, text);
        const int dx = surface.ToDevice(x), dy = surface.ToDevice(y);
        return surface.Image().copy(dx, dy, w, h);
    };
    // The 1x pixels under each device pixel, as a canvas blown up to the ratio shows them.
    const auto blownUpAt = [&](int x, int y) {
        one.TextOut(x, y, text);
        QImage blown(w, h, QImage::Format_RGB32);
        for (int dy = 0; dy < h; ++dy) {
            for (int dx = 0; dx < w; ++dx) {
                blown.setPixel(dx, dy,
                               one.Image().pixel(s.ToCanvas(s.ToDevice(x) + dx),
                                                 s.ToCanvas(s.ToDevice(y) + dy)));
            }
        }
        return blown;
    };
    const QImage first = drawnAt(s, 10, 10);
    const QImage blownFirst = blownUpAt(10, 10);
    int ink = 0, unlikeBlown = 0;
    for (int dy = 0; dy < h; ++dy) {
        for (int dx = 0; dx < w; ++dx) {
            ink += first.pixel(dx, dy) == qRgb(0, 0, 0);
            unlikeBlown += first.pixel(dx, dy) != blownFirst.pixel(dx, dy);
        }
    }
    ASSERT_GT(ink, 0);
    EXPECT_GT(unlikeBlown, ink / 10) << "the text looks like the 1x text blown up";
    bool blownMoves = false;
    for (int i = 1; i < 4; ++i) {
        const int x = 10 + i, y = 10 + i * (height + 6);
        EXPECT_EQ(drawnAt(s, x, y), first) << "drawn at " << x << "," << y;
        blownMoves |= blownUpAt(x, y) != blownFirst;
    }
    EXPECT_TRUE(blownMoves) << "the blown-up comparison shows nothing at this ratio";
    RecordProperty("ink", ink);
    RecordProperty("unlikeBlown", unlikeBlown);
}

INSTANTIATE_TEST_SUITE_P(RatiosAndFonts, FractionalText,
                         ::testing::Values(TextCase{1.25, Font{15, 400}},
                                           TextCase{1.5, Font{15, 400}},
                                           TextCase{1.5, Font{10, 400}},
                                           TextCase{1.5, Font{16, 700}},
                                           TextCase{1.75, Font{16, 700}}));

// A frame drawn again with changes only where the text and a coloured line moved leaves the
// canvas as drawing it whole does, also where a line's thin device pixels and a glyph edge
// share blocks, and the coloured line keeps its colour when only its damage is drawn again.
TEST(FractionalFrames, ReusedFrameEqualsAWholeOne) {
    const Rgb orange{255, 96, 0};
    for (const double r : {1.25, 1.5, 1.75}) {
        DrawingSurface reused(r), whole(r);
        whole.SetFrameReuse(false);
        int at = 100;  // the coloured line's column, one further each frame
        for (const char* figure : {"58", "59", "00"}) {
            ++at;
            for (DrawingSurface* s : {&reused, &whole}) {
                s->BeginFrame();
                s->FillRect(0, 0, 200, 40, Rgb{200, 230, 200});
                s->SelectObject(Font{16, 700});
                s->TextOut(20, 5, figure);
                s->MoveTo(10, 25);
                s->LineTo(60, 25);
                s->LineTo(60, 3);
                s->DarkenRun(18, 6, std::vector<Rgb>(30, Rgb{40, 0, 40}), std::vector<Rgb>{kBlack});
                s->FillLine(at, 2, at + 1, 38, orange);
                s->EndFrame();
            }
            ASSERT_EQ(reused.Image(), whole.Image()) << "ratio " << r << ", " << figure;
            EXPECT_EQ(reused.Image().pixel(reused.ToDevice(at), reused.ToDevice(20)),
                      ToQRgb(orange))
                << "ratio " << r << ", " << figure;
        }
    }
}

}  // namespace
