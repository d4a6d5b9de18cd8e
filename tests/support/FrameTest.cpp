#include "FrameTest.h"

#include <QApplication>
#include <QTest>

#include "Globals.h"

void FrameTest::SetUp() {
    TempDirTest::SetUp();
    timeSimulation.saveCountdown = -1;
    frame = std::make_unique<CMainFrame>();
    view = frame->View();
}

void FrameTest::TearDown() {
    frame.reset();  // the view's shutdown writes into the test's directory
    TempDirTest::TearDown();
}

void FrameTest::ShowActive() {
    frame->show();
    QApplication::setActiveWindow(frame.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    QApplication::processEvents();
}
