#pragma once

#include <QObject>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "canvas/DrawingSurface.h"

class QEvent;

// FittedWord for a painter that paints the same few words on every tick: each word is
// translated and measured once for its room and font. A change of the installed translators
// (Qt announces each to the application object) makes every word be fitted again.
class FittedWords {
  public:
    FittedWords();
    ~FittedWords();
    FittedWords(const FittedWords&) = delete;
    FittedWords& operator=(const FittedWords&) = delete;

    // The translation when it fits in roomWidth pixels in the surface's current font, else
    // the English word; valid until the next call.
    std::string_view Word(DrawingSurface& surface, const char* english, int roomWidth);

  private:
    // Notes the application's language changes; passes every event on untouched.
    class LanguageWatch : public QObject {
      public:
        bool changed = false;

      protected:
        bool eventFilter(QObject* watched, QEvent* event) override;
    };

    struct Entry {
        std::string english;
        int roomWidth = 0;
        Font font;
        std::string shown;
    };
    static constexpr std::size_t kMaxEntries = 64;
    std::vector<Entry> entries;  // a painter's words: the weekdays and two labels
    std::unique_ptr<LanguageWatch> watch;
};
