#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "core/CityTime.h"
#include "core/Clock.h"
#include "core/ClockSettings.h"
#include "core/TimeValue.h"

class Planner;

// What a reminder says: which event, how soon it starts and its start in both cities.
struct ReminderNotice {
    // Whole minutes from the reminder's moment to the start, rounded up; 0 once the start
    // has come (a reminder at the start).
    std::int64_t minutesLeft = 0;
    // Each city's "<name> <h>:<mm> <weekday> <month>/<day>" at the start, as the clock band
    // shows that moment; bytes like the city's name, decoded by whoever shows them.
    std::string cityStart[2];
    TimeValue start = 0;  // the event's start, UTC
    // Each city's name and reading of the start, for texts in another language's order.
    std::string cityName[2];
    BrokenDownTime cityLocal[2];
    // The event's name (the planner's summary) as the calendar gave it, UTF-8; empty for an
    // event without one.
    std::string summary;
};

// One city's reading of a moment in the clock band's terms: its name, the time and the
// weekday and date, for example "Veldor 9:00 Wed 3/14".
std::string CityMomentText(const ClockSettings& settings, int city, TimeValue moment);

// The planned event's reminder: watches the planner's event at each tick and gives the
// notice once when its moment (the start less the reminder's minutes) comes. A moment
// passed unseen (the computer asleep, the clock set forward) is given at once while the
// event has not started; a reminder at the start is given within its first minute. Each
// event start and reminder is given once, also when the clock is set back after it and
// after a restart: the planner keeps what was given with the event and its file is written
// as the notice goes out. A changed start or reminder is a new one.
class Reminder {
  public:
    using Notify = std::function<void(const ReminderNotice&)>;

    // How long after its start an event still gets a reminder that is due at the start.
    static constexpr TimeValue kStartGraceSeconds = 60;

    void SetNotify(Notify handler) { notify = std::move(handler); }
    // At each tick (and after the event or settings changed). A notice given is noted in the
    // planner and its file written at once.
    void Check(Planner& planner, const ClockSettings& settings, TimeValue now);
    // Milliseconds from now to the next reminder moment; 0 when one is due; -1 when none is
    // ahead.
    std::int64_t MsToDue(const Planner& planner, ClockReading now) const;

  private:
    Notify notify;
};
