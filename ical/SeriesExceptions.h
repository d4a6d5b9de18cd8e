#pragma once

#include <libical/ical.h>

#include <cstdint>
#include <vector>

#include "core/TimeValue.h"

struct Reading;

// The occurrences a series leaves out: EXDATEs and the ones its overrides replace, as
// instants, or as dates (a DATE value leaves out every occurrence on that date of the
// series' own calendar), each kept sorted so that a lookup is a bisection.
class SeriesExceptions {
  public:
    void Add(icalproperty* property, const icaltimetype& time, Reading& reading);
    void Sort();
    // `utc` is the occurrence's start, `reading` the same start on the series' wall clock.
    bool Has(TimeValue utc, TimeValue reading) const;

  private:
    std::vector<TimeValue> instants;
    std::vector<std::int64_t> dates;
};
