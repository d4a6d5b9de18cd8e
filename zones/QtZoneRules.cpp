#include "zones/QtZoneRules.h"

#include <QDateTime>
#include <algorithm>

namespace {

// QDateTime counts milliseconds in 64 bits; instants are clamped well inside that, where
// every zone follows the rule at the end of its file anyway.
constexpr TimeValue kQueryLimit = 100'000'000'000'000;  // seconds, about three million years

QDateTime AtUtc(TimeValue utc) {
    return QDateTime::fromSecsSinceEpoch(std::clamp(utc, -kQueryLimit, kQueryLimit), Qt::UTC);
}

TimeValue Seconds(const QDateTime& t) {
    return t.toSecsSinceEpoch();
}

}  // namespace

const QtZoneRules::Span& QtZoneRules::SpanAt(TimeValue utc) const {
    if (utc >= span.start && utc < span.end) return span;
    const QDateTime at = AtUtc(utc);
    const QTimeZone::OffsetData data = zone.offsetData(at);
    if (data.atUtc.isValid()) {
        span.offset.seconds = data.offsetFromUtc;
        span.offset.daylight = data.daylightTimeOffset != 0;
    } else {  // a zone without transitions (UTC) gives no offset data
        span.offset.seconds = zone.offsetFromUtc(at);
        span.offset.daylight = zone.isDaylightTime(at);
    }
    // previousTransition gives the last one strictly before its argument: asked a second on,
    // it gives the one at utc itself.
    const QTimeZone::OffsetData before = zone.previousTransition(at.addSecs(1));
    QTimeZone::OffsetData after = zone.nextTransition(at);
    if (!after.atUtc.isValid() &&
        zone.offsetData(at.addSecs(1)).offsetFromUtc == data.offsetFromUtc) {
        // Qt 6.4 finds no transition after the zone files' 32-bit end mark (2038-01-19
        // 03:14:07 UTC) asked at that very second, though the rule at the files' end goes on.
        after = zone.nextTransition(at.addSecs(1));
    }
    span.start = before.atUtc.isValid() ? Seconds(before.atUtc) : kNoTransitionBefore;
    span.end = after.atUtc.isValid() ? Seconds(after.atUtc) : kNoTransitionAfter;
    // Past the clamp the rule at the clamp holds for ever. The span never misses utc,
    // whatever Qt answers.
    if (utc >= kQueryLimit || span.end <= utc) span.end = kNoTransitionAfter;
    if (utc <= -kQueryLimit || span.start > utc) span.start = kNoTransitionBefore;
    return span;
}

ZoneRules::Offset QtZoneRules::OffsetAt(TimeValue utc) const {
    return SpanAt(utc).offset;
}

TimeValue QtZoneRules::NextTransition(TimeValue utc) const {
    return SpanAt(utc).end;
}

TimeValue QtZoneRules::PreviousTransition(TimeValue utc) const {
    return SpanAt(utc).start;
}
