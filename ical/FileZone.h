#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/TimeValue.h"
#include "ical/ReadingBudget.h"

struct icalcomponent_impl;

// A time zone that a calendar file defines itself (a VTIMEZONE): its changes of offset worked
// out once, up to the first days of 2107 (past the last moment the planner keeps), and then
// looked up by binary search. The work is bounded: a zone whose rules would need more steps or
// changes than any real zone has is refused rather than expanded.
class FileZone {
  public:
    // Null when the zone needs more work than allowed or the budget runs out.
    static std::unique_ptr<FileZone> Expand(icalcomponent_impl* vtimezone, ReadingBudget& budget);

    // Wall clock minus UTC at a UTC instant, in seconds: the offset of the last change at or
    // before it; before the first change, the offset that change left.
    std::int32_t OffsetAt(TimeValue utc) const;

  private:
    struct Change {
        TimeValue utc = 0;
        std::int32_t offset = 0;  // in force from utc on
        std::int32_t before = 0;  // in force until utc
    };
    std::vector<Change> changes;  // sorted by utc

    friend class FileZoneExpansion;
};
