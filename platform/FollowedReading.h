#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/CalendarOccurrence.h"
#include "core/ClockSettings.h"
#include "core/TimeValue.h"

// One reading of a followed calendar, as the follower's worker thread runs it: no Qt object,
// no shared state, so that it may run while the window goes on.

// The calendar files of a folder read at most; the rest are counted as refused.
inline constexpr int kMaxFolderFiles = 10000;
// A whole reading (every file of a folder) stops after this; the files not read by then are
// counted as refused.
inline constexpr std::chrono::milliseconds kWholeReadingDeadline{20000};
// A file that gave a damaged calendar and changed this recently was probably caught while it
// was being written.
inline constexpr std::chrono::seconds kHalfWrittenWindow{3};

// A folder's own calendar files: names ending ".ics" in any case, and neither hidden nor an
// editor's or synchroniser's temporary (".#x.ics", "#x.ics", "x.ics~", "x.tmp").
bool IsCalendarFileName(std::string_view name);

struct FollowedReading {
    FollowedCalendar calendar;
    // Some file gave a damaged calendar and changed within kHalfWrittenWindow: it is worth
    // reading again a little later.
    bool halfWritten = false;
};

// Reads `path` (a calendar file, or a folder whose calendar files are read together, not
// recursing) for [from, to). Each file is opened under the program's file rules and holds at
// most kMaxCalendarBytes; one file's text is held at a time. Setting `cancel` ends the reading
// at its next step; what it then gives is of no use.
FollowedReading ReadFollowedPath(const std::string& path, const CityZone& firstCity, TimeValue from,
                                 TimeValue to, const std::atomic<bool>& cancel);
