#include "bands/DayStripPainter.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string_view>

#include "bands/BandLayout.h"
#include "bands/BandText.h"

namespace {

void Fill(DrawingSurface& surface, int left, int top, int width, int height, Rgb color) {
    surface.FillRect(left, top, left + width, top + height, color);
}

// An hour as "9" or "23", minutes as ":45"; made by hand, as a minute's repaint makes about
// a hundred of them.
struct Figures {
    char text[4];
    int length;
};

Figures HourText(int hour) {
    if (hour < 10) return {{static_cast<char>('0' + hour)}, 1};
    return {{static_cast<char>('0' + hour / 10), static_cast<char>('0' + hour % 10)}, 2};
}

Figures MinuteText(int minute) {
    return {{':', static_cast<char>('0' + minute / 10), static_cast<char>('0' + minute % 10)}, 3};
}

// The strip's time axis: kDayStripPitch pixels an hour from the day's start, the now line's
// scale, so a pixel stands for four minutes and is shaded as the moment at its middle is.
// Each column's last pixel, the gap between cells, stands for the hour's last minutes.
constexpr std::int64_t kSecondsPerPixel = 3600 / layout::kDayStripPitch;

std::int64_t CeilDiv(std::int64_t a, std::int64_t b) {
    return a / b + (a % b > 0);  // b > 0
}

// The first pixel, counted from the columns' left, whose middle is at or after utc.
std::int64_t PixelFrom(const DayStrip& strip, TimeValue utc) {
    return CeilDiv(utc - strip.DayStart() - kSecondsPerPixel / 2, kSecondsPerPixel);
}

// Text of the given width centred on a column.
void CentredText(DrawingSurface& surface, int column, int y, const char* text, int length,
                 int width) {
    // Half the spare room goes before the text, rounded toward zero: 5 spare pixels start it 2 in.
    // Text 3 pixels wider than the cell starts 1 pixel left of it.
    const int x = layout::DayStripColumnLeft(column) + (layout::kDayStripCellWidth - width) / 2;
    surface.TextOut(x, y, text, length);
}

}  // namespace

DayStripPainter::DayStripPainter() {
    std::fill(std::begin(hourWidths), std::end(hourWidths), -1);
    std::fill(std::begin(minuteWidths), std::end(minuteWidths), -1);
}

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

// Pixels first, then all text, then the line at the current moment over it: text is drawn
// through a painter that every pixel write closes, so they are kept apart.
void DayStripPainter::Paint(DrawingSurface& surface, const DayStrip& strip,
                            const ClockSettings& settings) {
    Clear(surface);
    PaintHeader(surface, strip, settings);
    for (int city = 0; city < 2; ++city) PaintName(surface, settings, city);
    for (int city = 0; city < 2; ++city) PaintCells(surface, strip, city);
    PaintBothAtWork(surface, strip);
    PaintCalendarEvents(surface, strip);
    surface.SetTextColor(kBlack);
    for (int city = 0; city < 2; ++city) PaintHours(surface, strip, city);
    PaintNowLine(surface, strip);
}

