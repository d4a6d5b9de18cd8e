#include "shell/CLUNView.h"

#include <dlfcn.h>

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimerEvent>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <optional>

#include "access/ClockAccessible.h"
#include "core/Clock.h"
#include "core/Warning.h"
#include "resources/Resources.h"

namespace {

constexpr int kTickMs = 100;
constexpr int kFirstRepeatMs = 500;
constexpr int kRepeatMs = 100;
constexpr int kLandmarkPauseMs = 1000;

// What a key does to the focused figure: +1 steps it forward, -1 back, 0 leaves the
// planner; nothing for any other key.
std::optional<int> FigureKey(const QKeyEvent& event) {
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return {};
    switch (event.key()) {
        case Qt::Key_Up:
        case Qt::Key_Plus:
            return +1;
        case Qt::Key_Down:
        case Qt::Key_Minus:
            return -1;
        case Qt::Key_Escape:
            return 0;
        default:
            return {};
    }
}

QPoint FigureCentre(int figure) {
    const CanvasRect r = layout::PlannerFigureRect(figure);
    return QPoint(r.left + r.width / 2, r.top + r.height / 2);
}

}  // namespace

CLUNView::CLUNView(QWidget* parent)
    : QFrame(parent),
      shown(DrawingSurface::kWidth * clock.Canvas().Scale(),
            DrawingSurface::kHeight * clock.Canvas().Scale(), QImage::Format_RGB32) {
    shown.setDevicePixelRatio(clock.Canvas().Scale());
    setFrameStyle(QFrame::Panel | QFrame::Sunken);  // the view's sunken client edge
    setLineWidth(2);
    setMouseTracking(true);           // every pointer move, not only while a button is held
    setFocusPolicy(Qt::StrongFocus);  // the keyboard reaches the planner's figures
    ClockAccessible::Install();
    shown.fill(palette().color(QPalette::Window));
    connect(&stepWatch, &ClockStepWatch::Stepped, this, &CLUNView::OnClockStep);
    connect(&stepWatch, &ClockStepWatch::TickDue, this, [this] { OnTimer(kClockTickTimer); });
}

int CLUNView::WholeDevicePixelRatio() const {
    return std::max(1, qRound(devicePixelRatioF()));
}

CLUNView::~CLUNView() {
    ClockAccessible::Detach(this);
    OnDestroy();
}

void CLUNView::OnInitialUpdate() {
    update();  // the whole window is marked for repainting
    clock.ReloadSettings();
    if (!clock.Started()) {
        clock.Start();
        OnDraw(QRegion(rect().translated(-ClientOrigin())));
    }
    StartClockTick();
    StartTimer(kRecordTimer, clock.Settings().recordIntervalMs);
    clock.WriteRecord(RecordKind::Started);
}

void CLUNView::ApplySettings() {
    OnInitialUpdate();
    clock.RefreshAll();
}

void CLUNView::OnTimer(int id) {
    switch (id) {
        case kClockTickTimer:
            clock.Tick();
            if (TimerActive(kClockTickTimer) && !clock.Settings().realTimeMode) ArmWake(true);
            break;
        case kRecordTimer:
            clock.WriteRecord(RecordKind::Periodic);
            break;
        case kRepeatTimer:
            AutoRepeat();
            break;
        default:
            ShowWarning("internal error");
    }
}

void CLUNView::AutoRepeat() {
    StopTimer(kRepeatTimer);  // one-shot: started again only when the repeat stepped
    // A held key repeats on its figure, a held button where the pointer is.
    const QPoint at = keyHeld ? FigureCentre(focusedFigure) : lastPointer;
    if (!clock.RepeatPlanner(at.x(), at.y())) return;
    const bool landmark = clock.EventPlanner().IsLandmarkValue();
    StartTimer(kRepeatTimer, landmark ? kLandmarkPauseMs : kRepeatMs);
}

void CLUNView::PlannerPress(QPoint p, int stepSign) {
    if (!clock.PressPlanner(p.x(), p.y(), stepSign)) return;
    const bool landmark = clock.EventPlanner().IsLandmarkValue();
    StartTimer(kRepeatTimer, landmark ? kLandmarkPauseMs : kFirstRepeatMs);
}

bool CLUNView::OnCommand(int id) {
    if (id == kIdWeekBack) {
        clock.ScrollCalendar(DeskClock::Scroll::WeekBack);
    } else if (id == kIdWeekForward) {
        clock.ScrollCalendar(DeskClock::Scroll::WeekForward);
    } else if (id == kIdWeekCurrent) {
        clock.ScrollCalendar(DeskClock::Scroll::CurrentWeek);
    } else {
        return false;
    }
    RecomputeWake();
    return true;
}

