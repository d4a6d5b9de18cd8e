#pragma once

#include <optional>
#include <string>

#include "core/TimeValue.h"

// A city's two fixed offsets, in hours, as the settings file keeps them.
struct FixedOffsets {
    double standardHours = 0.0;
    double dstHours = 0.0;
};

// The fixed offsets that stand in for a zone where its rules cannot be had: the zone's
// standard offset and its daylight-saving offset over the year from utc (0 where it keeps
// none), so that the US summer-time rule comes as close to the zone as it can. A zone whose
// database marks part of the year with a negative daylight-saving offset (Dublin's winter,
// Casablanca's Ramadan) is read as ordinary summer time or as none, whichever the US rule
// follows more closely over that year. Empty for an id the system cannot load.
std::optional<FixedOffsets> FallbackOffsets(const std::string& id, TimeValue utc);
