#include "windows/CLUNView.h"

#include <QFile>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimerEvent>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <optional>

#include "access/ClockAccessible.h"
#include "access/SpokenText.h"
#include "core/Clock.h"
#include "core/Warning.h"
#include "platform/XFlush.h"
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
    : QFrame(parent), shown(clock.Canvas().Image().size(), QImage::Format_RGB32) {
    shown.setDevicePixelRatio(clock.Canvas().Scale());
    setFrameStyle(QFrame::Panel | QFrame::Sunken);  // the view's sunken client edge
    setLineWidth(2);
    setMouseTracking(true);           // every pointer move, not only while a button is held
    setFocusPolicy(Qt::StrongFocus);  // the keyboard reaches the planner's figures
    ClockAccessible::Install();
    shown.fill(palette().color(QPalette::Window));
    connect(&stepWatch, &ClockStepWatch::Stepped, this, &CLUNView::OnClockStep);
    connect(&stepWatch, &ClockStepWatch::TickDue, this, [this] { OnTimer(kClockTickTimer); });
    connect(&follower, &CalendarFollower::Read, this, &CLUNView::OnCalendarRead);
}

double CLUNView::CanvasScale() const {
    return std::max(1.0, devicePixelRatioF());
}

void CLUNView::FollowDevicePixelRatio() {
    const double ratio = CanvasScale();
    if (ratio == clock.Canvas().Scale()) return;
    clock.EditCanvas().SetScale(ratio);
    shown = QImage(clock.Canvas().Image().size(), QImage::Format_RGB32);
    shown.setDevicePixelRatio(ratio);
    shown.fill(palette().color(QPalette::Window));
    copiedRegion = QRegion();
    // The bands drawn again at the new ratio, and the whole window shown from them.
    if (clock.Started()) clock.RefreshAll();
    update();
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
    FollowSettings();
}

namespace {

// The first city as a reading places times by it.
bool SameReadingCity(const CityZone& a, const CityZone& b) {
    return FieldText(a.zoneId) == FieldText(b.zoneId) &&
           a.standardOffsetHours == b.standardOffsetHours && a.dstOffsetHours == b.dstOffsetHours;
}

}  // namespace

void CLUNView::FollowSettings() {
    const std::string& path = clock.FollowPath();
    const CityZone& city = clock.Settings().city[0];
    if (path.empty()) {
        follower.Stop();
        return;
    }
    const QByteArray bytes = QByteArray::fromStdString(path);
    if (!follower.Following() || follower.Path() != bytes) {
        follower.Follow(bytes, city);
    } else if (!SameReadingCity(city, followedCity)) {
        follower.ReadAgain(ReadClock().seconds, city);
    }
    followedCity = city;
}

bool CLUNView::FollowCalendar(const QByteArray& path) {
    const std::string bytes = path.toStdString();
    if (!clock.Started() || !clock.StartFollowing(bytes)) {
        ShowWarning(tr("Cannot follow %1: a calendar file or folder whose name holds a line "
                       "break cannot be kept in the settings.")
                        .arg(QStringLiteral("\u201C%1\u201D").arg(QFile::decodeName(path)))
                        .toStdString());
        return false;
    }
    followedCity = clock.Settings().city[0];
    follower.Follow(path, followedCity);
    return true;
}

void CLUNView::StopFollowing() {
    follower.Stop();
    clock.StopFollowing();
    RecomputeWake();
}

void CLUNView::OnCalendarRead(const FollowedCalendar& calendar) {
    if (destroyed) return;
    clock.FollowCalendar(calendar);
    RecomputeWake();  // the followed event's end and its reminder
}

void CLUNView::ReadCalendarAgain(TimeValue moment) {
    follower.ReadAgain(moment, clock.Settings().city[0]);
}

