#pragma once

#include <QString>
#include <cstdint>

#include "bands/DayStrip.h"
#include "bands/Planner.h"
#include "core/CityTime.h"
#include "core/TimeValue.h"

// The clock's values as a person would say them, for screen readers: full weekday and month
// names, no padding, no abbreviations.

QString WeekdayName(int weekday);  // [0, 6], Sunday = 0
QString MonthName(int month);      // [0, 11], January = 0
// "Wednesday 14 March 2007"
QString SpokenDate(const BrokenDownTime& t);
// "9:05"
QString SpokenClockTime(const BrokenDownTime& t);
// "Veldor: 9:05, Wednesday 14 March 2007"
QString SpokenCityTime(const QString& city, const BrokenDownTime& t);
// "Veldor: from 19:28, Wednesday 14 March 2007, to 21:28, Wednesday 14 March 2007"
QString SpokenEvent(const QString& city, const BrokenDownTime& start, const BrokenDownTime& end);
// "duration: 1 day, 2 hours and 5 minutes", "rest time: minus 3 minutes"
QString SpokenSpan(const QString& label, const SpanParts& span);
// A day strip row: "Veldor: working 9 to 17, both at work 9 to 10", each run to the minute in
// the city's own hours ("8:30 to 12"); a row over two of the city's dates names each run's
// day ("working Monday 12 to 17 and Tuesday 9 to 12").
QString SpokenDayStripRow(const QString& city, const DayStrip& strip, int row);
// A length in hours and minutes: "23 hours", "24 hours and 30 minutes".
QString SpokenHoursLength(std::int64_t seconds);
