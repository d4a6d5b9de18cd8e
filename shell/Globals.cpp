#include "Globals.h"

// One translation unit, so construction follows this order and destruction the reverse.
WeekCalendar weekCalendar;
RecordLog recordLog;
TimeSimulation timeSimulation;