// On X11 Qt sends the title's _NET_WM_NAME at once but leaves its WM_NAME in Xlib's buffer
// until the event loop next flushes it, so each title change came back as two property
// notifications apart, waking the X connection's thread and then the main thread twice.
// Flushing Xlib here sends both together. Xlib is the X11 plugin's, found in the process
// only when that plugin runs; without it there is nothing to flush.
void CLUNView::SetTitle(const std::string& text) {
    window()->setWindowTitle(ShownText(text));
    using XFlushFunction = int (*)(Display*);
    static const auto xFlush = reinterpret_cast<XFlushFunction>(dlsym(RTLD_DEFAULT, "XFlush"));
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    // The offscreen platform answers too, with no display of its own.
    Display* display = x11 ? x11->display() : nullptr;
    if (display && xFlush) xFlush(display);
}

void CLUNView::OnDestroy() {
    if (destroyed) return;
    destroyed = true;
    // A view that never had its initial update has loaded, started and written nothing.
    const bool started = clock.Started();
    if (started) clock.SavePlannerIfPending();
    StopTimer(kClockTickTimer);
    StopTimer(kRecordTimer);
    StopTimer(kRepeatTimer);
    if (started) clock.WriteRecord(RecordKind::Terminated);
}

void CLUNView::RecordCopies(bool on) {
    recordCopies = on;
    if (!on) std::vector<QRect>().swap(copies);  // its storage goes with it
}

bool CLUNView::TimerActive(int id) const {
    if (id == kClockTickTimer && stepWatch.TickArmed()) return true;
    return id >= kClockTickTimer && id <= kRepeatTimer && timers[id - 1].isActive();
}

int CLUNView::TimerInterval(int id) const {
    return TimerActive(id) ? intervals[id - 1] : 0;
}

int CLUNView::ArmedWakeMs() const {
    if (!TimerActive(kClockTickTimer)) return 0;
    return clock.Settings().realTimeMode ? kTickMs : wake.Armed();
}

void CLUNView::StartClockTick() {
    if (clock.Settings().realTimeMode) {
        StartTimer(kClockTickTimer, kTickMs);
    } else {
        ArmWake(false);
    }
}

void CLUNView::ArmWake(bool timerWake) {
    const ClockReading now = ReadClock();
    const int delay = wake.Arm(clock.NextChangeMs(now), now, timerWake);
    // The watch's timerfd ends on the boundary itself; a Qt timer, should the watch have
    // none, ends up to 0.1 % of its delay late.
    if (stepWatch.ArmTick(delay)) {
        timers[kClockTickTimer - 1].stop();
    } else {
        timers[kClockTickTimer - 1].start(delay, Qt::PreciseTimer, this);
    }
    // Every change a normal-mode tick shows falls on the wall clock's 100 ms grid.
    intervals[kClockTickTimer - 1] = kTickMs;
}

void CLUNView::SetPlannerEvent(TimeValue start, TimeValue end, DeskClock::EventSave save) {
    clock.SetPlannerEvent(start, end, save);
    OnClockStep();  // a tick at once, and the wake armed from it
}

void CLUNView::RecomputeWake() {
    if (TimerActive(kClockTickTimer) && !clock.Settings().realTimeMode) ArmWake(false);
}

// The wall clock jumped: a tick now shows the new time, and the wake follows from it. In
// real-time mode the next 100 ms tick shows it.
void CLUNView::OnClockStep() {
    if (!TimerActive(kClockTickTimer) || clock.Settings().realTimeMode) return;
    clock.Tick();
    ArmWake(false);
}

void CLUNView::StartTimer(TimerId id, int ms) {
    // A running timer started again is replaced.
    const Qt::TimerType type = id == kRepeatTimer ? Qt::PreciseTimer : Qt::CoarseTimer;
    if (id == kClockTickTimer) stepWatch.CancelTick();
    timers[id - 1].start(ms, type, this);
    intervals[id - 1] = ms;
}

void CLUNView::StopTimer(TimerId id) {
    if (id == kClockTickTimer) stepWatch.CancelTick();
    timers[id - 1].stop();
}

void CLUNView::timerEvent(QTimerEvent* event) {
    for (int i = 0; i < 3; ++i) {
        if (timers[i].timerId() == event->timerId()) OnTimer(i + 1);
    }
    QFrame::timerEvent(event);
}

// Moves a canvas rectangle, clipped to canvas and client area, into the window's image and
// repaints just that part of the window.
void CLUNView::Copy(const CanvasRect& area) {
    // The models stand as the copy shows them: the accessible tree tells what changed.
    if (ClockAccessible::Listening()) ClockAccessible::TellChanges(this);
    if (recordCopies) copies.push_back(ToQRect(area));
    const QRect r = ToQRect(area) & QRect(0, 0, DrawingSurface::kWidth, DrawingSurface::kHeight) &
                    QRect(QPoint(0, 0), contentsRect().size());
    if (r.isEmpty()) return;
    // Only what changed is repainted: the window already shows the rest of the rectangle.
    const QRect changed = clock.Canvas().CopyTo(shown, r.x(), r.y(), r.width(), r.height());
    if (changed.isEmpty()) return;
    copiedRegion += changed;
    update(changed.translated(ClientOrigin()));
}

