#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/CalendarOccurrence.h"
#include "core/ClockSettings.h"
#include "core/TimeValue.h"
#include "ical/EventImport.h"

// What one calendar text gives for a range of time.
struct CalendarEvents {
    // None unless the text is no calendar at all, damaged, too large, too complex to work out
    // within the limits, or holds no VEVENT; then occurrences is empty.
    ImportProblem problem = ImportProblem::None;
    // Every occurrence that overlaps [from, to), ordered by start, then end, then uid, at most
    // FollowedCalendar::kMaxOccurrences of them: the earliest are kept.
    std::vector<CalendarOccurrence> occurrences;
    // Events that could not be worked out (no start, an unknown zone, an end before the
    // start, a time the planner's file cannot keep) and were left out; the rest are kept.
    int eventsLeftOut = 0;
};

// Summaries longer than this are cut, at a character's boundary.
inline constexpr std::size_t kMaxSummaryBytes = 200;

// A followed calendar file may take longer than an import: it may hold many events, and it
// is read on a worker thread that never holds up the window.
inline constexpr std::chrono::milliseconds kFollowedFileDeadline{5000};

// Every event of an iCalendar text, with every occurrence in [from, to): single events, and
// series (RRULE, RDATE, EXDATE) with their overrides by UID and RECURRENCE-ID wherever they
// stand in the text; an override moves its occurrence (originalStart keeps where it was) or,
// with STATUS:CANCELLED, removes it, and a cancelled event gives nothing. Times are worked out
// as ReadFirstEvent works them out. An occurrence overlaps the range when it starts before
// `to` and ends after `from`; one that lasts no time, when it starts in the range. The
// summary has its escapes undone and its folded lines joined; bytes that are not UTF-8 and
// control characters other than a line feed are replaced, and it is cut to kMaxSummaryBytes.
CalendarEvents ReadCalendarOccurrences(std::string_view text, const CityZone& firstCity,
                                       TimeValue from, TimeValue to,
                                       const ImportLimits& limits = {});

// A summary as an occurrence carries it: what ReadCalendarOccurrences does to a SUMMARY's
// value once libical has undone its escapes.
std::string CleanSummary(std::string_view value);
