#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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
#include "core/CalendarOccurrence.h"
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
    // The followed calendar's last reading has run out before a coming event was found: the
    // calendar is to be read again for a range that holds `moment`. Its Read comes back to
    // FollowCalendar.
    virtual void ReadCalendarAgain(TimeValue moment) { (void)moment; }
    // What the clock says of the followed calendar changed (DeskClock::Following).
    virtual void FollowingChanged() {}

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
    void ReleasePlanner() {
        Changed();
        planner.Release();
    }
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
    void UpdateTitle(TimeValue now) {
        title = TitleText(settings, now);
        titleSecond = now;
        window.SetTitle(title);
    }
    // Normal mode: milliseconds from now until a tick would next change something; 0 when
    // one is due (also before the first tick). The reminder's moment counts as a change, and
    // so does the end of a followed event.
    std::int64_t NextChangeMs(ClockReading now) const;

    // Following a calendar: the planner holds the calendar's running event (the one that
    // started first when several run), else its next, and moves on to the next by itself
    // when it ends. A figure edited by hand holds for that event: later readings leave it,
    // and following resumes with the next event once the edited one has ended.
    enum class FollowState {
        Off,       // no calendar followed
        Waiting,   // followed, no reading yet
        Holding,   // the planner holds the calendar's event, or an edit of it
        NoComing,  // the calendar has no coming event: the last one stays
        Missing,   // the file or folder is not there: the last event stays
        Refused,   // nothing could be read from it: the last event stays
    };
    // Starts following the path (absolute, the file system's bytes) and writes the settings;
    // the planner keeps its event until the first reading. False, with nothing changed, for
    // a path the settings cannot keep.
    bool StartFollowing(const std::string& path);
    // A reading of the followed calendar. A reading that changes nothing the planner or the
    // strip shows writes and repaints nothing.
    void FollowCalendar(const FollowedCalendar& calendar);
    // The planner keeps its event, without the calendar's summary; the strip's calendar
    // events go and the settings are written.
    void StopFollowing();
    FollowState Following() const { return followState; }
    const std::string& FollowPath() const { return settings.followPath; }
    // The last name of the followed path (a folder's without its closing slashes), as the
    // menu and the accessible text name it; bytes like the path.
    std::string FollowedName() const;
    // The occurrence the planner holds for the calendar; null when it holds none.
    const CalendarOccurrence* HeldOccurrence() const { return holding ? &held : nullptr; }
    // The calendar's event to hold at `now`: the running one that started first, else the
    // next; `skip` (when given) is passed over. Null when there is none in the list.
    static const CalendarOccurrence* PickOccurrence(const std::vector<CalendarOccurrence>& list,
                                                    TimeValue now,
                                                    const CalendarOccurrence* skip = nullptr);

    const ClockSettings& Settings() const { return settings; }
    const DrawingSurface& Canvas() const { return canvas; }
    DrawingSurface& EditCanvas() {
        Changed();
        return canvas;
    }
    const ClockBand& Band() const { return clockBand; }
    const ClockBandPainter& ClockPainter() const { return clockPainter; }
    const WeekCalendar& Calendar() const { return calendar; }
    const WeekCalendarPainter& CalendarPainter() const { return calendarPainter; }
    const Planner& EventPlanner() const { return planner; }
    const DayStrip& Strip() const { return dayStrip; }
    Planner& EditPlanner() {
        Changed();
        return planner;
    }
    Reminder& EventReminder() {
        Changed();
        return reminder;
    }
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
    // The planner's event differs from the occurrence it was set to hold: a hand edit.
    bool HeldEdited() const;
    // Places the pick for `now` from the last reading, or says there is none.
    void FollowPick(TimeValue now);
    // Following ends, whatever ended it: the summary and the strip's events go.
    void EndFollowing();
    void SaveFollowSettings();
    // The strip's calendar events, repainted when they changed.
    void SetCalendarEvents(std::vector<CalendarOccurrence> events);
    void SetFollowState(FollowState state);
    // The held event ended at this tick: the next occurrence of the last reading.
    void FollowOnTick(TimeValue now);
    // The moment after which the last reading knows no more events.
    TimeValue ReadingEnd() const;
    // The moment the tick must next look at the followed calendar; -1 when none.
    TimeValue FollowDue() const;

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
    // Real-time mode: the UTC second the bands were last painted for by a tick, and whether
    // nothing they show can have changed since but the time. Within one second only the
    // calendar's cross-fade and the paint counters move with the clock, so a tick in the same
    // second, outside both, would paint exactly what the canvas holds and is left out.
    TimeValue realTimeSecond = 0;
    bool realTimeCurrent = false;
    // The title last set and its second: within a second with nothing changed it is the same.
    std::string title;
    TimeValue titleSecond = -1;
    void Changed() { realTimeCurrent = false; }
    bool RealTimeFrameCurrent(ClockReading now) const;
    ClockReading lastTick;  // the previous tick's reading, once ticked
    bool ticked = false;
    bool started = false;
    FollowState followState = FollowState::Off;
    // The range of the last reading that was read, whose occurrences the strip keeps, and
    // whether it held as many as a reading keeps.
    TimeValue readingTo = 0;
    bool readingFull = false;
    CalendarOccurrence held;  // the occurrence the planner was set to, as it was set
    bool holding = false;
    // An edited event that has ended: the calendar's reading of it is not held again.
    CalendarOccurrence passed;
    bool passing = false;
    bool readAgainAsked = false;  // asked since the last reading that reaches past now
};
