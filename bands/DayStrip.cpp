#include "bands/DayStrip.h"

#include <algorithm>
#include <utility>

#include "bands/BandLayout.h"

namespace {

std::int64_t LocalDay(const CityZone& city, TimeValue utc) {
    return DayNumber(CityTimeOf(city, utc).local);
}

// Two days either side always hold a date change: no offset reaches a day.
constexpr TimeValue kSearchSpan = 2 * kSecondsPerDay;

// The first instant in (from, to] whose local day is not `day`'s side of the search: a
// bisection over a date that only moves forward within two days.
TimeValue FirstWhere(const CityZone& city, TimeValue from, TimeValue to, bool wantSameAsFrom,
                     std::int64_t day) {
    // Invariant: from is on the first side, to on the second.
    while (to - from > 1) {
        // With more than one second between the ends, mid lies strictly between them, so each step
        // narrows the search; two days take about 18 steps.
        const TimeValue mid = from + (to - from) / 2;
        const bool same = LocalDay(city, mid) == day;
        if (same == wantSameAsFrom) {
            from = mid;
        } else {
            to = mid;
        }
    }
    return to;
}

// The shade of a local second of day on a day of the given kind, and the next second of day
// (at most one day) at which the shade may change.
struct LocalShade {
    DayStrip::Shade shade;
    std::int64_t until;
};

LocalShade ShadeOfSecond(const WorkingHours& hours, bool workingDay, std::int64_t second) {
    const std::int64_t start = hours.startMinute * std::int64_t{60};
    const std::int64_t end = hours.endMinute * std::int64_t{60};
    constexpr std::int64_t kMorning = 7 * 3600, kEvening = 22 * 3600;
    std::int64_t until = kSecondsPerDay;
    for (const std::int64_t b : {kMorning, start, end, kEvening}) {
        if (b > second) until = std::min(until, b);
    }
    if (workingDay && second >= start && second < end) return {DayStrip::Shade::Work, until};
    if (second < kMorning || second >= kEvening) return {DayStrip::Shade::Night, until};
    return {workingDay ? DayStrip::Shade::Free : DayStrip::Shade::DayOff, until};
}

int WeekdayOfDay(std::int64_t day) {
    return static_cast<int>(((day + 4) % 7 + 7) % 7);  // 1970-01-01 was a Thursday
}

}  // namespace

TimeValue CityDayStart(const CityZone& city, TimeValue utc) {
    if (city.zone) return LocalDateChanges(utc, *city.zone).previous;
    const std::int64_t day = LocalDay(city, utc);
    const TimeValue from = utc - kSearchSpan;
    // The bisection needs a different date at its far end; without one, that end is returned as it
    // is.
    if (LocalDay(city, from) == day) return from;
    // Here the first side is the earlier dates, so the result is the first second that has utc's
    // date.
    return FirstWhere(city, from, utc, false, day);
}

TimeValue CityNextDateChange(const CityZone& city, TimeValue utc) {
    if (city.zone) return LocalDateChanges(utc, *city.zone).next;
    const std::int64_t day = LocalDay(city, utc);
    const TimeValue to = utc + kSearchSpan;
    if (LocalDay(city, to) == day) return to;
    return FirstWhere(city, utc, to, true, day);
}

bool DayStrip::Recompute(const ClockSettings& settings, const Planner& planner, TimeValue now) {
    const CityZone& first = settings.city[0];
    const TimeValue shownMoment = planner.End() < now ? now : planner.Start();
    const TimeValue day = CityDayStart(first, shownMoment);
    if (!anchored || day != anchor) {
        anchor = day;
        anchored = true;
        dayStart = day;
    }
    dayEnd = CityNextDateChange(first, dayStart);
    columns = static_cast<int>(
        std::clamp<std::int64_t>((dayEnd - dayStart + 3599) / 3600, 1, kMaxColumns));
    dayReading = CityTimeOf(first, dayStart);
    for (int c = 0; c < 2; ++c) {
        hours[c] = settings.city[c].workingHours;
        for (int i = 0; i < columns; ++i) {
            Cell& cell = cells[c][i];
            cell.local = CityTimeOf(settings.city[c], ColumnStart(i));
            const BrokenDownTime& f = cell.local.fields;
            cell.minuteOfDay = f.hour * 60 + f.minute;
            const bool workingDay = hours[c].IsWorkingDay(f.weekday);
            if (workingDay && cell.minuteOfDay >= hours[c].startMinute &&
                cell.minuteOfDay < hours[c].endMinute) {
                cell.shade = Shade::Work;
            } else if (cell.minuteOfDay < 7 * 60 || cell.minuteOfDay >= 22 * 60) {
                cell.shade = Shade::Night;
            } else {
                cell.shade = workingDay ? Shade::Free : Shade::DayOff;
            }
            const std::int64_t firstDay = DayNumber(cells[0][i].local.local);  // city 0 is done
            cell.otherDate = DayNumber(cell.local.local) != firstDay;
        }
    }
    for (int c = 0; c < 2; ++c) {
        FindPieces(settings.city[c], c);
        FindStretches(c);
    }
    FindBothAtWork();
    // Every column the event touches; an event of no length, the column of its start.
    eventFrom = eventTo = -1;
    const TimeValue start = planner.Start();
    const TimeValue end = std::max(planner.End(), start + 1);
    for (int i = 0; i < columns; ++i) {
        if (start < ColumnStart(i) + 3600 && end > ColumnStart(i)) {
            if (eventFrom < 0) eventFrom = i;
            eventTo = i;
        }
    }
    FindShownEvents(planner);
    nowOffset =
        now >= dayStart && now < dayStart + columns * std::int64_t{3600} ? now - dayStart : -1;
    std::vector<std::int64_t> key = ShownKey();
    if (key == shownKey) return false;
    shownKey = std::move(key);
    return true;
}

