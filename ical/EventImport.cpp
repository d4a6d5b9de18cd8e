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
#include <memory>
#include <optional>

#include "core/CityTime.h"
#include "core/RegularFile.h"
#include "core/Utf8.h"
#include "ical/LocalToUtc.h"
#include "zones/ZoneCatalog.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Occurrences of a repeating event looked at, at most: a rule that never reaches now (one
// that repeats every second from 1970, say) ends the search at its last one looked at.
constexpr int kMaxOccurrences = 100000;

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

struct IteratorFree {
    void operator()(icalrecur_iterator* iterator) const { icalrecur_iterator_free(iterator); }
};

// The zone a time property is read in, kept alive for as long as the reading goes on.
struct EventZone {
    OffsetAtUtc offsetAt;
    std::string id;  // the TZID as given; empty for UTC, floating and dates
    std::unique_ptr<ZoneRules> rules;
};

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

// The zone of a DATE-TIME property: its TZID (the file's VTIMEZONE first, then the system's
// zones), UTC, or floating; false when the TZID names no zone known here.
bool ZoneOf(icalproperty* property, const icaltimetype& time, icalcomponent* calendar,
            EventZone& zone) {
    icalparameter* tzidParameter = icalproperty_get_first_parameter(property, ICAL_TZID_PARAMETER);
    const char* tzid = tzidParameter ? icalparameter_get_tzid(tzidParameter) : nullptr;
    if (icaltime_is_utc(time) || (tzid && EqualsIgnoringCase(tzid, "UTC"))) {
        zone.offsetAt = [](TimeValue) { return 0; };
        return true;
    }
    if (!tzid || !*tzid) {
        zone.offsetAt = &HostOffset;
        return true;
    }
    zone.id = tzid;
    if (icaltimezone* own = icalcomponent_get_timezone(calendar, tzid)) {
        zone.offsetAt = [own](TimeValue utc) {
            icaltimetype at = icaltime_from_timet_with_zone(static_cast<time_t>(utc), 0,
                                                            icaltimezone_get_utc_timezone());
            return static_cast<std::int32_t>(
                icaltimezone_get_utc_offset_of_utc_time(own, &at, nullptr));
        };
        return true;
    }
    static const ZoneCatalog catalog = ZoneCatalog::System();
    zone.rules = SystemZone(catalog, tzid);
    if (!zone.rules) return false;
    const ZoneRules* rules = zone.rules.get();
    zone.offsetAt = [rules](TimeValue utc) { return rules->OffsetAt(utc).seconds; };
    return true;
}

// A date's moments are the first city's: its local midnight.
void DateZone(const CityZone& firstCity, EventZone& zone) {
    zone.offsetAt = [&firstCity](TimeValue utc) {
        return static_cast<std::int32_t>(CityTimeOf(firstCity, utc).local - utc);
    };
}

// The wall-clock reading of a time on the UTC scale; a date's is its midnight.
TimeValue Reading(const icaltimetype& time) {
    return time.is_date
               ? MakeUtc(time.year, time.month - 1, time.day)
               : MakeUtc(time.year, time.month - 1, time.day, time.hour, time.minute, time.second);
}

bool UsableTime(const icaltimetype& time) {
    return !icaltime_is_null_time(time) && icaltime_is_valid_time(time) && time.month >= 1 &&
           time.month <= 12 && time.day >= 1 && time.day <= 31;
}

// How an occurrence's end follows from its start: `nominal` seconds of wall-clock time in the
// start's zone (days keep their hour across a change of offset), then `exact` seconds.
struct Span {
    TimeValue nominal = 0;
    TimeValue exact = 0;
};

// What the event gives, read once; the occurrences are made from it.
struct EventTimes {
    icaltimetype start{};
    EventZone zone;
    Span span;
};

TimeValue EndOf(const EventTimes& times, TimeValue reading, TimeValue utc) {
    const TimeValue end =
        times.span.nominal ? LocalToUtc(reading + times.span.nominal, times.zone.offsetAt) : utc;
    return end + times.span.exact;
}

