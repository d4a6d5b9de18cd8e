/*
 * Collects the starts a series leaves out; Sort must follow the last Add and precede Has, whose
 * binary searches need order.
 */
#include "ical/SeriesExceptions.h"

#include <algorithm>

#include "ical/EventParts.h"
#include "ical/RuleWalk.h"

void SeriesExceptions::Add(icalproperty* property, const icaltimetype& time, Reading& reading) {
    if (!UsableTime(time)) return;
    if (time.is_date) {
        dates.push_back(DayNumber(ReadingOf(time)));
        return;
    }
    EventZone zone;
    // A time whose zone is unknown or too complex is dropped, so it excludes nothing.
    if (ZoneOf(property, time, reading, zone) == ZoneFound::Yes)
        instants.push_back(LocalToUtc(ReadingOf(time), zone.offsetAt));
}

void SeriesExceptions::Sort() {
    std::sort(instants.begin(), instants.end());
    std::sort(dates.begin(), dates.end());
}

bool SeriesExceptions::Has(TimeValue utc, TimeValue reading) const {
    // Dates compare by wall clock: 23:30 on the 5th at UTC-5 matches the 5th, though its instant
    // falls on the 6th.
    return std::binary_search(instants.begin(), instants.end(), utc) ||
           std::binary_search(dates.begin(), dates.end(), DayNumber(reading));
}
