#include "WeekCalendar.h"
