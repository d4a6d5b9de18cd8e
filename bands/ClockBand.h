#pragma once

#include <string>

#include "core/CityTime.h"
#include "core/ClockSettings.h"
#include "core/TimeValue.h"

// What the clock band shows: both cities' local time at one clock reading.
class ClockBand {
  public:
    void Recompute(const ClockSettings& settings, TimeValue now);

    const LocalTime& City(int city) const { return cities[city]; }
    int Year(int city) const { return cities[city].fields.year + 1900; }

  private:
    LocalTime cities[2];
};

// The title line "%s  %d:%02d  %d/%d" of the city that the UTC second's five-second slot
// selects; the short name as bytes, decoded by whoever shows it.
std::string TitleText(const ClockSettings& settings, TimeValue now);
