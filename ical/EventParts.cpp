/*
 * Turns calendar text into a libical tree and works out the UTC moments of its events.
 * ParseCalendar comes first; a Reading built on its calendar then carries the zones, the first
 * city and the time budget through the later calls. ReadTimes fills an EventTimes with a start,
 * its zone and a two-part length, from which the occurrence functions compute each start and end.
 * GatherExceptions has to run before ForEachRdate, which consults what it collected. Components
 * and offset functions point into the parsed tree and the Reading, so both must outlive them.
 */
#include "ical/EventParts.h"

#include <QByteArray>
#include <QTimeZone>
#include <algorithm>
#include <cctype>
#include <cstring>
#include <ctime>

#include "core/CityTime.h"
#include "core/Utf8.h"
#include "ical/RuleWalk.h"
#include "ical/SeriesExceptions.h"
#include "zones/ZoneCatalog.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The last line that is not blank is END:VCALENDAR: a file cut short has lost it.
bool EndsCalendar(std::string_view text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ' ||
                             text.back() == '\t'))
        text.remove_suffix(1);
    // With the trailing blanks gone, the last '\n' stands before the last line that has text; a
    // text of a single line has none and is compared whole.
    const std::size_t start = text.rfind('\n');
    return EqualsIgnoringCase(
        TrimLine(start == std::string_view::npos ? text : text.substr(start + 1)), "END:VCALENDAR");
}

// Offset of the computer's own zone at a moment, in seconds east of UTC; 0 when the system cannot
// break the time down.
std::int32_t HostOffset(TimeValue utc) {
    const std::time_t t = static_cast<std::time_t>(utc);
    std::tm fields{};
    return localtime_r(&t, &fields) ? static_cast<std::int32_t>(fields.tm_gmtoff) : 0;
}

// Tries the id as it stands, then as a Windows name, then without its leading parts. Null when
// none of them is in the catalog.
std::unique_ptr<ZoneRules> SystemZone(const ZoneCatalog& catalog, std::string_view tzid) {
    if (auto rules = catalog.Find(std::string(tzid))) return rules;
    // Windows names ("W. Europe Standard Time") written without their VTIMEZONE.
    const QByteArray iana =
        QTimeZone::windowsIdToDefaultIanaId(QByteArray(tzid.data(), qsizetype(tzid.size())));
    // A known Windows name settles the matter: if the catalog lacks its zone, the result is null
    // and no prefix is tried.
    if (!iana.isEmpty()) return catalog.Find(iana.toStdString());
    // Ids behind a vendor's prefix, as in "/mozilla.org/20050126_1/Europe/Berlin".
    for (std::size_t slash = tzid.find('/'); slash != std::string_view::npos;
         slash = tzid.find('/', slash + 1)) {
        if (slash == 0) continue;
        // The longest remainder goes first, so an id of several parts is found before its last
        // part alone: the example above tries "20050126_1/Europe/Berlin", then "Europe/Berlin".
        if (auto rules = catalog.Find(std::string(tzid.substr(slash + 1)))) return rules;
    }
    return nullptr;
}

// A date's moments are the first city's: its local midnight.
void DateZone(const CityZone& firstCity, EventZone& zone) {
    // The city is captured by reference, so the zone must not be used after the city is gone.
    zone.offsetAt = [&firstCity](TimeValue utc) {
        return static_cast<std::int32_t>(CityTimeOf(firstCity, utc).local - utc);
    };
}