ImportProblem ReadSpan(icalcomponent* event, icalcomponent* calendar, const CityZone& firstCity,
                       EventTimes& times) {
    if (icalproperty* dtend = icalcomponent_get_first_property(event, ICAL_DTEND_PROPERTY)) {
        const icaltimetype end = icalproperty_get_dtend(dtend);
        if (!UsableTime(end)) return ImportProblem::Damaged;
        EventZone endZone;
        if (end.is_date) {
            DateZone(firstCity, endZone);
        } else if (!ZoneOf(dtend, end, calendar, endZone)) {
            return ImportProblem::UnknownZone;
        }
        const bool sameZone = end.is_date == times.start.is_date && endZone.id == times.zone.id;
        if (sameZone) {
            times.span.nominal = Reading(end) - Reading(times.start);
        } else {
            times.span.exact = LocalToUtc(Reading(end), endZone.offsetAt) -
                               LocalToUtc(Reading(times.start), times.zone.offsetAt);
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

// The wall-clock fields of a UTC instant in the event's zone, shaped like its start.
icaltimetype TimeAt(const EventTimes& times, TimeValue utc) {
    const BrokenDownTime fields = BreakDownUtc(utc + times.zone.offsetAt(utc));
    icaltimetype time = times.start;
    time.year = fields.year + 1900;
    time.month = fields.month + 1;
    time.day = fields.monthDay;
    if (!time.is_date) {
        time.hour = fields.hour;
        time.minute = fields.minute;
        time.second = fields.second;
    }
    return time;
}

bool Excluded(icalcomponent* event, icalcomponent* calendar, const CityZone& firstCity,
              TimeValue utc) {
    for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_EXDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_EXDATE_PROPERTY)) {
        const icaltimetype when = icalproperty_get_exdate(p);
        if (!UsableTime(when)) continue;
        EventZone zone;
        if (when.is_date) {
            DateZone(firstCity, zone);
        } else if (!ZoneOf(p, when, calendar, zone)) {
            continue;
        }
        const TimeValue excluded = LocalToUtc(Reading(when), zone.offsetAt);
        if (when.is_date ? DayNumber(excluded) == DayNumber(utc) : excluded == utc) return true;
    }
    return false;
}

// The first occurrence whose end is after now; the last one looked at when none is.
void NextOccurrence(icalcomponent* event, icalcomponent* calendar, const CityZone& firstCity,
                    const EventTimes& times, TimeValue now, ImportedEvent& result) {
    icalproperty* rruleProperty = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY);
    if (!rruleProperty || result.end > now) return;
    const icalrecurrencetype rule = icalproperty_get_rrule(rruleProperty);
    if (rule.freq == ICAL_NO_RECURRENCE) return;
    std::unique_ptr<icalrecur_iterator, IteratorFree> iterator(
        icalrecur_iterator_new(rule, times.start));
    if (!iterator) return;
    // Without a count the rule can be entered near now: an occurrence that started up to the
    // event's length (and two days, for any change of offset) ago may not have ended yet.
    const TimeValue length = times.span.nominal + times.span.exact;
    const TimeValue from = now - length - 2 * kSecondsPerDay;
    if (rule.count == 0 && from > result.start)
        icalrecur_iterator_set_start(iterator.get(), TimeAt(times, from));
    for (int i = 0; i < kMaxOccurrences; ++i) {
        const icaltimetype occurrence = icalrecur_iterator_next(iterator.get());
        if (icaltime_is_null_time(occurrence) || !UsableTime(occurrence)) return;
        const TimeValue reading = Reading(occurrence);
        const TimeValue start = LocalToUtc(reading, times.zone.offsetAt);
        if (Excluded(event, calendar, firstCity, start)) continue;
        result.start = start;
        result.end = EndOf(times, reading, start);
        if (result.end > now) return;
    }
}

ImportedEvent ReadEvent(icalcomponent* event, icalcomponent* calendar, const CityZone& firstCity,
                        TimeValue now) {
    ImportedEvent result;
    icalproperty* dtstart = icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY);
    EventTimes times;
    if (dtstart) times.start = icalproperty_get_dtstart(dtstart);
    if (!dtstart || !UsableTime(times.start)) return Refused(ImportProblem::NoStart);
    if (times.start.is_date) {
        DateZone(firstCity, times.zone);
    } else if (!ZoneOf(dtstart, times.start, calendar, times.zone)) {
        result.problem = ImportProblem::UnknownZone;
        result.zone = times.zone.id;
        return result;
    }
    result.problem = ReadSpan(event, calendar, firstCity, times);
    if (result.problem == ImportProblem::UnknownZone) {
        result.zone = "DTEND";
        if (icalproperty* dtend = icalcomponent_get_first_property(event, ICAL_DTEND_PROPERTY)) {
            icalparameter* tzid = icalproperty_get_first_parameter(dtend, ICAL_TZID_PARAMETER);
            if (tzid && icalparameter_get_tzid(tzid)) result.zone = icalparameter_get_tzid(tzid);
        }
    }
    if (result.problem != ImportProblem::None) return result;
    const TimeValue reading = Reading(times.start);
    result.start = LocalToUtc(reading, times.zone.offsetAt);
    result.end = EndOf(times, reading, result.start);
    NextOccurrence(event, calendar, firstCity, times, now, result);
    if (result.end < result.start) result.problem = ImportProblem::EndsBeforeStart;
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
    (void)limits;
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
    icalcomponent* event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT);
    if (!event) return Refused(ImportProblem::NoEvent);
    return ReadEvent(event, calendar, firstCity, now);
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
