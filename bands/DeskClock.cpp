#include "bands/DeskClock.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "bands/BandText.h"
#include "core/Warning.h"

void DeskClock::ReloadSettings() {
    Changed();
    if (!LoadSettings(settings)) SaveSettings(settings);
    ResolveZones();
    // A hand edit of the file may have started or ended following.
    if (settings.followPath.empty() && followState != FollowState::Off) {
        EndFollowing();
    } else if (!settings.followPath.empty() && followState == FollowState::Off) {
        SetFollowState(FollowState::Waiting);
    }
}

void DeskClock::ResolveZones() {
    std::vector<std::string> warnings;
    for (int c = 0; c < 2; ++c) {
        CityZone& city = settings.city[c];
        city.zone = nullptr;
        zoneRules[c].reset();
        const std::string id(FieldText(city.zoneId));
        if (id.empty()) continue;
        if (!zoneCatalog) zoneCatalog = ZoneCatalog::System();
        zoneRules[c] = zoneCatalog->Find(id);
        city.zone = zoneRules[c].get();
        if (!city.zone) {
            warnings.push_back("time zone \"" + id + "\" is unknown; \"" + WarningName(city) +
                               "\" uses its fixed offsets");
        }
    }
    // Text on a city line that the reader does not understand is ignored, but named once.
    for (const CityZone& city : settings.city) {
        const std::string ignored = IgnoredTextWarning(city);
        if (!ignored.empty()) warnings.push_back(ignored);
    }
    // Shown once both cities are settled: a warning box keeps the timers running.
    for (const std::string& text : warnings) ShowWarning(text);
}

void DeskClock::Start() {
    Changed();
    const ClockReading now = ReadClock();
    InitDayNames(settings);
    calendar.ForgetShown();
    planner.ResetToNow(now.seconds);
    planner.Load();
    canvas.FillWhite(0, 0, DrawingSurface::kWidth, DrawingSurface::kHeight);
    PaintClockBand(now.seconds);
    RefreshCalendar(now, false);  // paints: nothing is remembered as shown
    PaintPlanner();               // not recomputed: the loaded moments show from the next minute on
    PaintDayStrip(now.seconds, true);
    started = true;
}

void DeskClock::Tick() {
    if (!started) return;
    const ClockReading now = ReadClock();
    const BrokenDownTime t = BreakDownUtc(now.seconds);
    const std::int64_t utcDay = DayNumber(now.seconds);
    if (settings.realTimeMode) {
        if (RealTimeFrameCurrent(now)) {
            calendarPainter.CountUnchangedPaint();  // its forced refresh paints every tick
            // Set again, as the shell may have set another since.
            if (titleSecond == now.seconds) {
                window.SetTitle(title);
            } else {
                UpdateTitle(now.seconds);
            }
        } else {
            RepaintBands(Scope::RealTime, now);
        }
    } else {
        // The calendar's midnight test only matters around a UTC minute's turn.
        if ((t.second < 3 || t.second > 57) && calendar.InMidnightWindow(now)) {
            RefreshCalendar(now, false);
            window.Copy(layout::kCalendarToBottomCopy);
        }
        if (t.hour != seen.hour || t.minute != seen.minute || utcDay != seen.utcDay) {
            RepaintBands(Scope::Minute, now);
        }
        if (t.second / 5 != seen.second / 5) UpdateTitle(now.seconds);
    }
    FollowOnTick(now.seconds);
    reminder.Check(planner, settings, now.seconds);
    seen = {t.hour, t.minute, t.second, utcDay};
    lastTick = now;
    ticked = true;
}

// The frame is current when the last real-time tick painted for the same UTC second and
// nothing but the clock has moved since: no settings, press, scroll, event or calendar
// change (each marks the bands changed), nothing drawn on the canvas outside a tick, no
// paint counters (each paint shows one more) and no city in its midnight window (the
// cross-fade moves every 100 ms). Real-time ticks then repaint only when a second turns.
bool DeskClock::RealTimeFrameCurrent(ClockReading now) const {
    return realTimeCurrent && now.seconds == realTimeSecond && !settings.showCounters &&
           canvas.HoldsLastFrame() && !calendar.InMidnightWindow(now);
}

