#pragma once

#include <QPoint>
#include <QRect>
#include <memory>

#include "tests/support/TestSupport.h"
#include "windows/CLUNView.h"
#include "windows/CMainFrame.h"

// A real main frame and its view in a fresh working directory.
class FrameTest : public TempDirTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Shown and active with every pending event handled, so keys and clicks reach it.
    void ShowActive();
    // Widget position of a canvas position.
    QPoint Widget(QPoint canvas) const { return canvas + view->ClientOrigin(); }
    // A left click at a canvas position, the pointer moved there first. The move is sent
    // straight to the view: the platform drops a move to the screen position it last saw.
    void Click(QPoint canvas);

    std::unique_ptr<CMainFrame> frame;
    CLUNView* view = nullptr;
};
