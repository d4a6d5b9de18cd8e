#pragma once

#include "bands/DayStrip.h"
#include "canvas/DrawingSurface.h"
#include "core/ClockSettings.h"

// Paints the day strip band of a given model: the shown day, each city's hours with their
// shades, the hours when both are at work, the event's bar, the followed calendar's events and
// the line at the current moment.
class DayStripPainter {
  public:
    DayStripPainter();
    // Clears the band and paints it whole.
    void Paint(DrawingSurface& surface, const DayStrip& strip, const ClockSettings& settings);
    // Clears the band (the strip switched off).
    static void Clear(DrawingSurface& surface);

    static Rgb ShadeColor(DayStrip::Shade shade);

    static constexpr Font kHourFont{10, 400};
    static constexpr Font kMinuteFont{9, 400};
    static constexpr Rgb kBothAtWork{0, 128, 0};
    static constexpr Rgb kEventBar{128, 0, 160};
    static constexpr Rgb kNowLine{255, 96, 0};
    static constexpr Rgb kCalendarEvent{0, 100, 112};

    // Where a calendar event's bar lies in each city's row, from the row's shaded cells' top:
    // one bar 3 pixels high, or in a group of overlapping events 2 lanes of 2 pixels or up to
    // 3 lanes of 1, the shade showing between them.
    struct LaneRows {
        int top = 0;
        int height = 0;
    };
    static LaneRows Lane(int lane, int lanes);

  private:
    void PaintHeader(DrawingSurface& surface, const DayStrip& strip, const ClockSettings& settings);
    void PaintName(DrawingSurface& surface, const ClockSettings& settings, int city);
    void PaintCells(DrawingSurface& surface, const DayStrip& strip, int city);
    void PaintShades(DrawingSurface& surface, const DayStrip& strip, int city);
    void PaintBothAtWork(DrawingSurface& surface, const DayStrip& strip);
    void PaintCalendarEvents(DrawingSurface& surface, const DayStrip& strip);
    void PaintHours(DrawingSurface& surface, const DayStrip& strip, int city);
    void PaintNowLine(DrawingSurface& surface, const DayStrip& strip);
    // In the hour font and the minute font, which the surface selects before asking.
    int HourWidth(DrawingSurface& surface, int hour);
    int MinuteWidth(DrawingSurface& surface, int minute);

    int hourWidths[24];  // -1 until measured
    int minuteWidths[60];
};
