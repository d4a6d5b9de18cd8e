/*
 * Draws one row per city, the name and then the clock figures, by switching the surface's font and
 * text colour as it goes. Since those settings persist on the surface, PaintCityClock ends with
 * the normal font and black, which the next row's name and the counter rely on.
 */
#include "bands/ClockBandPainter.h"

#include "bands/BandLayout.h"
#include "bands/BandText.h"
#include "core/Utf8.h"

void ClockBandPainter::Paint(DrawingSurface& surface, const ClockBand& band,
                             const ClockSettings& settings) {
    surface.SelectObject(kNormalFont);
    surface.SetTextColor(kBlack);
    for (int i = 0; i < 2; ++i) {
        const int y = layout::kClockRowTop + layout::kClockRowPitch * i;
        // The start moves 3 pixels left per shown character: a name of 10 characters starts at x
        // 60.
        const char* name = settings.city[i].name;
        // Positioned by the characters shown, so a UTF-8 name is not pushed left by its bytes.
        surface.TextOut(layout::kClockNameCentre - 3 * ShownLength(name), y, name);
        PaintCityClock(surface, settings.dayNames, layout::kClockTimeLeft, y, band.City(i).fields);
    }
    if (settings.showCounters) {
        FillWhite(surface, layout::kClockCounter);
        DrawFormatted(surface, layout::kClockCounter.left, layout::kClockCounter.top, "%6d",
                      paintCount);
        // Advanced after drawing, so the first counter shown is 0.
        ++paintCount;
    }
}

void ClockBandPainter::PaintCityClock(DrawingSurface& surface, const DayNames& dayNames, int x,
                                      int y, const BrokenDownTime& time) const {
    surface.SelectObject(kBoldFont);
    DrawFormatted(surface, x, y, "%2d", time.hour);
    surface.TextOut(x + 20, y, ":");
    DrawFormatted(surface, x + 28, y, "%02d", time.minute);

    surface.SelectObject(kNormalFont);
    DrawFormatted(surface, x + 64, y, "%2d", time.month + 1);
    surface.TextOut(x + 80, y, "/");
    DrawFormatted(surface, x + 88, y, "%2d", time.monthDay);

    const Rgb weekdayColor = WeekdayColor(time.weekday);
    if (weekdayColor != kBlack) surface.SetTextColor(weekdayColor);
    // FittedWord measures in the surface's current font, so the normal font must already be
    // selected here.
    surface.TextOut(x + 114, y, FittedWord(surface, dayNames[time.weekday], room::kClockWeekday));
    surface.SetTextColor(kBlack);

    surface.SelectObject(kSmallFont);
    DrawFormatted(surface, x + 149, y + 3, "%d", time.year + 1900);
    surface.SelectObject(kNormalFont);
}
