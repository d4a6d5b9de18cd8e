#pragma once

#include "bands/FigureTexts.h"
#include "bands/FittedWords.h"
#include "bands/Planner.h"
#include "canvas/DrawingSurface.h"
#include "core/ClockSettings.h"

// Paints the planner band (y 170 to 249) of a given planner: a row per city with the event's
// start and end in its local time, then the duration and the rest time.
class PlannerPainter {
  public:
    // Clears the band and paints all four rows.
    void Paint(DrawingSurface& surface, const Planner& planner, const ClockSettings& settings);
    // The year the clock band shows for a city: the planner shows that year in grey.
    void SetCurrentYear(int city, int fullYear) { currentYear[city] = fullYear; }

    static constexpr Font kLargeFont{15, 400};
    static constexpr Font kSmallFont{10, 400};

  private:
    void PaintCityRow(DrawingSurface& surface, const Planner& planner, const DayNames& dayNames,
                      int y, int city);
    void PaintLabel(DrawingSurface& surface, int y, const char* english, int englishLeft);
    void PaintSpanRow(DrawingSurface& surface, int y, const SpanParts& parts);
    // The break-down of the planner's moment k (a city's start or end), from the one before:
    // the moments move by a minute at a time, and most paints see them unchanged.
    const BrokenDownTime& Moment(int k, TimeValue local);

    int currentYear[2] = {};
    TimeValue momentAt[4] = {};
    BrokenDownTime moments[4];  // BreakDownUtc(momentAt[k])
    // The texts painted, by the format they are painted in.
    FigureTexts twoWide{"%2d"};
    FigureTexts twoDigits{"%02d"};
    FigureTexts years{"%d"};
    FigureTexts endDays{"(%2d)"};
    FigureTexts spanDays{"%4d"};
    FittedWords words;
};