void DeskClock::RefreshAll() {
    if (started) RepaintBands(Scope::Press, ReadClock());
}

void DeskClock::RepaintBands(Scope scope, ClockReading now) {
    // A real-time tick paints every band again: the canvas writes only what differs from the
    // previous tick's painting.
    if (scope == Scope::RealTime) canvas.BeginFrame();
    realTimeCurrent = scope == Scope::RealTime;
    realTimeSecond = now.seconds;
    FillWhite(canvas, scope == Scope::Press ? layout::kClockClearOnPress : layout::kClockClear);
    if (scope == Scope::RealTime) FillWhite(canvas, layout::kPlannerStripClear);
    PaintClockBand(now.seconds);
    if (scope == Scope::Press) calendar.ForgetShown();
    const WeekCalendar::Change change = RefreshCalendar(now, scope == Scope::RealTime);
    planner.Recompute(now.seconds);
    PaintPlanner();
    PaintDayStrip(now.seconds, scope != Scope::Minute);
    canvas.EndFrame();
    if (scope == Scope::Minute && change == WeekCalendar::Change::None) {
        window.Copy(layout::kClockRowsCopy);
        window.Copy(layout::kPlannerRowsCopy);
        if (settings.showDayStrip) window.Copy(layout::kDayStripBand);
    } else {
        window.Copy(layout::kFullCopy);
    }
    if (scope == Scope::Minute) {
        planner.SaveCountdownTick();
    } else {
        UpdateTitle(now.seconds);
    }
}

void DeskClock::PaintPlanner() {
    plannerPainter.Paint(canvas, planner, settings);
}

// A minute's repaint paints the strip only when something on it changed; every other
// repaint paints it whole.
void DeskClock::PaintDayStrip(TimeValue now, bool force) {
    if (settings.showDayStrip) {
        const bool changed = dayStrip.Recompute(settings, planner, now);
        if (changed || force || !dayStripPainted) dayStripPainter.Paint(canvas, dayStrip, settings);
        dayStripPainted = true;
    } else if (dayStripPainted) {
        DayStripPainter::Clear(canvas);
        dayStripPainted = false;
    }
}

// After the event moved: the strip repainted and copied with the planner.
void DeskClock::CopyPlannerAndStrip(TimeValue now) {
    PaintPlanner();
    window.Copy(layout::kPlannerCopy);
    if (!settings.showDayStrip) return;
    PaintDayStrip(now, true);
    window.Copy(layout::kDayStripBand);
}

bool DeskClock::PressDayStrip(int x) {
    Changed();
    if (!started || !settings.showDayStrip) return false;
    const int column = layout::DayStripColumnAt(x, dayStrip.ColumnCount());
    if (column < 0) return false;
    const TimeValue start = dayStrip.ColumnStart(column);
    const std::int64_t duration = planner.End() - planner.Start();
    // Only where the planner's file gives the event back after a restart, as its own steps.
    if (!PlannerFileKeeps(start) || !PlannerFileKeeps(start + duration)) return false;
    PlaceEvent(start, start + duration, EventSave::Countdown);
    return true;
}

void DeskClock::ScrollDayStrip(int days) {
    Changed();
    if (!started || !settings.showDayStrip) return;
    dayStrip.ScrollDays(settings, days);
    PaintDayStrip(ReadClock().seconds, true);
    window.Copy(layout::kDayStripBand);
}

WeekCalendar::Change DeskClock::RefreshCalendar(ClockReading now, bool force) {
    return calendarPainter.Refresh(canvas, calendar, settings, now, force);
}

void DeskClock::PaintClockBand(TimeValue now) {
    clockBand.Recompute(settings, now);
    clockPainter.Paint(canvas, clockBand, settings);
    // The planner greys the year the clock band shows.
    for (int city = 0; city < 2; ++city) plannerPainter.SetCurrentYear(city, clockBand.Year(city));
}

