#include "bands/FittedWords.h"

#include <QCoreApplication>

#include "bands/BandText.h"

std::string_view FittedWords::Word(DrawingSurface& surface, const char* english, int roomWidth) {
    const QString translation = QCoreApplication::translate("BandText", english);
    const Font font = surface.SelectedFont();
    for (Entry& e : entries) {
        if (e.roomWidth != roomWidth || e.font != font || e.english != english) continue;
        if (e.translation != translation) {
            e.translation = translation;
            e.shown = FittedWord(surface, english, roomWidth);
        }
        return e.shown;
    }
    if (entries.size() >= kMaxEntries) entries.clear();  // bounded, whatever the words are
    entries.push_back(
        {english, roomWidth, font, translation, FittedWord(surface, english, roomWidth)});
    return entries.back().shown;
}
