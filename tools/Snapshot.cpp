// orv-snapshot: paints the clock's window for a given UTC instant and settings file into a
// PNG, through the program's own frame, view and painters, for pictures and for reviewing
// changes to the painting. The program itself takes no options; this tool is separate.
//
//   orv-snapshot [--scale N] INSTANT SETTINGS OUT.png [PLANNER]
//
// INSTANT is UTC as 2026-12-19T15:00:00 or 2026-12-19T15:00:00.500; SETTINGS is a settings
// file (or "-" for the defaults); PLANNER optionally the planner's saved moments. --scale
// paints as on a screen of that device pixel ratio (1 to 4, a fraction such as 1.25 or 1.5
// too; default 1): the window is N times its size in device pixels, the text drawn at that
// resolution.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QTemporaryDir>
#include <cstdio>
#include <optional>
#include <string>

#include "app/CLUNApp.h"
#include "app/Translations.h"
#include "bands/Planner.h"
#include "core/Clock.h"
#include "core/ClockSettings.h"
#include "core/Warning.h"
#include "windows/CLUNView.h"
#include "windows/CMainFrame.h"

namespace {

std::optional<ClockReading> ParseInstant(const char* text) {
    int year, month, day, hour, minute, second, ms = 0, used = 0;
    if (std::sscanf(text, "%d-%d-%dT%d:%d:%d%n", &year, &month, &day, &hour, &minute, &second,
                    &used) != 6) {
        return std::nullopt;
    }
    if (text[used] == '.' && std::sscanf(text + used, ".%3d", &ms) != 1) return std::nullopt;
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 59 ||
        ms < 0 || ms > 999) {
        return std::nullopt;
    }
    return ClockReading{MakeUtc(year, month - 1, day, hour, minute, second), ms};
}

bool CopyInto(const char* from, const QString& dir, const char* name) {
    QFile::remove(dir + '/' + name);
    return QFile::copy(QString::fromLocal8Bit(from), dir + '/' + name);
}

// Takes "--scale N" off the front of the arguments; 0 when it is malformed.
double TakeScale(int& argc, char**& argv) {
    if (argc < 2 || std::string(argv[1]) != "--scale") return 1;
    double scale = 0;
    int used = 0;
    if (argc < 3 || std::sscanf(argv[2], "%lf%n", &scale, &used) != 1 || argv[2][used] != '\0' ||
        !(scale >= 1 && scale <= 4)) {
        return 0;
    }
    argv[2] = argv[0];  // the program name stays first
    argv += 2;
    argc -= 2;
    return scale;
}

}  // namespace

int main(int argc, char** argv) {
    const double scale = TakeScale(argc, argv);
    if (scale == 0 || argc < 4 || argc > 5) {
        std::fprintf(stderr, "usage: %s [--scale N] INSTANT SETTINGS OUT.png [PLANNER]\n", argv[0]);
        return 2;
    }
    const auto instant = ParseInstant(argv[1]);
    if (!instant) {
        std::fprintf(stderr, "instant must look like 2026-12-19T15:00:00[.500] (UTC)\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (scale != 1) qputenv("QT_SCALE_FACTOR", QByteArray::number(scale, 'g', 17));
    CLUNApp::SetUpScreenScaling();  // the ratio as the program itself takes it
    QApplication app(argc, argv);
    InstallTranslations(app);  // the pictures in the user's language, as the program shows it
    const QString out = QDir::current().absoluteFilePath(QString::fromLocal8Bit(argv[3]));

    // The program keeps its files in its working directory: paint in a scratch one.
    QTemporaryDir scratch;
    if (!scratch.isValid()) return 1;
    if (std::string(argv[2]) != "-" && !CopyInto(argv[2], scratch.path(), kSettingsFileName)) {
        std::fprintf(stderr, "cannot read %s\n", argv[2]);
        return 1;
    }
    if (argc == 5 && !CopyInto(argv[4], scratch.path(), kPlannerFileName)) {
        std::fprintf(stderr, "cannot read %s\n", argv[4]);
        return 1;
    }
    QDir::setCurrent(scratch.path());
    SetClockSource([now = *instant] { return now; });
    SetWarningHandler([](const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); });

    bool saved = false;
    {
        CMainFrame frame;
        if (!frame.OnFileNew()) return 1;
        if (frame.View()->Clock().Canvas().Scale() != scale) {
            std::fprintf(stderr, "the screen's device pixel ratio is not %g\n", scale);
            return 1;
        }
        frame.show();
        QApplication::processEvents();
        frame.View()->OnTimer(
            CLUNView::kClockTickTimer);  // the first tick, which paints every band
        QApplication::processEvents();
        saved = frame.grab().save(out, "PNG");
    }
    QDir::setCurrent(QDir::tempPath());
    if (!saved) std::fprintf(stderr, "cannot write %s\n", argv[3]);
    return saved ? 0 : 1;
}