// Fills the event's length from DTEND, else DURATION, else the default for its kind. It measures
// from times.start in times.zone, so both must be set before. A timed event with neither property
// keeps a length of zero. zoneName is written only for UnknownZone.
ImportProblem ReadSpan(icalcomponent* event, Reading& reading, EventTimes& times,
                       std::string& zoneName) {
    if (icalproperty* dtend = icalcomponent_get_first_property(event, ICAL_DTEND_PROPERTY)) {
        const icaltimetype end = icalproperty_get_dtend(dtend);
        if (!UsableTime(end)) return ImportProblem::Damaged;
        EventZone endZone;
        switch (ZoneOfTime(dtend, end, reading, endZone)) {
            case ZoneFound::Yes:
                break;
            case ZoneFound::Unknown:
                zoneName = endZone.id.empty() ? "DTEND" : endZone.id;
                return ImportProblem::UnknownZone;
            case ZoneFound::TooComplex:
                return ImportProblem::TooComplex;
        }
        const bool sameZone = end.is_date == times.start.is_date && endZone.id == times.zone.id;
        if (sameZone) {
            // The length by the clock on the wall: 09:00 to 17:00 gives 28800, and a repeat on the
            // day of a clock change still ends at 17:00.
            times.span.nominal = ReadingOf(end) - ReadingOf(times.start);
        } else {
            // With two different zones there is no common wall clock, so the length is the elapsed
            // time between the two UTC moments and stays the same for every occurrence.
            times.span.exact = LocalToUtc(ReadingOf(end), endZone.offsetAt) -
                               LocalToUtc(ReadingOf(times.start), times.zone.offsetAt);
        }
    } else if (icalproperty* duration =
                   icalcomponent_get_first_property(event, ICAL_DURATION_PROPERTY)) {
        const icaldurationtype d = icalproperty_get_duration(duration);
        const TimeValue sign = d.is_neg ? -1 : 1;
        // Weeks and days follow the calendar, while hours, minutes and seconds are elapsed time:
        // P1DT2H gives nominal 86400 and exact 7200. The sign applies to both parts.
        times.span.nominal = sign * (TimeValue(d.weeks) * 7 + d.days) * kSecondsPerDay;
        times.span.exact =
            sign * (TimeValue(d.hours) * 3600 + TimeValue(d.minutes) * 60 + d.seconds);
    } else if (times.start.is_date) {
        times.span.nominal = kSecondsPerDay;  // an all-day event of one day
    }
    return ImportProblem::None;
}

// Hands libical the text a piece at a time, as its own string reader does (up to a line end,
// at most what its buffer takes), and ends the text early once the budget is spent.
struct PieceReader {
    std::string_view rest;
    ReadingBudget* budget;
};

// Returning null tells libical that the text is over. A buffer under two bytes could hold no
// character beside the closing NUL, so nothing could advance.
char* NextPiece(char* out, std::size_t size, void* data) {
    auto* reader = static_cast<PieceReader*>(data);
    if (reader->rest.empty() || size < 2 || reader->budget->Spent()) return nullptr;
    const std::size_t lineEnd = reader->rest.find('\n');
    std::size_t length = lineEnd == std::string_view::npos ? reader->rest.size() : lineEnd + 1;
    // A line longer than the buffer is handed over in several pieces; only the last of them ends
    // in '\n', by which libical knows that the line is complete.
    length = std::min(length, size - 1);
    std::memcpy(out, reader->rest.data(), length);
    out[length] = '\0';
    reader->rest.remove_prefix(length);
    return out;
}

// The reader lives on this stack frame, which is enough because the parser is done with it before
// the return. The caller owns the returned tree, which may be null or incomplete when the budget
// ran out.
icalcomponent* ParseWithin(std::string_view text, ReadingBudget& budget) {
    PieceReader reader{text, &budget};
    icalparser* parser = icalparser_new();
    icalparser_set_gen_data(parser, &reader);
    icalcomponent* root = icalparser_parse(parser, &NextPiece);
    icalparser_free(parser);
    return root;
}

}  // namespace

// Only the first argument is converted, so the second must already be in capitals: "utc" matches
// "UTC", but "UTC" does not match "utc".
bool EqualsIgnoringCase(std::string_view text, std::string_view upperCaseWord) {
    return text.size() == upperCaseWord.size() &&
           std::equal(text.begin(), text.end(), upperCaseWord.begin(), [](char a, char b) {
               // The cast matters for bytes above 127: toupper is undefined for a negative char.
               return std::toupper(static_cast<unsigned char>(a)) == b;
           });
}

// Trims the end only; leading blanks and a '\n' stay. The result is a view into the caller's text.
std::string_view TrimLine(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
        line.remove_suffix(1);
    return line;
}