void DeskClock::ScrollCalendar(Scroll scroll) {
    Changed();
    const ClockReading now = ReadClock();
    if (scroll == Scroll::WeekBack) {
        calendar.PreviousWeek(now.seconds);
    } else if (scroll == Scroll::WeekForward) {
        calendar.NextWeek(now.seconds);
    } else if (scroll == Scroll::CurrentWeek) {
        calendar.CurrentWeek();
    }
    if (!started) return;
    RefreshCalendar(now, false);
    window.Copy(layout::kCalendarCopy);
}

bool DeskClock::PressPlanner(int x, int y, int stepSign) {
    Changed();
    const TimeValue now = ReadClock().seconds;
    if (!started || !planner.Press(x, y, stepSign, now)) return false;
    CopyPlannerAndStrip(now);
    return true;
}

bool DeskClock::RepeatPlanner(int x, int y) {
    Changed();
    const TimeValue now = ReadClock().seconds;
    if (!started || !planner.RepeatTick(x, y, now)) return false;
    CopyPlannerAndStrip(now);
    return true;
}

void DeskClock::SetPlannerEvent(TimeValue start, TimeValue end, EventSave save) {
    PlaceEvent(start, end, save);
    window.EventSet();
}

bool DeskClock::SetPlannerReminder(int minutesBefore) {
    Changed();
    if (!started) return false;
    planner.SetReminder(minutesBefore);
    SetPlannerEvent(planner.Start(), planner.End(), EventSave::Now);
    return true;
}

void DeskClock::PlaceEvent(TimeValue start, TimeValue end, EventSave save) {
    Changed();
    planner.SetEvent(start, end);
    if (save == EventSave::Now) {
        planner.SetSaveCountdown(-1);
        planner.Save();
    } else {
        planner.SetSaveCountdown(Planner::kSaveTicks);
    }
    if (!started) return;
    const ClockReading now = ReadClock();
    planner.Recompute(now.seconds);
    CopyPlannerAndStrip(now.seconds);
    reminder.Check(planner, settings, now.seconds);
}

std::int64_t DeskClock::NextChangeMs(ClockReading now) const {
    std::int64_t change = MsToNextChange(settings, ticked ? &lastTick : nullptr, now);
    const std::int64_t due = reminder.MsToDue(planner, now);
    if (due >= 0 && due < change) change = due;
    // A moment already reached was the tick's to take: it is never due again.
    const TimeValue follow = FollowDue();
    if (follow > now.seconds) {
        change = std::min(change, (follow - now.seconds) * 1000 - now.milliseconds);
    }
    return change;
}

const CalendarOccurrence* DeskClock::PickOccurrence(const std::vector<CalendarOccurrence>& list,
                                                    TimeValue now, const CalendarOccurrence* skip) {
    // In order of start, the first that is not over is the running one that started first,
    // or, when none runs, the next.
    for (const CalendarOccurrence& o : list) {
        if (skip && o.uid == skip->uid && o.originalStart == skip->originalStart) continue;
        if (o.end > now || o.start >= now) return &o;
    }
    return nullptr;
}

