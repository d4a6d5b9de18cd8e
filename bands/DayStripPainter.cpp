#include "bands/DayStripPainter.h"

#include <cstdio>
#include <string_view>

#include "bands/BandLayout.h"
#include "bands/BandText.h"

namespace {

void Fill(DrawingSurface& surface, int left, int top, int width, int height, Rgb color) {
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x) surface.SetPixel(x, y, color);
    }
}

// Text centred on a column.
void CentredText(DrawingSurface& surface, int column, int y, const char* text, int length) {
    const int width = surface.TextWidth(text, length);
    const int x = layout::DayStripColumnLeft(column) + (layout::kDayStripCellWidth - width) / 2;
    surface.TextOut(x, y, text, length);
}

}  // namespace

Rgb DayStripPainter::ShadeColor(DayStrip::Shade shade) {
    switch (shade) {
        case DayStrip::Shade::Work:
            return {150, 210, 150};
        case DayStrip::Shade::Free:
            return {215, 215, 215};
        case DayStrip::Shade::Night:
            return {110, 115, 150};
        case DayStrip::Shade::DayOff:
            return {238, 238, 238};
    }
    return kWhite;
}

void DayStripPainter::Clear(DrawingSurface& surface) {
    FillWhite(surface, layout::kDayStripBand);
}

void DayStripPainter::Paint(DrawingSurface& surface, const DayStrip& strip,
                            const ClockSettings& settings) {
    Clear(surface);
    PaintHeader(surface, strip, settings);
    for (int city = 0; city < 2; ++city) PaintRow(surface, strip, settings, city);
    PaintMarks(surface, strip);
}

void DayStripPainter::PaintHeader(DrawingSurface& surface, const DayStrip& strip,
                                  const ClockSettings& settings) {
    const BrokenDownTime& d = strip.DayReading().fields;
    surface.SelectObject(kHourFont);
    surface.SetTextColor(WeekdayColor(d.weekday));
    DrawFormatted(surface, layout::kDayStripColumnsLeft, layout::kDayStripHeaderTop,
                  "%s %04d-%02d-%02d", settings.dayNames[d.weekday], d.year + 1900, d.month + 1,
                  d.monthDay);
    surface.SetTextColor(kBlack);
    // A day of other than 24 hours says how long it is.
    const std::int64_t length = strip.DayLengthSeconds();
    if (length != kSecondsPerDay) {
        const int minutes = static_cast<int>(length % 3600 / 60);
        if (minutes == 0) {
            DrawFormatted(surface, 140, layout::kDayStripHeaderTop, "%d h",
                          static_cast<int>(length / 3600));
        } else {
            DrawFormatted(surface, 140, layout::kDayStripHeaderTop, "%d h %d min",
                          static_cast<int>(length / 3600), minutes);
        }
    }
}

void DayStripPainter::PaintRow(DrawingSurface& surface, const DayStrip& strip,
                               const ClockSettings& settings, int city) {
    const int top = layout::kDayStripRowTop[city];
    surface.SelectObject(kHourFont);
    surface.SetTextColor(kBlack);
    const std::string_view shortName = FieldText(settings.city[city].shortName);
    surface.TextOut(2, top + layout::kDayStripHourTop, shortName);
    // The name keeps to its own column.
    surface.FillWhite(layout::kDayStripColumnsLeft - 2, top, layout::kDayStripBand.Right(),
                      top + layout::kDayStripRowHeight);
    for (int i = 0; i < strip.ColumnCount(); ++i) {
        const DayStrip::Cell& cell = strip.At(city, i);
        const int left = layout::DayStripColumnLeft(i);
        if (cell.otherDate) {
            Fill(surface, left, top + layout::kDayStripMarkTop, layout::kDayStripCellWidth, 2,
                 WeekdayColor(cell.local.fields.weekday));
        }
        char text[8];
        surface.SelectObject(kHourFont);
        int n = std::snprintf(text, sizeof text, "%d", cell.local.fields.hour);
        CentredText(surface, i, top + layout::kDayStripHourTop, text, n);
        if (cell.local.fields.minute != 0) {
            surface.SelectObject(kMinuteFont);
            n = std::snprintf(text, sizeof text, ":%02d", cell.local.fields.minute);
            CentredText(surface, i, top + layout::kDayStripMinuteTop, text, n);
        }
        Fill(surface, left, top + layout::kDayStripShadeTop, layout::kDayStripCellWidth,
             layout::kDayStripShadeHeight, ShadeColor(cell.shade));
        if (i >= strip.EventFrom() && i <= strip.EventTo() && strip.EventFrom() >= 0) {
            Fill(surface, left, top + layout::kDayStripEventTop, layout::kDayStripPitch, 3,
                 kEventBar);
        }
    }
}

void DayStripPainter::PaintMarks(DrawingSurface& surface, const DayStrip& strip) {
    for (int i = 0; i < strip.ColumnCount(); ++i) {
        if (strip.BothAtWork(i)) {
            Fill(surface, layout::DayStripColumnLeft(i), layout::kDayStripBothTop,
                 layout::kDayStripPitch, layout::kDayStripBothHeight, kBothAtWork);
        }
    }
    if (strip.NowOffset() < 0) return;
    const int x = layout::kDayStripColumnsLeft +
                  static_cast<int>(strip.NowOffset() * layout::kDayStripPitch / 3600);
    const int top = layout::kDayStripRowTop[0];
    const int bottom = layout::kDayStripRowTop[1] + layout::kDayStripRowHeight;
    Fill(surface, x, top, 1, bottom - top, kNowLine);
}
