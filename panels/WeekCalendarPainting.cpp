#include "WeekCalendar.h"

#include "PanelText.h"

namespace {

constexpr TimeValue kDay = 86400;

bool IsTextColor(Rgb c) {
    return c == kBlack || c == kSundayRed || c == kSaturdayBlue;
}

}  // namespace

int WeekCalendar::Refresh(DrawingSurface& surface, bool force) {
    Update();
    if (changeState >= 1 || force) {
        surface.FillWhite(0, 80, 440, 170);
        Paint(surface);
        PaintTints(surface);
    }
    return changeState;
}

void WeekCalendar::Paint(DrawingSurface& surface) {
    surface.SelectObject(largeFont);
    surface.SetTextColor(kBlack);
    for (int col = 0; col < 7; ++col) {
        surface.SetTextColor(WeekdayColor(col));
        surface.TextOut(77 + 40 * col, 80, (*dayNames)[col]);
    }
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 7; ++col) PaintDay(surface, row, col);
    }
    surface.SetTextColor(kBlack);
    surface.SelectObject(smallFont);
    DrawFormatted(surface, 42, 100, "%4d", firstYear);
    if (lastYear != firstYear) {
        DrawFormatted(surface, 357, 125, "%4d", lastYear);
        PaintYearLine(surface);
    }
    surface.SetTextColor(kBlack);
    ++paintCount;
}

// The day number, with its month in the small font on the first shown day and on every
// first of a month. Leaves the large font selected.
void WeekCalendar::PaintDay(DrawingSurface& surface, int row, int col) {
    const BrokenDownTime day = BreakDownUtc(firstDay + (7 * row + col) * kDay);
    const int y = 100 + 20 * row;
    surface.SetTextColor(WeekdayColor(col));
    if ((row == 0 && col == 0) || day.monthDay == 1) {
        surface.SelectObject(smallFont);
        DrawFormatted(surface, 72 + 40 * col, y, "%2d/", day.month + 1);
        surface.SelectObject(largeFont);
        DrawFormatted(surface, 92 + 40 * col, y, "%2d", day.monthDay);
    } else {
        DrawFormatted(surface, 82 + 40 * col, y, "%2d", day.monthDay);
    }
}

// Old year's days above and left of the line, the new year's below and right; it runs in
// the one-pixel gaps between cells and never touches one.
void WeekCalendar::PaintYearLine(DrawingSurface& surface) const {
    const int top = 20 * newYearRow + 99;
    const int bottom = 20 * newYearRow + 119;
    if (newYearColumn != 0) {
        const int x = 40 * newYearColumn + 69;
        surface.MoveTo(29, bottom);
        surface.LineTo(x, bottom);
        surface.LineTo(x, top);
        surface.LineTo(389, top);
    } else {
        surface.MoveTo(29, top);
        surface.LineTo(69, top);
        surface.LineTo(389, top);
    }
}

void WeekCalendar::PaintTints(DrawingSurface& surface) {
    auto shown = [](std::int32_t row) { return row == 0 || row == 1; };
    if (shown(cellRow[0][0])) TintCell(surface, 0, 0);
    if (shown(cellRow[1][0])) TintCell(surface, 1, 0);
    if (transition[0] != 0 && shown(cellRow[0][1])) TintCell(surface, 0, 1);
    if (transition[1] != 0 && shown(cellRow[1][1])) TintCell(surface, 1, 1);
    if (showCounters) PaintCounters(surface, 430, 100);
}

// City 0 darkens red and blue from the cell's top-right corner (green), city 1 only red
// from its bottom-left corner (cyan); glyph pixels keep their colour.
void WeekCalendar::TintCell(DrawingSurface& surface, int city, int cell) {
    const int left = 70 + 40 * cellColumn[city][cell];
    const int top = 100 + 20 * cellRow[city][cell];
    const double share = tintShare[city][cell];
    const int strength = city == 0 ? 192 : 144;
    for (int i = 0; i < 19; ++i) {
        const double diagonal = i * 38.0 / 18.0;  // the column j on the top-left to
                                                  // bottom-right diagonal
        for (int j = 0; j < 39; ++j) {
            const double g = (city == 0 ? j - diagonal : diagonal - j) + 12;
            double v = g / 50 * share;
            v = v >= 1 ? 1 : (v <= 0 ? 0 : v);
            const int a = static_cast<int>(v * strength);  // truncated toward zero
            if (a == 0) continue;  // the pixel would be written back unchanged
            const Rgb p = surface.GetPixel(left + j, top + i);
            if (IsTextColor(p)) continue;
            const int b = city == 0 ? p.b - a : p.b;
            surface.SetPixel(left + j, top + i, Rgb{(p.r - a) & 0xFF, p.g, b & 0xFF});
        }
    }
}

void WeekCalendar::PaintCounters(DrawingSurface& surface, int x, int y) {
    surface.FillWhite(x, y, x + 60, y + 40);
    DrawFormatted(surface, x, y, "%d", paintCount);
    DrawFormatted(surface, x, y + 20, "%d", paintCount);
}