// The cheap checks on the raw text come before libical sees it. Without a budget the parse runs to
// its end; with one it can stop midway. When strictUtf8 is false, text in another encoding is let
// through for the caller to deal with.
ParsedCalendar ParseCalendar(std::string_view text, bool strictUtf8, ReadingBudget* budget) {
    ParsedCalendar parsed;
    auto refuse = [&parsed](ImportProblem problem) {
        parsed.problem = problem;
        return std::move(parsed);
    };
    if (text.size() > kMaxCalendarBytes) return refuse(ImportProblem::TooLarge);
    if (text.find('\0') != std::string_view::npos || (strictUtf8 && !IsValidUtf8(text)) ||
        !LooksLikeCalendar(text))
        return refuse(ImportProblem::NotCalendar);
    if (!EndsCalendar(text)) return refuse(ImportProblem::Damaged);
    // LooksLikeCalendar accepts the mark, but it has to go before parsing, or it would become part
    // of the first line's property name.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    // Keeps libical from aborting the whole program on a malformed line. The setting is libical's
    // own, not one of this parse.
    icalerror_set_errors_are_fatal(0);
    if (budget) {
        // A text holds no NUL (checked above), so libical sees all of it.
        parsed.root.reset(ParseWithin(text, *budget));
    } else {
        // A string_view need not end in NUL, which the C function relies on, hence the copy.
        const std::string terminated(text);
        parsed.root.reset(icalparser_parse_string(terminated.c_str()));
    }
    icalerror_clear_errno();
    // Asked before the tree is looked at: a text ended early can leave no tree or a partial one,
    // which would otherwise pass for Damaged or for a complete calendar.
    if (budget && budget->Spent()) return refuse(ImportProblem::TooComplex);
    if (!parsed.root) return refuse(ImportProblem::Damaged);
    icalcomponent* calendar = parsed.root.get();
    // A text with several top-level objects comes back under a wrapping root component; its first
    // VCALENDAR is taken.
    if (icalcomponent_isa(calendar) != ICAL_VCALENDAR_COMPONENT)
        calendar = icalcomponent_get_first_component(calendar, ICAL_VCALENDAR_COMPONENT);
    if (!calendar) return refuse(ImportProblem::Damaged);
    // Points into the tree that parsed.root owns, and is valid only as long as that tree.
    parsed.calendar = calendar;
    return parsed;
}

Reading::Reading(icalcomponent* calendar, const CityZone& firstCity, const ImportLimits& limits)
    : Reading(calendar, firstCity, ReadingBudget(limits.deadline, limits.cancel)) {}

// Indexes the file's own VTIMEZONEs by TZID without expanding them; Zone does that when a time
// first needs one. Of two with the same TZID the first counts, and one without a TZID is passed
// over.
Reading::Reading(icalcomponent* calendar, const CityZone& firstCity, const ReadingBudget& budget)
    : calendar(calendar), firstCity(firstCity), budget(budget) {
    for (icalcomponent* zone =
             icalcomponent_get_first_component(calendar, ICAL_VTIMEZONE_COMPONENT);
         zone; zone = icalcomponent_get_next_component(calendar, ICAL_VTIMEZONE_COMPONENT)) {
        icalproperty* tzid = icalcomponent_get_first_property(zone, ICAL_TZID_PROPERTY);
        const char* id = tzid ? icalproperty_get_tzid(tzid) : nullptr;
        if (id && *id) ownZones.emplace(id, zone);
    }
}

// Looks up a TZID once per reading. The entry is made before it is filled, so an unknown or too
// complex zone is remembered too and not worked out again.
const NamedZone& Reading::Zone(const std::string& tzid) {
    auto found = zones.find(tzid);
    if (found != zones.end()) return found->second;
    NamedZone& zone = zones[tzid];
    const auto own = ownZones.find(tzid);
    if (own != ownZones.end()) {
        // The file's definition wins over a system zone of the same name. If it cannot be
        // expanded, the zone is marked too complex, with no fallback to the system's, whose
        // offsets might differ.
        zone.file = FileZone::Expand(own->second, budget);
        zone.tooComplex = !zone.file;
    } else {
        // Built at the first TZID that the file does not define itself, then shared by all
        // readings.
        static const ZoneCatalog catalog = ZoneCatalog::System();
        zone.system = SystemZone(catalog, tzid);
    }
    return zone;
}

