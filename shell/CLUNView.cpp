#include "CLUNView.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimerEvent>
#include <QWheelEvent>
#include <cmath>

#include "Clock.h"
#include "Globals.h"
#include "Resources.h"
#include "Warning.h"

namespace {

// Copy rectangles: x, y, width, height on the canvas and in the window.
constexpr QRect kPaintCopy(0, 0, 440, 400);
constexpr QRect kCalendarCopy(0, 80, 440, 170);
constexpr QRect kCalendarToBottomCopy(0, 80, 440, 400);  // clipped at the canvas' bottom
constexpr QRect kPlannerCopy(0, 170, 500, 170);
constexpr QRect kFullCopy(0, 0, 500, 400);

constexpr int kTickMs = 100;
constexpr int kFirstRepeatMs = 500;
constexpr int kRepeatMs = 100;
constexpr int kLandmarkPauseMs = 1000;

}  // namespace

CLUNView::CLUNView(QWidget* parent)
    : QFrame(parent), shown(DrawingSurface::kWidth, DrawingSurface::kHeight, QImage::Format_RGB32) {
    showCounters = false;
    setFrameStyle(QFrame::Panel | QFrame::Sunken);  // the view's sunken client edge
    setLineWidth(2);
    setMouseTracking(true);  // every pointer move, not only while a button is held
    shown.fill(palette().color(QPalette::Window));
}

CLUNView::~CLUNView() {
    OnDestroy();
}

void CLUNView::OnInitialUpdate() {
    update();  // the whole window is marked for repainting
    if (!LoadSettings(settings, [](std::int32_t bytes) { recordLog.SetSizeLimit(bytes); })) {
        SaveSettings(settings);
    }
    if (!initialised) FirstInitialUpdate();
    StartTimer(1, kTickMs);
    StartTimer(2, settings.recordIntervalMs);
    if (settings.recordEnabled) recordLog.WriteEntry(RecordKind::Started);
}

void CLUNView::FirstInitialUpdate() {
    InitDayNames(settings, {[](const DayNames& n) { weekCalendar.SetDayNames(n); },
                            [](const DayNames& n) { recordLog.SetDayNames(n); },
                            [](const DayNames& n) { timeSimulation.SetDayNames(n); }});
    weekCalendar.SetSettings(settings);
    recordLog.SetSettings(settings);
    timeSimulation.SetSettings(settings);
    weekCalendar.ForgetShown();
    timeSimulation.ResetToNow();
    timeSimulation.Load();
    fonts = ClockPanelFonts{};  // descriptions; the canvas resolves them on first use
    canvas = std::make_unique<DrawingSurface>();
    canvas->FillWhite(0, 0, DrawingSurface::kWidth, DrawingSurface::kHeight);
    PaintClockPanel(*canvas, settings, fonts, paintCount, timeSimulation);
    weekCalendar.Refresh(*canvas, false);  // paints: nothing is remembered as shown
    timeSimulation.Paint(*canvas);
    OnDraw(QRegion(rect().translated(-ClientOrigin())));
    initialised = true;
}

void CLUNView::OnTimer(int id) {
    switch (id) {
        case 1:
            ClockTick();
            break;
        case 2:
            if (settings.recordEnabled) recordLog.WriteEntry(RecordKind::Periodic);
            break;
        case 3:
            AutoRepeat();
            break;
        default:
            ShowWarning("internal error");
    }
}

void CLUNView::ClockTick() {
    if (!canvas) return;
    const TimeValue now = ReadClock().seconds;
    const BrokenDownTime t = BreakDownUtc(now);
    const std::int64_t utcDay = now / 86400 - (now % 86400 < 0);  // floor
    if (settings.realTimeMode) {
        RealTimeRepaint();
    } else {
        // The calendar's midnight test only matters around a UTC minute's turn.
        if ((t.second < 3 || t.second > 57) && weekCalendar.InMidnightWindow()) {
            weekCalendar.Refresh(*canvas, false);
            Copy(kCalendarToBottomCopy);
        }
        if (t.hour != lastHour || t.minute != lastMinute || utcDay != lastUtcDay) RepaintBands();
        if (t.second / 5 != lastSecond / 5) UpdateTitle();
    }
    lastHour = t.hour;
    lastMinute = t.minute;
    lastSecond = t.second;
    lastUtcDay = utcDay;
    lastZoneMinutes = 0;
}

