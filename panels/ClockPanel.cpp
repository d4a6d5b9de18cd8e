#include "ClockPanel.h"

#include <cstdio>

#include "CityTime.h"
#include "TimeSimulation.h"
#include "Utf8.h"

namespace {

// A number below 10 gets the pad text in front, so it always takes two positions.
void DrawPadded(DrawingSurface& surface, int x, int y, const char* pad, int value) {
    char text[16];
    const int n = std::snprintf(text, sizeof text, "%s%d", value < 10 ? pad : "", value);
    surface.TextOut(x, y, text, n);
}

Rgb WeekdayColor(int weekday) {
    if (weekday == 0) return kSundayRed;
    if (weekday == 6) return kSaturdayBlue;
    return kBlack;
}

}  // namespace

void PaintClockPanel(DrawingSurface& surface, const ClockSettings& settings,
                     const ClockPanelFonts& fonts, std::int32_t& paintCount,
                     TimeSimulation& planner) {
    surface.SelectObject(fonts.normalFont);
    const TimeValue now = ReadClock().seconds;  // both rows show this one reading
    surface.SetTextColor(kBlack);
    for (int i = 0; i < 2; ++i) {
        const CityZone& zone = settings.city[i];
        const int y0 = 10 + 25 * i;
        const LocalTime local = CityLocalTime(now, zone.standardOffsetHours, zone.dstOffsetHours);
        // Positioned by the characters shown, so a UTF-8 name is not pushed left by its bytes.
        surface.TextOut(90 - 3 * ShownLength(zone.name), y0, zone.name);
        PaintCityClock(surface, fonts, settings.dayNames, 200, y0, local.fields);
        planner.SetCurrentYear(i, local.fields.year + 1900);
    }
    if (showCounters) {
        surface.FillWhite(430, 10, 490, 30);
        char text[16];
        const int n = std::snprintf(text, sizeof text, "%6d", paintCount);
        surface.TextOut(430, 10, text, n);
        ++paintCount;
    }
}

void PaintCityClock(DrawingSurface& surface, const ClockPanelFonts& fonts, const DayNames& dayNames,
                    int x, int y, const BrokenDownTime& time) {
    surface.SelectObject(fonts.boldFont);
    DrawPadded(surface, x, y, " ", time.hour);
    surface.TextOut(x + 20, y, ":");
    DrawPadded(surface, x + 28, y, "0", time.minute);

    surface.SelectObject(fonts.normalFont);
    DrawPadded(surface, x + 64, y, " ", time.month + 1);
    surface.TextOut(x + 80, y, "/");
    DrawPadded(surface, x + 88, y, " ", time.monthDay);

    const Rgb weekdayColor = WeekdayColor(time.weekday);
    if (weekdayColor != kBlack) surface.SetTextColor(weekdayColor);
    surface.TextOut(x + 114, y, dayNames[time.weekday]);
    surface.SetTextColor(kBlack);

    surface.SelectObject(fonts.smallFont);
    char year[16];
    const int n = std::snprintf(year, sizeof year, "%d", time.year + 1900);
    surface.TextOut(x + 149, y + 3, year, n);
    surface.SelectObject(fonts.normalFont);
}

std::string TitleText(const ClockSettings& settings, TimeValue now) {
    const int second = BreakDownUtc(now).second;
    const CityZone& zone = settings.city[(second / 5) % 2];
    const BrokenDownTime t =
        CityLocalTime(now, zone.standardOffsetHours, zone.dstOffsetHours).fields;
    char text[64];  // a 15-byte short name gives at most 29 characters
    std::snprintf(text, sizeof text, "%s  %d:%s%d  %d/%d", zone.shortName, t.hour,
                  t.minute < 10 ? "0" : "", t.minute, t.month + 1, t.monthDay);
    return text;
}
