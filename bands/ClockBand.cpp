#include "bands/ClockBand.h"

#include <cstdio>

void ClockBand::Recompute(const ClockSettings& settings, TimeValue now) {
    // From the previous reading: a tick mostly moves the time of day alone.
    for (int i = 0; i < 2; ++i) cities[i] = CityTimeOf(settings.city[i], now, cities[i]);
}

std::string TitleText(const ClockSettings& settings, TimeValue now) {
    const int second = BreakDownUtc(now).second;
    const CityZone& zone = settings.city[(second / 5) % 2];
    const BrokenDownTime t = CityTimeOf(zone, now).fields;
    char text[64];  // a 15-byte short name gives at most 29 characters
    std::snprintf(text, sizeof text, "%s  %d:%02d  %d/%d", zone.shortName, t.hour, t.minute,
                  t.month + 1, t.monthDay);
    return text;
}
