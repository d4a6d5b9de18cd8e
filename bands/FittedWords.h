#pragma once

#include <QString>
#include <string>
#include <string_view>
#include <vector>

#include "canvas/DrawingSurface.h"

// FittedWord for a painter that paints the same few words on every tick: each word, room and
// font is measured once. The translation is still asked for on every call, and a word is
// fitted again when it differs from the one measured, so a translator installed or removed
// later shows at the next paint.
class FittedWords {
  public:
    // The translation when it fits in roomWidth pixels in the surface's current font, else
    // the English word; valid until the next call.
    std::string_view Word(DrawingSurface& surface, const char* english, int roomWidth);

  private:
    struct Entry {
        std::string english;
        int roomWidth = 0;
        Font font;
        QString translation;
        std::string shown;
    };
    static constexpr std::size_t kMaxEntries = 64;
    std::vector<Entry> entries;  // a painter's words: the weekdays and two labels
};
