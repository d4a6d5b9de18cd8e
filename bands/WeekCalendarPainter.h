#pragma once

#include <cstdint>

#include "bands/BandLayout.h"
#include "bands/FigureTexts.h"
#include "bands/FittedWords.h"
#include "bands/WeekCalendar.h"
#include "canvas/DrawingSurface.h"
#include "core/ClockSettings.h"

// Paints the calendar band of a given calendar: weekday names, the fortnight's day numbers,
// the years and the line between them, and each city's tinted today.
class WeekCalendarPainter {
  public:
    // Clears the band and paints everything, the tints included.
    void Paint(DrawingSurface& surface, const WeekCalendar& calendar,
               const ClockSettings& settings);
    // The calendar recomputed at now, then painted when it changed or when force is set;
    // gives what the calendar found.
    WeekCalendar::Change Refresh(DrawingSurface& surface, WeekCalendar& calendar,
                                 const ClockSettings& settings, ClockReading now, bool force);
    // Darkens one cell's pixels toward a city's colour by share [0, 1]: city 0 red and blue
    // from the cell's top-right corner (green), city 1 only red from its bottom-left corner
    // (cyan). Text pixels keep their colour.
    static void TintCell(DrawingSurface& surface, int city, CalendarCell cell, double share);

    std::int32_t PaintCount() const { return paintCount; }
    // Counts a paint left out because it would have drawn exactly what the band shows (the
    // counters are then not shown): the count stays what painting would have made it.
    void CountUnchangedPaint() { ++paintCount; }

    static constexpr Font kLargeFont{15, 400};
    static constexpr Font kSmallFont{10, 400};

  private:
    // A cell's darkening for one city and share: the amount for each pixel, and the pixels of
    // each row it changes, first to last (none when last < first).
    struct Tint {
        int city = -1;
        double share = 0;
        Rgb amounts[layout::kCalendarCellHeight][layout::kCalendarCellWidth];
        int first[layout::kCalendarCellHeight];
        int last[layout::kCalendarCellHeight];
    };
    static void ComputeTint(Tint& tint, int city, double share);
    static void DrawTint(DrawingSurface& surface, const Tint& tint, CalendarCell cell);
    // The tint computed before for the same city and share, else computed now.
    const Tint& TintFor(int city, double share) const;

    void PaintDays(DrawingSurface& surface, const WeekCalendar& calendar, const DayNames& dayNames);
    void PaintDay(DrawingSurface& surface, const BrokenDownTime& day, int row, int col);
    // The fortnight's days from firstDay on, broken down once for each first day.
    const BrokenDownTime* Days(TimeValue firstDay);
    void PaintYearLine(DrawingSurface& surface, CalendarCell newYear) const;
    void PaintTints(DrawingSurface& surface, const WeekCalendar& calendar) const;
    void PaintCounters(DrawingSurface& surface);

    std::int32_t paintCount = 0;  // paints so far, shown by the counters
    // The last tints computed: a paint draws up to four cells, with shares that stay the same
    // over most paints (a real-time tick paints the band ten times a second).
    mutable Tint tints[4];
    mutable int nextTint = 0;
    TimeValue daysFrom = 0;
    bool daysKnown = false;
    BrokenDownTime days[14];  // BreakDownUtc of daysFrom and the 13 days after it
    // The texts painted, by the format they are painted in.
    FigureTexts twoWide{"%2d"};
    FigureTexts months{"%2d/"};
    FigureTexts years{"%4d"};
    FigureTexts counts{"%d"};
    FittedWords words;
};
