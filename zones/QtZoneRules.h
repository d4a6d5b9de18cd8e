#pragma once

#include <QTimeZone>

#include "core/TimeValue.h"
#include "core/ZoneRules.h"

// A zone of the system's zone files through QTimeZone. Keeps the span of the offset last
// looked up, so that a lookup inside it costs two comparisons; only the user-interface
// thread uses it.
class QtZoneRules : public ZoneRules {
  public:
    explicit QtZoneRules(const QTimeZone& zone) : zone(zone) {}

    Offset OffsetAt(TimeValue utc) const override;
    TimeValue NextTransition(TimeValue utc) const override;
    TimeValue PreviousTransition(TimeValue utc) const override;

  private:
    // [start, end): the instants of one offset, start and end being transitions.
    struct Span {
        TimeValue start = 0;
        TimeValue end = 0;  // empty until the first lookup
        Offset offset;
    };

    const Span& SpanAt(TimeValue utc) const;

    QTimeZone zone;
    mutable Span span;
};
