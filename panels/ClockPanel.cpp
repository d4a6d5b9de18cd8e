/*
 * Paints the two cities' clock rows and builds the title line, both from UTC seconds turned into
 * local fields with each city's offsets. Painting also changes its caller's state: it passes each
 * city's local year to the planner and, with counters shown, advances the paint count. The row
 * painter and its caller share the surface's selected font and text colour, so each relies on what
 * the other leaves set.
 */
#include "ClockPanel.h"

#include <cstdio>

#include "CityTime.h"
#include "PanelText.h"
#include "TimeSimulation.h"
#include "Utf8.h"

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
        // Given per city because around New Year the two local years can differ.
        planner.SetCurrentYear(i, local.fields.year + 1900);
    }
    if (showCounters) {
        // Clears the old digits first; the number drawn is the count before this paint is added.
        surface.FillWhite(430, 10, 490, 30);
        DrawFormatted(surface, 430, 10, "%6d", paintCount);
        ++paintCount;
    }
}

// Expects black text on entry and leaves black and the normal font selected, which the next row's
// city name is drawn with.
void PaintCityClock(DrawingSurface& surface, const ClockPanelFonts& fonts, const DayNames& dayNames,
                    int x, int y, const BrokenDownTime& time) {
    surface.SelectObject(fonts.boldFont);
    DrawFormatted(surface, x, y, "%s%d", FillSpace(time.hour), time.hour);
    surface.TextOut(x + 20, y, ":");
    DrawFormatted(surface, x + 28, y, "%s%d", FillZero(time.minute), time.minute);

    surface.SelectObject(fonts.normalFont);
    // Months count from 0, so January (0) is drawn as " 1".
    DrawFormatted(surface, x + 64, y, "%s%d", FillSpace(time.month + 1), time.month + 1);
    surface.TextOut(x + 80, y, "/");
    DrawFormatted(surface, x + 88, y, "%s%d", FillSpace(time.monthDay), time.monthDay);

    const Rgb weekdayColor = WeekdayColor(time.weekday);
    if (weekdayColor != kBlack) surface.SetTextColor(weekdayColor);
    surface.TextOut(x + 114, y, dayNames[time.weekday]);
    surface.SetTextColor(kBlack);

    surface.SelectObject(fonts.smallFont);
    DrawFormatted(surface, x + 149, y + 3, "%d", time.year + 1900);
    surface.SelectObject(fonts.normalFont);
}

std::string TitleText(const ClockSettings& settings, TimeValue now) {
    const int second = BreakDownUtc(now).second;
    // Seconds 0 to 4 pick city 0 and 5 to 9 city 1, alternating: second 37 gives slot 7, so city
    // 1.
    const CityZone& zone = settings.city[(second / 5) % 2];
    const BrokenDownTime t =
        CityLocalTime(now, zone.standardOffsetHours, zone.dstOffsetHours).fields;
    char text[64];  // a 15-byte short name gives at most 29 characters
    std::snprintf(text, sizeof text, "%s  %d:%s%d  %d/%d", zone.shortName, t.hour,
                  FillZero(t.minute), t.minute, t.month + 1, t.monthDay);
    return text;
}