// Chooses the offset function for a timed value: UTC, the computer's zone when there is no TZID,
// else the named zone. zone.id stays empty in the first two cases.
ZoneFound ZoneOf(icalproperty* property, const icaltimetype& time, Reading& reading,
                 EventZone& zone) {
    icalparameter* tzidParameter = icalproperty_get_first_parameter(property, ICAL_TZID_PARAMETER);
    const char* tzid = tzidParameter ? icalparameter_get_tzid(tzidParameter) : nullptr;
    if (icaltime_is_utc(time) || (tzid && EqualsIgnoringCase(tzid, "UTC"))) {
        zone.offsetAt = [](TimeValue) { return 0; };
        return ZoneFound::Yes;
    }
    if (!tzid || !*tzid) {
        zone.offsetAt = &HostOffset;
        return ZoneFound::Yes;
    }
    zone.id = tzid;
    const NamedZone& named = reading.Zone(zone.id);
    if (named.tooComplex) {
        // Recorded on the reading as well, because a caller such as ForEachRdate skips a value
        // without a zone; ReadEvent refuses the file by this flag.
        reading.tooComplex = true;
        return ZoneFound::TooComplex;
    }
    if (const FileZone* own = named.file.get()) {
        // The function keeps a bare pointer to rules owned by the reading's zone table, so it must
        // not be called once the Reading is gone.
        zone.offsetAt = [own](TimeValue utc) { return own->OffsetAt(utc); };
        return ZoneFound::Yes;
    }
    const ZoneRules* rules = named.system.get();
    if (!rules) return ZoneFound::Unknown;
    zone.offsetAt = [rules](TimeValue utc) { return rules->OffsetAt(utc).seconds; };
    return ZoneFound::Yes;
}

// A DATE value has no zone of its own here: it belongs to the first city, even when the property
// carries a TZID.
ZoneFound ZoneOfTime(icalproperty* property, const icaltimetype& time, Reading& reading,
                     EventZone& zone) {
    if (time.is_date) {
        DateZone(reading.firstCity, zone);
        return ZoneFound::Yes;
    }
    return ZoneOf(property, time, reading, zone);
}

// Adds the nominal part to the local reading, converts, then adds the exact part. In Berlin,
// P1DT2H from 12:00 on the day before clocks go forward reaches 12:00 the next day, 23 hours on,
// then two more hours: 25 in all. Without a nominal part startUtc is used directly, since
// converting a reading in a repeated hour back could land on the other of its two moments.
TimeValue EndAt(const EventTimes& times, TimeValue startReading, TimeValue startUtc) {
    const TimeValue end = times.span.nominal
                              ? LocalToUtc(startReading + times.span.nominal, times.zone.offsetAt)
                              : startUtc;
    return end + times.span.exact;
}

// For a start known only in UTC, such as an RDATE in another zone: its reading is taken in the
// series' zone, where the nominal length applies.
Occurrence OccurrenceAt(const EventTimes& times, TimeValue startUtc) {
    return {startUtc, EndAt(times, startUtc + times.zone.offsetAt(startUtc), startUtc)};
}

Occurrence FirstOccurrence(const EventTimes& times) {
    const TimeValue startReading = ReadingOf(times.start);
    const TimeValue start = LocalToUtc(startReading, times.zone.offsetAt);
    return {start, EndAt(times, startReading, start)};
}

// The start and its zone are settled first because ReadSpan measures from them. On a problem,
// times may be partly filled and must not be used.
ImportProblem ReadTimes(icalcomponent* event, Reading& reading, EventTimes& times,
                        std::string& zoneName) {
    icalproperty* dtstart = icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY);
    if (dtstart) times.start = icalproperty_get_dtstart(dtstart);
    if (!dtstart || !UsableTime(times.start)) return ImportProblem::NoStart;
    switch (ZoneOfTime(dtstart, times.start, reading, times.zone)) {
        case ZoneFound::Yes:
            break;
        case ZoneFound::Unknown:
            zoneName = times.zone.id;
            return ImportProblem::UnknownZone;
        case ZoneFound::TooComplex:
            return ImportProblem::TooComplex;
    }
    return ReadSpan(event, reading, times, zoneName);
}

bool IsCancelled(icalcomponent* event) {
    return icalcomponent_get_status(event) == ICAL_STATUS_CANCELLED;
}

// Null for a missing or an empty UID, so two events without one are never matched. The text
// belongs to the component.
const char* UidOf(icalcomponent* event) {
    icalproperty* uid = icalcomponent_get_first_property(event, ICAL_UID_PROPERTY);
    const char* text = uid ? icalproperty_get_uid(uid) : nullptr;
    return text && *text ? text : nullptr;
}

bool IsOverride(icalcomponent* event) {
    return icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY) != nullptr;
}

