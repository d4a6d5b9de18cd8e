#include "bands/BandText.h"

#include <cstdarg>
#include <cstdio>

Rgb WeekdayColor(int weekday) {
    if (weekday == 0) return kSundayRed;
    if (weekday == 6) return kSaturdayBlue;
    return kBlack;
}

void DrawFormatted(DrawingSurface& surface, int x, int y, const char* format, ...) {
    char text[64];  // the longest text drawn is a name of 255 bytes, drawn directly instead
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    if (n < 0) return;
    surface.TextOut(x, y, text, n < static_cast<int>(sizeof text) ? n : sizeof text - 1);
}

void FillWhite(DrawingSurface& surface, const CanvasRect& area) {
    surface.FillWhite(area.left, area.top, area.Right(), area.Bottom());
}