// The paint handler: the paint copy into the part of the window being painted, then the
// title line. invalid is in canvas coordinates.
void CLUNView::OnDraw(const QRegion& invalid) {
    const QRect paintCopy = ToQRect(layout::kPaintCopy);
    if (recordCopies) copies.push_back(paintCopy);
    if (clock.Started()) {
        const QRegion area = invalid & paintCopy & QRect(QPoint(0, 0), contentsRect().size());
        for (const QRect& r : area)
            clock.Canvas().CopyTo(shown, r.x(), r.y(), r.width(), r.height());
        if (!inPaint) update(area.translated(ClientOrigin()));
    }
    clock.UpdateTitle(ReadClock().seconds);
}

void CLUNView::paintEvent(QPaintEvent* event) {
    const QPoint origin = ClientOrigin();
    // What copies asked to repaint is served from the window's image as it stands; the rest
    // is the window's own repaint and runs the paint handler.
    const QRegion own =
        (event->region().translated(-origin) & QRect(QPoint(0, 0), contentsRect().size())) -
        copiedRegion;
    copiedRegion = QRegion();
    if (!own.isEmpty()) {
        inPaint = true;
        OnDraw(own);
        inPaint = false;
    }
    QPainter painter(this);
    painter.setClipRect(contentsRect());
    // The image is at the screen's whole device pixel ratio: drawn device pixel for device
    // pixel, never smoothed.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(origin, shown);
    if (hasFocus() && focusedFigure >= 0) {
        painter.setPen(palette().color(QPalette::Highlight));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(FocusMark().translated(origin).adjusted(0, 0, -1, -1));
    }
    painter.setClipping(false);
    drawFrame(&painter);
}

void CLUNView::resizeEvent(QResizeEvent* event) {
    // Copies are clipped to the client area: what lies outside it shows the background until
    // something is copied there again.
    const QRect client(QPoint(0, 0), contentsRect().size());
    const QColor background = palette().color(QPalette::Window);
    QPainter painter(&shown);  // in canvas pixels, whole blocks at the image's scale
    const QRect canvas(0, 0, DrawingSurface::kWidth, DrawingSurface::kHeight);
    for (const QRect& r : QRegion(canvas) - client) painter.fillRect(r, background);
    QFrame::resizeEvent(event);
}

QPoint CLUNView::ToCanvas(QPointF widgetPosition) const {
    return QPoint(static_cast<int>(std::floor(widgetPosition.x())),
                  static_cast<int>(std::floor(widgetPosition.y()))) -
           ClientOrigin();
}

void CLUNView::mouseMoveEvent(QMouseEvent* event) {
    lastPointer = ToCanvas(event->position());
    QFrame::mouseMoveEvent(event);
}

void CLUNView::mousePressEvent(QMouseEvent* event) {
    const QPoint p = ToCanvas(event->position());
    if (event->button() == Qt::LeftButton) {
        if (InPlannerRows(p.y())) {
            PlannerPress(p, +1);
        } else if (InDayStripRows(p.y()) && clock.PressDayStrip(p.x())) {
            RecomputeWake();  // the event moved, and its reminder's moment with it
        } else {
            clock.RefreshAll();
        }
    } else if (event->button() == Qt::RightButton && InPlannerRows(p.y())) {
        PlannerPress(p, -1);
    } else if (event->button() == Qt::RightButton) {
        emit ContextMenuRequested(event->globalPosition().toPoint());
    }
    RecomputeWake();
    QFrame::mousePressEvent(event);
}

// The base's double-click handling treats the event as a press, which for a left
// double-click outside the planner rows would refresh everything; a double-click only steps.
void CLUNView::mouseDoubleClickEvent(QMouseEvent* event) {
    const QPoint p = ToCanvas(event->position());
    const Qt::MouseButton b = event->button();
    const int step = b == Qt::LeftButton ? +1 : b == Qt::RightButton ? -1 : 0;
    if (step != 0 && InPlannerRows(p.y())) PlannerPress(p, step);
    RecomputeWake();
    event->accept();
}

void CLUNView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton) {
        StopTimer(kRepeatTimer);
        clock.ReleasePlanner();
    }
    QFrame::mouseReleaseEvent(event);
}

