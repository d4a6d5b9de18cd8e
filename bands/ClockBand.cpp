#include "bands/ClockBand.h"

#include <algorithm>
#include <charconv>
#include <cstring>

void ClockBand::Recompute(const ClockSettings& settings, TimeValue now) {
    // From the previous reading: a tick mostly moves the time of day alone.
    for (int i = 0; i < 2; ++i) cities[i] = CityTimeOf(settings.city[i], now, cities[i]);
}

namespace {

// Appends the figure with no padding, or with a leading zero below 10 when twoDigits is set.
void AppendFigure(std::string& text, int value, bool twoDigits = false) {
    if (twoDigits && value >= 0 && value < 10) text += '0';
    char figure[12];
    const auto end = std::to_chars(figure, figure + sizeof figure, value).ptr;
    text.append(figure, end);
}

}  // namespace

// Built piece by piece, as printf's "%s  %d:%02d  %d/%d" would write it: it is made on every
// real-time tick.
std::string TitleText(const ClockSettings& settings, TimeValue now) {
    const TimeValue t0 = std::clamp(now, kBreakDownMin, kBreakDownMax);
    const int second = static_cast<int>((t0 % 60 + 60) % 60);  // BreakDownUtc(now).second
    const CityZone& zone = settings.city[(second / 5) % 2];
    const BrokenDownTime t = CityTimeOf(zone, now).fields;
    std::string text(zone.shortName, strnlen(zone.shortName, sizeof zone.shortName));
    text.reserve(text.size() + 16);
    text += "  ";
    AppendFigure(text, t.hour);
    text += ':';
    AppendFigure(text, t.minute, true);
    text += "  ";
    AppendFigure(text, t.month + 1);
    text += '/';
    AppendFigure(text, t.monthDay);
    return text;
}