void CLUNView::RepaintBands() {
    canvas->FillWhite(0, 0, 440, 80);
    PaintClockPanel(*canvas, settings, fonts, paintCount, timeSimulation);
    const int state = weekCalendar.Refresh(*canvas, false);
    timeSimulation.Recompute();
    timeSimulation.Paint(*canvas);
    if (state >= 1) {
        Copy(kFullCopy);
    } else {
        Copy(QRect(0, 0, 500, 80));
        Copy(QRect(0, 170, 500, 80));
    }
    timeSimulation.SaveCountdownTick();
}

void CLUNView::RealTimeRepaint() {
    canvas->FillWhite(0, 0, 440, 400);
    PaintClockPanel(*canvas, settings, fonts, paintCount, timeSimulation);
    weekCalendar.Refresh(*canvas, true);
    timeSimulation.Recompute();
    timeSimulation.Paint(*canvas);
    Copy(kFullCopy);
    UpdateTitle();
}

void CLUNView::FullRefresh() {
    canvas->FillWhite(0, 0, 400, 80);
    PaintClockPanel(*canvas, settings, fonts, paintCount, timeSimulation);
    weekCalendar.ForgetShown();
    weekCalendar.Refresh(*canvas, false);
    timeSimulation.Recompute();
    timeSimulation.Paint(*canvas);
    Copy(kFullCopy);
    UpdateTitle();
}

void CLUNView::AutoRepeat() {
    StopTimer(3);  // one-shot: started again only when the repeat stepped
    if (!canvas || !timeSimulation.RepeatTick(lastPointerX, lastPointerY, *canvas)) return;
    Copy(kPlannerCopy);
    StartTimer(3, timeSimulation.IsLandmarkValue() ? kLandmarkPauseMs : kRepeatMs);
}

void CLUNView::PlannerPress(int x, int y, int step) {
    if (!timeSimulation.Press(x, y, step, *canvas)) return;
    Copy(kPlannerCopy);
    StartTimer(3, timeSimulation.IsLandmarkValue() ? kLandmarkPauseMs : kFirstRepeatMs);
}

bool CLUNView::OnCommand(int id) {
    if (id == kIdWeekBack) {
        weekCalendar.PreviousWeek();
    } else if (id == kIdWeekForward) {
        weekCalendar.NextWeek();
    } else if (id == kIdWeekCurrent) {
        weekCalendar.CurrentWeek();
    } else {
        return false;
    }
    CalendarCopy();
    return true;
}

void CLUNView::CalendarCopy() {
    if (!canvas) return;
    weekCalendar.Refresh(*canvas, false);
    Copy(kCalendarCopy);
}

void CLUNView::UpdateTitle() {
    window()->setWindowTitle(ShownText(TitleText(settings, ReadClock().seconds)));
}

void CLUNView::OnDestroy() {
    if (destroyed) return;
    destroyed = true;
    // The fonts are descriptions; what the canvas resolved goes with the canvas. A view that
    // never had its initial update has loaded, wired and started nothing.
    if (initialised) timeSimulation.SaveIfPending();
    StopTimer(1);
    StopTimer(2);
    StopTimer(3);
    if (initialised && settings.recordEnabled) recordLog.WriteEntry(RecordKind::Terminated);
}

bool CLUNView::TimerActive(int id) const {
    return id >= 1 && id <= 3 && timers[id - 1].isActive();
}

int CLUNView::TimerInterval(int id) const {
    return TimerActive(id) ? intervals[id - 1] : 0;
}

void CLUNView::StartTimer(int id, int ms) {
    // A running timer started again is replaced.
    timers[id - 1].start(ms, id == 3 ? Qt::PreciseTimer : Qt::CoarseTimer, this);
    intervals[id - 1] = ms;
}

