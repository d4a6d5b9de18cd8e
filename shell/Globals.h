#pragma once

#include "RecordLog.h"
#include "TimeSimulation.h"
#include "WeekCalendar.h"

// The three panel objects live for the whole run. They are built before main, in this
// order, and hold only font descriptions, so no Qt GUI object exists before the application.
extern WeekCalendar weekCalendar;
extern RecordLog recordLog;
extern TimeSimulation timeSimulation;