void CLUNView::wheelEvent(QWheelEvent* event) {
    // The zone is measured from the top of the view's outer rectangle, its edge included.
    const int top = mapToGlobal(QPoint(0, 0)).y();
    const int y = static_cast<int>(std::floor(event->globalPosition().y()));
    const QPoint delta = event->angleDelta();
    const bool vertical = delta.y() != 0 || delta.x() == 0;  // a sideways wheel is not ours
    // Over the day strip the wheel moves its day: away from the user, the day before.
    if (vertical && delta.y() != 0 && InDayStripRows(ToCanvas(event->position()).y())) {
        clock.ScrollDayStrip(delta.y() > 0 ? -1 : +1);
        RecomputeWake();
        event->accept();
        return;
    }
    if (clock.Started() && vertical && y >= top + layout::kWheelZoneTop &&
        y < top + layout::kWheelZoneBottom) {
        clock.ScrollCalendar(delta.y() >= 1    ? DeskClock::Scroll::WeekBack
                             : delta.y() <= -1 ? DeskClock::Scroll::WeekForward
                                               : DeskClock::Scroll::Stay);
    }
    QFrame::wheelEvent(event);
}

void CLUNView::StepFigure(int figure, int stepSign) {
    if (figure < 0 || figure >= layout::kPlannerFigureCount) return;
    // A press on the figure and its release.
    PlannerPress(FigureCentre(figure), stepSign);
    RecomputeWake();
    StopTimer(kRepeatTimer);
    clock.ReleasePlanner();
}

void CLUNView::FocusFigure(int figure) {
    setFocus(Qt::OtherFocusReason);
    SetFocusedFigure(figure >= 0 && figure < layout::kPlannerFigureCount ? figure : -1);
}

void CLUNView::SetFocusedFigure(int figure) {
    if (figure == focusedFigure) return;
    EndKeyHold();
    UpdateFocusMark();
    focusedFigure = figure;
    UpdateFocusMark();
    if (ClockAccessible::Listening()) ClockAccessible::TellFocus(this);
}

void CLUNView::EndKeyHold() {
    if (!keyHeld) return;
    keyHeld = false;
    StopTimer(kRepeatTimer);
    clock.ReleasePlanner();
}

QRect CLUNView::FocusMark() const {
    if (focusedFigure < 0) return QRect();
    return ToQRect(layout::PlannerFigureRect(focusedFigure)).adjusted(-1, -1, 1, 1);
}

// The mark is repainted from the window's image, as a copy is: the canvas, the copies and the
// title stay as they are.
void CLUNView::UpdateFocusMark() {
    const QRect mark = FocusMark();
    if (mark.isEmpty()) return;
    copiedRegion += mark;
    update(mark.translated(ClientOrigin()));
}

// While a figure has the focus its keys are the planner's, not the calendar's accelerators.
bool CLUNView::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && focusedFigure >= 0 &&
        FigureKey(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QFrame::event(event);
}

void CLUNView::keyPressEvent(QKeyEvent* event) {
    const std::optional<int> key = focusedFigure >= 0 ? FigureKey(*event) : std::nullopt;
    if (!key) {
        QFrame::keyPressEvent(event);
        return;
    }
    event->accept();
    if (event->isAutoRepeat()) return;  // the repeat timer repeats, as for a held button
    if (*key == 0) {
        SetFocusedFigure(-1);
        return;
    }
    EndKeyHold();
    keyHeld = true;
    PlannerPress(FigureCentre(focusedFigure), *key);
    RecomputeWake();
}

void CLUNView::keyReleaseEvent(QKeyEvent* event) {
    const std::optional<int> key = FigureKey(*event);
    if (keyHeld && key && *key != 0) {
        event->accept();
        if (!event->isAutoRepeat()) EndKeyHold();
        return;
    }
    QFrame::keyReleaseEvent(event);
}

// Tab walks the planner's figures in reading order, Shift+Tab back; past either end the
// planner is left, and the next Tab enters it again.
bool CLUNView::focusNextPrevChild(bool next) {
    const int last = layout::kPlannerFigureCount - 1;
    int to = focusedFigure < 0 ? (next ? 0 : last) : focusedFigure + (next ? 1 : -1);
    if (to > last) to = -1;
    SetFocusedFigure(to);
    return true;
}

void CLUNView::focusInEvent(QFocusEvent* event) {
    // Tabbing in from elsewhere enters the planner at its first (or last) figure.
    if (focusedFigure < 0 && event->reason() == Qt::TabFocusReason) {
        SetFocusedFigure(0);
    } else if (focusedFigure < 0 && event->reason() == Qt::BacktabFocusReason) {
        SetFocusedFigure(layout::kPlannerFigureCount - 1);
    } else {
        UpdateFocusMark();
        if (focusedFigure >= 0 && ClockAccessible::Listening()) ClockAccessible::TellFocus(this);
    }
}

void CLUNView::focusOutEvent(QFocusEvent*) {
    EndKeyHold();
    UpdateFocusMark();
}
