/*
 * Reads a zone's standard offset at the given instant and walks its transitions for the daylight
 * offset. A zero or positive daylight offset is returned directly. A negative one gives two
 * candidate pairs, and sampling both against the zone's real offsets picks one.
 */
#include "zones/ZoneFallback.h"

#include <QDateTime>
#include <QTimeZone>

#include "core/CityTime.h"

namespace {

// 366 days, so the span covers a leap year too.
constexpr TimeValue kYear = 366 * 86400;  // seconds looked ahead
constexpr TimeValue kSampleStep = 3 * 3600;

// The first daylight-saving offset, in seconds, in force at or after at within a year.
int DaylightOffsetAhead(const QTimeZone& zone, const QDateTime& at) {
    if (const int now = zone.daylightTimeOffset(at); now != 0) return now;
    const QDateTime end = at.addSecs(kYear);
    for (QDateTime t = at;;) {
        const QTimeZone::OffsetData next = zone.nextTransition(t);
        // An invalid instant means no further transitions, which ends the walk for zones without
        // any.
        if (!next.atUtc.isValid() || next.atUtc >= end) return 0;
        if (next.daylightTimeOffset != 0) return next.daylightTimeOffset;
        t = next.atUtc;
    }
}

// Seconds of the year from utc at which the fixed rule gives the zone's offset, sampled.
TimeValue Agreement(const QTimeZone& zone, TimeValue utc, const FixedOffsets& offsets) {
    TimeValue agreed = 0;
    for (TimeValue t = utc; t < utc + kYear; t += kSampleStep) {
        const LocalTime fixed = CityLocalTime(t, offsets.standardHours, offsets.dstHours);
        const int offset = zone.offsetFromUtc(QDateTime::fromSecsSinceEpoch(t, Qt::UTC));
        // Local minus UTC is the whole offset in seconds, standard and daylight together, as
        // offsetFromUtc returns it.
        if (fixed.local - t == offset) agreed += kSampleStep;
    }
    return agreed;
}

}  // namespace

std::optional<FixedOffsets> FallbackOffsets(const std::string& id, TimeValue utc) {
    const QTimeZone zone(QByteArray::fromStdString(id));
    if (!zone.isValid()) return std::nullopt;
    const QDateTime at = QDateTime::fromSecsSinceEpoch(utc, Qt::UTC);
    const int standard = zone.standardTimeOffset(at);
    const int daylight = DaylightOffsetAhead(zone, at);
    if (daylight >= 0) return FixedOffsets{standard / 3600.0, daylight / 3600.0};
    // Standard 3600 with daylight -3600 becomes 0 and 1 hours: the lower offset turns into
    // standard time.
    const FixedOffsets asSummer{(standard + daylight) / 3600.0, -daylight / 3600.0};
    const FixedOffsets asNone{standard / 3600.0, 0.0};
    // A tie goes to summer time.
    return Agreement(zone, utc, asSummer) >= Agreement(zone, utc, asNone) ? asSummer : asNone;
}
