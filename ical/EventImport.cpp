#include "ical/EventImport.h"

#include <fcntl.h>
#include <libical/ical.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QTimeZone>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <ctime>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/CityTime.h"
#include "core/RegularFile.h"
#include "core/Utf8.h"
#include "ical/FileZone.h"
#include "ical/LocalToUtc.h"
#include "ical/ReadingBudget.h"
#include "ical/RuleWalk.h"
#include "zones/ZoneCatalog.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// The planner's file keeps the low 32 bits of a moment and a restart the high ones of the
// current time: only moments in [0, 2^32) come back as they were.
constexpr TimeValue kFileMomentEnd = TimeValue{1} << 32;

bool EqualsIgnoringCase(std::string_view text, std::string_view word) {
    return text.size() == word.size() &&
           std::equal(text.begin(), text.end(), word.begin(), [](char a, char b) {
               return std::toupper(static_cast<unsigned char>(a)) == b;
           });
}

std::string_view TrimLine(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
        line.remove_suffix(1);
    return line;
}

// The last line that is not blank is END:VCALENDAR: a file cut short has lost it.
bool EndsCalendar(std::string_view text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ' ||
                             text.back() == '\t'))
        text.remove_suffix(1);
    const std::size_t start = text.rfind('\n');
    return EqualsIgnoringCase(
        TrimLine(start == std::string_view::npos ? text : text.substr(start + 1)), "END:VCALENDAR");
}

ImportedEvent Refused(ImportProblem problem) {
    ImportedEvent event;
    event.problem = problem;
    return event;
}

struct ComponentFree {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

std::int32_t HostOffset(TimeValue utc) {
    const std::time_t t = static_cast<std::time_t>(utc);
    std::tm fields{};
    return localtime_r(&t, &fields) ? static_cast<std::int32_t>(fields.tm_gmtoff) : 0;
}

std::unique_ptr<ZoneRules> SystemZone(const ZoneCatalog& catalog, std::string_view tzid) {
    if (auto rules = catalog.Find(std::string(tzid))) return rules;
    // Windows names ("W. Europe Standard Time") written without their VTIMEZONE.
    const QByteArray iana =
        QTimeZone::windowsIdToDefaultIanaId(QByteArray(tzid.data(), qsizetype(tzid.size())));
    if (!iana.isEmpty()) return catalog.Find(iana.toStdString());
    // Ids behind a vendor's prefix, as in "/mozilla.org/20050126_1/Europe/Berlin".
    for (std::size_t slash = tzid.find('/'); slash != std::string_view::npos;
         slash = tzid.find('/', slash + 1)) {
        if (slash == 0) continue;
        if (auto rules = catalog.Find(std::string(tzid.substr(slash + 1)))) return rules;
    }
    return nullptr;
}

// A TZID's zone, worked out once per reading: the file's own VTIMEZONE first, then the
// system's zones.
struct NamedZone {
    std::unique_ptr<FileZone> file;
    std::unique_ptr<ZoneRules> system;
    bool tooComplex = false;
};

// What one reading shares: the calendar, the first city, the budget and the zones met.
struct Reading {
    icalcomponent* calendar = nullptr;
    const CityZone& firstCity;
    ReadingBudget budget;
    std::map<std::string, icalcomponent*> ownZones;  // VTIMEZONE by TZID, the first of each
    std::map<std::string, NamedZone> zones;
    bool tooComplex = false;  // some part needed more work than allowed

