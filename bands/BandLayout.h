#pragma once

// Where everything lies on the 500 x 400 canvas, whose coordinates are the window's client
// coordinates: the bands, what is cleared before each is repainted, the rectangles copied to
// the window and the zones that take pointer input. The view, the painters, the hit tests and
// the tests all read them from here.

// A rectangle in canvas pixels; right and bottom are exclusive.
struct CanvasRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    constexpr int Right() const { return left + width; }
    constexpr int Bottom() const { return top + height; }
    bool operator==(const CanvasRect&) const = default;
};

namespace layout {

// The three bands, top to bottom; rows 250 to 399 stay white.
inline constexpr CanvasRect kClockBand{0, 0, 500, 80};
inline constexpr CanvasRect kCalendarBand{0, 80, 500, 90};
inline constexpr CanvasRect kPlannerBand{0, 170, 500, 80};

// Cleared before a band is painted. The clock band is cleared up to x 440 on a tick; the full
// refresh of a left press clears it only up to x 400 (nothing is drawn between 400 and 440
// unless a long name runs there). Right of 430 lie the paint counters, cleared by their own
// painters.
inline constexpr CanvasRect kClockClear{0, 0, 440, 80};
inline constexpr CanvasRect kClockClearOnPress{0, 0, 400, 80};
// A real-time tick clears everything left of the counters. The calendar and the planner
// clear their own bands, and nothing is ever drawn below the planner, so only the clock band
// and the strip between the planner's clear and the counters need clearing besides.
inline constexpr CanvasRect kPlannerStripClear{400, 170, 40, 80};
inline constexpr CanvasRect kCalendarClear{0, 80, 440, 90};
inline constexpr CanvasRect kPlannerClear{0, 170, 400, 80};
inline constexpr CanvasRect kClockCounter{430, 10, 60, 20};
inline constexpr CanvasRect kCalendarCounters{430, 100, 60, 40};

// Copies from the canvas to the window, at the same place. Copies are clipped to the canvas
// and to the window's client area, so the calendar-to-bottom copy ends at row 399.
inline constexpr CanvasRect kPaintCopy{0, 0, 440, 400};              // the paint handler
inline constexpr CanvasRect kCalendarCopy{0, 80, 440, 170};          // calendar keys, wheel
inline constexpr CanvasRect kCalendarToBottomCopy{0, 80, 440, 400};  // midnight window
inline constexpr CanvasRect kPlannerCopy{0, 170, 500, 170};          // planner presses
inline constexpr CanvasRect kFullCopy{0, 0, 500, 400};
inline constexpr CanvasRect kClockRowsCopy{0, 0, 500, 80};      // a minute's repaint, with
inline constexpr CanvasRect kPlannerRowsCopy{0, 170, 500, 80};  // the calendar unchanged

// Pointer zones. Presses in rows 170 to 259 (any x) go to the planner; the wheel acts in
// rows 80 to 139 counted from the top of the view's outer rectangle, its edge included.
inline constexpr int kPlannerInputTop = 170;
inline constexpr int kPlannerInputBottom = 260;
inline constexpr int kWheelZoneTop = 80;
inline constexpr int kWheelZoneBottom = 140;

// The clock band: one row per city, the name centred on x 90, the time from x 200.
inline constexpr int kClockRowTop = 10;
inline constexpr int kClockRowPitch = 25;
inline constexpr int kClockNameCentre = 90;
inline constexpr int kClockTimeLeft = 200;

// The calendar band: weekday names in row 80, two weeks of cells below; a cell is 39 x 19
// pixels inside a 40 x 20 pitch, so the year line runs in the one-pixel gaps.
inline constexpr int kCalendarHeaderTop = 80;
inline constexpr int kCalendarCellsTop = 100;
inline constexpr int kCalendarCellsLeft = 70;
inline constexpr int kCalendarRowPitch = 20;
inline constexpr int kCalendarColumnPitch = 40;
inline constexpr int kCalendarCellWidth = 39;
inline constexpr int kCalendarCellHeight = 19;

// The planner band: four rows (city 0, city 1, duration, rest time) of 15-pixel-high figures
// every 20 pixels; the figures start at x 165, the row labels are centred on x 85.
inline constexpr int kPlannerRowTop = 170;
inline constexpr int kPlannerRowPitch = 20;
inline constexpr int kPlannerRowCount = 4;
inline constexpr int kPlannerFigureHeight = 15;
inline constexpr int kPlannerFiguresLeft = 165;
inline constexpr int kPlannerFiguresRight = 384;  // inclusive
inline constexpr int kPlannerNameCentre = 85;

// The columns of the editable figures, x inclusive, in a city row and in a span row.
struct FigureColumns {
    int from;
    int to;
};
inline constexpr FigureColumns kCityRowFigures[] = {
    {191, 214}, {215, 230}, {235, 258}, {275, 290},  // month, day, weekday, hour
    {299, 314}, {327, 342}, {345, 360}, {369, 384},  // minute, end day, end hour, end minute
};
inline constexpr FigureColumns kSpanRowFigures[] = {{211, 236}, {275, 290}, {299, 314}};

// The editable figures in reading order: city 0's eight, city 1's eight, then the three of
// the duration row and the three of the rest-time row. Keyboard focus and the accessible
// figures walk them in this order.
inline constexpr int kPlannerFigureCount = 2 * 8 + 2 * 3;

// The figure's cell: its columns, the height of its row's figures.
constexpr CanvasRect PlannerFigureRect(int index) {
    const int row = index < 16 ? index / 8 : 2 + (index - 16) / 3;
    const FigureColumns c =
        index < 16 ? kCityRowFigures[index % 8] : kSpanRowFigures[(index - 16) % 3];
    return {c.from, kPlannerRowTop + row * kPlannerRowPitch, c.to - c.from + 1,
            kPlannerFigureHeight};
}

// The day strip, when it is on, below the planner's input rows: a header line with the shown
// day, then a row per city (the hour, under it the weekday mark of a column whose date is not
// the first city's, the minutes where the city's clock is not on the hour, the shade of the hour
// and the event's bar), with the hours when both are at work marked between the rows. Columns are
// an hour each, kDayStripPitch apart from kDayStripColumnsLeft.
inline constexpr CanvasRect kDayStripBand{0, 260, 440, 88};
inline constexpr int kDayStripHeaderTop = 261;
inline constexpr int kDayStripColumnsLeft = 36;
inline constexpr int kDayStripPitch = 15;
inline constexpr int kDayStripCellWidth = 14;
inline constexpr int kDayStripRowTop[2] = {273, 312};
inline constexpr int kDayStripRowHeight = 33;
// Offsets inside a row.
inline constexpr int kDayStripHourTop = 0;
inline constexpr int kDayStripMarkTop = 11;  // 2 pixels
inline constexpr int kDayStripMinuteTop = 13;
inline constexpr int kDayStripShadeTop = 22;  // 8 pixels
inline constexpr int kDayStripShadeHeight = 8;
inline constexpr int kDayStripEventTop = 30;  // 3 pixels
inline constexpr int kDayStripBothTop = 307;  // 4 pixels, between the rows
inline constexpr int kDayStripBothHeight = 4;

// The x of a column's left edge; the column under x, -1 when none.
constexpr int DayStripColumnLeft(int column) {
    return kDayStripColumnsLeft + column * kDayStripPitch;
}
constexpr int DayStripColumnAt(int x, int columns) {
    if (x < kDayStripColumnsLeft) return -1;
    const int column = (x - kDayStripColumnsLeft) / kDayStripPitch;
    return column < columns ? column : -1;
}

}  // namespace layout
