#pragma once

#include <QBasicTimer>
#include <QFrame>
#include <QImage>
#include <QRect>
#include <QRegion>
#include <cstdint>
#include <memory>
#include <vector>

#include "ClockPanel.h"
#include "ClockSettings.h"
#include "DrawingSurface.h"

// The clock's one view: owns the settings and the 500 x 400 canvas, runs the timers
// (1: 100 ms clock tick, 2: periodic record, 3: planner auto-repeat), paints the bands into
// the canvas and copies the changed rows to its window, routes keys and the wheel to the
// calendar and presses in rows 170 to 259 to the planner.
//
// For tests:
//  - OnTimer(id) is the timer handler by number; tests drive ticks with a fake clock.
//  - copies records every canvas rectangle copied to the window, in canvas coordinates and
//    as the algorithm asked for it (before clipping); tests may clear it at will. The paint
//    handler records its rectangle (0, 0, 440, 400).
//  - TimerActive(id) and TimerInterval(id) tell which of timers 1 to 3 run and how often.
//  - Shown() is what the window shows; canvas (x, y) is widget position ClientOrigin() + (x, y).
class CLUNView : public QFrame {
    Q_OBJECT

  public:
    explicit CLUNView(QWidget* parent = nullptr);
    ~CLUNView() override;

    void OnInitialUpdate();
    void OnTimer(int id);
    // Handles the view's commands (the calendar keys); false for any other number.
    bool OnCommand(int id);
    // Window destruction: pending planner save, timers stopped, termination record. Runs once;
    // the frame calls it before its children go, the destructor otherwise.
    void OnDestroy();

    bool TimerActive(int id) const;
    int TimerInterval(int id) const;  // ms; 0 when the timer is not running
    DrawingSurface* Canvas() { return canvas.get(); }
    const QImage& Shown() const { return shown; }
    QPoint ClientOrigin() const { return contentsRect().topLeft(); }

    ClockSettings settings;
    ClockPanelFonts fonts;
    std::unique_ptr<DrawingSurface> canvas;  // made at the first initial update
    bool initialised = false;
    std::int32_t lastHour = -100;  // UTC fields seen at the previous tick
    std::int32_t lastMinute = -100;
    std::int32_t lastSecond = -100;
    // The UTC date as days since 1970 at the previous tick: a clock set by whole days keeps
    // hour and minute but must still repaint the dates.
    std::int64_t lastUtcDay = -100;
    // The host's time-zone offset in minutes beside hour and minute. The clock reading has
    // no zone and the program shows no host local time, so every tick stores 0 here and a
    // zone change never repaints by itself.
    std::int32_t lastZoneMinutes = -100;
    std::int32_t paintCount = 0;
    // Before the first move the pointer is taken to be outside the canvas, where no planner
    // field lies, so a repeat without a known position ends at once.
    std::int32_t lastPointerX = -1;
    std::int32_t lastPointerY = -1;
    std::vector<QRect> copies;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    void FirstInitialUpdate();
    void ClockTick();
    void RepaintBands();
    void RealTimeRepaint();
    void FullRefresh();
    void AutoRepeat();
    void PlannerPress(int x, int y, int step);
    void CalendarCopy();
    void UpdateTitle();
    void OnDraw(const QRegion& invalid);
    void Copy(const QRect& area);
    void StartTimer(int id, int ms);
    void StopTimer(int id);
    QPoint ToCanvas(QPointF widgetPosition) const;
    static bool InPlannerRows(int y) { return y >= 170 && y <= 259; }

    QBasicTimer timers[3];
    int intervals[3] = {};
    QImage shown;          // what the window shows, canvas-sized
    QRegion copiedRegion;  // repaints asked for by copies, served from shown alone
    bool destroyed = false;
    bool inPaint = false;
};