void CLUNView::StopTimer(int id) {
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
void CLUNView::Copy(const QRect& area) {
    copies.push_back(area);
    if (!canvas) return;
    const QRect r = area & QRect(0, 0, DrawingSurface::kWidth, DrawingSurface::kHeight) &
                    QRect(QPoint(0, 0), contentsRect().size());
    if (r.isEmpty()) return;
    // Only what changed is repainted: the window already shows the rest of the rectangle.
    const QRect changed = canvas->CopyTo(shown, r.x(), r.y(), r.width(), r.height());
    if (changed.isEmpty()) return;
    copiedRegion += changed;
    update(changed.translated(ClientOrigin()));
}

// The paint handler: the paint copy into the part of the window being painted, then the
// title line. invalid is in canvas coordinates.
void CLUNView::OnDraw(const QRegion& invalid) {
    copies.push_back(kPaintCopy);
    if (canvas) {
        const QRegion area = invalid & kPaintCopy & QRect(QPoint(0, 0), contentsRect().size());
        for (const QRect& r : area) canvas->CopyTo(shown, r.x(), r.y(), r.width(), r.height());
        if (!inPaint) update(area.translated(ClientOrigin()));
    }
    UpdateTitle();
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
    // Scaled to the screen's whole device pixel ratio pixel for pixel, never smoothed.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(origin, shown);
    painter.setClipping(false);
    drawFrame(&painter);
}

void CLUNView::resizeEvent(QResizeEvent* event) {
    // Copies are clipped to the client area: what lies outside it shows the background until
    // something is copied there again.
    const QRect client(QPoint(0, 0), contentsRect().size());
    const QColor background = palette().color(QPalette::Window);
    QPainter painter(&shown);
    for (const QRect& r : QRegion(shown.rect()) - client) painter.fillRect(r, background);
    QFrame::resizeEvent(event);
}

QPoint CLUNView::ToCanvas(QPointF widgetPosition) const {
    return QPoint(static_cast<int>(std::floor(widgetPosition.x())),
                  static_cast<int>(std::floor(widgetPosition.y()))) -
           ClientOrigin();
}

void CLUNView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = ToCanvas(event->position());
    lastPointerX = p.x();
    lastPointerY = p.y();
    QFrame::mouseMoveEvent(event);
}

void CLUNView::mousePressEvent(QMouseEvent* event) {
    const QPoint p = ToCanvas(event->position());
    if (canvas && event->button() == Qt::LeftButton) {
        if (InPlannerRows(p.y())) {
            PlannerPress(p.x(), p.y(), +1);
        } else {
            FullRefresh();
        }
    } else if (canvas && event->button() == Qt::RightButton && InPlannerRows(p.y())) {
        PlannerPress(p.x(), p.y(), -1);
    }
    QFrame::mousePressEvent(event);
}

// The base's double-click handling treats the event as a press, which for a left
// double-click outside the planner rows would refresh everything; a double-click only steps.
void CLUNView::mouseDoubleClickEvent(QMouseEvent* event) {
    const QPoint p = ToCanvas(event->position());
    const Qt::MouseButton b = event->button();
    const int step = b == Qt::LeftButton ? +1 : b == Qt::RightButton ? -1 : 0;
    if (canvas && step != 0 && InPlannerRows(p.y())) PlannerPress(p.x(), p.y(), step);
    event->accept();
}

void CLUNView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton) {
        StopTimer(3);
        timeSimulation.Release();
    }
    QFrame::mouseReleaseEvent(event);
}

void CLUNView::wheelEvent(QWheelEvent* event) {
    // The zone is measured from the top of the view's outer rectangle, its edge included.
    const int top = mapToGlobal(QPoint(0, 0)).y();
    const int y = static_cast<int>(std::floor(event->globalPosition().y()));
    const QPoint delta = event->angleDelta();
    const bool vertical = delta.y() != 0 || delta.x() == 0;  // a sideways wheel is not ours
    if (canvas && vertical && y >= top + 80 && y < top + 140) {
        if (delta.y() >= 1) {
            weekCalendar.PreviousWeek();
        } else if (delta.y() <= -1) {
            weekCalendar.NextWeek();
        }
        CalendarCopy();
    }
    QFrame::wheelEvent(event);
}
