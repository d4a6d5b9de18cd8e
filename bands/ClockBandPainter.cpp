/*
 * Draws each city's name, time and date from the readings ClockBand already holds, then the paint
 * counter if enabled. Paint sets the font and colour, and PaintCityClock places the figures at
 * fixed offsets from x. Only the counter's box is cleared here; the rest goes over whatever the
 * surface holds.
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
        // Three pixels left per character: a ten-character name starts at x 60.
        const char* name = settings.city[i].name;
        // Positioned by the characters shown, so a UTF-8 name is not pushed left by its bytes.
        surface.TextOut(layout::kClockNameCentre - 3 * ShownLength(name), y, name);
        PaintCityClock(surface, settings.dayNames, layout::kClockTimeLeft, y, band.City(i).fields);
    }
    if (settings.showCounters) {
        FillWhite(surface, layout::kClockCounter);
        surface.TextOut(layout::kClockCounter.left, layout::kClockCounter.top,
                        counter.Of(paintCount));
        // Raised after drawing, and only while counters are shown.
        ++paintCount;
    }
}

// Must leave black and kNormalFont set, since Paint draws the next city's name without selecting
// them again.
void ClockBandPainter::PaintCityClock(DrawingSurface& surface, const DayNames& dayNames, int x,
                                      int y, const BrokenDownTime& time) {
    surface.SelectObject(kBoldFont);
    surface.TextOut(x, y, twoWide.Of(time.hour));
    surface.TextOut(x + 20, y, ":");
    surface.TextOut(x + 28, y, twoDigits.Of(time.minute));

    surface.SelectObject(kNormalFont);
    // Months count from 0, so 11 is drawn as 12.
    surface.TextOut(x + 64, y, twoWide.Of(time.month + 1));
    surface.TextOut(x + 80, y, "/");
    surface.TextOut(x + 88, y, twoWide.Of(time.monthDay));

    const Rgb weekdayColor = WeekdayColor(time.weekday);
    if (weekdayColor != kBlack) surface.SetTextColor(weekdayColor);
    surface.TextOut(x + 114, y, words.Word(surface, dayNames[time.weekday], room::kClockWeekday));
    surface.SetTextColor(kBlack);

    surface.SelectObject(kSmallFont);
    surface.TextOut(x + 149, y + 3, years.Of(time.year + 1900));
    surface.SelectObject(kNormalFont);
}
