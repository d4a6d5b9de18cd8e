#pragma once

#include <QBasicTimer>
#include <QFrame>
#include <QImage>
#include <QRect>
#include <QRegion>
#include <cstdint>
#include <string>
#include <vector>

#include "access/ClockAccessHost.h"
#include "bands/DeskClock.h"
#include "bands/WakeSchedule.h"
#include "platform/CalendarFollower.h"
#include "platform/ClockStepWatch.h"

// A layout rectangle as a Qt rectangle, as the view copies and records it.
inline QRect ToQRect(const CanvasRect& r) {
    return QRect(r.left, r.top, r.width, r.height);
}

// The clock's one view: owns the desk clock (settings, canvas, bands, record log), runs the
// timers, keeps the image of what its window shows and copies the canvas rectangles the desk
// clock asks for into it, sets the title and routes keys, the wheel and presses.
//
// For tests:
//  - OnTimer(id) is the timer handler by number; tests drive ticks with a fake clock.
//  - RecordCopies(true) makes copies record every canvas rectangle copied to the window, in
//    canvas coordinates and as asked for (before clipping); tests may clear it at will. The
//    paint handler records its rectangle, the layout's paint copy. Recording is off unless a
//    test switches it on: a running clock copies ten times a second and never reads the
//    record, which would grow without end.
//  - TimerActive(id) and TimerInterval(id) tell which timers run and how often; for the clock
//    tick the interval is its 100 ms grid, and ArmedWakeMs() the delay it is armed for.
//  - OnClockStep() is what a step of the wall clock runs; tests call it to stand for one.
//    StepWatch() is the timerfd that reports steps and, in normal mode, carries the tick.
//  - Shown() is what the window shows, in device pixels at the canvas's scale; canvas (x, y)
//    is widget position ClientOrigin() + (x, y). The focused figure's mark is drawn over it
//    in the window only.
//
// Tooltips: where the pointer rests, the view says what lies there and how to change it: a
// planner figure and its steps, whose today a tinted day is, the small figures beside them,
// both cities' hours at a day strip column, and elsewhere where the context menu is.
//
// Keyboard: Tab and Shift+Tab walk the planner's figures and past the ends leave them;
// while a figure has the focus, Up and + step it as a left press does, Down and - as a right
// press, holding the key repeats as holding the button does, Escape leaves the planner.
class CLUNView : public QFrame, public ClockAccessHost, private ClockWindow {
    Q_OBJECT

  public:
    // The view's timers by number.
    enum TimerId : int {
        // Real-time mode: every 100 ms. Normal mode: one shot on the step watch's timerfd,
        // armed after each tick for the next instant a tick would change something.
        kClockTickTimer = 1,
        kRecordTimer = 2,  // the record interval
        kRepeatTimer = 3,  // the planner's auto-repeat, one-shot
    };

    explicit CLUNView(QWidget* parent = nullptr);
    ~CLUNView() override;

    void OnInitialUpdate();
    void OnTimer(int id);
    // Handles the view's commands (the calendar keys); false for any other number.
    bool OnCommand(int id);
    // Window destruction: pending planner save, timers stopped, termination record. Runs once;
    // the frame calls it before its children go, the destructor otherwise.
    void OnDestroy();
    // Settings just written to the file: applied as a new document applies them (reloaded,
    // timers restarted, a start record), then every band repainted, so the window shows
    // them at once.
    void ApplySettings();

    // Follows the calendar file or folder (an absolute path, the file system's bytes): kept in
    // the settings and read at once, in place of what was followed. A path the settings
    // cannot keep (a line end or a zero byte in it) is refused with a warning: false then.
    bool FollowCalendar(const QByteArray& path);
    // Stops following; the planner keeps its event.
    void StopFollowing();
    const CalendarFollower& Follower() const { return follower; }

    bool TimerActive(int id) const;
    int TimerInterval(int id) const;  // ms; 0 when the timer is not running
    // The clock tick's next expiry, in ms from when it was armed; 0 when it is not running.
    int ArmedWakeMs() const;
    void OnClockStep();
    const ClockStepWatch& StepWatch() const { return stepWatch; }
    const DeskClock& Clock() const override { return clock; }
    DeskClock& EditClock() { return clock; }
    int FocusedFigure() const override { return focusedFigure; }
    void FocusFigure(int figure) override;
    void StepFigure(int figure, int stepSign) override;
    const QImage& Shown() const { return shown; }
    QPoint ClientOrigin() const { return contentsRect().topLeft(); }
    // The device pixel of the widget that canvas (0, 0) is shown on: ClientOrigin() at the
    // canvas's scale, rounded.
    QPoint DeviceOrigin() const {
        const double r = shown.devicePixelRatio();
        return QPoint(qRound(ClientOrigin().x() * r), qRound(ClientOrigin().y() * r));
    }
    // The pointer's canvas position at its latest move; (-1, -1) before the first.
    QPoint LastPointer() const { return lastPointer; }

