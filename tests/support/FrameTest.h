#pragma once

#include <QPoint>
#include <memory>

#include "CLUNView.h"
#include "CMainFrame.h"
#include "TestSupport.h"

// A real main frame and its view in a fresh working directory. The global panel objects
// outlive every frame, so a planner save armed by an earlier test is forgotten first.
class FrameTest : public TempDirTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Shown and active with every pending event handled, so keys and clicks reach it.
    void ShowActive();
    // Widget position of a canvas position.
    QPoint Widget(QPoint canvas) const { return canvas + view->ClientOrigin(); }

    std::unique_ptr<CMainFrame> frame;
    CLUNView* view = nullptr;
};
