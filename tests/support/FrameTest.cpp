/*
 * Creates the frame inside the fixture's temporary directory and takes both down in reverse order.
 * The frame owns the view, so the view pointer is usable only until the frame is reset.
 */
#include "tests/support/FrameTest.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

void FrameTest::SetUp() {
    TempDirTest::SetUp();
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
    // Waits up to 30 s; a failure returns from this helper only, and the calling test goes on.
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get(), 30000));
    QApplication::processEvents();
}

void FrameTest::Click(QPoint canvas) {
    const QPoint p = Widget(canvas);
    QMouseEvent move(QEvent::MouseMove, p, view->mapToGlobal(p), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(view, &move);
    QTest::mousePress(view, Qt::LeftButton, {}, p);
    QTest::mouseRelease(view, Qt::LeftButton, {}, p);
}
