// The window on a screen of device pixel ratio 2. The canvas is made at that ratio: fills, lines
// and tints are exact 2 x 2 blocks with the very colours of a 1x canvas, shown without smoothing;
// text is drawn at the screen's resolution, so only the blocks a glyph edge crosses are mixed, and
// then of text colours and one ground.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <algorithm>
#include <memory>
#include <string>

#include "app/CLUNApp.h"
#include "bands/BandLayout.h"
#include "bands/DeskClock.h"
#include "tests/support/TestSupport.h"
#include "windows/CLUNView.h"
#include "windows/CMainFrame.h"

namespace {

class HiDpi : public TempDirTest {};

bool IsTextColor(QRgb c) {
    const QRgb text[] = {qRgb(0, 0, 0), qRgb(224, 0, 0), qRgb(0, 0, 255), qRgb(192, 192, 192)};
    return std::find(std::begin(text), std::end(text), c) != std::end(text);
}

bool IsTextColor(Rgb c) {
    return IsTextColor(qRgb(c.r, c.g, c.b));
}

// The device pixels of canvas pixel (x, y) in an image at scale 2.
struct Block {
    QRgb pixel[4];

    Block(const QImage& image, QPoint device) {
        for (int i = 0; i < 4; ++i) pixel[i] = image.pixel(device + QPoint(i % 2, i / 2));
    }
    bool Uniform() const { return std::count(pixel, pixel + 4, pixel[0]) == 4; }
    bool HasText() const {
        return std::any_of(pixel, pixel + 4, [](QRgb c) { return IsTextColor(c); });
    }
    // The colours that are not text colours: at most one, the ground.
    int GroundColors() const {
        QRgb seen[4];
        int n = 0;
        for (QRgb c : pixel) {
            if (!IsTextColor(c) && std::find(seen, seen + n, c) == seen + n) seen[n++] = c;
        }
        return n;
    }
};

// Blocks without a text-coloured pixel must be exact squares of one colour (fills, lines,
// tints); a block holding glyph pixels may be mixed, but only of text colours and one ground.
// Gives the number of mixed blocks among the canvas pixels of area.
int CheckBlocks(const QImage& image, QPoint deviceOrigin, QRect area, const std::string& what) {
    int mixed = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const Block b(image, deviceOrigin + QPoint(x, y) * 2);
            if (b.Uniform()) continue;
            ++mixed;
            EXPECT_TRUE(b.HasText()) << what << ": a mixed block without text at " << x << "," << y;
            EXPECT_LE(b.GroundColors(), 1) << what << ": " << x << "," << y;
        }
    }
    return mixed;
}

TEST_F(HiDpi, WindowShowsTheCanvasAtTheScreensResolution) {
    FakeClock clock(MakeUtc(2026, 11, 19, 16, 0, 0));
    WarningRecorder warnings;
    auto frame = std::make_unique<CMainFrame>();
    ASSERT_TRUE(frame->OnFileNew());
    frame->show();
    QApplication::processEvents();
    CLUNView* view = frame->View();
    view->OnTimer(CLUNView::kClockTickTimer);
    QApplication::processEvents();
    ASSERT_EQ(view->devicePixelRatioF(), 2.0);
    ASSERT_EQ(view->Clock().Canvas().Scale(), 2);
    const QImage& shown = view->Shown();
    ASSERT_EQ(shown.size(), QSize(1000, 800));
    ASSERT_EQ(shown.devicePixelRatio(), 2.0);

    const QImage grabbed = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint origin = view->ClientOrigin() * 2;
    // The clock and calendar bands: text, tints and white, device pixel for device pixel.
    const QRect bands(0, 0, 400, layout::kCalendarBand.Bottom());
    for (int y = 0; y < bands.height() * 2; ++y) {
        for (int x = 0; x < bands.width() * 2; ++x) {
            ASSERT_EQ(grabbed.pixel(origin + QPoint(x, y)), shown.pixel(x, y))
                << "device " << x << "," << y;
        }
    }
    // Exact 2 x 2 blocks everywhere but at glyph edges, which are finer than a block.
    const int mixed = CheckBlocks(grabbed, origin, bands, "window");
    EXPECT_GT(mixed, 0);
    RecordProperty("mixed", mixed);
}

class NullWindow : public ClockWindow {
  public:
    void Copy(const CanvasRect&) override {}
    void SetTitle(const std::string&) override {}
};

// Half a second before Veldor's midnight into 2027: its today and next day are tinted in
// part, Mar Tesa's today in full, and the year line crosses the fortnight.
TEST_F(HiDpi, CanvasHasTheColoursOfScaleOnePerCanvasPixel) {
    FakeClock clock(MakeUtc(2026, 11, 31, 14, 59, 59), 500);
    WarningRecorder warnings;
    NullWindow window;
    DeskClock one(window, 1), two(window, 2);
    for (DeskClock* desk : {&one, &two}) {
        desk->ReloadSettings();
        desk->Start();
    }
    ASSERT_EQ(one.Calendar().Transition(0), 1);
    const DrawingSurface& s1 = one.Canvas();
    const DrawingSurface& s2 = two.Canvas();
    ASSERT_EQ(s2.Image().size(), QSize(1000, 800));

    int compared = 0, mixedTinted = 0;
    for (int y = 0; y < DrawingSurface::kHeight; ++y) {
        for (int x = 0; x < DrawingSurface::kWidth; ++x) {
            const Rgb p1 = s1.GetPixel(x, y), p2 = s2.GetPixel(x, y);
            const Block b(s2.Image(), QPoint(x, y) * 2);
            // The ground of a block is the colour of all its non-text pixels: the tint
            // reached every one of them.
            for (QRgb c : b.pixel) {
                if (!IsTextColor(c)) {
                    ASSERT_EQ(c, qRgb(p2.r, p2.g, p2.b)) << x << "," << y;
                }
            }
            if (IsTextColor(p1) || IsTextColor(p2)) continue;  // a glyph here at one scale
            ASSERT_EQ(p1, p2) << x << "," << y;
            ++compared;
            mixedTinted += !b.Uniform() && p2 != kWhite;
        }
    }
    EXPECT_GT(compared, 500 * 400 * 9 / 10);
    EXPECT_GT(mixedTinted, 0) << "no glyph edge inside a tinted cell was checked";
    RecordProperty("compared", compared);
    RecordProperty("mixedTinted", mixedTinted);

    // The year line between 31 December (row 0, column 4) and 1 January: black blocks.
    const QPoint line[][2] = {
        {{29, 119}, {268, 119}}, {{269, 100}, {269, 119}}, {{269, 99}, {388, 99}}};
    for (const auto& segment : line) {
        for (int y = segment[0].y(); y <= segment[1].y(); ++y) {
            for (int x = segment[0].x(); x <= segment[1].x(); ++x) {
                ASSERT_EQ(s1.GetPixel(x, y), kBlack) << x << "," << y;
                const Block b(s2.Image(), QPoint(x, y) * 2);
                ASSERT_TRUE(b.Uniform() && b.pixel[0] == qRgb(0, 0, 0)) << x << "," << y;
            }
        }
    }
    const int mixed = CheckBlocks(s2.Image(), QPoint(0, 0), QRect(0, 0, 500, 400), "canvas");
    EXPECT_GT(mixed, 0);
    RecordProperty("mixed", mixed);
}

}  // namespace

int main(int argc, char** argv) {
    // A screen of 192 dpi against the base 96: a device pixel ratio of 2.
    const QByteArray config = QByteArray(ORV_TEST_DATA_DIR) + "/screen-192dpi.json";
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config);
    CLUNApp::SetUpScreenScaling();
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
