// orv-dialog-snapshot: renders the settings dialog into a PNG, through the program's own
// dialog, for pictures and for reviewing changes to it.
//
//   orv-dialog-snapshot OUT.png [SETTINGS]
//
// SETTINGS is a settings file the dialog shows (the defaults without one). The local times
// and the zones' offsets are those of a fixed instant, 2026-06-19 15:00 UTC, so the picture
// only changes when the dialog does.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

#include "app/Translations.h"
#include "core/Clock.h"
#include "core/ClockSettings.h"
#include "core/Warning.h"
#include "windows/SettingsDialog.h"

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s OUT.png [SETTINGS]\n", argv[0]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallTranslations(app);  // the pictures in the user's language, as the program shows it
    const QString out = QDir::current().absoluteFilePath(QString::fromLocal8Bit(argv[1]));

    // The dialog reads the settings file of the working directory: show it from a scratch one.
    QTemporaryDir scratch;
    if (!scratch.isValid()) return 1;
    if (argc == 3 &&
        !QFile::copy(QString::fromLocal8Bit(argv[2]), scratch.path() + '/' + kSettingsFileName)) {
        std::fprintf(stderr, "cannot read %s\n", argv[2]);
        return 1;
    }
    QDir::setCurrent(scratch.path());
    SetClockSource([] { return ClockReading{MakeUtc(2026, 5, 19, 15, 0, 0), 0}; });
    SetWarningHandler([](const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); });

    bool saved = false;
    {
        SettingsDialog dialog;
        dialog.show();
        QApplication::processEvents();
        // At its natural size once every field has its text, whatever the screen's size.
        dialog.resize(dialog.sizeHint());
        QApplication::processEvents();
        saved = dialog.grab().save(out, "PNG");
    }
    QDir::setCurrent(QDir::tempPath());
    if (!saved) std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return saved ? 0 : 1;
}