    const NamedZone& Zone(const std::string& tzid) {
        auto found = zones.find(tzid);
        if (found != zones.end()) return found->second;
        NamedZone& zone = zones[tzid];
        const auto own = ownZones.find(tzid);
        if (own != ownZones.end()) {
            zone.file = FileZone::Expand(own->second, budget);
            zone.tooComplex = !zone.file;
        } else {
            static const ZoneCatalog catalog = ZoneCatalog::System();
            zone.system = SystemZone(catalog, tzid);
        }
        return zone;
    }
};

void FindOwnZones(Reading& reading) {
    for (icalcomponent* zone =
             icalcomponent_get_first_component(reading.calendar, ICAL_VTIMEZONE_COMPONENT);
         zone;
         zone = icalcomponent_get_next_component(reading.calendar, ICAL_VTIMEZONE_COMPONENT)) {
        icalproperty* tzid = icalcomponent_get_first_property(zone, ICAL_TZID_PROPERTY);
        const char* id = tzid ? icalproperty_get_tzid(tzid) : nullptr;
        if (id && *id) reading.ownZones.emplace(id, zone);
    }
}

// The zone a time is read in.
struct EventZone {
    OffsetAtUtc offsetAt;
    std::string id;  // the TZID as given; empty for UTC, floating and dates
};

enum class ZoneFound { Yes, Unknown, TooComplex };

// The zone of a DATE-TIME property: its TZID (the file's VTIMEZONE first, then the system's
// zones), UTC, or floating.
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
        reading.tooComplex = true;
        return ZoneFound::TooComplex;
    }
    if (const FileZone* own = named.file.get()) {
        zone.offsetAt = [own](TimeValue utc) { return own->OffsetAt(utc); };
        return ZoneFound::Yes;
    }
    const ZoneRules* rules = named.system.get();
    if (!rules) return ZoneFound::Unknown;
    zone.offsetAt = [rules](TimeValue utc) { return rules->OffsetAt(utc).seconds; };
    return ZoneFound::Yes;
}

// A date's moments are the first city's: its local midnight.
void DateZone(const CityZone& firstCity, EventZone& zone) {
    zone.offsetAt = [&firstCity](TimeValue utc) {
        return static_cast<std::int32_t>(CityTimeOf(firstCity, utc).local - utc);
    };
}

// The zone of any time property: a date's is the first city's.
ZoneFound ZoneOfTime(icalproperty* property, const icaltimetype& time, Reading& reading,
                     EventZone& zone) {
    if (time.is_date) {
        DateZone(reading.firstCity, zone);
        return ZoneFound::Yes;
    }
    return ZoneOf(property, time, reading, zone);
}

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

TimeValue EndAt(const EventTimes& times, TimeValue startReading, TimeValue startUtc) {
    const TimeValue end = times.span.nominal
                              ? LocalToUtc(startReading + times.span.nominal, times.zone.offsetAt)
                              : startUtc;
    return end + times.span.exact;
}

// An occurrence starting at a UTC instant, as long as the event's span makes it.
Occurrence OccurrenceAt(const EventTimes& times, TimeValue startUtc) {
    return {startUtc, EndAt(times, startUtc + times.zone.offsetAt(startUtc), startUtc)};
}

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
            times.span.nominal = ReadingOf(end) - ReadingOf(times.start);
        } else {
            times.span.exact = LocalToUtc(ReadingOf(end), endZone.offsetAt) -
                               LocalToUtc(ReadingOf(times.start), times.zone.offsetAt);
        }
    } else if (icalproperty* duration =
                   icalcomponent_get_first_property(event, ICAL_DURATION_PROPERTY)) {
        const icaldurationtype d = icalproperty_get_duration(duration);
        const TimeValue sign = d.is_neg ? -1 : 1;
        times.span.nominal = sign * (TimeValue(d.weeks) * 7 + d.days) * kSecondsPerDay;
        times.span.exact =
            sign * (TimeValue(d.hours) * 3600 + TimeValue(d.minutes) * 60 + d.seconds);
    } else if (times.start.is_date) {
        times.span.nominal = kSecondsPerDay;  // an all-day event of one day
    }
    return ImportProblem::None;  // an end before the start is found once it is known
}

// The start, its zone and the span of an event component; the zone's name on UnknownZone.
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

// The occurrences a series leaves out: EXDATEs and the ones its overrides replace, as
// instants, or as dates (a DATE value leaves out every occurrence on that date of the
// series' own calendar), each kept sorted.
class Exceptions {
  public:
    void Add(icalproperty* property, const icaltimetype& time, Reading& reading) {
        if (!UsableTime(time)) return;
        if (time.is_date) {
            dates.push_back(DayNumber(ReadingOf(time)));
            return;
        }
        EventZone zone;
        if (ZoneOf(property, time, reading, zone) == ZoneFound::Yes)
            instants.push_back(LocalToUtc(ReadingOf(time), zone.offsetAt));
    }
    void Sort() {
        std::sort(instants.begin(), instants.end());
        std::sort(dates.begin(), dates.end());
    }
    bool Has(TimeValue utc, TimeValue reading) const {
        return std::binary_search(instants.begin(), instants.end(), utc) ||
               std::binary_search(dates.begin(), dates.end(), DayNumber(reading));
    }