std::vector<std::int64_t> DayStrip::ShownKey() const {
    std::vector<std::int64_t> key{
        dayStart,  dayEnd,  columns,
        eventFrom, eventTo, nowOffset < 0 ? -1 : nowOffset * layout::kDayStripPitch / 3600};
    for (const auto& row : cells) {
        for (int i = 0; i < columns; ++i) {
            const Cell& c = row[i];
            key.push_back(c.local.fields.hour * 60 + c.local.fields.minute);
            key.push_back(static_cast<int>(c.shade) * 16 + c.otherDate * 8 +
                          c.local.fields.weekday);
        }
    }
    for (const auto& row : stretches) {
        for (const Stretch& s : row) {
            key.push_back(s.from);
            key.push_back(static_cast<int>(s.shade));
        }
    }
    for (const Stretch& s : both) {
        key.push_back(s.from);
        key.push_back(s.to);
    }
    for (const ShownEvent& e : shownEvents) {
        key.push_back(e.from);
        key.push_back(e.to);
        key.push_back(e.lane * 64 + e.lanes);
    }
    return key;
}

// An occurrence is on the day when any of it lies in [DayStart, DayEnd); one of no length when
// its moment does. The calendar's list is in order of start, so the shown ones are too.
void DayStrip::FindShownEvents(const Planner& planner) {
    shownEvents.clear();
    const TimeValue shownEnd = ShownEnd();
    for (std::size_t i = 0; i < calendarEvents.size(); ++i) {
        const CalendarOccurrence& o = calendarEvents[i];
        const TimeValue end = std::max(o.end, o.start + 1);
        if (o.start >= dayEnd || end <= dayStart) continue;
        if (o.start == planner.Start() && o.end == planner.End() &&
            o.summary == planner.Summary()) {
            continue;  // the planner's own event, marked by its own bar
        }
        const TimeValue from = std::max(o.start, dayStart);
        shownEvents.push_back({from, std::max(std::min(end, shownEnd), from + 1), 0, 1, i});
    }
    // Lanes, group by group: a group runs while the next bar starts before (or where) the
    // group's latest end.
    std::vector<TimeValue> laneEnds;
    std::size_t groupStart = 0;
    TimeValue groupEnd = 0;
    for (std::size_t k = 0; k <= shownEvents.size(); ++k) {
        if (k == shownEvents.size() || (k > groupStart && shownEvents[k].from > groupEnd)) {
            for (std::size_t g = groupStart; g < k; ++g) {
                shownEvents[g].lanes = static_cast<int>(laneEnds.size());
            }
            if (k == shownEvents.size()) break;
            laneEnds.clear();
            groupStart = k;
        }
        ShownEvent& e = shownEvents[k];
        // A bar that starts where another ends takes another lane, so the two stay apart.
        auto lane = std::find_if(laneEnds.begin(), laneEnds.end(),
                                 [&e](TimeValue laneEnd) { return laneEnd < e.from; });
        if (lane == laneEnds.end()) lane = laneEnds.insert(laneEnds.end(), e.to);
        *lane = e.to;
        e.lane = static_cast<int>(lane - laneEnds.begin());
        groupEnd = k == groupStart ? e.to : std::max(groupEnd, e.to);
    }
}

void DayStrip::ScrollDays(const ClockSettings& settings, int days) {
    const CityZone& first = settings.city[0];
    // Steps from one date change to the next instead of adding 24 hours, which would miss midnight
    // after a day of 23 or 25 hours.
    for (; days > 0; --days) dayStart = CityNextDateChange(first, dayStart);
    // One second before the day's start lies in the previous local day, whose start is then looked
    // up.
    for (; days < 0; ++days) dayStart = CityDayStart(first, dayStart - 1);
}