// Empty when the series has no UID or is itself an override, which then stands as a single event.
// UIDs must match exactly, case included. The matches are collected first because libical keeps
// the position of such a walk inside the calendar, and a second walk begun during the first would
// disturb it.
std::vector<icalcomponent*> OverridesOf(icalcomponent* series, icalcomponent* calendar) {
    std::vector<icalcomponent*> overrides;
    const char* uid = UidOf(series);
    if (!uid || IsOverride(series)) return overrides;
    const std::string_view id(uid);
    for (icalcomponent* event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT);
         event; event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
        const char* other = event != series && IsOverride(event) ? UidOf(event) : nullptr;
        if (other && id == other) overrides.push_back(event);
    }
    return overrides;
}

// Nothing when the override's times cannot be read. Its RECURRENCE-ID still removes the original
// occurrence, as GatherExceptions records that separately.
std::optional<Occurrence> OverrideOccurrence(icalcomponent* event, Reading& reading) {
    EventTimes times;
    std::string ignored;
    if (ReadTimes(event, reading, times, ignored) != ImportProblem::None) return std::nullopt;
    return FirstOccurrence(times);
}

// Collects the starts that the rule and the RDATEs must leave out, and passes each override that
// is not cancelled to moved. On false the budget is spent and the exceptions are incomplete and
// unsorted, so the caller must give up.
bool GatherExceptions(icalcomponent* series, const std::vector<icalcomponent*>& overrides,
                      Reading& reading, SeriesExceptions& exceptions,
                      const std::function<void(icalcomponent* event, icalproperty* id)>& moved) {
    for (icalproperty* p = icalcomponent_get_first_property(series, ICAL_EXDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(series, ICAL_EXDATE_PROPERTY)) {
        exceptions.Add(p, icalproperty_get_exdate(p), reading);
        if (reading.budget.Spent()) return false;
    }
    for (icalcomponent* event : overrides) {
        icalproperty* id = icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY);
        // Added for a cancelled override too: its original occurrence disappears, and nothing is
        // offered in its place.
        exceptions.Add(id, icalproperty_get_recurrenceid(id), reading);
        if (!IsCancelled(event)) moved(event, id);
    }
    exceptions.Sort();
    return true;
}

// Offers the extra dates of a series. It returns early without a sign when the budget is spent, so
// the caller has to check the budget afterwards. offer must not walk the series' properties, as
// libical keeps the loop's position in the component.
void ForEachRdate(icalcomponent* series, const EventTimes& times,
                  const SeriesExceptions& exceptions, Reading& reading,
                  const std::function<void(const Occurrence&)>& offer) {
    for (icalproperty* p = icalcomponent_get_first_property(series, ICAL_RDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(series, ICAL_RDATE_PROPERTY)) {
        if (reading.budget.Spent()) return;
        const icaldatetimeperiodtype value = icalproperty_get_rdate(p);
        const bool period = !icalperiodtype_is_null_period(value.period);
        const icaltimetype at = period ? value.period.start : value.time;
        EventZone zone;
        if (!UsableTime(at) || ZoneOfTime(p, at, reading, zone) != ZoneFound::Yes) continue;
        const TimeValue start = LocalToUtc(ReadingOf(at), zone.offsetAt);
        // Exceptions are looked up by the UTC start and by its reading in the series' zone, not in
        // the RDATE's own zone.
        if (exceptions.Has(start, start + times.zone.offsetAt(start))) continue;
        Occurrence o = OccurrenceAt(times, start);
        if (period && UsableTime(value.period.end)) {
            // A period's own end or duration replaces the series' length: a period of PT2H ends
            // 7200 seconds after its start. An RDATE without either keeps the length from
            // OccurrenceAt.
            o.end = LocalToUtc(ReadingOf(value.period.end), zone.offsetAt);
        } else if (period && !icaldurationtype_is_null_duration(value.period.duration)) {
            o.end = start + icaldurationtype_as_int(value.period.duration);
        }
        offer(o);
    }
}

// Takes the first RRULE and always overwrites rule.
bool RepeatingRule(icalcomponent* series, icalrecurrencetype& rule) {
    icalproperty* property = icalcomponent_get_first_property(series, ICAL_RRULE_PROPERTY);
    rule = property ? icalproperty_get_rrule(property) : icalrecurrencetype{};
    // The property is tested as well because a zeroed freq is a real frequency in libical, not
    // ICAL_NO_RECURRENCE.
    return property && rule.freq != ICAL_NO_RECURRENCE;
}
