#pragma once

#include <cstdint>
#include <functional>

#include "core/TimeValue.h"

// A zone as its offset at each UTC instant: wall clock minus UTC, in seconds.
using OffsetAtUtc = std::function<std::int32_t(TimeValue utc)>;

// The UTC instant at which a zone's wall clock reads `local` (a wall-clock reading on the UTC
// scale). A reading the zone shows twice (the hour repeated when clocks go back) is its first
// instant; a reading it skips (clocks going forward) is taken with the offset in force before
// the change, so 02:30 in a skipped hour becomes 03:30 of the new offset.
TimeValue LocalToUtc(TimeValue local, const OffsetAtUtc& offsetAt);