  private:
    std::vector<TimeValue> instants;
    std::vector<std::int64_t> dates;
};

bool IsCancelled(icalcomponent* event) {
    return icalcomponent_get_status(event) == ICAL_STATUS_CANCELLED;
}

const char* UidOf(icalcomponent* event) {
    icalproperty* uid = icalcomponent_get_first_property(event, ICAL_UID_PROPERTY);
    const char* text = uid ? icalproperty_get_uid(uid) : nullptr;
    return text && *text ? text : nullptr;
}

bool IsOverride(icalcomponent* event) {
    return icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY) != nullptr;
}

// Picks the occurrence a calendar shows: the one running at now (the first to start, when
// several are), else the next to start, else the last to have started.
class Choice {
  public:
    explicit Choice(TimeValue now) : now(now) {}

    void Offer(const Occurrence& o) {
        if (o.start <= now && o.end > now) {
            if (!running || o.start < running->start) running = o;
        } else if (o.start > now) {
            if (!next || o.start < next->start) next = o;
        } else if (!last || o.start > last->start) {
            last = o;
        }
    }
    // True when an occurrence that has not ended is known.
    bool HasComing() const { return running || next; }
    std::optional<Occurrence> Chosen() const {
        if (running) return running;
        if (next) return next;
        return last;
    }

  private:
    TimeValue now;
    std::optional<Occurrence> running;
    std::optional<Occurrence> next;
    std::optional<Occurrence> last;
};

enum class Walked { Known, Beyond, TooComplex };

// The series' rule from its start: the first occurrence not yet ended at now, else the last
// one, offered to the choice. A rule without COUNT is entered shortly before now; when it has
// no occurrence left from there, its last one is searched for backwards in ever wider windows.
Walked WalkSeries(const icalrecurrencetype& rule, const EventTimes& times,
                  const Exceptions& exceptions, TimeValue now, Reading& reading, Choice& choice) {
    const TimeValue startReading = ReadingOf(times.start);
    // An occurrence that started up to the event's length (and two days, for any change of
    // offset) ago may not have ended yet.
    const TimeValue length = std::max<TimeValue>(0, times.span.nominal + times.span.exact);
    const TimeValue from = now - length - 2 * kSecondsPerDay;
    const TimeValue fromReading = from + times.zone.offsetAt(from);
    std::optional<Occurrence> last;
    // Walks [walkFrom, until] and offers what it finds; false when it could not finish.
    auto walk = [&](TimeValue walkFrom, TimeValue until, bool stopAtComing) {
        RuleWalk steps(rule, times.start, walkFrom, until, reading.budget);
        for (TimeValue at = 0; steps.Next(at);) {
            const TimeValue utc = LocalToUtc(at, times.zone.offsetAt);
            if (exceptions.Has(utc, at)) continue;
            const Occurrence o{utc, EndAt(times, at, utc)};
            if (o.end > now) {
                choice.Offer(o);
                if (stopAtComing) return RuleWalk::End::Finished;
            } else {
                last = o;
            }
        }
        return steps.Ended();
    };
    switch (walk(fromReading, WalkEndReading(), true)) {
        case RuleWalk::End::Finished:
            break;
        case RuleWalk::End::Beyond:
            if (last) choice.Offer(*last);
            return Walked::Beyond;
        case RuleWalk::End::Truncated:
        case RuleWalk::End::Spent:
            return Walked::TooComplex;
    }
    const bool enteredLater = rule.count == 0 && fromReading > startReading;
    for (TimeValue window = 64 * kSecondsPerDay; !last && enteredLater; window *= 16) {
        const TimeValue windowFrom = std::max(startReading, fromReading - window);
        const RuleWalk::End end = walk(windowFrom, fromReading, false);
        if (end == RuleWalk::End::Truncated || end == RuleWalk::End::Spent)
            return Walked::TooComplex;
        if (windowFrom == startReading) break;
    }
    if (last) choice.Offer(*last);
    return Walked::Known;
}

