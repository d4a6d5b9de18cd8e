#pragma once

#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "core/Version.h"

// The seven weekday abbreviations, indexed by weekday (0 = Sunday). Empty until InitDayNames.
struct DayNames {
    char text[7][4] = {};

    const char* operator[](int weekday) const { return text[weekday]; }
};

class ZoneRules;

// A city's working hours: from startMinute up to endMinute of the local day on the days whose
// bit is set. Kept on the city's line as a token such as "9-17", "8:30-17:00" or "9-17/Su-Th"
// (days only when they are not Monday to Friday).
struct WorkingHours {
    static constexpr std::uint8_t kMondayToFriday = 0x3e;

    std::int32_t startMinute = 9 * 60;    // [0, 1439], minutes after local midnight
    std::int32_t endMinute = 17 * 60;     // [startMinute + 1, 1440]
    std::uint8_t days = kMondayToFriday;  // bit w for weekday w, 0 = Sunday
    // The city's line carries the token; a line without one is written back without it.
    bool written = false;

    bool IsWorkingDay(int weekday) const { return (days >> weekday) & 1; }
    bool operator==(const WorkingHours&) const = default;
};

// Reads a working-hours token: "H[:MM]-H[:MM]" optionally followed by "/" and a comma list of
// two-letter English weekdays or ranges of them ("Mo-Fr", "Su,Tu", "Fr-Mo" runs over the
// weekend). Hours 0 to 24, the end after the start. False, with hours untouched, when the
// text is no such token.
bool ParseWorkingHours(std::string_view text, WorkingHours& hours);
// The token for the hours: minutes shown when either bound has them, days when they are not
// Monday to Friday.
std::string WorkingHoursToken(const WorkingHours& hours);

struct CityZone {
    char name[256] = {};      // at most 255 bytes
    char shortName[16] = {};  // at most 15 bytes
    double standardOffsetHours = 0.0;
    double dstOffsetHours = 0.0;
    // The time-zone field after the offsets, as typed (at most 255 bytes); empty: none. The
    // offsets stay the fallback when it names no zone the system knows.
    char zoneId[256] = {};
    // The zone zoneId names, resolved by the owner of the settings, which keeps it alive;
    // null: the fixed offsets. Never read from or written to the file.
    const ZoneRules* zone = nullptr;
    // Text on the city's line that the reader does not understand (words after the zone, or
    // where an offset should be), as found up to the line end or the next city's quote, at
    // most 255 bytes; empty: none. Ignored, and never written to the file.
    char ignoredText[256] = {};
    WorkingHours workingHours;
};

struct ClockSettings {
    ClockSettings();

    CityZone city[2];
    double version = -10.0;  // as found in the file; -10.0 until one was read
    bool realTimeMode = false;
    bool recordEnabled = false;
    std::int32_t recordIntervalMs = 600000;
    std::int32_t recordSizeLimit = 131072;  // bytes
    bool showCounters = false;  // diagnostic paint counters in the clock and calendar bands
    // The day strip below the planner; an optional sixth field of the options line, written
    // only when on, so a file without it is what it always was.
    bool showDayStrip = false;
    // The calendar file or folder the planner follows: an absolute path in the file system's
    // bytes; empty when it follows none. An optional line after the second city's, written
    // only while following, so a file without it is what it always was, and an older reader,
    // which stops at the second city's line end, never sees it.
    std::string followPath;
    DayNames dayNames;
};

// The longest path the settings keep for the followed calendar (the system's PATH_MAX).
inline constexpr std::size_t kMaxFollowPathBytes = 4095;

// True when the path can stand on the settings' follow line and be read back the same:
// absolute, not too long, without a line end or a zero byte.
bool IsKeepableFollowPath(std::string_view path);

// The ranges the reader keeps the options in: a smaller interval or limit is raised to its
// minimum (and the file rewritten); the millisecond and byte counts fit the 32-bit fields.
inline constexpr std::int32_t kMinRecordIntervalSeconds = 1;
inline constexpr std::int32_t kMaxRecordIntervalSeconds =
    std::numeric_limits<std::int32_t>::max() / 1000;
inline constexpr std::int32_t kMinRecordLimitKilobytes = 4;
inline constexpr std::int32_t kMaxRecordLimitKilobytes =
    std::numeric_limits<std::int32_t>::max() / 1024;

// The text of one of the record's character fields, which may fill its whole array without a
// terminating zero.
template <std::size_t N>
std::string_view FieldText(const char (&field)[N]) {
    return std::string_view(field, strnlen(field, N));
}

inline constexpr const char* kSettingsFileName = "ORV" ORV_FILE_VERSION_DIGITS "-setting.ini";

// Reads the settings file of the working directory into the record; what cannot be read
// keeps its value. True when the file was read with the right version and nothing had to be
// raised to its minimum.
bool LoadSettings(ClockSettings& settings);

// Writes the record to the settings file, replacing it. False when it cannot be written, with
// errno saying why and `failedName` (when given) naming the file that failed, the settings
// file or its temporary; the old file is then as it was. Every line is written whole, whatever
// the offsets.
bool SaveSettings(const ClockSettings& settings, std::string* failedName = nullptr);

// How a warning names the city: by its name as the user knows it; the short name only stands
// in when the name is empty.
std::string WarningName(const CityZone& city);

// The warning about a city line's ignored text, naming it; empty when there is none.
std::string IgnoredTextWarning(const CityZone& city);

// Fills the weekday names of the record.
void InitDayNames(ClockSettings& settings);