void DayStripPainter::PaintHeader(DrawingSurface& surface, const DayStrip& strip,
                                  const ClockSettings& settings) {
    const BrokenDownTime& d = strip.DayReading().fields;
    surface.SelectObject(kHourFont);
    surface.SetTextColor(WeekdayColor(d.weekday));
    // The weekday in the user's language where it fits a calendar cell's room, as there.
    const std::string weekday =
        FittedWord(surface, settings.dayNames[d.weekday], room::kCalendarWeekday);
    // The year counts from 1900 and the month from 0, so 124, 0 and 5 print as 2024-01-05.
    DrawFormatted(surface, layout::kDayStripColumnsLeft, layout::kDayStripHeaderTop,
                  "%s %04d-%02d-%02d", weekday.c_str(), d.year + 1900, d.month + 1, d.monthDay);
    surface.SetTextColor(kBlack);
    // A day of other than 24 hours says how long it is.
    const std::int64_t length = strip.DayLengthSeconds();
    if (length != kSecondsPerDay) {
        // A day of 82800 seconds prints "23 h"; one of 84600 leaves 1800 over, which is 30
        // minutes, and prints "23 h 30 min". Seconds beyond a whole minute are dropped.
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

void DayStripPainter::PaintName(DrawingSurface& surface, const ClockSettings& settings, int city) {
    const int top = layout::kDayStripRowTop[city];
    surface.SelectObject(kHourFont);
    surface.SetTextColor(kBlack);
    // Drawn uncut: a name too long for its column runs on into the hours until PaintCells whitens
    // them, starting two pixels left of the first column.
    surface.TextOut(2, top + layout::kDayStripHourTop, FieldText(settings.city[city].shortName));
}

void DayStripPainter::PaintCells(DrawingSurface& surface, const DayStrip& strip, int city) {
    const int top = layout::kDayStripRowTop[city];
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
        if (i >= strip.EventFrom() && i <= strip.EventTo() && strip.EventFrom() >= 0) {
            Fill(surface, left, top + layout::kDayStripEventTop, layout::kDayStripPitch, 3,
                 kEventBar);
        }
    }
    PaintShades(surface, strip, city);
}

// Each stretch of one shade over the pixels its moments cover, kept to the cells: a column a
// boundary crosses is shaded in two parts, one that none crosses is filled whole.
void DayStripPainter::PaintShades(DrawingSurface& surface, const DayStrip& strip, int city) {
    const int top = layout::kDayStripRowTop[city] + layout::kDayStripShadeTop;
    const std::int64_t pixels = std::int64_t{strip.ColumnCount()} * layout::kDayStripPitch;
    for (const DayStrip::Stretch& s : strip.Stretches(city)) {
        const std::int64_t from = std::max<std::int64_t>(PixelFrom(strip, s.from), 0);
        const std::int64_t to = std::min(PixelFrom(strip, s.to), pixels);
        for (std::int64_t x = from; x < to;) {
            const std::int64_t column = x / layout::kDayStripPitch;
            const std::int64_t cellEnd =
                column * layout::kDayStripPitch + layout::kDayStripCellWidth;
            const std::int64_t end = std::min(to, cellEnd);
            if (end > x) {
                Fill(surface, layout::kDayStripColumnsLeft + static_cast<int>(x), top,
                     static_cast<int>(end - x), layout::kDayStripShadeHeight, ShadeColor(s.shade));
            }
            x = (column + 1) * layout::kDayStripPitch;
        }
    }
}

// Each column's hour, and below it the minutes where the city's clock is off the hour.
void DayStripPainter::PaintHours(DrawingSurface& surface, const DayStrip& strip, int city) {
    const int top = layout::kDayStripRowTop[city];
    // Hours and minutes take a loop each, so the font changes twice per city and not at each
    // column.
    surface.SelectObject(kHourFont);
    for (int i = 0; i < strip.ColumnCount(); ++i) {
        const int hour = strip.At(city, i).local.fields.hour;
        const Figures text = HourText(hour);
        CentredText(surface, i, top + layout::kDayStripHourTop, text.text, text.length,
                    HourWidth(surface, hour));
    }
    surface.SelectObject(kMinuteFont);
    for (int i = 0; i < strip.ColumnCount(); ++i) {
        const int minute = strip.At(city, i).local.fields.minute;
        // Nothing is left here from an earlier painting, since PaintCells has whitened the row. A
        // clock half an hour off shows ":30".
        if (minute == 0) continue;
        const Figures text = MinuteText(minute);
        CentredText(surface, i, top + layout::kDayStripMinuteTop, text.text, text.length,
                    MinuteWidth(surface, minute));
    }
}

// The widths of the figures, measured once: the fonts never change.
int DayStripPainter::HourWidth(DrawingSurface& surface, int hour) {
    // The hour is the index, 0 to 23, and is not checked. The first call for an hour fixes its
    // width for the painter's lifetime, so the hour font must be selected by then.
    if (hourWidths[hour] < 0) {
        const Figures text = HourText(hour);
        hourWidths[hour] = surface.TextWidth(text.text, text.length);
    }
    return hourWidths[hour];
}

int DayStripPainter::MinuteWidth(DrawingSurface& surface, int minute) {
    if (minuteWidths[minute] < 0) {
        const Figures text = MinuteText(minute);
        minuteWidths[minute] = surface.TextWidth(text.text, text.length);
    }
    return minuteWidths[minute];
}

// From the pixel where both are at work to the one where either stops, across the gaps.
void DayStripPainter::PaintBothAtWork(DrawingSurface& surface, const DayStrip& strip) {
    const std::int64_t pixels = std::int64_t{strip.ColumnCount()} * layout::kDayStripPitch;
    for (const DayStrip::Stretch& run : strip.BothAtWorkRuns()) {
        const std::int64_t from = std::max<std::int64_t>(PixelFrom(strip, run.from), 0);
        const std::int64_t to = std::min(PixelFrom(strip, run.to), pixels);
        if (to > from) {
            Fill(surface, layout::kDayStripColumnsLeft + static_cast<int>(from),
                 layout::kDayStripBothTop, static_cast<int>(to - from), layout::kDayStripBothHeight,
                 kBothAtWork);
        }
    }
}

DayStripPainter::LaneRows DayStripPainter::Lane(int lane, int lanes) {
    if (lanes <= 1) return {0, 3};
    if (lanes == 2) return {lane * 3, 2};
    return {std::min(lane, 2) * 2, 1};  // a fourth at once shares the third's line
}

// Each event's bar over the pixels its moments cover, across the gaps between cells so that
// it reads as one; at least a pixel for the shortest. The same moments in both rows, over
// the top of the shades.
void DayStripPainter::PaintCalendarEvents(DrawingSurface& surface, const DayStrip& strip) {
    const std::int64_t pixels = std::int64_t{strip.ColumnCount()} * layout::kDayStripPitch;
    for (const DayStrip::ShownEvent& e : strip.ShownEvents()) {
        const std::int64_t from = std::clamp<std::int64_t>(PixelFrom(strip, e.from), 0, pixels - 1);
        const std::int64_t to = std::clamp<std::int64_t>(PixelFrom(strip, e.to), from + 1, pixels);
        const LaneRows rows = Lane(e.lane, e.lanes);
        for (int city = 0; city < 2; ++city) {
            Fill(surface, layout::kDayStripColumnsLeft + static_cast<int>(from),
                 layout::kDayStripRowTop[city] + layout::kDayStripShadeTop + rows.top,
                 static_cast<int>(to - from), rows.height, kCalendarEvent);
        }
    }
}

void DayStripPainter::PaintNowLine(DrawingSurface& surface, const DayStrip& strip) {
    if (strip.NowOffset() < 0) return;
    const int x = layout::kDayStripColumnsLeft +
                  static_cast<int>(strip.NowOffset() * layout::kDayStripPitch / 3600);
    const int top = layout::kDayStripRowTop[0];
    const int bottom = layout::kDayStripRowTop[1] + layout::kDayStripRowHeight;
    // A line rather than a fill of the column: at a fractional scale a column is 1 or 2
    // device pixels wide by where it falls, the line one width wherever the moment is.
    surface.FillLine(x, top, x + 1, bottom, kNowLine);
}
