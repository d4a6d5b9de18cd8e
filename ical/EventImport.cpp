#include "ical/EventImport.h"

#include <fcntl.h>
#include <libical/ical.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>
#include <vector>

#include "core/RegularFile.h"
#include "ical/EventParts.h"
#include "ical/ReadingBudget.h"
#include "ical/RuleWalk.h"
#include "ical/SeriesExceptions.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

ImportedEvent Refused(ImportProblem problem) {
    ImportedEvent event;
    event.problem = problem;
    return event;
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
                  const SeriesExceptions& exceptions, TimeValue now, Reading& reading,
                  Choice& choice) {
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

ImportedEvent ReadEvent(icalcomponent* series, Reading& reading, TimeValue now) {
    ImportedEvent result;
    EventTimes times;
    result.problem = ReadTimes(series, reading, times, result.zone);
    if (result.problem != ImportProblem::None) return result;

    const std::vector<icalcomponent*> overrides = OverridesOf(series, reading.calendar);
    SeriesExceptions exceptions;
    Choice choice(now);
    const bool gathered =
        GatherExceptions(series, overrides, reading, exceptions, [&](icalcomponent* event, auto) {
            if (const auto moved = OverrideOccurrence(event, reading)) choice.Offer(*moved);
        });
    if (!gathered) return Refused(ImportProblem::TooComplex);

    icalrecurrencetype rule{};
    Walked walked = Walked::Known;
    if (RepeatingRule(series, rule)) {
        walked = WalkSeries(rule, times, exceptions, now, reading, choice);
    } else {
        const Occurrence first = FirstOccurrence(times);
        if (!exceptions.Has(first.start, ReadingOf(times.start))) choice.Offer(first);
    }
    ForEachRdate(series, times, exceptions, reading,
                 [&choice](const Occurrence& o) { choice.Offer(o); });
    if (walked == Walked::TooComplex || reading.tooComplex || reading.budget.Spent())
        return Refused(ImportProblem::TooComplex);
    if (walked == Walked::Beyond && !choice.HasComing()) return Refused(ImportProblem::OutOfRange);
    const std::optional<Occurrence> chosen = choice.Chosen();
    // Every occurrence left out: the event as it stands, with no exceptions applied.
    const Occurrence o = chosen ? *chosen : FirstOccurrence(times);
    result.start = o.start;
    result.end = o.end;
    if (result.end < result.start) {
        result.problem = ImportProblem::EndsBeforeStart;
    } else if (!FileKeepsMoments(result.start, result.end)) {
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
    const ParsedCalendar parsed = ParseCalendar(text, true);
    if (parsed.problem != ImportProblem::None) return Refused(parsed.problem);
    icalcomponent* series = FirstSeries(parsed.calendar);
    if (!series) return Refused(ImportProblem::NoEvent);
    Reading reading(parsed.calendar, firstCity, limits);
    return ReadEvent(series, reading, now);
}

ImportProblem LoadCalendarFile(const std::string& name, std::string& text, int& errorNumber,
                               timespec* modified) {
    text.clear();
    const int fd = OpenRegular(name.c_str(), O_RDONLY);
    if (fd < 0) {
        errorNumber = errno;
        return ImportProblem::Unreadable;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        errorNumber = errno;
        ::close(fd);
        return ImportProblem::Unreadable;
    }
    if (modified) *modified = st.st_mtim;
    if (static_cast<std::uint64_t>(st.st_size) > kMaxCalendarBytes) {
        ::close(fd);
        return ImportProblem::TooLarge;
    }
    // Up to one byte more than the limit: a file that grew since it was looked at is still
    // caught. The buffer starts at the size the file had, so a small file costs little.
    constexpr std::size_t kMost = kMaxCalendarBytes + 1;
    text.resize(std::min<std::size_t>(static_cast<std::size_t>(st.st_size) + 1, kMost));
    std::size_t size = 0;
    while (size < text.size()) {
        const ssize_t n = ::read(fd, text.data() + size, text.size() - size);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            errorNumber = errno;
            ::close(fd);
            text.clear();
            return ImportProblem::Unreadable;
        }
        if (n == 0) break;
        size += static_cast<std::size_t>(n);
        if (size == text.size() && size < kMost) text.resize(std::min(2 * size, kMost));
    }
    ::close(fd);
    text.resize(size);
    return size > kMaxCalendarBytes ? ImportProblem::TooLarge : ImportProblem::None;
}

ImportedEvent ReadEventFile(const std::string& name, const CityZone& firstCity, TimeValue now,
                            const ImportLimits& limits) {
    ImportedEvent event;
    std::string text;
    event.problem = LoadCalendarFile(name, text, event.errorNumber);
    if (event.problem != ImportProblem::None) return event;
    return ReadFirstEvent(text, firstCity, now, limits);
}
