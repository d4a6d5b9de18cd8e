#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "core/Clock.h"
#include "core/ClockSettings.h"
#include "core/TimeValue.h"

class Planner;

// What a reminder says: when the event starts and its start in both cities.
struct ReminderNotice {
    std::string summary;
    std::string body;
    TimeValue start = 0;  // the event's start, UTC
};

// The planned event's reminder: watches the planner's event at each tick and gives the
// notice once when its moment comes.
class Reminder {
  public:
    using Notify = std::function<void(const ReminderNotice&)>;

    void SetNotify(Notify handler) { notify = std::move(handler); }
    // At each tick (and after the event or settings changed).
    void Check(const Planner& planner, const ClockSettings& settings, TimeValue now);
    // Milliseconds from now to the next reminder moment; -1 when none is ahead.
    std::int64_t MsToDue(const Planner& planner, ClockReading now) const;

  private:
    Notify notify;
};
