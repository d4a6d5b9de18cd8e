#pragma once

#include <string>
#include <string_view>

#include "core/ClockSettings.h"
#include "core/TimeValue.h"

// The planner's event as it goes into a calendar file.
struct ExportedEvent {
    TimeValue start = 0;       // UTC
    TimeValue end = 0;         // UTC
    int reminderMinutes = -1;  // an alarm this many minutes before the start; -1: none
    TimeValue stamp = 0;       // when the file is written (DTSTAMP), UTC
    std::string uid;
};

// A unique id that stays the same for the same event exported again from the same folder (so
// a calendar updates its entry instead of adding a second one) and differs for another event
// or another clock's folder: "orv-<start>-<end>-<hash of the folder>@orv".
std::string EventUid(TimeValue start, TimeValue end, std::string_view folder);

// One event as an iCalendar object (CRLF lines folded at 75 octets): start and end in UTC, a
// summary with both cities' local start and a description with each city's start and end,
// its short name and its zone id (or UTC offset), and a display alarm when one is asked for.
// A city whose UTC offset at the end differs from the one at the start has each moment
// followed by its own offset, so an event across a clock change reads one way only.
// City names that are not UTF-8 are read as Latin-1, as the window shows them.
std::string EventCalendarText(const ExportedEvent& event, const ClockSettings& settings);
