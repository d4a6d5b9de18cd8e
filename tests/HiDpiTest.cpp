// The window on a screen of device pixel ratio 1.5, rounded as the program does to 2: every
// canvas pixel must become a 2 x 2 square of the same colour, with no smoothed in-between
// colours and no uneven pixel widths.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <memory>

#include "bands/BandLayout.h"
#include "shell/CLUNApp.h"
#include "shell/CLUNView.h"
#include "shell/CMainFrame.h"
#include "tests/support/TestSupport.h"

namespace {

class HiDpi : public TempDirTest {};

TEST_F(HiDpi, CanvasIsScaledByAWholeFactorWithoutSmoothing) {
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

    const QImage grabbed = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint origin = view->ClientOrigin();
    const QImage& shown = view->Shown();
    // The clock and calendar bands: text, tints and white.
    int checked = 0;
    for (int y = 0; y < layout::kCalendarBand.Bottom(); ++y) {
        for (int x = 0; x < 400; ++x) {
            const QRgb expected = shown.pixel(x, y);
            for (int dy = 0; dy < 2; ++dy) {
                for (int dx = 0; dx < 2; ++dx) {
                    const QPoint device = (origin + QPoint(x, y)) * 2 + QPoint(dx, dy);
                    ASSERT_EQ(grabbed.pixel(device), expected) << "canvas " << x << "," << y;
                }
            }
            ++checked;
        }
    }
    EXPECT_EQ(checked, 400 * 170);
}

}  // namespace

int main(int argc, char** argv) {
    // A screen of 144 dpi against the base 96: a device pixel ratio of 1.5.
    const QByteArray config = QByteArray(ORV_TEST_DATA_DIR) + "/screen-144dpi.json";
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config);
    CLUNApp::SetUpScreenScaling();
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