std::string DeskClock::FollowedName() const {
    std::string_view path = settings.followPath;
    while (path.size() > 1 && path.ends_with('/')) path.remove_suffix(1);
    const std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

bool DeskClock::StartFollowing(const std::string& path) {
    Changed();
    if (!IsKeepableFollowPath(path)) return false;
    if (path != settings.followPath) {
        SetCalendarEvents({});  // the other calendar's
        holding = passing = false;
    }
    settings.followPath = path;
    SaveFollowSettings();
    readingTo = 0;
    readingFull = false;
    readAgainAsked = false;
    SetFollowState(FollowState::Waiting);
    return true;
}

void DeskClock::StopFollowing() {
    Changed();
    if (followState == FollowState::Off && settings.followPath.empty()) return;
    settings.followPath.clear();
    SaveFollowSettings();
    EndFollowing();
}

void DeskClock::EndFollowing() {
    Changed();
    holding = passing = false;
    SetCalendarEvents({});
    if (!planner.Summary().empty()) {
        planner.SetSummary({});
        if (started) {
            PaintPlanner();
            window.Copy(layout::kPlannerCopy);
        }
    }
    SetFollowState(FollowState::Off);
}

void DeskClock::SaveFollowSettings() {
    std::string failedName;
    if (SaveSettings(settings, &failedName)) return;
    const int error = errno;
    ShowWarning(std::string("the settings file ") + kSettingsFileName + " can't be written",
                FileErrorDetail(failedName, error));
}

void DeskClock::SetCalendarEvents(std::vector<CalendarOccurrence> events) {
    Changed();
    if (events == dayStrip.CalendarEvents()) return;
    dayStrip.SetCalendarEvents(std::move(events));
    if (!started || !settings.showDayStrip) return;
    PaintDayStrip(ReadClock().seconds, true);
    window.Copy(layout::kDayStripBand);
}

void DeskClock::FollowCalendar(const FollowedCalendar& calendar) {
    Changed();
    if (followState == FollowState::Off) return;  // a reading that ended after the stop
    if (calendar.state != FollowedCalendar::State::Read) {
        SetFollowState(calendar.state == FollowedCalendar::State::Missing ? FollowState::Missing
                                                                          : FollowState::Refused);
        return;
    }
    const TimeValue now = ReadClock().seconds;
    readingTo = calendar.to;
    readingFull = calendar.occurrences.size() >= FollowedCalendar::kMaxOccurrences;
    if (ReadingEnd() > now) readAgainAsked = false;
    SetCalendarEvents(calendar.occurrences);
    FollowPick(now);
}

bool DeskClock::HeldEdited() const {
    return holding && (planner.Start() != held.start || planner.End() != held.end);
}

void DeskClock::FollowPick(TimeValue now) {
    // The edit holds for its event until that has ended; after it, the calendar's own
    // reading of that event is passed over while it lasts.
    if (HeldEdited()) {
        if (now < planner.End()) return SetFollowState(FollowState::Holding);
        passed = held;
        passing = true;
    }
    if (passing && now >= passed.end) passing = false;
    const CalendarOccurrence* pick =
        PickOccurrence(dayStrip.CalendarEvents(), now, passing ? &passed : nullptr);
    if (!pick) return SetFollowState(FollowState::NoComing);
    held = *pick;
    holding = true;
    const bool moved = planner.Start() != held.start || planner.End() != held.end;
    const bool renamed = planner.Summary() != held.summary;
    if (renamed) planner.SetSummary(held.summary);
    if (moved) {
        PlaceEvent(held.start, held.end, EventSave::Now);
    } else if (renamed && started) {
        PaintPlanner();
        window.Copy(layout::kPlannerCopy);
    }
    SetFollowState(FollowState::Holding);
}

void DeskClock::FollowOnTick(TimeValue now) {
    const TimeValue due = FollowDue();
    if (due < 0 || now < due) return;
    if (followState == FollowState::Holding) FollowPick(now);
    // Nothing coming in what the reading knows, and it knows no further: read further.
    if (followState == FollowState::NoComing && now >= ReadingEnd() && !readAgainAsked) {
        readAgainAsked = true;
        window.ReadCalendarAgain(now);
    }
}

TimeValue DeskClock::ReadingEnd() const {
    const std::vector<CalendarOccurrence>& events = dayStrip.CalendarEvents();
    // A reading that kept as many as it may knows nothing past the last it kept.
    return readingFull && !events.empty() ? events.back().start : readingTo;
}

TimeValue DeskClock::FollowDue() const {
    switch (followState) {
        case FollowState::Holding:
            return planner.End();
        case FollowState::NoComing:
            return readAgainAsked ? -1 : ReadingEnd();
        default:
            return -1;
    }
}

void DeskClock::SetFollowState(FollowState state) {
    Changed();
    if (state == followState) return;
    followState = state;
    window.FollowingChanged();
}

void DeskClock::WriteRecord(RecordKind kind) {
    if (settings.recordEnabled) log.WriteEntry(kind, settings, ReadClock().seconds);
}
