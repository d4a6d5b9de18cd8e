#include "bands/BandText.h"

#include <cstdarg>
#include <cstdio>

#include <QCoreApplication>

Rgb WeekdayColor(int weekday) {
    if (weekday == 0) return kSundayRed;
    if (weekday == 6) return kSaturdayBlue;
    return kBlack;
}

void DrawFormatted(DrawingSurface& surface, int x, int y, const char* format, ...) {
    char text[64];  // the longest text drawn is a name of 255 bytes, drawn directly instead
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    if (n < 0) return;
    surface.TextOut(x, y, text, n < static_cast<int>(sizeof text) ? n : sizeof text - 1);
}

void FillWhite(DrawingSurface& surface, const CanvasRect& area) {
    surface.FillWhite(area.left, area.top, area.Right(), area.Bottom());
}

namespace {

// Only marks the words for the translation tools; the painters pass the English words in.
// Each note gives the translator the room, which the translations test checks.
[[maybe_unused]] constexpr const char* kPaintedWords[] = {
    //: Sunday, painted beside a clock's date, above the calendar's first column and in the
    //: planner. At most 33 pixels wide in the clock's 16-pixel font, 38 pixels in the
    //: 15-pixel font of the calendar and planner.
    QT_TRANSLATE_NOOP("BandText", "Sun"),
    //: Monday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.
    QT_TRANSLATE_NOOP("BandText", "Mon"),
    //: Tuesday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.
    QT_TRANSLATE_NOOP("BandText", "Tue"),
    //: Wednesday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.
    QT_TRANSLATE_NOOP("BandText", "Wed"),
    //: Thursday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.
    QT_TRANSLATE_NOOP("BandText", "Thu"),
    //: Friday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.
    QT_TRANSLATE_NOOP("BandText", "Fri"),
    //: Saturday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.
    QT_TRANSLATE_NOOP("BandText", "Sat"),
    //: The planner's row label beside the event's length (days, hours:minutes). At most
    //: 156 pixels wide in the 15-pixel font.
    QT_TRANSLATE_NOOP("BandText", "duration"),
    //: The planner's row label beside the time left until the event starts. At most 156
    //: pixels wide in the 15-pixel font.
    QT_TRANSLATE_NOOP("BandText", "rest time"),
    //: Days, after the number of days of the planner's duration and rest time ("3 d 4:05"):
    //: the language's one-letter (or one-character) abbreviation for days. At most 20 pixels
    //: wide in the 15-pixel font.
    QT_TRANSLATE_NOOP("BandText", "d"),
};

}  // namespace

std::string TranslatedWord(const char* english) {
    return QCoreApplication::translate("BandText", english).toStdString();
}

std::string FittedWord(DrawingSurface& surface, const char* english, int roomWidth) {
    std::string word = TranslatedWord(english);
    if (word == english) return word;
    if (surface.TextWidth(word.data(), static_cast<int>(word.size())) > roomWidth) return english;
    return word;
}
