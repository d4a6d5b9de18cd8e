#pragma once

#include <libical/ical.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ClockSettings.h"
#include "core/TimeValue.h"
#include "core/ZoneRules.h"
#include "ical/EventImport.h"
#include "ical/FileZone.h"
#include "ical/LocalToUtc.h"
#include "ical/ReadingBudget.h"

// What the calendar readers (the first event of a file, every occurrence of a followed
// calendar) share: the checks and the parse of the text, the zones a reading meets, the times
// of an event and its overrides and added dates.

// The planner's file keeps the low 32 bits of a moment and a restart the high ones of the
// current time: only moments in [0, 2^32) come back as they were.
inline constexpr TimeValue kFileMomentEnd = TimeValue{1} << 32;

inline bool FileKeepsMoments(TimeValue start, TimeValue end) {
    return start >= 0 && end < kFileMomentEnd;
}

bool EqualsIgnoringCase(std::string_view text, std::string_view upperCaseWord);
// The line without its line end and trailing blanks.
std::string_view TrimLine(std::string_view line);

struct ComponentFree {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

// A text parsed as a calendar: `calendar` is its VCALENDAR inside `root`, or null with the
// problem that stopped it.
struct ParsedCalendar {
    ImportProblem problem = ImportProblem::None;
    Component root;
    icalcomponent* calendar = nullptr;
};

// Refuses what is too large, binary, not a calendar or cut short before libical sees it.
// `strictUtf8` refuses a text that is not UTF-8; without it such bytes are left to the reader
// of each value. With a budget, the parse itself stops once it is spent (TooComplex).
ParsedCalendar ParseCalendar(std::string_view text, bool strictUtf8,
                             ReadingBudget* budget = nullptr);

// A TZID's zone, worked out once per reading: the file's own VTIMEZONE first, then the
// system's zones.
struct NamedZone {
    std::unique_ptr<FileZone> file;
    std::unique_ptr<ZoneRules> system;
    bool tooComplex = false;
};

// What one reading shares: the calendar, the first city, the budget and the zones met.
struct Reading {
    Reading(icalcomponent* calendar, const CityZone& firstCity, const ImportLimits& limits);
    // Going on with a budget already in use (by the parse).
    Reading(icalcomponent* calendar, const CityZone& firstCity, const ReadingBudget& budget);

    const NamedZone& Zone(const std::string& tzid);

    icalcomponent* calendar = nullptr;
    const CityZone& firstCity;
    ReadingBudget budget;
    std::map<std::string, icalcomponent*> ownZones;  // VTIMEZONE by TZID, the first of each
    std::map<std::string, NamedZone> zones;
    bool tooComplex = false;  // some part needed more work than allowed
};

// The zone a time is read in.
struct EventZone {
    OffsetAtUtc offsetAt;
    std::string id;  // the TZID as given; empty for UTC, floating and dates
};

enum class ZoneFound { Yes, Unknown, TooComplex };

// The zone of a DATE-TIME property: its TZID (the file's VTIMEZONE first, then the system's
// zones), UTC, or floating (the computer's own zone).
ZoneFound ZoneOf(icalproperty* property, const icaltimetype& time, Reading& reading,
                 EventZone& zone);
// The zone of any time property: a date's is the first city's, from its local midnight.
ZoneFound ZoneOfTime(icalproperty* property, const icaltimetype& time, Reading& reading,
                     EventZone& zone);

// How an occurrence's end follows from its start: `nominal` seconds of wall-clock time in the
// start's zone (days keep their hour across a change of offset), then `exact` seconds.
struct Span {
    TimeValue nominal = 0;
    TimeValue exact = 0;
};

// What an event component gives, read once; its occurrences are made from it.
struct EventTimes {
    icaltimetype start{};
    EventZone zone;
    Span span;
};

// One occurrence, as UTC instants.
struct Occurrence {
    TimeValue start = 0;
    TimeValue end = 0;
};

// The end of an occurrence whose start reads `startReading` on the wall clock, `startUtc`.
TimeValue EndAt(const EventTimes& times, TimeValue startReading, TimeValue startUtc);
// An occurrence starting at a UTC instant, as long as the event's span makes it.
Occurrence OccurrenceAt(const EventTimes& times, TimeValue startUtc);
// The occurrence at the event's own DTSTART.
Occurrence FirstOccurrence(const EventTimes& times);

// The start, its zone and the span of an event component; the zone's name on UnknownZone.
// An end before the start is not found here: it is known once an occurrence is.
ImportProblem ReadTimes(icalcomponent* event, Reading& reading, EventTimes& times,
                        std::string& zoneName);

bool IsCancelled(icalcomponent* event);
// The event's UID; null when it has none or an empty one.
const char* UidOf(icalcomponent* event);
// True for an event that replaces one occurrence of a series (it has a RECURRENCE-ID).
bool IsOverride(icalcomponent* event);

// The overrides of a series: the events of its UID with a RECURRENCE-ID, wherever they stand.
std::vector<icalcomponent*> OverridesOf(icalcomponent* series, icalcomponent* calendar);

// An override's own occurrence: a whole event of its own, so one with a start and no end
// lasts no time (a day, for a date), as any event does.
std::optional<Occurrence> OverrideOccurrence(icalcomponent* event, Reading& reading);

class SeriesExceptions;

// Gathers a series' exceptions: its EXDATEs, then the RECURRENCE-IDs of its overrides, and
// hands each override that is not cancelled to `moved` with its RECURRENCE-ID property. The
// exceptions are sorted once gathered. False when the budget ran out among the EXDATEs.
bool GatherExceptions(icalcomponent* series, const std::vector<icalcomponent*>& overrides,
                      Reading& reading, SeriesExceptions& exceptions,
                      const std::function<void(icalcomponent* event, icalproperty* id)>& moved);

// The extra occurrences of RDATE (a time, a date, or a period with its own end), handed to
// `offer` unless an exception leaves them out. Stops when the budget runs out.
void ForEachRdate(icalcomponent* series, const EventTimes& times,
                  const SeriesExceptions& exceptions, Reading& reading,
                  const std::function<void(const Occurrence&)>& offer);

// The recurrence rule of a series in `rule`; false when it has none that repeats.
bool RepeatingRule(icalcomponent* series, icalrecurrencetype& rule);
