#include "bands/Reminder.h"

#include "bands/Planner.h"

void Reminder::Check(const Planner&, const ClockSettings&, TimeValue) {}

std::int64_t Reminder::MsToDue(const Planner&, ClockReading) const { return -1; }
