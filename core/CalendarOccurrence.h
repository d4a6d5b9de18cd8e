#pragma once

#include <string>
#include <vector>

#include "core/TimeValue.h"

// One occurrence of a calendar event, as a followed calendar gives it: a single event, or one
// occurrence of a series after its exceptions, added dates and moved or cancelled occurrences.
struct CalendarOccurrence {
    TimeValue start = 0;  // UTC
    TimeValue end = 0;    // UTC, not before start
    std::string summary;  // the event's SUMMARY, UTF-8 with its escapes undone; may be empty
    std::string uid;      // the event's UID; may be empty
    // The occurrence's own start before any move (its RECURRENCE-ID), UTC; start for a single
    // event. With uid it names the occurrence across readings, also once it has been moved.
    TimeValue originalStart = 0;

    bool operator==(const CalendarOccurrence&) const = default;
};

// What one reading of a followed calendar (a file, or every calendar file of a folder) found.
struct FollowedCalendar {
    enum class State {
        Read,     // read: occurrences holds what lies in [from, to)
        Missing,  // the file or folder is not there (removed, renamed, never made)
        Refused,  // nothing could be read: not a calendar, another user's link, too large...
    };
    State state = State::Missing;
    // Every occurrence that overlaps [from, to), in order of start (then end, then uid), at
    // most kMaxOccurrences of them, the earliest kept.
    std::vector<CalendarOccurrence> occurrences;
    TimeValue from = 0;
    TimeValue to = 0;
    int filesRead = 0;     // calendar files that gave their events
    int filesRefused = 0;  // calendar files left out (damaged, too large, too complex, links)

    static constexpr std::size_t kMaxOccurrences = 5000;
};
