#pragma once

#include <cstdint>

#include "bands/ClockBand.h"
#include "bands/FigureTexts.h"
#include "bands/FittedWords.h"
#include "canvas/DrawingSurface.h"
#include "core/ClockSettings.h"

// Paints the clock band (y 0 to 79): both cities' name, time, date, weekday and year, and
// the paint counter when the settings ask for counters. The caller clears the band.
class ClockBandPainter {
  public:
    void Paint(DrawingSurface& surface, const ClockBand& band, const ClockSettings& settings);
    void PaintCityClock(DrawingSurface& surface, const DayNames& dayNames, int x, int y,
                        const BrokenDownTime& time);

    std::int32_t PaintCount() const { return paintCount; }

    static constexpr Font kNormalFont{16, 400};
    static constexpr Font kBoldFont{16, 700};
    static constexpr Font kSmallFont{10, 400};

  private:
    std::int32_t paintCount = 0;  // shown by the counter, advanced by each paint that shows it
    // The texts painted, by the format they are painted in.
    FigureTexts twoWide{"%2d"};
    FigureTexts twoDigits{"%02d"};
    FigureTexts years{"%d"};
    FigureTexts counter{"%6d"};
    FittedWords words;
};
