#pragma once

#include <QLocale>
#include <QString>
#include <cstdint>

#include "bands/DayStrip.h"
#include "bands/Planner.h"
#include "core/CityTime.h"
#include "core/ClockSettings.h"
#include "core/TimeValue.h"

// The clock's values as a person would say them, for screen readers: full weekday and month
// names, no padding, no abbreviations, dates and durations in the order and the digits of the
// language the texts are shown in.

// The locale of the shown language: the user's own where it is of that language (de_AT),
// else the language's ("de"); English where no translation is installed.
QLocale SpokenLocale();
// Western digits in text turned into the spoken locale's (Arabic-Indic in Arabic).
QString SpokenDigits(QString text);

QString WeekdayName(int weekday);  // [0, 6], Sunday = 0
QString MonthName(int month);      // [0, 11], January = 0
// "Wednesday 14 March 2007"; in another language its long date ("Mittwoch, 14. März 2007",
// "2007年3月14日水曜日").
QString SpokenDate(const BrokenDownTime& t);
// "9:05"
QString SpokenClockTime(const BrokenDownTime& t);
// "Veldor: 9:05, Wednesday 14 March 2007"
QString SpokenCityTime(const QString& city, const BrokenDownTime& t);
// "Veldor: from 19:28, Wednesday 14 March 2007, to 21:28, Wednesday 14 March 2007"
QString SpokenEvent(const QString& city, const BrokenDownTime& start, const BrokenDownTime& end);
// "duration: 1 day, 2 hours and 5 minutes", "rest time: minus 3 minutes"; "1日2時間5分"
QString SpokenSpan(const QString& label, const SpanParts& span);
// A day strip row: "Veldor: working 9 to 17, both at work 9 to 10", each run to the minute in
// the city's own hours ("8:30 to 12"); a row over two of the city's dates names each run's
// day ("working Monday 12 to 17 and Tuesday 9 to 12").
QString SpokenDayStripRow(const QString& city, const DayStrip& strip, int row);
// A length in hours and minutes: "23 hours", "24 hours and 30 minutes".
QString SpokenHoursLength(std::int64_t seconds);
// The followed calendar's events on the strip, in order, each with its start and end in both
// cities: "Weekly review: Veldor from 9:00 to 10:00, Mar Tesa from Tuesday 17:00 to 18:00";
// a moment names its weekday where its date is not the one before it (the shown day's for a
// start, the start's for an end). Empty when none is shown.
QString SpokenDayStripEvents(const QString (&city)[2], const ClockSettings& settings,
                             const DayStrip& strip);
// One of them.
QString SpokenDayStripEvent(const QString (&city)[2], const ClockSettings& settings,
                            const DayStrip& strip, const DayStrip::ShownEvent& event);