// The city's clock runs at one offset from each piece's start to the next. Offsets change
// rarely, so each column's start and end are compared and only a column whose offset differs
// at its two ends is searched, by bisection, for the instant of each change.
void DayStrip::FindPieces(const CityZone& city, int c) {
    auto offsetAt = [&city](TimeValue t) { return CityTimeOf(city, t).local - t; };
    std::vector<Piece>& out = pieces[c];
    out.clear();
    const std::int64_t last = offsetAt(ShownEnd());
    for (int i = 0; i < columns; ++i) {
        const TimeValue from = ColumnStart(i), to = ColumnStart(i + 1);
        std::int64_t offset = cells[c][i].local.local - from;
        if (out.empty() || out.back().offset != offset) out.push_back({from, offset});
        const std::int64_t end = i + 1 < columns ? cells[c][i + 1].local.local - to : last;
        // Each change within the column, in turn; a column rarely holds more than one.
        TimeValue low = from;
        while (offset != end) {
            TimeValue high = to;  // the offset differs from `offset` at high
            while (high - low > 1) {
                const TimeValue mid = low + (high - low) / 2;
                if (offsetAt(mid) == offset) {
                    low = mid;
                } else {
                    high = mid;
                }
            }
            offset = offsetAt(high);
            out.push_back({high, offset});
            low = high;
            if (high == to) break;
        }
    }
}

void DayStrip::FindStretches(int c) {
    stretches[c].clear();
    work[c].clear();
    const std::vector<Piece>& p = pieces[c];
    for (std::size_t k = 0; k < p.size(); ++k) {
        const TimeValue to = k + 1 < p.size() ? p[k + 1].from : ShownEnd();
        if (to > p[k].from) AddStretches(c, p[k].from, to, p[k].offset);
    }
    for (const Stretch& s : stretches[c]) {
        if (s.shade == Shade::Work) work[c].push_back(s);
    }
}

// [from, to) at one offset, cut where the local day or the shade changes; a stretch that
// goes on in the same shade and local day lengthens the last one.
void DayStrip::AddStretches(int c, TimeValue from, TimeValue to, std::int64_t offset) {
    std::vector<Stretch>& out = stretches[c];
    for (TimeValue t = from; t < to;) {
        const TimeValue local = t + offset;
        const std::int64_t day = DayNumber(local);
        const TimeValue midnight = day * kSecondsPerDay;
        const LocalShade s =
            ShadeOfSecond(hours[c], hours[c].IsWorkingDay(WeekdayOfDay(day)), local - midnight);
        const TimeValue next = std::min(to, midnight + s.until - offset);
        if (!out.empty() && out.back().to == t && out.back().shade == s.shade &&
            out.back().localDay == day) {
            out.back().to = next;
        } else {
            out.push_back({t, next, s.shade, day});
        }
        t = next;
    }
}

void DayStrip::FindBothAtWork() {
    both.clear();
    std::size_t i = 0, j = 0;
    while (i < work[0].size() && j < work[1].size()) {
        const Stretch& a = work[0][i];
        const Stretch& b = work[1][j];
        const TimeValue from = std::max(a.from, b.from), to = std::min(a.to, b.to);
        if (from < to) {
            if (!both.empty() && both.back().to == from) {
                both.back().to = to;
            } else {
                both.push_back({from, to, Shade::Work, 0});
            }
        }
        if (a.to < b.to) {
            ++i;
        } else {
            ++j;
        }
    }
}

std::int64_t DayStrip::OffsetAt(int city, TimeValue utc) const {
    const std::vector<Piece>& p = pieces[city];
    auto after = std::upper_bound(p.begin(), p.end(), utc,
                                  [](TimeValue t, const Piece& piece) { return t < piece.from; });
    return after == p.begin() ? (p.empty() ? 0 : p.front().offset) : std::prev(after)->offset;
}

// A run told in the city's hours: its start as the clock then reads, its end as the clock
// reads running on from the run's last second (so an end at midnight is 24, not 0).
DayStrip::Span DayStrip::LocalSpan(int city, const Stretch& run) const {
    const TimeValue from = run.from + OffsetAt(city, run.from);
    const TimeValue to = run.to - 1 + OffsetAt(city, run.to - 1) + 1;
    const std::int64_t day = run.localDay;
    const TimeValue midnight = day * kSecondsPerDay;
    const auto minute = [&](TimeValue local) {
        return static_cast<std::int32_t>(
            std::clamp<std::int64_t>((local - midnight) / 60, 0, 1440));
    };
    return {minute(from), std::max(minute(from), minute(to)), day, WeekdayOfDay(day)};
}

std::vector<DayStrip::Span> DayStrip::WorkSpans(int city) const {
    std::vector<Span> spans;
    for (const Stretch& s : work[city]) spans.push_back(LocalSpan(city, s));
    return spans;
}

// Both at work over a midnight of one city is one run in UTC but two in that city's hours.
std::vector<DayStrip::Span> DayStrip::BothAtWorkSpans(int city) const {
    std::vector<Span> spans;
    for (const Stretch& run : both) {
        for (const Stretch& w : work[city]) {
            const TimeValue from = std::max(run.from, w.from), to = std::min(run.to, w.to);
            if (from < to) spans.push_back(LocalSpan(city, {from, to, Shade::Work, w.localDay}));
        }
    }
    return spans;
}
