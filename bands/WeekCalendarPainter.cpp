#include "bands/WeekCalendarPainter.h"

#include <algorithm>
#include <iterator>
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
                        words.Word(surface, dayNames[col], room::kCalendarWeekday));
    }
    const BrokenDownTime* fortnight = Days(calendar.FirstDay());
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 7; ++col) PaintDay(surface, fortnight[7 * row + col], row, col);
    }
    surface.SetTextColor(kBlack);
    surface.SelectObject(kSmallFont);
    surface.TextOut(42, CellTop(0), years.Of(calendar.FirstYear()));
    if (calendar.LastYear() != calendar.FirstYear()) {
        surface.TextOut(357, CellTop(1) + 5, years.Of(calendar.LastYear()));
        PaintYearLine(surface, calendar.NewYearCell());
    }
    surface.SetTextColor(kBlack);
    ++paintCount;
}

// The day number, with its month in the small font on the first shown day and on every
// first of a month. Leaves the large font selected.
void WeekCalendarPainter::PaintDay(DrawingSurface& surface, const BrokenDownTime& day, int row,
                                   int col) {
    const int x = CellLeft(col);
    const int y = CellTop(row);
    surface.SetTextColor(WeekdayColor(col));
    if ((row == 0 && col == 0) || day.monthDay == 1) {
        surface.SelectObject(kSmallFont);
        surface.TextOut(x + 2, y, months.Of(day.month + 1));
        surface.SelectObject(kLargeFont);
        surface.TextOut(x + 22, y, twoWide.Of(day.monthDay));
    } else {
        surface.TextOut(x + 12, y, twoWide.Of(day.monthDay));
    }
}

const BrokenDownTime* WeekCalendarPainter::Days(TimeValue firstDay) {
    if (!daysKnown || firstDay != daysFrom) {
        for (int i = 0; i < 14; ++i) days[i] = BreakDownUtc(firstDay + i * kSecondsPerDay);
        daysFrom = firstDay;
        daysKnown = true;
    }
    return days;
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
            DrawTint(surface, TintFor(city, calendar.TintShare(city, 0)), calendar.Today(city));
        }
    }
    for (int city = 0; city < 2; ++city) {
        if (calendar.Transition(city) != 0 && shown(calendar.Neighbour(city))) {
            DrawTint(surface, TintFor(city, calendar.TintShare(city, 1)), calendar.Neighbour(city));
        }
    }
}

const WeekCalendarPainter::Tint& WeekCalendarPainter::TintFor(int city, double share) const {
    for (const Tint& t : tints) {
        if (t.city == city && t.share == share) return t;
    }
    Tint& t = tints[nextTint];
    nextTint = (nextTint + 1) % static_cast<int>(std::size(tints));
    ComputeTint(t, city, share);
    return t;
}

void WeekCalendarPainter::TintCell(DrawingSurface& surface, int city, CalendarCell cell,
                                   double share) {
    Tint tint;
    ComputeTint(tint, city, share);
    DrawTint(surface, tint, cell);
}

// City 0 darkens red and blue from the cell's top-right corner, city 1 only red from its
// bottom-left corner.
void WeekCalendarPainter::ComputeTint(Tint& tint, int city, double share) {
    tint.city = city;
    tint.share = share;
    const int strength = city == 0 ? 192 : 144;
    for (int i = 0; i < layout::kCalendarCellHeight; ++i) {
        // The column j on the top-left to bottom-right diagonal.
        const double diagonal = i * 38.0 / 18.0;
        int first = layout::kCalendarCellWidth, last = -1;
        for (int j = 0; j < layout::kCalendarCellWidth; ++j) {
            const double g = (city == 0 ? j - diagonal : diagonal - j) + 12;
            double v = g / 50 * share;
            v = v >= 1 ? 1 : (v <= 0 ? 0 : v);
            const int a = static_cast<int>(v * strength);  // truncated toward zero
            tint.amounts[i][j] = Rgb{a, 0, city == 0 ? a : 0};
            if (a == 0) continue;
            first = std::min(first, j);
            last = j;
        }
        tint.first[i] = first;
        tint.last[i] = last;
    }
}

// Only the pixels that change (at a row's ends a pixel would be written back unchanged);
// glyph pixels keep their colour, also where a glyph covers part of one.
void WeekCalendarPainter::DrawTint(DrawingSurface& surface, const Tint& tint, CalendarCell cell) {
    const int left = CellLeft(cell.column);
    const int top = CellTop(cell.row);
    for (int i = 0; i < layout::kCalendarCellHeight; ++i) {
        if (tint.last[i] < tint.first[i]) continue;
        const auto count = static_cast<std::size_t>(tint.last[i] - tint.first[i] + 1);
        surface.DarkenRun(left + tint.first[i], top + i,
                          std::span<const Rgb>(tint.amounts[i] + tint.first[i], count),
                          kTextColors);
    }
}

void WeekCalendarPainter::PaintCounters(DrawingSurface& surface) {
    const CanvasRect& box = layout::kCalendarCounters;
    FillWhite(surface, box);
    const std::string_view count = counts.Of(paintCount);
    surface.TextOut(box.left, box.top, count);
    surface.TextOut(box.left, box.top + 20, count);
}
