#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <ctime>
#include <string>
#include <string_view>

#include "core/ClockSettings.h"
#include "core/TimeValue.h"

// Why a calendar file gave no event; None when it gave one.
enum class ImportProblem {
    None,
    Unreadable,   // the file cannot be opened or read (the detail says why)
    TooLarge,     // larger than kMaxCalendarBytes
    NotCalendar,  // binary, not UTF-8, or not an iCalendar object
    Damaged,      // cut short or not valid iCalendar
    NoEvent,      // a calendar without a VEVENT
    NoStart,      // its first event has no valid start
    UnknownZone,  // its first event's TZID names no zone of the file or the system
    EndsBeforeStart,
    OutOfRange,  // its event starts or ends outside what the planner's file keeps
    TooComplex,  // working it out needs more time or memory than a reading may take
};

struct ImportedEvent {
    ImportProblem problem = ImportProblem::None;
    TimeValue start = 0;  // UTC
    TimeValue end = 0;    // UTC, not before start
    std::string zone;     // UnknownZone: the TZID as the file gives it
    int errorNumber = 0;  // Unreadable: errno
};

// The bounds of one reading. Past the deadline, or once `cancel` is set (from another thread),
// the reading stops at its next step and the file is TooComplex.
struct ImportLimits {
    std::chrono::milliseconds deadline{1500};
    const std::atomic<bool>* cancel = nullptr;
};

// Calendar files larger than this are refused before they are read.
inline constexpr std::size_t kMaxCalendarBytes = 1024 * 1024;

// True when the text starts (after an optional byte-order mark and blank lines) with
// BEGIN:VCALENDAR, in any case: the test for a calendar file whose name does not say so.
bool LooksLikeCalendar(std::string_view head);

// The first event of an iCalendar text. Times with a TZID of the file's own VTIMEZONE (Windows
// names such as "W. Europe Standard Time" included), of a system zone id or of a Windows zone
// name the system maps to one; UTC times; floating times, taken in the computer's own zone; an
// all-day event (DATE values) from the first city's local midnight of its first date to the
// midnight of its end date (one day when it has none). DURATION stands for DTEND. A repeating
// event gives its first occurrence that has not ended at `now`, else its last one.
ImportedEvent ReadFirstEvent(std::string_view text, const CityZone& firstCity, TimeValue now,
                             const ImportLimits& limits = {});

// Reads a calendar file's whole text into `text` (what it held is replaced, its storage
// reused): refused unread when larger than kMaxCalendarBytes (TooLarge), Unreadable with
// errorNumber set when it cannot be opened or read. The name is checked as the program's other
// files are: a plain file or the user's own link to one, never a FIFO or a device, never
// another user's link. `modified`, when given, gets the file's modification time.
ImportProblem LoadCalendarFile(const std::string& name, std::string& text, int& errorNumber,
                               timespec* modified = nullptr);

// The same for a file: refused unread when larger than kMaxCalendarBytes; the name is checked
// as the program's other files are (no FIFO or device is opened or waited on).
ImportedEvent ReadEventFile(const std::string& name, const CityZone& firstCity, TimeValue now,
                            const ImportLimits& limits = {});
