#include "ical/FileZone.h"

#include <libical/ical.h>

#include <algorithm>
#include <optional>

#include "ical/RuleWalk.h"

namespace {

// Changes one zone may have: real zones have a few hundred up to 2107.
constexpr std::size_t kMaxChanges = 100'000;

}  // namespace

// Gathers a zone's changes observance by observance, as libical does: each STANDARD or
// DAYLIGHT part starts at its DTSTART and repeats at its RDATEs and by its RRULE, with its
// wall-clock readings taken in the offset it changes from.
class FileZoneExpansion {
  public:
    FileZoneExpansion(FileZone& zone, ReadingBudget& budget) : zone(zone), budget(budget) {}

    bool Observance(icalcomponent* part) {
        const icalcomponent_kind kind = icalcomponent_isa(part);
        if (kind != ICAL_XSTANDARD_COMPONENT && kind != ICAL_XDAYLIGHT_COMPONENT) return true;
        icalproperty* dtstart = icalcomponent_get_first_property(part, ICAL_DTSTART_PROPERTY);
        icalproperty* to = icalcomponent_get_first_property(part, ICAL_TZOFFSETTO_PROPERTY);
        icalproperty* from = icalcomponent_get_first_property(part, ICAL_TZOFFSETFROM_PROPERTY);
        if (!dtstart || !to) return true;  // an observance libical ignores too
        const icaltimetype start = icalproperty_get_dtstart(dtstart);
        if (!UsableTime(start)) return true;
        offset = icalproperty_get_tzoffsetto(to);
        before = from ? icalproperty_get_tzoffsetfrom(from) : offset;
        const bool repeats = icalcomponent_get_first_property(part, ICAL_RRULE_PROPERTY);
        if (!repeats && !Add(ReadingOf(start) - before)) return false;
        for (icalproperty* p = icalcomponent_get_first_property(part, ICAL_RDATE_PROPERTY); p;
             p = icalcomponent_get_next_property(part, ICAL_RDATE_PROPERTY)) {
            if (!Rdate(icalproperty_get_rdate(p).time, start)) return false;
        }
        for (icalproperty* p = icalcomponent_get_first_property(part, ICAL_RRULE_PROPERTY); p;
             p = icalcomponent_get_next_property(part, ICAL_RRULE_PROPERTY)) {
            if (!Rule(icalproperty_get_rrule(p), start)) return false;
        }
        return true;
    }

  private:
    bool Add(TimeValue utc) {
        if (zone.changes.size() >= kMaxChanges || budget.Spent()) return false;
        zone.changes.push_back({utc, offset, before});
        return true;
    }

    // A date takes the time of the observance's start; a UTC time is taken as it is.
    bool Rdate(const icaltimetype& time, const icaltimetype& start) {
        if (!UsableTime(time)) return true;
        if (time.is_date) {
            icaltimetype at = start;
            at.year = time.year;
            at.month = time.month;
            at.day = time.day;
            return Add(ReadingOf(at) - before);
        }
        return Add(ReadingOf(time) - (icaltime_is_utc(time) ? 0 : before));
    }

    bool Rule(icalrecurrencetype rule, const icaltimetype& start) {
        if (rule.freq == ICAL_NO_RECURRENCE) return true;
        // A UNTIL in UTC is read in the offset the occurrences change from.
        if (!icaltime_is_null_time(rule.until) && icaltime_is_utc(rule.until)) {
            rule.until = FieldsOf(ReadingOf(rule.until) + before, rule.until);
        }
        const TimeValue first = ReadingOf(start);
        if (!Add(first - before)) return false;
        RuleWalk walk(rule, start, first, WalkEndReading(), budget);
        for (TimeValue reading = 0; walk.Next(reading);) {
            if (reading != first && !Add(reading - before)) return false;
        }
        return walk.Ended() == RuleWalk::End::Finished || walk.Ended() == RuleWalk::End::Beyond;
    }

    FileZone& zone;
    ReadingBudget& budget;
    std::int32_t offset = 0;
    std::int32_t before = 0;
};

std::unique_ptr<FileZone> FileZone::Expand(icalcomponent_impl* vtimezone, ReadingBudget& budget) {
    auto zone = std::make_unique<FileZone>();
    FileZoneExpansion expansion(*zone, budget);
    for (icalcomponent* part = icalcomponent_get_first_component(vtimezone, ICAL_ANY_COMPONENT);
         part; part = icalcomponent_get_next_component(vtimezone, ICAL_ANY_COMPONENT)) {
        if (!expansion.Observance(part)) return nullptr;
    }
    std::stable_sort(zone->changes.begin(), zone->changes.end(),
                     [](const Change& a, const Change& b) { return a.utc < b.utc; });
    return zone;
}

std::int32_t FileZone::OffsetAt(TimeValue utc) const {
    if (changes.empty()) return 0;
    const auto after = std::upper_bound(changes.begin(), changes.end(), utc,
                                        [](TimeValue t, const Change& c) { return t < c.utc; });
    return after == changes.begin() ? changes.front().before : std::prev(after)->offset;
}
