#include "bands/FittedWords.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThread>

#include "bands/BandText.h"

FittedWords::FittedWords() {
    // Qt lets only an object of the application's thread watch it.
    QCoreApplication* app = QCoreApplication::instance();
    if (app && app->thread() == QThread::currentThread()) {
        watch = std::make_unique<LanguageWatch>();
        app->installEventFilter(watch.get());
    }
}

FittedWords::~FittedWords() = default;  // the filter leaves the application with its object

bool FittedWords::LanguageWatch::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::LanguageChange && watched == QCoreApplication::instance()) {
        changed = true;
    }
    return false;
}

std::string_view FittedWords::Word(DrawingSurface& surface, const char* english, int roomWidth) {
    // Without the application to watch, nothing is kept.
    if (!watch || watch->changed || entries.size() >= kMaxEntries) {
        entries.clear();
        if (watch) watch->changed = false;
    }
    const Font font = surface.SelectedFont();
    for (const Entry& e : entries) {
        if (e.roomWidth == roomWidth && e.font == font && e.english == english) return e.shown;
    }
    entries.push_back({english, roomWidth, font, FittedWord(surface, english, roomWidth)});
    return entries.back().shown;
}
