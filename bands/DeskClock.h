#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "bands/BandLayout.h"
#include "bands/ClockBand.h"
#include "bands/ClockBandPainter.h"
#include "bands/DayStrip.h"
#include "bands/DayStripPainter.h"
#include "bands/Planner.h"
#include "bands/PlannerPainter.h"
#include "bands/Reminder.h"
#include "bands/WakeSchedule.h"
#include "bands/WeekCalendar.h"
#include "bands/WeekCalendarPainter.h"
#include "canvas/DrawingSurface.h"
#include "core/Clock.h"
#include "core/ClockSettings.h"
#include "recordlog/RecordLog.h"
#include "zones/ZoneCatalog.h"

// What a desk clock needs of the window that shows it.
class ClockWindow {
  public:
    // Copies a canvas rectangle to the same place in the window.
    virtual void Copy(const CanvasRect& area) = 0;
    // Sets the window title; the text is bytes, shown as ShownText decodes them.
    virtual void SetTitle(const std::string& text) = 0;
    // The planner's event was set from outside, so the reminder's moment may have moved: the
    // window ticks and arms its next wake from it. A window without a clock tick does nothing.
    virtual void EventSet() {}

  protected:
    ~ClockWindow() = default;
};

// The clock without its window: the settings, the canvas, the three bands with their
// painters and the record log. Each operation reads the clock once, paints what changed into
// the canvas and tells the window which rectangles to copy. Needs a QGuiApplication.
class DeskClock {
  public:
    // scale: the whole device pixel ratio of the canvas (1 or more).
    explicit DeskClock(ClockWindow& window, double scale = 1) : window(window), canvas(scale) {}
    DeskClock(const DeskClock&) = delete;
    DeskClock& operator=(const DeskClock&) = delete;

    // Reads the settings file again; one that was not read cleanly is written anew from the
    // settings as they now stand. Then each city's zone is looked up: an id the system does
    // not know gives one warning and leaves that city on its fixed offsets, and does not
    // make the file be written.
    void ReloadSettings();
    // Once, after the first ReloadSettings: the day names, the calendar's memory and the
    // planner's event from its file; every band painted into the canvas.
    void Start();
    bool Started() const { return started; }

    // The clock tick. Normal mode: the bands are repainted when the UTC minute, hour or day
    // changed, the calendar around either city's midnight, the title at each five-second
    // slot of the UTC minute. Real-time mode: everything, every tick.
    void Tick();
    // A left press outside the planner: every band repainted and copied, the title too.
    void RefreshAll();
    // The calendar keys (Up, Down, Space) and the wheel (Stay for a zero delta): the shown
    // fortnight moves, then the calendar band is refreshed and copied.
    enum class Scroll { WeekBack, WeekForward, CurrentWeek, Stay };
    void ScrollCalendar(Scroll scroll);
    // A press (stepSign +1 left, -1 right) or an auto-repeat on the planner; false when no
    // field stepped, and then nothing was painted.
    bool PressPlanner(int x, int y, int stepSign);
    bool RepeatPlanner(int x, int y);
    void ReleasePlanner() { planner.Release(); }
    // The planner's event set from outside (an imported calendar event, a press on the day
    // strip): both moments, then the planner band repainted and copied, and the window told.
    // Countdown: saved as a figure's edit is, after the countdown; Now: written at once.
    enum class EventSave { Countdown, Now };
    void SetPlannerEvent(TimeValue start, TimeValue end, EventSave save);
    // A reminder choice (minutes before the start; -1 for none): the planner's file written at
    // once with the event as it stands, and the reminder checked against now. False before
    // Start, when no event is loaded that the choice could be saved with.
    bool SetPlannerReminder(int minutesBefore);
    // Where the reminder's notices go.
    void SetReminderNotify(Reminder::Notify notify) { reminder.SetNotify(std::move(notify)); }
    // A left press on the day strip: the event moved to start at the pressed column's hour,
    // its duration kept, as a planner edit; false when no column is there (or the strip is
    // off) or when the moved start or end is one the planner's file cannot keep, and then
    // nothing changed.
    bool PressDayStrip(int x);
    // The wheel over the strip: the shown day moves by whole days.
    void ScrollDayStrip(int days);
    // A pending planner edit written now (at shutdown).
    void SavePlannerIfPending() { planner.SaveIfPending(); }
    // A record of the given kind, when recording is on.
    void WriteRecord(RecordKind kind);
    void UpdateTitle(TimeValue now) { window.SetTitle(TitleText(settings, now)); }
    // Normal mode: milliseconds from now until a tick would next change something; 0 when
    // one is due (also before the first tick).
    // The reminder's moment counts as a change.
    std::int64_t NextChangeMs(ClockReading now) const;

    const ClockSettings& Settings() const { return settings; }
    const DrawingSurface& Canvas() const { return canvas; }
    DrawingSurface& EditCanvas() { return canvas; }
    const ClockBand& Band() const { return clockBand; }
    const ClockBandPainter& ClockPainter() const { return clockPainter; }
    const WeekCalendar& Calendar() const { return calendar; }
    const WeekCalendarPainter& CalendarPainter() const { return calendarPainter; }
    const Planner& EventPlanner() const { return planner; }
    const DayStrip& Strip() const { return dayStrip; }
    Planner& EditPlanner() { return planner; }
    Reminder& EventReminder() { return reminder; }
    const RecordLog& Log() const { return log; }

  private:
    // The three repaints of all bands: a minute's turn in normal mode (only the changed rows
    // copied, the planner's save countdown advanced), a real-time tick (the calendar forced)
    // and a left press (the calendar's memory forgotten).
    enum class Scope { Minute, RealTime, Press };
    void RepaintBands(Scope scope, ClockReading now);
    // SetPlannerEvent without telling the window, for the desk clock's own moves of the event.
    void PlaceEvent(TimeValue start, TimeValue end, EventSave save);
    WeekCalendar::Change RefreshCalendar(ClockReading now, bool force);
    void PaintClockBand(TimeValue now);
    // The planner band, and the day strip when it is on (it shows the event too).
    void PaintPlanner();
    void PaintDayStrip(TimeValue now, bool force);
    void CopyPlannerAndStrip(TimeValue now);
    void ResolveZones();

    // The UTC fields at the previous tick; -100 before the first.
    struct Seen {
        int hour = -100;
        int minute = -100;
        int second = -100;
        // Days since 1970: a clock set by whole days keeps hour and minute but must still
        // repaint the dates.
        std::int64_t utcDay = -100;
    };

    ClockWindow& window;
    // The system's zone ids, read at the first city that names a zone; the rules of each
    // city's zone, which its settings entry points to.
    std::optional<ZoneCatalog> zoneCatalog;
    std::unique_ptr<ZoneRules> zoneRules[2];
    ClockSettings settings;
    DrawingSurface canvas;
    ClockBand clockBand;
    ClockBandPainter clockPainter;
    WeekCalendar calendar{settings};
    WeekCalendarPainter calendarPainter;
    Planner planner{settings};
    PlannerPainter plannerPainter;
    Reminder reminder;
    DayStrip dayStrip;
    DayStripPainter dayStripPainter;
    bool dayStripPainted = false;  // the canvas shows the strip, so switching it off clears it
    RecordLog log;
    Seen seen;
    ClockReading lastTick;  // the previous tick's reading, once ticked
    bool ticked = false;
    bool started = false;
};
