/*
 * Paints the planner's band from the values the model already holds: two city rows, then the
 * duration and the rest time. Each paint clears the band and draws the rows from top to bottom, so
 * nothing of the previous figures remains. The rows share the surface's font and colour: a city
 * row switches both but ends in large black, which the labels and span rows below rely on.
 * Broken-down moments, figure texts and fitted words are kept between paints, so an unchanged band
 * costs mostly lookups.
 */
#include "bands/PlannerPainter.h"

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
        // Centres the name by counting three pixels to the left per shown character: ten
        // characters start 30 pixels before the centre.
        surface.TextOut(layout::kPlannerNameCentre - 3 * ShownLength(bytes), y, bytes);
        PaintCityRow(surface, planner, settings.dayNames, y, city);
    }
    PaintLabel(surface, RowTop(2), "duration", 61);
    PaintSpanRow(surface, RowTop(2), planner.DurationParts());
    PaintLabel(surface, RowTop(3), "rest time", 58);
    PaintSpanRow(surface, RowTop(3), planner.RestParts());
}

void PlannerPainter::PaintCityRow(DrawingSurface& surface, const Planner& planner,
                                  const DayNames& dayNames, int y, int city) {
    const int x0 = layout::kPlannerFiguresLeft;
    const BrokenDownTime& s = Moment(2 * city, planner.Local(2 * city));
    const BrokenDownTime& e = Moment(2 * city + 1, planner.Local(2 * city + 1));
    const int year = s.year + 1900;
    surface.SelectObject(kSmallFont);
    surface.SetTextColor(year == currentYear[city] ? kGrey : kBlack);
    surface.TextOut(x0, y + 2, years.Of(year));

    surface.SelectObject(kLargeFont);
    surface.SetTextColor(kBlack);
    surface.TextOut(x0 + 26, y, twoWide.Of(s.month + 1));
    surface.TextOut(x0 + 42, y, "/");
    surface.TextOut(x0 + 50, y, twoWide.Of(s.monthDay));
    surface.SetTextColor(WeekdayColor(s.weekday));
    // The large font must be selected by now, because Word fits the translation to the room in the
    // surface's current font.
    surface.TextOut(x0 + 70, y, words.Word(surface, dayNames[s.weekday], room::kPlannerWeekday));
    surface.SetTextColor(kBlack);
    surface.TextOut(x0 + 110, y, twoWide.Of(s.hour));
    surface.TextOut(x0 + 126, y, ":");
    surface.TextOut(x0 + 134, y, twoDigits.Of(s.minute));
    surface.TextOut(x0 + 152, y, "-");

    surface.SelectObject(kSmallFont);
    surface.SetTextColor(e.monthDay == s.monthDay ? kGrey : kBlack);
    surface.TextOut(x0 + 162, y + 2, endDays.Of(e.monthDay));

    surface.SelectObject(kLargeFont);
    surface.SetTextColor(kBlack);
    surface.TextOut(x0 + 180, y, twoWide.Of(e.hour));
    surface.TextOut(x0 + 196, y, ":");
    surface.TextOut(x0 + 204, y, twoDigits.Of(e.minute));
}

// Each k has its own slot, since a city row holds the references for start and end at the same
// time. The earlier moment and its breakdown go into the call as its starting point, so momentAt
// may change only afterwards.
const BrokenDownTime& PlannerPainter::Moment(int k, TimeValue local) {
    moments[k] = BreakDownUtcFrom(local, momentAt[k], moments[k]);
    momentAt[k] = local;
    return moments[k];
}

// The English label keeps its place; a translation is centred on the names' centre.
void PlannerPainter::PaintLabel(DrawingSurface& surface, int y, const char* english,
                                int englishLeft) {
    const std::string_view word = words.Word(surface, english, room::kPlannerLabel);
    // Compares the characters, so a translation spelled like the English word also keeps the fixed
    // place.
    if (word == english) {
        surface.TextOut(englishLeft, y, word);
        return;
    }
    const int width = surface.TextWidth(word.data(), static_cast<int>(word.size()));
    surface.TextOut(layout::kPlannerNameCentre - width / 2, y, word);
}

void PlannerPainter::PaintSpanRow(DrawingSurface& surface, int y, const SpanParts& parts) {
    const int x0 = layout::kPlannerFiguresLeft;
    if (parts.days > 999) {
        surface.TextOut(x0 + 40, y, "----");  // too long to show
        return;
    }
    // The sign stands in front of the days, or in front of the hours when there are none;
    // the days with their sign fill a four-character column (at most "-999").
    const int days = parts.days == 0 || parts.sign == 1 ? parts.days : -parts.days;
    surface.SetTextColor(parts.days == 0 ? kGrey : kBlack);
    surface.TextOut(x0 + 40, y, spanDays.Of(days));
    surface.TextOut(x0 + 80, y, words.Word(surface, "d", room::kPlannerDays));

    surface.SetTextColor(kBlack);
    // With no days the sign moves here: -5400 seconds has 0 days, 1 hour and 30 minutes, so the
    // minus stands before the hours. With days it is already in their figure, and nothing is
    // added.
    const char* middle = parts.days != 0 ? "" : parts.sign == 1 ? " " : "-";
    surface.TextOut(x0 + 102, y, middle);
    surface.TextOut(x0 + 110, y, twoWide.Of(parts.hours));
    surface.TextOut(x0 + 126, y, ":");
    surface.TextOut(x0 + 134, y, twoDigits.Of(parts.minutes));
}
