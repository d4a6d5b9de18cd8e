#include "bands/PlannerPainter.h"

#include <cstdio>
#include <cstring>
#include <string_view>

#include "bands/BandLayout.h"
#include "bands/BandText.h"
#include "core/Utf8.h"

namespace {

int RowTop(int row) {
    return layout::kPlannerRowTop + layout::kPlannerRowPitch * row;
}

}  // namespace

void PlannerPainter::Paint(DrawingSurface& surface, const Planner& planner,
                           const ClockSettings& settings) {
    FillWhite(surface, layout::kPlannerClear);
    surface.SelectObject(kLargeFont);
    surface.SetTextColor(kBlack);
    for (int city = 0; city < 2; ++city) {
        const int y = RowTop(city);
        const std::string_view bytes = FieldText(settings.city[city].name);
        surface.TextOut(layout::kPlannerNameCentre - 3 * ShownLength(bytes), y, bytes);
        PaintCityRow(surface, planner, settings.dayNames, y, city);
    }
    PaintLabel(surface, RowTop(2), "duration", 61);
    PaintSpanRow(surface, RowTop(2), planner.DurationParts());
    PaintLabel(surface, RowTop(3), "rest time", 58);
    PaintSpanRow(surface, RowTop(3), planner.RestParts());
}

void PlannerPainter::PaintCityRow(DrawingSurface& surface, const Planner& planner,
                                  const DayNames& dayNames, int y, int city) const {
    const int x0 = layout::kPlannerFiguresLeft;
    const BrokenDownTime s = BreakDownUtc(planner.Local(2 * city));
    const BrokenDownTime e = BreakDownUtc(planner.Local(2 * city + 1));
    const int year = s.year + 1900;
    surface.SelectObject(kSmallFont);
    surface.SetTextColor(year == currentYear[city] ? kGrey : kBlack);
    DrawFormatted(surface, x0, y + 2, "%d", year);

    surface.SelectObject(kLargeFont);
    surface.SetTextColor(kBlack);
    DrawFormatted(surface, x0 + 26, y, "%2d", s.month + 1);
    surface.TextOut(x0 + 42, y, "/");
    DrawFormatted(surface, x0 + 50, y, "%2d", s.monthDay);
    surface.SetTextColor(WeekdayColor(s.weekday));
    surface.TextOut(x0 + 70, y, FittedWord(surface, dayNames[s.weekday], room::kPlannerWeekday));
    surface.SetTextColor(kBlack);
    DrawFormatted(surface, x0 + 110, y, "%2d", s.hour);
    surface.TextOut(x0 + 126, y, ":");
    DrawFormatted(surface, x0 + 134, y, "%02d", s.minute);
    surface.TextOut(x0 + 152, y, "-");

    surface.SelectObject(kSmallFont);
    surface.SetTextColor(e.monthDay == s.monthDay ? kGrey : kBlack);
    DrawFormatted(surface, x0 + 162, y + 2, "(%2d)", e.monthDay);

    surface.SelectObject(kLargeFont);
    surface.SetTextColor(kBlack);
    DrawFormatted(surface, x0 + 180, y, "%2d", e.hour);
    surface.TextOut(x0 + 196, y, ":");
    DrawFormatted(surface, x0 + 204, y, "%02d", e.minute);
}

// The English label keeps its place; a translation is centred on the names' centre.
void PlannerPainter::PaintLabel(DrawingSurface& surface, int y, const char* english,
                                int englishLeft) const {
    const std::string word = FittedWord(surface, english, room::kPlannerLabel);
    if (word == english) {
        surface.TextOut(englishLeft, y, word);
        return;
    }
    const int width = surface.TextWidth(word.data(), static_cast<int>(word.size()));
    surface.TextOut(layout::kPlannerNameCentre - width / 2, y, word);
}

void PlannerPainter::PaintSpanRow(DrawingSurface& surface, int y, const SpanParts& parts) const {
    const int x0 = layout::kPlannerFiguresLeft;
    if (parts.days > 999) {
        surface.TextOut(x0 + 40, y, "----");  // too long to show
        return;
    }
    // The sign stands in front of the days, or in front of the hours when there are none;
    // the days with their sign fill a four-character column.
    const char* sign = parts.days == 0 || parts.sign == 1 ? "" : "-";
    char days[16];
    std::snprintf(days, sizeof days, "%s%d", sign, parts.days);
    surface.SetTextColor(parts.days == 0 ? kGrey : kBlack);
    DrawFormatted(surface, x0 + 40, y, "%4s", days);
    surface.TextOut(x0 + 80, y, FittedWord(surface, "d", room::kPlannerDays));

    surface.SetTextColor(kBlack);
    const char* middle = parts.days != 0 ? "" : parts.sign == 1 ? " " : "-";
    surface.TextOut(x0 + 102, y, middle);
    DrawFormatted(surface, x0 + 110, y, "%2d", parts.hours);
    surface.TextOut(x0 + 126, y, ":");
    DrawFormatted(surface, x0 + 134, y, "%02d", parts.minutes);
}
