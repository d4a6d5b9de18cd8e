#pragma once

#include <cstdint>
#include <limits>

#include "core/TimeValue.h"

// A time zone's rules as the city time needs them: the offset in force at a UTC instant and
// the instants at which it changes. Implemented outside core (on the system's zone files).
class ZoneRules {
  public:
    struct Offset {
        std::int32_t seconds = 0;  // wall clock minus UTC
        bool daylight = false;     // the zone calls this daylight-saving (summer) time
    };

    static constexpr TimeValue kNoTransitionAfter = std::numeric_limits<TimeValue>::max();
    static constexpr TimeValue kNoTransitionBefore = std::numeric_limits<TimeValue>::min();

    virtual ~ZoneRules() = default;

    virtual Offset OffsetAt(TimeValue utc) const = 0;
    // The first instant after utc at which the offset may change; kNoTransitionAfter if none.
    virtual TimeValue NextTransition(TimeValue utc) const = 0;
    // The last instant at or before utc at which the offset may have changed (the start of
    // the offset in force at utc); kNoTransitionBefore if none.
    virtual TimeValue PreviousTransition(TimeValue utc) const = 0;
};
