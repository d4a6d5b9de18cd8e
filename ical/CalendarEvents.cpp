#include "ical/CalendarEvents.h"

#include <libical/ical.h>

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/Utf8.h"
#include "ical/EventParts.h"
#include "ical/RuleWalk.h"
#include "ical/SeriesExceptions.h"

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// An occurrence while the reading gathers them; its texts stay with its event.
struct Gathered {
    TimeValue start = 0;
    TimeValue end = 0;
    TimeValue originalStart = 0;
    int event = 0;  // index into the events' texts
};

struct EventTexts {
    std::string summary;
    std::string uid;
};

// Gathers the occurrences that overlap [from, to), holding at most about twice the number
// kept: past that, the latest are dropped, so a calendar of any size costs bounded memory.
class Gathering {
  public:
    Gathering(TimeValue from, TimeValue to) : from(from), to(to) {}

    TimeValue From() const { return from; }
    TimeValue To() const { return to; }

    bool Overlaps(const Occurrence& o) const {
        return o.start < to && (o.end > from || (o.end == o.start && o.start >= from));
    }

    int AddEvent(icalcomponent* event) {
        const char* summary = icalcomponent_get_summary(event);
        const char* uid = UidOf(event);
        texts.push_back({CleanSummary(summary ? summary : ""), uid ? uid : ""});
        return static_cast<int>(texts.size()) - 1;
    }

    // An occurrence of `event` whose own start was `originalStart`; left out when it lies
    // outside the range or outside what the planner's file keeps.
    void Offer(const Occurrence& o, TimeValue originalStart, int event) {
        if (!Overlaps(o) || o.end < o.start || !FileKeepsMoments(o.start, o.end)) return;
        gathered.push_back({o.start, o.end, originalStart, event});
        if (gathered.size() >= 2 * FollowedCalendar::kMaxOccurrences) Prune();
    }

    std::vector<CalendarOccurrence> Take() {
        Prune();
        std::vector<CalendarOccurrence> occurrences;
        occurrences.reserve(gathered.size());
        for (const Gathered& g : gathered) {
            const EventTexts& t = texts[static_cast<std::size_t>(g.event)];
            occurrences.push_back({g.start, g.end, t.summary, t.uid, g.originalStart});
        }
        return occurrences;
    }

  private:
    auto Key(const Gathered& g) const {
        const EventTexts& t = texts[static_cast<std::size_t>(g.event)];
        return std::tie(g.start, g.end, t.uid, g.originalStart, t.summary);
    }

    // Sorted, each occurrence once (an RDATE may repeat one of the rule's), the earliest kept.
    void Prune() {
        std::sort(gathered.begin(), gathered.end(),
                  [this](const Gathered& a, const Gathered& b) { return Key(a) < Key(b); });
        gathered.erase(
            std::unique(gathered.begin(), gathered.end(),
                        [this](const Gathered& a, const Gathered& b) { return Key(a) == Key(b); }),
            gathered.end());
        if (gathered.size() > FollowedCalendar::kMaxOccurrences)
            gathered.resize(FollowedCalendar::kMaxOccurrences);
    }

    TimeValue from;
    TimeValue to;
    std::vector<Gathered> gathered;
    std::vector<EventTexts> texts;
};

enum class EventRead { Kept, LeftOut, TooComplex };

EventRead LeftOutUnlessTooComplex(ImportProblem problem) {
    return problem == ImportProblem::TooComplex ? EventRead::TooComplex : EventRead::LeftOut;
}

// The occurrences of the series' rule whose start can overlap [from, to): from the event's
// length (and two days, for any change of offset) before `from` to a day past `to`.
EventRead WalkRange(const icalrecurrencetype& rule, const EventTimes& times,
                    const SeriesExceptions& exceptions, TimeValue from, TimeValue to,
                    Reading& reading, const std::function<void(const Occurrence&)>& offer) {
    const TimeValue length = std::max<TimeValue>(0, times.span.nominal + times.span.exact);
    const TimeValue walkFrom = from - length - 2 * kSecondsPerDay;
    const TimeValue fromReading = walkFrom + times.zone.offsetAt(walkFrom);
    const TimeValue untilReading = to + times.zone.offsetAt(to) + kSecondsPerDay;
    RuleWalk steps(rule, times.start, fromReading, untilReading, reading.budget);
    for (TimeValue at = 0; steps.Next(at);) {
        const TimeValue utc = LocalToUtc(at, times.zone.offsetAt);
        if (!exceptions.Has(utc, at)) offer({utc, EndAt(times, at, utc)});
    }
    switch (steps.Ended()) {
        case RuleWalk::End::Finished:
        case RuleWalk::End::Beyond:
            return EventRead::Kept;
        case RuleWalk::End::Truncated:
        case RuleWalk::End::Spent:
            break;
    }
    return EventRead::TooComplex;
}

// The moment a RECURRENCE-ID names; the override's own start when it names none.
TimeValue OriginalStart(icalproperty* id, Reading& reading, TimeValue fallback) {
    const icaltimetype time = icalproperty_get_recurrenceid(id);
    EventZone zone;
    if (!UsableTime(time) || ZoneOfTime(id, time, reading, zone) != ZoneFound::Yes) return fallback;
    return LocalToUtc(ReadingOf(time), zone.offsetAt);
}

