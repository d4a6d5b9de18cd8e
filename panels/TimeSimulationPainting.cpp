/*
 * Draws the planner band from values already stored in the object: it clears the band, then draws
 * one row per city and two span rows below. Nothing is computed or converted here, so the local
 * times and span parts must be up to date before Paint runs, and both the settings and day name
 * links must be set. The row painters share the surface's font and text colour, and each leaves
 * the large font and black in place for the next.
 */
#include <cstring>
#include <string_view>

#include "PanelText.h"
#include "TimeSimulation.h"
#include "Utf8.h"

void TimeSimulation::Paint(DrawingSurface& surface) {
    surface.FillWhite(0, 170, 400, 250);
    surface.SelectObject(largeFont);
    surface.SetTextColor(kBlack);
    for (int city = 0; city < 2; ++city) {
        const int y = 170 + 20 * city;
        const char* name = settings->city[city].name;
        // The length is bounded by the array size, so a name that fills its array without a
        // terminating zero is not read past its end.
        const std::string_view bytes(name, strnlen(name, sizeof settings->city[city].name));
        // Each shown character moves the start 3 pixels left, keeping names roughly centred on x
        // 85: length 5 starts at 70.
        surface.TextOut(85 - 3 * ShownLength(bytes), y, bytes);
        PaintCityRow(surface, 165, y, city);
    }
    surface.TextOut(61, 210, "duration");
    PaintSpanRow(surface, 165, 210, durationParts);
    surface.TextOut(58, 230, "rest time");
    PaintSpanRow(surface, 165, 230, restParts);
}

void TimeSimulation::PaintCityRow(DrawingSurface& surface, int x0, int y, int city) {
    // The stored moments are already shifted to the city's local time, so the UTC break-down
    // yields local fields.
    const BrokenDownTime s = BreakDownUtc(local[2 * city]);
    const BrokenDownTime e = BreakDownUtc(local[2 * city + 1]);
    const int year = s.year + 1900;
    surface.SelectObject(smallFont);
    // Both sides are full years; the 1900 offset was added above.
    surface.SetTextColor(year == currentYear[city] ? kGrey : kBlack);
    DrawFormatted(surface, x0, y + 2, "%d", year);

    surface.SelectObject(largeFont);
    surface.SetTextColor(kBlack);
    DrawFormatted(surface, x0 + 26, y, "%s%d", FillSpace(s.month + 1), s.month + 1);
    surface.TextOut(x0 + 42, y, "/");
    DrawFormatted(surface, x0 + 50, y, "%s%d", FillSpace(s.monthDay), s.monthDay);
    surface.SetTextColor(WeekdayColor(s.weekday));
    surface.TextOut(x0 + 70, y, (*dayNames)[s.weekday]);
    surface.SetTextColor(kBlack);
    DrawFormatted(surface, x0 + 110, y, "%s%d", FillSpace(s.hour), s.hour);
    surface.TextOut(x0 + 126, y, ":");
    DrawFormatted(surface, x0 + 134, y, "%s%d", FillZero(s.minute), s.minute);
    surface.TextOut(x0 + 152, y, "-");

    surface.SelectObject(smallFont);
    surface.SetTextColor(e.monthDay == s.monthDay ? kGrey : kBlack);
    DrawFormatted(surface, x0 + 162, y + 2, "(%s%d)", FillSpace(e.monthDay), e.monthDay);

    surface.SelectObject(largeFont);
    surface.SetTextColor(kBlack);
    DrawFormatted(surface, x0 + 180, y, "%s%d", FillSpace(e.hour), e.hour);
    surface.TextOut(x0 + 196, y, ":");
    DrawFormatted(surface, x0 + 204, y, "%s%d", FillZero(e.minute), e.minute);
}

void TimeSimulation::PaintSpanRow(DrawingSurface& surface, int x0, int y, const SpanParts& parts) {
    if (parts.days > 999) {
        surface.TextOut(x0 + 40, y, "----");  // too long to show
        return;
    }
    // Fill, sign and digits together take four characters: 5 days back gives "  -5", 42 days ahead
    // gives "  42".
    const char* daysFill = parts.days < 10 ? "  " : parts.days < 100 ? " " : "";
    const char* sign = parts.days == 0 || parts.sign == 1 ? " " : "-";
    surface.SetTextColor(parts.days == 0 ? kGrey : kBlack);
    DrawFormatted(surface, x0 + 40, y, "%s%s%d", daysFill, sign, parts.days);
    surface.TextOut(x0 + 80, y, "d");

    // Without days the sign stands in front of the hours.
    surface.SetTextColor(kBlack);
    // For minus 30 minutes the days show a grey 0 without sign, and the minus is drawn here.
    const char* middle = parts.days != 0 ? "" : parts.sign == 1 ? " " : "-";
    surface.TextOut(x0 + 102, y, middle);
    DrawFormatted(surface, x0 + 110, y, "%s%d", FillSpace(parts.hours), parts.hours);
    surface.TextOut(x0 + 126, y, ":");
    DrawFormatted(surface, x0 + 134, y, "%s%d", FillZero(parts.minutes), parts.minutes);
}
