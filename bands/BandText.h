#pragma once

#include <string>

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

// The words the bands paint, in the user's language. Each has a room: the pixels from where
// the word starts to where its right neighbour starts, less a gap of kWordGap, so that a word
// never touches what follows it. A translation wider than its room, in the font it is drawn
// in, is not shown; the English word is.
namespace room {
inline constexpr int kWordGap = 2;
// The clock band's weekday, in its 16-pixel font: from x 314 to the year at x 349.
inline constexpr int kClockWeekday = 35 - kWordGap;
// The calendar's weekday heading, in its 15-pixel font: one column's pitch.
inline constexpr int kCalendarWeekday = layout::kCalendarColumnPitch - kWordGap;
// The planner's start weekday, in its 15-pixel font: from x 235 to the hour at x 275.
inline constexpr int kPlannerWeekday = 40 - kWordGap;
// The planner's letter for days, in its 15-pixel font: from x 245 to the sign or hours at
// x 267.
inline constexpr int kPlannerDays = 22 - kWordGap;
// The planner's row labels, in its 15-pixel font, centred on the name column's centre: as
// far right as the figures' left edge allows.
inline constexpr int kPlannerLabel =
    2 * (layout::kPlannerFiguresLeft - layout::kPlannerNameCentre) - 2 * kWordGap;
}  // namespace room

// A painted word in the user's language (UTF-8), or the English word when it has no
// translation: the weekday abbreviations "Sun" to "Sat" (those of the record log),
// "duration", "rest time" and the planner's "d" for days.
std::string TranslatedWord(const char* english);
// The word to paint in a room of roomWidth pixels: its translation when that fits in the
// surface's current font, else the English word.
std::string FittedWord(DrawingSurface& surface, const char* english, int roomWidth);