// The first series or single event of the calendar by file order; its overrides are the
// events of its UID with a RECURRENCE-ID, wherever they stand. A file of overrides alone
// gives its first one, as a single event.
icalcomponent* FirstSeries(icalcomponent* calendar) {
    icalcomponent* first = nullptr;
    for (icalcomponent* event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT);
         event; event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
        if (!IsOverride(event)) return event;
        if (!first) first = event;
    }
    return first;
}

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

// An override's own occurrence: a whole event of its own, so one with a start and no end
// lasts no time (a day, for a date), as any event does.
std::optional<Occurrence> OverrideOccurrence(icalcomponent* event, Reading& reading) {
    EventTimes times;
    std::string ignored;
    if (ReadTimes(event, reading, times, ignored) != ImportProblem::None) return std::nullopt;
    const TimeValue startReading = ReadingOf(times.start);
    const TimeValue start = LocalToUtc(startReading, times.zone.offsetAt);
    return Occurrence{start, EndAt(times, startReading, start)};
}

// The extra occurrences of RDATE: a time, a date, or a period with its own end.
void OfferRdates(icalcomponent* series, const EventTimes& times, const Exceptions& exceptions,
                 Reading& reading, Choice& choice) {
    for (icalproperty* p = icalcomponent_get_first_property(series, ICAL_RDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(series, ICAL_RDATE_PROPERTY)) {
        if (reading.budget.Spent()) return;
        const icaldatetimeperiodtype value = icalproperty_get_rdate(p);
        const bool period = !icalperiodtype_is_null_period(value.period);
        const icaltimetype at = period ? value.period.start : value.time;
        EventZone zone;
        if (!UsableTime(at) || ZoneOfTime(p, at, reading, zone) != ZoneFound::Yes) continue;
        const TimeValue start = LocalToUtc(ReadingOf(at), zone.offsetAt);
        if (exceptions.Has(start, start + times.zone.offsetAt(start))) continue;
        Occurrence o = OccurrenceAt(times, start);
        if (period && UsableTime(value.period.end)) {
            o.end = LocalToUtc(ReadingOf(value.period.end), zone.offsetAt);
        } else if (period && !icaldurationtype_is_null_duration(value.period.duration)) {
            o.end = start + icaldurationtype_as_int(value.period.duration);
        }
        choice.Offer(o);
    }
}

ImportedEvent ReadEvent(icalcomponent* series, Reading& reading, TimeValue now) {
    ImportedEvent result;
    EventTimes times;
    result.problem = ReadTimes(series, reading, times, result.zone);
    if (result.problem != ImportProblem::None) return result;

    const std::vector<icalcomponent*> overrides = OverridesOf(series, reading.calendar);
    Exceptions exceptions;
    for (icalproperty* p = icalcomponent_get_first_property(series, ICAL_EXDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(series, ICAL_EXDATE_PROPERTY)) {
        exceptions.Add(p, icalproperty_get_exdate(p), reading);
        if (reading.budget.Spent()) return Refused(ImportProblem::TooComplex);
    }
    Choice choice(now);
    for (icalcomponent* event : overrides) {
        icalproperty* id = icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY);
        exceptions.Add(id, icalproperty_get_recurrenceid(id), reading);
        if (IsCancelled(event)) continue;
        if (const auto moved = OverrideOccurrence(event, reading)) choice.Offer(*moved);
    }
    exceptions.Sort();

    icalproperty* ruleProperty = icalcomponent_get_first_property(series, ICAL_RRULE_PROPERTY);
    const icalrecurrencetype rule =
        ruleProperty ? icalproperty_get_rrule(ruleProperty) : icalrecurrencetype{};
    Walked walked = Walked::Known;
    if (ruleProperty && rule.freq != ICAL_NO_RECURRENCE) {
        walked = WalkSeries(rule, times, exceptions, now, reading, choice);
    } else {
        const TimeValue startReading = ReadingOf(times.start);
        const TimeValue start = LocalToUtc(startReading, times.zone.offsetAt);
        if (!exceptions.Has(start, startReading))
            choice.Offer({start, EndAt(times, startReading, start)});
    }
    OfferRdates(series, times, exceptions, reading, choice);
    if (walked == Walked::TooComplex || reading.tooComplex || reading.budget.Spent())
        return Refused(ImportProblem::TooComplex);
    if (walked == Walked::Beyond && !choice.HasComing()) return Refused(ImportProblem::OutOfRange);
    const std::optional<Occurrence> chosen = choice.Chosen();
    // Every occurrence left out: the event as it stands, with no exceptions applied.
    const Occurrence o =
        chosen ? *chosen
               : OccurrenceAt(times, LocalToUtc(ReadingOf(times.start), times.zone.offsetAt));
    result.start = o.start;
    result.end = o.end;
    if (result.end < result.start) {
        result.problem = ImportProblem::EndsBeforeStart;
    } else if (result.start < 0 || result.end >= kFileMomentEnd) {
        result.problem = ImportProblem::OutOfRange;
    }
    return result;
}

}  // namespace

