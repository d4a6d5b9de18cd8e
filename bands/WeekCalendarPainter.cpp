#include "bands/WeekCalendarPainter.h"

#include <algorithm>
#include <span>

#include "bands/BandLayout.h"
#include "bands/BandText.h"

namespace {

// The colours the band's text is drawn in; the tint leaves them alone.
constexpr Rgb kTextColors[] = {kBlack, kSundayRed, kSaturdayBlue};

int CellLeft(int column) {
    return layout::kCalendarCellsLeft + layout::kCalendarColumnPitch * column;
}

int CellTop(int row) {
    return layout::kCalendarCellsTop + layout::kCalendarRowPitch * row;
}

}  // namespace

void WeekCalendarPainter::Paint(DrawingSurface& surface, const WeekCalendar& calendar,
                                const ClockSettings& settings) {
    FillWhite(surface, layout::kCalendarClear);
    PaintDays(surface, calendar, settings.dayNames);
    PaintTints(surface, calendar);
    if (settings.showCounters) PaintCounters(surface);
}

WeekCalendar::Change WeekCalendarPainter::Refresh(DrawingSurface& surface, WeekCalendar& calendar,
                                                  const ClockSettings& settings, ClockReading now,
                                                  bool force) {
    calendar.Recompute(now);
    const WeekCalendar::Change change = calendar.LastChange();
    if (change != WeekCalendar::Change::None || force) Paint(surface, calendar, settings);
    return change;
}

void WeekCalendarPainter::PaintDays(DrawingSurface& surface, const WeekCalendar& calendar,
                                    const DayNames& dayNames) {
    surface.SelectObject(kLargeFont);
    surface.SetTextColor(kBlack);
    for (int col = 0; col < 7; ++col) {
        surface.SetTextColor(WeekdayColor(col));
        surface.TextOut(CellLeft(col) + 7, layout::kCalendarHeaderTop,
                        FittedWord(surface, dayNames[col], room::kCalendarWeekday));
    }
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 7; ++col) PaintDay(surface, calendar.FirstDay(), row, col);
    }
    surface.SetTextColor(kBlack);
    surface.SelectObject(kSmallFont);
    DrawFormatted(surface, 42, CellTop(0), "%4d", calendar.FirstYear());
    if (calendar.LastYear() != calendar.FirstYear()) {
        DrawFormatted(surface, 357, CellTop(1) + 5, "%4d", calendar.LastYear());
        PaintYearLine(surface, calendar.NewYearCell());
    }
    surface.SetTextColor(kBlack);
    ++paintCount;
}

// The day number, with its month in the small font on the first shown day and on every
// first of a month. Leaves the large font selected.
void WeekCalendarPainter::PaintDay(DrawingSurface& surface, TimeValue firstDay, int row,
                                   int col) const {
    const BrokenDownTime day = BreakDownUtc(firstDay + (7 * row + col) * kSecondsPerDay);
    const int x = CellLeft(col);
    const int y = CellTop(row);
    surface.SetTextColor(WeekdayColor(col));
    if ((row == 0 && col == 0) || day.monthDay == 1) {
        surface.SelectObject(kSmallFont);
        DrawFormatted(surface, x + 2, y, "%2d/", day.month + 1);
        surface.SelectObject(kLargeFont);
        DrawFormatted(surface, x + 22, y, "%2d", day.monthDay);
    } else {
        DrawFormatted(surface, x + 12, y, "%2d", day.monthDay);
    }
}

// Old year's days above and left of the line, the new year's below and right; it runs in
// the one-pixel gaps between cells and never touches one.
void WeekCalendarPainter::PaintYearLine(DrawingSurface& surface, CalendarCell newYear) const {
    const int top = CellTop(newYear.row) - 1;
    const int bottom = CellTop(newYear.row) + layout::kCalendarCellHeight;
    // One column's pitch beyond the cells on either side.
    const int left = CellLeft(-1) - 1;
    const int right = CellLeft(8) - 1;
    if (newYear.column != 0) {
        const int x = CellLeft(newYear.column) - 1;
        surface.MoveTo(left, bottom);
        surface.LineTo(x, bottom);
        surface.LineTo(x, top);
        surface.LineTo(right, top);
    } else {
        surface.MoveTo(left, top);
        surface.LineTo(CellLeft(0) - 1, top);
        surface.LineTo(right, top);
    }
}

void WeekCalendarPainter::PaintTints(DrawingSurface& surface, const WeekCalendar& calendar) const {
    auto shown = [](CalendarCell cell) { return cell.row == 0 || cell.row == 1; };
    for (int city = 0; city < 2; ++city) {
        if (shown(calendar.Today(city))) {
            TintCell(surface, city, calendar.Today(city), calendar.TintShare(city, 0));
        }
    }
    for (int city = 0; city < 2; ++city) {
        if (calendar.Transition(city) != 0 && shown(calendar.Neighbour(city))) {
            TintCell(surface, city, calendar.Neighbour(city), calendar.TintShare(city, 1));
        }
    }
}

void WeekCalendarPainter::TintCell(DrawingSurface& surface, int city, CalendarCell cell,
                                   double share) {
    const int left = CellLeft(cell.column);
    const int top = CellTop(cell.row);
    const int strength = city == 0 ? 192 : 144;
    Rgb amounts[layout::kCalendarCellWidth];
    for (int i = 0; i < layout::kCalendarCellHeight; ++i) {
        // The column j on the top-left to bottom-right diagonal.
        const double diagonal = i * 38.0 / 18.0;
        int first = layout::kCalendarCellWidth, last = -1;
        for (int j = 0; j < layout::kCalendarCellWidth; ++j) {
            const double g = (city == 0 ? j - diagonal : diagonal - j) + 12;
            double v = g / 50 * share;
            v = v >= 1 ? 1 : (v <= 0 ? 0 : v);
            const int a = static_cast<int>(v * strength);  // truncated toward zero
            amounts[j] = Rgb{a, 0, city == 0 ? a : 0};
            if (a == 0) continue;
            first = std::min(first, j);
            last = j;
        }
        // Only the pixels that change (at the row's ends a pixel would be written back
        // unchanged); glyph pixels keep their colour, also where a glyph covers part of one.
        if (last < first) continue;
        surface.DarkenRun(
            left + first, top + i,
            std::span<const Rgb>(amounts + first, static_cast<std::size_t>(last - first + 1)),
            kTextColors);
    }
}

void WeekCalendarPainter::PaintCounters(DrawingSurface& surface) const {
    const CanvasRect& box = layout::kCalendarCounters;
    FillWhite(surface, box);
    DrawFormatted(surface, box.left, box.top, "%d", paintCount);
    DrawFormatted(surface, box.left, box.top + 20, "%d", paintCount);
}
