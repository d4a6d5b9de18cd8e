#pragma once

#include "bands/BandLayout.h"
#include "canvas/DrawingSurface.h"

// What the three band painters draw alike. Figures are padded by printf widths alone: "%2d"
// keeps a figure below 10 in a two-character column, "%02d" gives it a leading zero.

// The colour of a weekday's text: Sunday red, Saturday blue, the other days black.
Rgb WeekdayColor(int weekday);

// Draws printf-formatted text with its cell's top-left at (x, y).
void DrawFormatted(DrawingSurface& surface, int x, int y, const char* format, ...)
    __attribute__((format(printf, 4, 5)));

// Makes every pixel of the rectangle white.
void FillWhite(DrawingSurface& surface, const CanvasRect& area);
