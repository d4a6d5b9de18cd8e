#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "core/CityTime.h"
#include "core/ClockSettings.h"
#include "core/TimeValue.h"

inline constexpr const char* kPlannerFileName = "ORV" ORV_FILE_VERSION_DIGITS "-time-sim.txt";

// The moments the planner's file gives back exactly: it keeps the low 32 bits of each, and a
// load takes the high half from the current time, so only 1970-01-01 00:00:00 to
// 2106-02-07 06:28:15 UTC survives a restart. The planner's own steps never leave this span;
// whatever else sets the event (an import, a press on the day strip) checks with this first.
inline constexpr TimeValue kPlannerFileFirst = 0;
inline constexpr TimeValue kPlannerFileLast = 0xFFFFFFFF;
bool PlannerFileKeeps(TimeValue moment);

// The editable figures of the planner band; -1 is NoField.
enum PlannerField : std::int32_t {
    NoField = -1,
    StartMonth = 102,
    StartDay = 103,
    StartWeekday = 104,
    StartHour = 105,
    StartMinute = 106,
    EndDay = 113,
    EndHour = 115,
    EndMinute = 116,
    DurationDays = 123,
    DurationHours = 124,
    DurationMinutes = 125,
    RestDays = 133,
    RestHours = 134,
    RestMinutes = 135,
};

// A signed span split for display; leftover seconds are dropped.
struct SpanParts {
    std::int32_t sign = 1;  // +1 for zero or positive, -1 for negative
    std::int32_t days = 0;
    std::int32_t hours = 0;    // [0, 23]
    std::int32_t minutes = 0;  // [0, 59]

    bool operator==(const SpanParts&) const = default;
};

SpanParts SplitSpan(std::int64_t seconds);

// The reminder choices, in minutes before the event's start (0: at the start), in the order a
// menu offers them.
inline constexpr int kReminderChoices[] = {0, 5, 10, 15, 30, 60};
inline constexpr int kReminderOff = -1;
bool IsReminderChoice(int minutesBefore);

// The event planner's model: an event's start and end, both cities' local readings of them,
// its duration and the rest time until it starts; edited figure by figure, and kept in its
// file. Knows no canvas.
class Planner {
  public:
    // The save runs at the eleventh countdown tick after an edit.
    static constexpr std::int32_t kSaveTicks = 10;

    // Reads the cities' offsets from settings, which must outlive the planner.
    explicit Planner(const ClockSettings& settings) : settings(settings) {}

    // Both moments at the current minute.
    void ResetToNow(TimeValue now);
    // Sets the moments; the derived values follow at the next Recompute.
    void SetEvent(TimeValue start, TimeValue end);
    void Recompute(TimeValue now);

    // Finds the field and row under a canvas position (NoField when none).
    void HitTest(int x, int y);
    // Steps a field by stepSign (+1 forward, -1 back) and arms the save, also when the step
    // was refused; an unknown field is an internal error.
    void ApplyStep(std::int32_t field, std::int32_t stepSign);
    // A press: the field under (x, y) steps; false when no field is there.
    bool Press(int x, int y, int stepSign, TimeValue now);
    // An auto-repeat: steps again while the pointer is still on the pressed field.
    bool RepeatTick(int x, int y, TimeValue now);
    void Release() { step = 0; }
    // True when the field's value is a landmark (a zero, a half hour, January, the first of a
    // month), where auto-repeat pauses.
    bool IsLandmarkValue() const;

    // The file: Load keeps the moments it cannot read, and a reminder it cannot read is off; a
    // mark of a given reminder that does not fit the file's start and reminder is passed over. A
    // failed save arms the countdown again, so it is tried once more later; only the first
    // failure after a save that worked warns.
    void Load();
    void Save();
    // One countdown tick of the deferred save; the save runs when it reaches zero.
    void SaveCountdownTick();
    void SaveIfPending();
    // Ticks left before the save; -1 cancels it.
    void SetSaveCountdown(std::int32_t ticks) { saveCountdown = ticks; }

    // Minutes before the start, one of kReminderChoices, or kReminderOff; any other value
    // turns the reminder off. Kept in the file when it is on.
    void SetReminder(int minutesBefore);
    int ReminderMinutes() const { return reminderMinutes; }
    bool HasReminder() const { return reminderMinutes != kReminderOff; }
    // The reminder of the event as it now stands (this start, these minutes) has been given:
    // here or, as the file says, by an earlier run. A changed start or reminder is not given.
    bool ReminderGiven() const;
    // Notes that the reminder of the event as it stands has been given. The caller writes the
    // file at once (Save) so that no restart gives it again; the countdown is not touched.
    void NoteReminderGiven();

    // The event's name, as a followed calendar gives it (UTF-8; empty for an event set by
    // hand). Not kept in the planner's file: a restart reads the calendar again.
    void SetSummary(std::string text) { summary = std::move(text); }
    const std::string& Summary() const { return summary; }

    TimeValue Start() const { return start; }
    TimeValue End() const { return end; }
    // City 0 start, city 0 end, city 1 start, city 1 end, as local TimeValues.
    TimeValue Local(int index) const { return local[index]; }
    std::int64_t Duration() const { return duration; }  // seconds, end - start
    std::int64_t Rest() const { return rest; }          // seconds, start - now's minute
    const SpanParts& DurationParts() const { return durationParts; }
    const SpanParts& RestParts() const { return restParts; }
    std::int32_t Field() const { return field; }
    std::int32_t Row() const { return row; }  // 0 city 0, 1 city 1, 2 duration, 3 rest time
    std::int32_t Step() const { return step; }
    std::int32_t PressedField() const { return pressedField; }
    std::int32_t SaveCountdown() const { return saveCountdown; }  // -1 when idle

  private:
    LocalTime CityTime(TimeValue moment, int city) const;
    // Steps refused when they would take a moment out of what the file keeps, or a city's
    // reading of it out of 1970-01-01 00:00:00 to 3000-12-31 23:59:59; false when refused.
    bool MayMoveTo(TimeValue from, TimeValue to) const;
    bool StepMoments(std::int64_t startBy, std::int64_t endBy);
    bool StepMonths(int s);
    bool IsCityLandmark() const;

    const ClockSettings& settings;
    TimeValue start = 0;
    TimeValue end = 0;
    TimeValue local[4] = {};
    std::int64_t duration = 0;
    std::int64_t rest = 0;
    SpanParts durationParts;
    SpanParts restParts;
    std::int32_t field = NoField;
    std::int32_t row = -1;
    std::int32_t step = -1;
    std::int32_t pressedField = NoField;
    std::int32_t saveCountdown = -1;  // a failed save arms it again
    int reminderMinutes = kReminderOff;
    // The reminder given last, by its start and minutes; kReminderOff minutes when none was.
    TimeValue givenStart = 0;
    int givenMinutes = kReminderOff;
    bool saveFailing = false;  // the last save failed and was reported
    std::string summary;
};