    // Off: copies stays empty. Switching it off empties it as well.
    void RecordCopies(bool on);
    std::vector<QRect> copies;

  signals:
    // What the clock says of the followed calendar changed.
    void FollowStateChanged();
    // A right press outside the planner rows, at this screen position: the place of the
    // window's context menu.
    void ContextMenuRequested(QPoint globalPosition);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    void Copy(const CanvasRect& area) override;
    void SetTitle(const std::string& text) override;
    void EventSet() override;
    void ReadCalendarAgain(TimeValue moment) override;
    void FollowingChanged() override;
    // After the settings were read: the follower follows what they name, and reads again
    // when the first city, which places floating and all-day times, changed.
    void FollowSettings();
    void OnCalendarRead(const FollowedCalendar& calendar);
    void AutoRepeat();
    void PlannerPress(QPoint p, int stepSign);
    void SetFocusedFigure(int figure);
    void EndKeyHold();
    // The focused figure's mark, one pixel around its cell, in canvas coordinates; empty
    // when no figure has the focus.
    QRect FocusMark() const;
    void UpdateFocusMark();
    void OnDraw(const QRegion& invalid);
    void StartTimer(TimerId id, int ms);
    void StopTimer(TimerId id);
    void StartClockTick();
    // Normal mode: the clock tick armed for the next change seen from a fresh clock reading.
    // timerWake: the tick's own expiry, after which the frozen-clock guard applies.
    void ArmWake(bool timerWake);
    void RecomputeWake();
    QPoint ToCanvas(QPointF widgetPosition) const;
    // The tooltip for a canvas position, and in area the canvas rectangle it holds for (empty
    // when it holds wherever the pointer moves).
    QString ToolTipAt(QPoint p, QRect& area) const;
    QString CityName(int city) const;
    QString PlannerToolTip(QPoint p, QRect& area) const;
    QString CalendarToolTip(QPoint p, QRect& area) const;
    QString DayStripToolTip(QPoint p, QRect& area) const;
    static bool InPlannerRows(int y) {
        return y >= layout::kPlannerInputTop && y < layout::kPlannerInputBottom;
    }

    bool InDayStripRows(int y) const {
        return clock.Settings().showDayStrip && y >= layout::kDayStripBand.top &&
               y < layout::kDayStripBand.Bottom();
    }

    // The screen's device pixel ratio as the application's scaling policy passes it on
    // (1.25, 1.5, 2, ...); the canvas and the window image are made at it.
    double CanvasScale() const;
    // A new ratio (the window moved to another screen, or its screen's changed): the canvas
    // and the window image are made again at it and every band repainted.
    void FollowDevicePixelRatio();

    DeskClock clock{*this, CanvasScale()};
    // Destroyed before the clock, so that no reading comes to a clock that is gone.
    CalendarFollower follower;
    CityZone followedCity;  // the first city as the follower was last given it
    QBasicTimer timers[3];
    int intervals[3] = {};
    WakeSchedule wake;
    ClockStepWatch stepWatch{this};
    QImage shown;          // what the window shows, canvas-sized at the canvas's scale
    QRegion copiedRegion;  // repaints asked for by copies, served from shown alone
    // Before the first move the pointer is taken to be outside the canvas, where no planner
    // field lies, so a repeat without a known position ends at once.
    QPoint lastPointer{-1, -1};
    int focusedFigure = -1;  // in the layout's reading order
    bool keyHeld = false;    // a figure's step key is down: the repeat steps that figure
    bool destroyed = false;
    bool inPaint = false;
    bool recordCopies = false;
    // Title changes between two round trips to the X server, which let Xlib drop its notes
    // of the requests it sent (SetTitle): ten minutes' at one change every five seconds, so
    // the notes never pass a few kilobytes, and each round trip (a wakeup of both the main
    // thread and the X connection's) comes once in ten minutes.
    static constexpr int kTitleChangesPerSync = 120;
    int titleChangesSinceSync = 0;
    std::string titleText;  // the title text last set, and as the window shows it
    QString titleShown;
};