bool LooksLikeCalendar(std::string_view head) {
    if (head.starts_with(kByteOrderMark)) head.remove_prefix(kByteOrderMark.size());
    while (!head.empty() && (head.front() == '\r' || head.front() == '\n' || head.front() == ' ' ||
                             head.front() == '\t'))
        head.remove_prefix(1);
    constexpr std::string_view kBegin = "BEGIN:VCALENDAR";
    if (head.size() < kBegin.size() || !EqualsIgnoringCase(head.substr(0, kBegin.size()), kBegin))
        return false;
    head.remove_prefix(kBegin.size());
    return head.empty() || TrimLine(head.substr(0, head.find('\n'))).empty();
}

ImportedEvent ReadFirstEvent(std::string_view text, const CityZone& firstCity, TimeValue now,
                             const ImportLimits& limits) {
    if (text.size() > kMaxCalendarBytes) return Refused(ImportProblem::TooLarge);
    if (text.find('\0') != std::string_view::npos || !IsValidUtf8(text) || !LooksLikeCalendar(text))
        return Refused(ImportProblem::NotCalendar);
    if (!EndsCalendar(text)) return Refused(ImportProblem::Damaged);
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    icalerror_set_errors_are_fatal(0);
    const std::string terminated(text);
    Component root(icalparser_parse_string(terminated.c_str()));
    icalerror_clear_errno();
    if (!root) return Refused(ImportProblem::Damaged);
    icalcomponent* calendar = root.get();
    if (icalcomponent_isa(calendar) != ICAL_VCALENDAR_COMPONENT)
        calendar = icalcomponent_get_first_component(calendar, ICAL_VCALENDAR_COMPONENT);
    if (!calendar) return Refused(ImportProblem::Damaged);
    icalcomponent* series = FirstSeries(calendar);
    if (!series) return Refused(ImportProblem::NoEvent);
    Reading reading{calendar, firstCity, ReadingBudget(limits.deadline, limits.cancel), {}, {}};
    FindOwnZones(reading);
    return ReadEvent(series, reading, now);
}

ImportedEvent ReadEventFile(const std::string& name, const CityZone& firstCity, TimeValue now,
                            const ImportLimits& limits) {
    ImportedEvent unreadable = Refused(ImportProblem::Unreadable);
    const int fd = OpenRegular(name.c_str(), O_RDONLY);
    if (fd < 0) {
        unreadable.errorNumber = errno;
        return unreadable;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        unreadable.errorNumber = errno;
        ::close(fd);
        return unreadable;
    }
    if (static_cast<std::uint64_t>(st.st_size) > kMaxCalendarBytes) {
        ::close(fd);
        return Refused(ImportProblem::TooLarge);
    }
    // One byte more than the limit: a file that grew since it was looked at is still caught.
    std::string text(kMaxCalendarBytes + 1, '\0');
    std::size_t size = 0;
    while (size < text.size()) {
        const ssize_t n = ::read(fd, text.data() + size, text.size() - size);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            unreadable.errorNumber = errno;
            ::close(fd);
            return unreadable;
        }
        if (n == 0) break;
        size += static_cast<std::size_t>(n);
    }
    ::close(fd);
    text.resize(size);
    return ReadFirstEvent(text, firstCity, now, limits);
}