void CLUNView::FollowingChanged() {
    if (ClockAccessible::Listening()) ClockAccessible::TellChanges(this);
    emit FollowStateChanged();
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
// until the event loop next flushes it, so the window manager saw the two apart and answered
// each: the title goes out flushed, and with the window's property changes deselected, so that
// neither the server's echo of the title nor the manager's answer to it wakes the clock.
// Xlib keeps a note of every request it sends until a reply makes it look at them, and
// nothing in Qt ever asks it for one: each WM_NAME left a note for good, some 20 KB an hour
// for a clock whose title changes every five seconds. A round trip once every
// kTitleChangesPerSync changes lets Xlib drop them; rarely enough that the tick hardly ever
// waits for the X server.
void CLUNView::SetTitle(const std::string& text) {
    // A real-time tick sets the same text ten times a second.
    if (text != titleText || titleShown.isEmpty()) {
        titleText = text;
        titleShown = ShownText(text);
    }
    const QString& shown = titleShown;
    // Qt sends nothing for the title the window already has, and neither does the view.
    if (!shown.isEmpty() && window()->windowTitle() == shown) return;
    const bool roundTrip = ++titleChangesSinceSync >= kTitleChangesPerSync;
    if (roundTrip) titleChangesSinceSync = 0;
    // Zero until the window is made: the title then goes out with it, and nothing echoes.
    ChangeWithPropertiesQuiet(
        window()->internalWinId(), [&] { window()->setWindowTitle(shown); }, roundTrip);
}

void CLUNView::OnDestroy() {
    if (destroyed) return;
    destroyed = true;
    // A view that never had its initial update has loaded, started and written nothing.
    const bool started = clock.Started();
    follower.Stop();  // a reading running on its thread is cancelled first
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

// The planner's event set from outside (an import, the Reminder menu): a tick at once, and
// the wake armed from it, as the reminder's moment may have moved.
void CLUNView::EventSet() {
    OnClockStep();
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
    // At a ratio that is not whole a canvas pixel's block can reach into the window pixel
    // beside its own (at 1.25 canvas pixel 1 is device columns 4 and 5, after the frame's 3;
    // its window pixel, 3, is device columns 3.75 to 5): one window pixel more on each side,
    // so that the repaint reaches every device pixel the copy changed.
    const double ratio = shown.devicePixelRatio();
    const QRect repaint = ratio == std::floor(ratio) ? changed : changed.adjusted(-1, -1, 1, 1);
    copiedRegion += repaint;
    update(repaint.translated(ClientOrigin()));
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
        if (!inPaint) {
            // One window pixel more on each side at a ratio that is not whole, as for a copy.
            const double ratio = shown.devicePixelRatio();
            const QRect bounds = area.boundingRect();
            if (ratio == std::floor(ratio) || bounds.isEmpty()) {
                update(area.translated(ClientOrigin()));
            } else {
                update(bounds.adjusted(-1, -1, 1, 1).translated(ClientOrigin()));
            }
        }
    }
    clock.UpdateTitle(ReadClock().seconds);
}

void CLUNView::paintEvent(QPaintEvent* event) {
    const QPoint origin = ClientOrigin();
    // A ratio that changed without a screen change event is followed once this paint is over.
    if (CanvasScale() != shown.devicePixelRatio()) {
        QMetaObject::invokeMethod(this, &CLUNView::FollowDevicePixelRatio, Qt::QueuedConnection);
    }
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
    // The image is at the screen's device pixel ratio: drawn device pixel for device pixel,
    // never smoothed, from the device pixel the client area starts on (at 1.25 the frame's
    // 2 pixels are 2.5 device pixels: the canvas starts on the third).
    const double ratio = shown.devicePixelRatio();
    const QRect client = contentsRect();
    if (ratio == std::floor(ratio)) {
        painter.setClipRect(client);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(origin, shown);
    } else {
        const QRect device(DeviceOrigin(), QPoint(qRound((client.right() + 1) * ratio) - 1,
                                                  qRound((client.bottom() + 1) * ratio) - 1));
        painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
        painter.setClipRect(device);
        painter.drawImage(QRect(device.topLeft(), shown.size()), shown, shown.rect());
        painter.setWorldTransform(QTransform());
        painter.setClipRect(client);
    }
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
    QPainter painter(&shown);
    // In device pixels, the canvas's blocks of the pixels outside.
    painter.setWorldTransform(
        QTransform::fromScale(1 / shown.devicePixelRatio(), 1 / shown.devicePixelRatio()));
    const QRect canvas(0, 0, DrawingSurface::kWidth, DrawingSurface::kHeight);
    for (const QRect& r : QRegion(canvas) - client)
        painter.fillRect(clock.Canvas().DeviceRect(r), background);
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
    // The window moved to a screen of another ratio, or its screen's ratio changed.
    if (event->type() == QEvent::ScreenChangeInternal
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        || event->type() == QEvent::DevicePixelRatioChange
#endif
    ) {
        FollowDevicePixelRatio();
    }
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        QRect area;
        const QString text = ToolTipAt(ToCanvas(help->pos()), area);
        // Bound to its area, the tip goes when the pointer leaves what it describes.
        QToolTip::showText(help->globalPos(), text, this,
                           area.isEmpty() ? QRect() : area.translated(ClientOrigin()));
        return true;
    }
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

QString CLUNView::CityName(int city) const {
    return ShownText(FieldText(clock.Settings().city[city].name));
}

QString CLUNView::ToolTipAt(QPoint p, QRect& area) const {
    area = QRect();
    if (clock.Started()) {
        if (InPlannerRows(p.y())) return PlannerToolTip(p, area);
        if (InDayStripRows(p.y())) {
            const QString strip = DayStripToolTip(p, area);
            if (!strip.isEmpty()) return strip;
        }
        if (p.y() >= layout::kCalendarBand.top && p.y() < layout::kCalendarBand.Bottom())
            return CalendarToolTip(p, area);
    }
    return tr(
        "Right-click, or press the menu key or Shift+F10, for the settings, the "
        "reminder, importing and exporting the event and the About box.");
}

// The planner's own hit test finds the figure, on a copy so that the pressed field and the
// repeat stay as they are.
QString CLUNView::PlannerToolTip(QPoint p, QRect& area) const {
    Planner probe = clock.EventPlanner();
    probe.HitTest(p.x(), p.y());
    const int row = probe.Row();
    const QString steps =
        tr("Left click: one step forward. Right click: one step back. Hold the button to "
           "repeat.\nOr Tab to the figure and press Up or + to step forward, Down or - to "
           "step back.");
    if (probe.Field() != NoField) {
        for (int figure = 0; figure < layout::kPlannerFigureCount; ++figure) {
            const QRect r = ToQRect(layout::PlannerFigureRect(figure));
            if (r.contains(p)) area = r;
        }
        QString what;
        switch (probe.Field()) {
            case StartMonth:
                what = tr("%1: the month the event starts, before the slash and the day");
                break;
            case StartDay:
                what = tr("%1: the day of the month the event starts");
                break;
            case StartWeekday:
                what = tr("%1: the weekday the event starts");
                break;
            case StartHour:
                what = tr("%1: the hour the event starts");
                break;
            case StartMinute:
                what = tr("%1: the minute the event starts");
                break;
            case EndDay:
                what =
                    tr("%1: in brackets, the day of the month the event ends; grey while it "
                       "is the day it starts");
                break;
            case EndHour:
                what = tr("%1: the hour the event ends");
                break;
            case EndMinute:
                what = tr("%1: the minute the event ends");
                break;
            case DurationDays:
                what = tr("Duration of the event: whole days, grey when there are none");
                break;
            case DurationHours:
                what = tr("Duration of the event: hours");
                break;
            case DurationMinutes:
                what = tr("Duration of the event: minutes");
                break;
            case RestDays:
                what =
                    tr("Rest time until the event starts: whole days, grey when there are "
                       "none");
                break;
            case RestHours:
                what = tr("Rest time until the event starts: hours");
                break;
            case RestMinutes:
                what = tr("Rest time until the event starts: minutes");
                break;
            default:
                break;
        }
        if (row < 2) what = what.arg(CityName(row));
        return what + QLatin1Char('\n') + steps;
    }
    // Left of a city row's first figure, on its line, stands the year of the start.
    const QRect firstFigure = ToQRect(layout::PlannerFigureRect(row < 2 ? 8 * row : 0));
    const QRect year(QPoint(layout::kPlannerFiguresLeft, firstFigure.top()),
                     QPoint(firstFigure.left() - 1, firstFigure.bottom()));
    if (row >= 0 && row < 2 && year.contains(p)) {
        area = year;
        return tr("%1: the year the event starts, grey while it is the current year there. It "
                  "changes with the month.")
            .arg(CityName(row));
    }
    return tr(
        "Click a figure of the planner to change it. For the settings and the other "
        "commands, right-click outside the planner, or press the menu key or Shift+F10.");
}

QString CLUNView::CalendarToolTip(QPoint p, QRect& area) const {
    using namespace layout;
    const WeekCalendar& calendar = clock.Calendar();
    const QString scroll =
        tr("The wheel over the calendar, Up and Down scroll it by weeks; "
           "Space comes back to this week.");
    const int dx = p.x() - kCalendarCellsLeft;
    const int dy = p.y() - kCalendarCellsTop;
    const int row = dy >= 0 ? dy / kCalendarRowPitch : -1;
    const bool onRow = row >= 0 && row < 2 && dy % kCalendarRowPitch < kCalendarCellHeight;
    const int rowTop = kCalendarCellsTop + row * kCalendarRowPitch;
    const int cellsRight = kCalendarCellsLeft + 7 * kCalendarColumnPitch;
    if (onRow && dx < 0 && row == 0) {
        area = QRect(0, rowTop, kCalendarCellsLeft, kCalendarCellHeight);
        return tr("The year of the first day shown") + QLatin1Char('\n') + scroll;
    }
    if (onRow && p.x() >= cellsRight && row == 1 && calendar.LastYear() != calendar.FirstYear()) {
        area = QRect(cellsRight, rowTop, kCalendarClear.Right() - cellsRight, kCalendarCellHeight);
        return tr("The year the fortnight ends in; the line marks where it begins") +
               QLatin1Char('\n') + scroll;
    }
    const int column = dx >= 0 ? dx / kCalendarColumnPitch : -1;
    if (!onRow || column < 0 || column >= 7 || dx % kCalendarColumnPitch >= kCalendarCellWidth)
        return scroll;
    area = QRect(kCalendarCellsLeft + column * kCalendarColumnPitch, rowTop, kCalendarCellWidth,
                 kCalendarCellHeight);
    const CalendarCell cell{row, column};
    QStringList lines;
    const bool today0 = calendar.Today(0) == cell;
    const bool today1 = calendar.Today(1) == cell;
    if (today0 && today1) {
        lines << tr("Today in both %1 (green, from the top right) and %2 (cyan, from the bottom "
                    "left)")
                     .arg(CityName(0), CityName(1));
    } else if (today0) {
        lines << tr("Today in %1 (the green tint, from the top-right corner)").arg(CityName(0));
    } else if (today1) {
        lines << tr("Today in %1 (the cyan tint, from the bottom-left corner)").arg(CityName(1));
    }
    for (int k = 0; k < 2; ++k) {
        if (calendar.Transition(k) != 0 && calendar.Neighbour(k) == cell)
            lines << tr("Midnight in %1: its tint moves to the new day").arg(CityName(k));
    }
    // The first day shown and the first of each month carry their month before the day.
    const BrokenDownTime day =
        BreakDownUtc(calendar.FirstDay() + (7 * row + column) * kSecondsPerDay);
    if ((row == 0 && column == 0) || day.monthDay == 1)
        lines << tr("%1/ before the day is its month").arg(day.month + 1);
    lines << scroll;
    return lines.join(QLatin1Char('\n'));
}

// Empty outside the strip's columns.
QString CLUNView::DayStripToolTip(QPoint p, QRect& area) const {
    const DayStrip& strip = clock.Strip();
    const int column = layout::DayStripColumnAt(p.x(), strip.ColumnCount());
    if (column < 0) return QString();
    area = QRect(layout::DayStripColumnLeft(column), layout::kDayStripBand.top,
                 layout::kDayStripPitch, layout::kDayStripBand.height);
    QStringList lines;
    for (int k = 0; k < 2; ++k) {
        lines << SpokenCityTime(CityName(k), strip.At(k, column).local.fields);
    }
    // Both at work for any part of the column: the bar shows that part.
    const TimeValue from = strip.ColumnStart(column);
    const TimeValue to = strip.ColumnStart(column + 1);
    for (const DayStrip::Stretch& run : strip.BothAtWorkRuns()) {
        if (run.from < to && run.to > from) {
            lines << tr("Both at work");
            break;
        }
    }
    // The followed calendar's events in the column, by name: the bars carry none.
    const QString names[2] = {CityName(0), CityName(1)};
    for (const DayStrip::ShownEvent& e : strip.ShownEvents()) {
        if (e.from < to && e.to > from)
            lines << SpokenDayStripEvent(names, clock.Settings(), strip, e);
    }
    lines << tr(
        "Click to move the event's start to this hour; the wheel shows the day before "
        "or after.");
    return lines.join(QLatin1Char('\n'));
}