// A series or single event with its overrides.
EventRead ReadSeries(icalcomponent* series, const std::vector<icalcomponent*>& overrides,
                     Reading& reading, Gathering& gathering) {
    EventTimes times;
    std::string zoneName;
    const ImportProblem problem = ReadTimes(series, reading, times, zoneName);
    if (problem != ImportProblem::None) return LeftOutUnlessTooComplex(problem);
    const Occurrence first = FirstOccurrence(times);
    if (first.end < first.start) return EventRead::LeftOut;
    if (IsCancelled(series)) return EventRead::Kept;

    SeriesExceptions exceptions;
    const bool gathered = GatherExceptions(
        series, overrides, reading, exceptions, [&](icalcomponent* event, icalproperty* id) {
            const std::optional<Occurrence> moved = OverrideOccurrence(event, reading);
            if (!moved || !gathering.Overlaps(*moved)) return;
            const int texts = gathering.AddEvent(
                icalcomponent_get_first_property(event, ICAL_SUMMARY_PROPERTY) ? event : series);
            gathering.Offer(*moved, OriginalStart(id, reading, moved->start), texts);
        });
    if (!gathered) return EventRead::TooComplex;

    // An override whose series is not there is an event of its own, still named by the
    // occurrence it replaced.
    icalproperty* id = icalcomponent_get_first_property(series, ICAL_RECURRENCEID_PROPERTY);
    const std::optional<TimeValue> original =
        id ? std::optional(OriginalStart(id, reading, first.start)) : std::nullopt;
    std::optional<int> texts;
    const auto offer = [&](const Occurrence& o) {
        if (!gathering.Overlaps(o)) return;
        if (!texts) texts = gathering.AddEvent(series);
        gathering.Offer(o, original.value_or(o.start), *texts);
    };
    icalrecurrencetype rule{};
    const bool repeats = RepeatingRule(series, rule);
    const bool added = icalcomponent_get_first_property(series, ICAL_RDATE_PROPERTY) != nullptr;
    if (!repeats && !added && !FileKeepsMoments(first.start, first.end)) return EventRead::LeftOut;
    EventRead read = EventRead::Kept;
    if (repeats) {
        read = WalkRange(rule, times, exceptions, gathering.From(), gathering.To(), reading, offer);
    } else if (!exceptions.Has(first.start, ReadingOf(times.start))) {
        offer(first);
    }
    ForEachRdate(series, times, exceptions, reading, offer);
    return read;
}

}  // namespace

std::string CleanSummary(std::string_view value) {
    std::string clean;
    while (!value.empty()) {
        const std::size_t length = static_cast<std::size_t>(Utf8SequenceLength(value, 0));
        std::string_view character = value.substr(0, std::max<std::size_t>(length, 1));
        const unsigned char lead = static_cast<unsigned char>(value.front());
        if (length == 0) {
            character = kReplacement;
        } else if ((lead < 0x20 && lead != '\n') || lead == 0x7F) {
            character = " ";
        }
        if (clean.size() + character.size() > kMaxSummaryBytes) break;
        clean += character;
        value.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return clean;
}

CalendarEvents ReadCalendarOccurrences(std::string_view text, const CityZone& firstCity,
                                       TimeValue from, TimeValue to, const ImportLimits& limits) {
    CalendarEvents result;
    // The parse of a large file takes a while too: it is bounded by the same budget.
    ReadingBudget budget(limits.deadline, limits.cancel);
    const ParsedCalendar parsed = ParseCalendar(text, false, &budget);
    result.problem = parsed.problem;
    if (parsed.problem != ImportProblem::None) return result;
    Reading reading(parsed.calendar, firstCity, budget);

    // Series and single events by file order, overrides by UID.
    std::vector<icalcomponent*> series;
    std::vector<icalcomponent*> loose;  // overrides with no UID: events of their own
    std::unordered_map<std::string_view, std::vector<icalcomponent*>> overrides;
    for (icalcomponent* event =
             icalcomponent_get_first_component(parsed.calendar, ICAL_VEVENT_COMPONENT);
         event; event = icalcomponent_get_next_component(parsed.calendar, ICAL_VEVENT_COMPONENT)) {
        if (reading.budget.Spent()) break;
        const char* uid = UidOf(event);
        if (!IsOverride(event)) {
            series.push_back(event);
        } else if (uid) {
            overrides[uid].push_back(event);
        } else {
            loose.push_back(event);
        }
    }
    if (series.empty() && loose.empty() && overrides.empty() && !reading.budget.Spent()) {
        result.problem = ImportProblem::NoEvent;
        return result;
    }
    // Overrides whose series is not in the text stand as events of their own.
    std::unordered_set<std::string_view> seriesIds;
    for (icalcomponent* event : series)
        if (const char* uid = UidOf(event)) seriesIds.insert(uid);
    for (const auto& [uid, events] : overrides)
        if (!seriesIds.contains(uid)) loose.insert(loose.end(), events.begin(), events.end());

    Gathering gathering(from, to);
    static const std::vector<icalcomponent*> kNone;
    auto read = [&](icalcomponent* event, const std::vector<icalcomponent*>& own) {
        switch (ReadSeries(event, own, reading, gathering)) {
            case EventRead::Kept:
                return true;
            case EventRead::LeftOut:
                ++result.eventsLeftOut;
                return true;
            case EventRead::TooComplex:
                break;
        }
        return false;
    };
    bool complete = true;
    for (icalcomponent* event : series) {
        const char* uid = UidOf(event);
        const auto own = uid ? overrides.find(uid) : overrides.end();
        complete =
            read(event, own == overrides.end() ? kNone : own->second) && !reading.budget.Spent();
        if (!complete) break;
    }
    for (std::size_t i = 0; complete && i < loose.size(); ++i)
        complete = read(loose[i], kNone) && !reading.budget.Spent();
    if (!complete || reading.tooComplex || reading.budget.Spent()) {
        result.problem = ImportProblem::TooComplex;
        result.eventsLeftOut = 0;
        return result;
    }
    result.occurrences = gathering.Take();
    return result;
}
