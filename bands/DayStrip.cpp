/*
 * Builds the hour columns of one local day of the first city and classes each column's moment for
 * both cities. Recompute picks the day, fills the cells, places the event and the current moment,
 * then compares a key of the shown values with the last one to report a change. ScrollDays moves
 * just the day's start, so Recompute must run before the cells, day end or spans match it. The day
 * boundaries come from the city's zone when it has one, else from a bisection over its local date.
 */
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
    // The anchor is compared, not dayStart, because a scroll changes dayStart alone; an unchanged
    // anchor leaves the scrolled day in place.
    if (!anchored || day != anchor) {
        anchor = day;
        anchored = true;
        dayStart = day;
    }
    dayEnd = CityNextDateChange(first, dayStart);
    // A part hour at the end gets its own column: 84600 seconds, 23.5 hours, gives 24. The upper
    // clamp keeps the index inside the cell arrays.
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
            // The end is exclusive and the column's start decides: with hours 9:00 to 17:00, 16:00
            // is work and 17:00 is not. Work is tested before night, so an early shift at 6:00
            // shows as work.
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
    // Every column the event touches; an event of no length, the column of its start.
    eventFrom = eventTo = -1;
    const TimeValue start = planner.Start();
    // At least one second long, so the overlap test below can match an event of no length.
    const TimeValue end = std::max(planner.End(), start + 1);
    for (int i = 0; i < columns; ++i) {
        // Touching ends do not overlap: an event from 10:00 to 12:00 marks the columns of 10 and
        // 11, not 12.
        if (start < ColumnStart(i) + 3600 && end > ColumnStart(i)) {
            if (eventFrom < 0) eventFrom = i;
            eventTo = i;
        }
    }
    nowOffset =
        now >= dayStart && now < dayStart + columns * std::int64_t{3600} ? now - dayStart : -1;
    std::vector<std::int64_t> key = ShownKey();
    // The stored key starts empty, so the first call reports a change.
    if (key == shownKey) return false;
    shownKey = std::move(key);
    return true;
}

std::vector<std::int64_t> DayStrip::ShownKey() const {
    // The current moment enters as whole pixels, 15 to the hour, so it alters the key once in 240
    // seconds.
    std::vector<std::int64_t> key{
        dayStart,  dayEnd,  columns,
        eventFrom, eventTo, nowOffset < 0 ? -1 : nowOffset * layout::kDayStripPitch / 3600};
    for (const auto& row : cells) {
        for (int i = 0; i < columns; ++i) {
            const Cell& c = row[i];
            key.push_back(c.local.fields.hour * 60 + c.local.fields.minute);
            // Weekday takes the low three bits, otherDate the next and shade those above: Night,
            // another date and weekday 3 give 32 + 8 + 3 = 43.
            key.push_back(static_cast<int>(c.shade) * 16 + c.otherDate * 8 +
                          c.local.fields.weekday);
        }
    }
    return key;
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

std::vector<DayStrip::Span> DayStrip::WorkSpans(int city) const {
    return Spans(city, false);
}

std::vector<DayStrip::Span> DayStrip::BothAtWorkSpans(int city) const {
    return Spans(city, true);
}

std::vector<DayStrip::Span> DayStrip::Spans(int city, bool both) const {
    std::vector<Span> spans;
    bool open = false;
    std::int64_t openDay = 0;
    for (int i = 0; i < columns; ++i) {
        const Cell& cell = cells[city][i];
        // The shared columns are the same for either city; the times come from this city's cells,
        // so the two rows can tell them in different hours.
        const bool in = both ? BothAtWork(i) : cell.shade == Shade::Work;
        const std::int64_t day = DayNumber(cell.local.local);
        // A run is told in one local day's hours: one that runs past midnight is two.
        if (in && (!open || day != openDay)) {
            spans.push_back({std::max(cell.minuteOfDay, hours[city].startMinute), 0});
        }
        // A column's hour, cut to the working hours it lies in.
        if (in) spans.back().to = std::min({cell.minuteOfDay + 60, hours[city].endMinute, 24 * 60});
        open = in;
        openDay = day;
    }
    return spans;
}
