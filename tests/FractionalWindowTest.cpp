// The window on a screen whose desktop asks for 125 % or 150 % (its dots per inch against the
// base 96, as Xft.dpi says it): the window keeps that ratio, is that ratio times its 1x size
// in device pixels, and shows the canvas drawn for it device pixel for device pixel. A second
// screen at 1x beside it: moved there, the window's canvas follows.
//
// Run once per ratio; ORV_TEST_DPI gives the first screen's dots per inch.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBackingStore>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>
#include <memory>

#include "app/CLUNApp.h"
#include "bands/BandLayout.h"
#include "tests/support/TestSupport.h"
#include "windows/CLUNView.h"
#include "windows/CMainFrame.h"

namespace {

double Ratio() {
    return qEnvironmentVariableIntValue("ORV_TEST_DPI") / 96.0;
}

class FractionalWindow : public TempDirTest {
  protected:
    void SetUp() override {
        TempDirTest::SetUp();
        frame = std::make_unique<CMainFrame>();
        ASSERT_TRUE(frame->OnFileNew());
        frame->show();
        QApplication::processEvents();
        view = frame->View();
        view->OnTimer(CLUNView::kClockTickTimer);
        QApplication::processEvents();
    }
    void TearDown() override {
        frame.reset();
        TempDirTest::TearDown();
    }

    // Half a second before Veldor's midnight: tints and the year line in the calendar.
    FakeClock clock{MakeUtc(2026, 11, 31, 14, 59, 59), 500};
    WarningRecorder warnings;
    std::unique_ptr<CMainFrame> frame;
    CLUNView* view = nullptr;
};

// The grabbed window, device pixel for device pixel, shows the view's image over the clock
// and calendar bands.
void ExpectWindowShowsImage(CLUNView* view) {
    const QImage grabbed = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage& shown = view->Shown();
    ASSERT_EQ(grabbed.devicePixelRatio(), shown.devicePixelRatio());
    const QPoint origin = view->DeviceOrigin();
    const QRect bands(0, 0, view->Clock().Canvas().ToDevice(400),
                      view->Clock().Canvas().ToDevice(layout::kCalendarBand.Bottom()));
    for (int y = 0; y < bands.height(); ++y) {
        for (int x = 0; x < bands.width(); ++x) {
            ASSERT_EQ(grabbed.pixel(origin + QPoint(x, y)), shown.pixel(x, y))
                << "device " << x << "," << y;
        }
    }
}

TEST_F(FractionalWindow, KeepsTheScreensRatioAndScalesItsSize) {
    const double r = Ratio();
    ASSERT_TRUE(r == 1.25 || r == 1.5 || r == 1.75) << r;
    EXPECT_EQ(view->devicePixelRatioF(), r);
    const DrawingSurface& canvas = view->Clock().Canvas();
    EXPECT_EQ(canvas.Scale(), r);
    EXPECT_EQ(view->Shown().size(), QSize(qRound(500 * r), qRound(400 * r)));
    // The window's size in device pixels: its size in window pixels, as at 1x, times r.
    const QSize device = frame->grab().size();
    EXPECT_EQ(device, QSize(qRound(frame->width() * r), qRound(frame->height() * r)));
    EXPECT_GE(frame->width(), 400);
    EXPECT_LE(frame->width(), 440);
    ExpectWindowShowsImage(view);
}

// What the screen shows of the window after repaints of the parts that changed only, minute
// after minute: the window's backing store, device pixel for device pixel, holds the view's
// image, also at the last device pixels of the blocks whose window pixels a repaint of the
// changed canvas pixels rounds to fewer.
TEST_F(FractionalWindow, PartialRepaintsLeaveTheScreenShowingTheCanvas) {
    const DrawingSurface& canvas = view->Clock().Canvas();
    const QRect bands(0, 0, canvas.ToDevice(400), canvas.ToDevice(layout::kCalendarBand.Bottom()));
    for (int minute = 0; minute < 12; ++minute) {
        clock.Advance(61 * 1000 + 700);
        view->OnTimer(CLUNView::kClockTickTimer);
        QApplication::processEvents();
        // The window's backing store: the device pixels the screen is given.
        QPaintDevice* store = frame->backingStore()->paintDevice();
        ASSERT_EQ(store->devType(), QInternal::Image);
        const QImage screen = static_cast<QImage*>(store)->convertToFormat(QImage::Format_RGB32);
        const QPoint origin =
            view->mapTo(frame.get(), QPoint(0, 0)) * Ratio() + view->DeviceOrigin();
        const QImage& shown = view->Shown();
        for (int y = 0; y < bands.height(); ++y) {
            for (int x = 0; x < bands.width(); ++x) {
                ASSERT_EQ(screen.pixel(origin + QPoint(x, y)), shown.pixel(x, y))
                    << "minute " << minute << ", device " << x << "," << y;
            }
        }
    }
}

TEST_F(FractionalWindow, CanvasFollowsTheWindowToAnotherScreen) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    ASSERT_EQ(screens.size(), 2);
    QWindow* window = frame->windowHandle();
    ASSERT_EQ(window->screen(), screens[0]);
    const auto moveTo = [&](QScreen* screen, double ratio) {
        window->setScreen(screen);
        QElapsedTimer waited;
        waited.start();
        while (view->Clock().Canvas().Scale() != ratio && waited.elapsed() < 10000) {
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        EXPECT_EQ(view->Clock().Canvas().Scale(), ratio)
            << "canvas at " << view->Clock().Canvas().Scale() << ", not " << ratio;
        QApplication::processEvents();
    };
    moveTo(screens[1], 1.0);
    EXPECT_EQ(view->Shown().size(), QSize(500, 400));
    ExpectWindowShowsImage(view);
    moveTo(screens[0], Ratio());
    EXPECT_EQ(view->Shown().size(), QSize(qRound(500 * Ratio()), qRound(400 * Ratio())));
    ExpectWindowShowsImage(view);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("TZ", "UTC");
    qputenv("LANG", "C.UTF-8");
    // Two screens side by side: the first at the ratio under test, the second at 1x.
    QTemporaryDir dir;
    const QString config = dir.path() + "/screens.json";
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) return 1;
    file.write(QByteArray(R"({ "screens": [
        { "name": "Fractional", "x": 0, "y": 0, "width": 1600, "height": 1200,
          "logicalDpi": )") +
               QByteArray::number(qEnvironmentVariableIntValue("ORV_TEST_DPI")) +
               R"(, "logicalBaseDpi": 96, "dpr": 1 },
        { "name": "Plain", "x": 1600, "y": 0, "width": 1600, "height": 1200,
          "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1 } ] })");
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    CLUNApp::SetUpScreenScaling();
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
