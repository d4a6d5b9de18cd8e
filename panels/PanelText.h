#pragma once

#include "DrawingSurface.h"

// What the three bands draw alike.

// The colour of a weekday's text: Sunday red, Saturday blue, the other days black.
Rgb WeekdayColor(int weekday);

// The fill in front of a figure below 10 that keeps the figures in two-character columns.
inline const char* FillSpace(int value) {
    return value < 10 ? " " : "";
}
inline const char* FillZero(int value) {
    return value < 10 ? "0" : "";
}

// Draws printf-formatted text with its cell's top-left at (x, y).
void DrawFormatted(DrawingSurface& surface, int x, int y, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
