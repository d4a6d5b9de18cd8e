#include <malloc.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string_view>

#include "app/CLUNApp.h"
#include "app/CommandLine.h"
#include "app/Translations.h"
#include "platform/Notifier.h"
#include "platform/SingleInstance.h"

namespace {

constexpr int kBusPatienceMs = 2000;  // a working bus answers within milliseconds

// The platforms Qt is asked for: the command line's -platform, else QT_QPA_PLATFORM. Empty
// for Qt's default, which on this system is X11 or Wayland.
std::string_view PlatformRequest(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "-platform" || arg == "--platform") return argv[i + 1];
    }
    const char* request = std::getenv("QT_QPA_PLATFORM");
    return request ? request : "";
}

// True when every platform in the request (names separated by ';', each with optional
// ':options') draws through a display server, X11 or Wayland.
bool NeedsDisplayServer(std::string_view request) {
    if (request.empty()) return true;
    while (!request.empty()) {
        const std::size_t end = request.find(';');
        std::string_view name = request.substr(0, end);
        name = name.substr(0, name.find(':'));
        if (name != "xcb" && !name.starts_with("wayland")) return false;
        request = end == std::string_view::npos ? "" : request.substr(end + 1);
    }
    return true;
}

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

// While the application object is made: when the X11 plugin cannot reach the server that
// DISPLAY names, Qt's fatal message suggests reinstalling; say what is wrong and end
// instead. Every other message is handed on as before.
QtMessageHandler previousHandler = nullptr;
bool xServerUnreachable = false;

void StartUpMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtWarningMsg && context.category &&
        std::string_view(context.category) == "qt.qpa.xcb" &&
        text.startsWith(u"could not connect to display")) {
        xServerUnreachable = true;
    }
    if (type == QtFatalMsg && xServerUnreachable) {
        // DISPLAY is unset only when WAYLAND_DISPLAY led here and X11 was the fallback.
        const char* display =
            IsSet("DISPLAY") ? std::getenv("DISPLAY") : std::getenv("WAYLAND_DISPLAY");
        std::fprintf(stderr, "orv: cannot connect to display %s; start it from a desktop session\n",
                     display ? display : "");
        std::_Exit(1);  // nothing is open or written yet, and Qt is half made
    }
    previousHandler(type, context, text);
}

// A file name made absolute by the working directory, byte for byte: neither may be UTF-8,
// and "a/../b" is left for the file system to follow.
QByteArray WorkingFolder() {
    char* folder = ::getcwd(nullptr, 0);
    if (!folder) return QFile::encodeName(QDir::currentPath());
    QByteArray path(folder);
    std::free(folder);
    return path;
}

QByteArray AbsoluteName(const QByteArray& name) {
    return name.startsWith('/') ? name : WorkingFolder() + '/' + name;
}

}  // namespace

int main(int argc, char** argv) {
    // One malloc arena for every thread: the X connection's and the bus's threads allocate
    // little, and an arena of their own each keeps its pages for the life of the clock.
    mallopt(M_ARENA_MAX, 1);
    // Before anything else: --help, --version and a wrong option need no display.
    const std::span<const char* const> arguments(argv, static_cast<std::size_t>(argc));
    const CommandLine command =
        ParseCommandLine(arguments.empty() ? arguments : arguments.subspan(1));
    if (command.action == CommandLine::Action::Help) {
        std::fputs(EarlyTranslate("CommandLine", command.text.c_str()).toLocal8Bit().constData(),
                   stdout);
        return ExitStatus(command.action);
    }
    if (command.action != CommandLine::Action::Run) {
        std::fputs(command.text.c_str(),
                   command.action == CommandLine::Action::Refuse ? stderr : stdout);
        return ExitStatus(command.action);
    }
    if (NeedsDisplayServer(PlatformRequest(argc, argv)) && !IsSet("DISPLAY") &&
        !IsSet("WAYLAND_DISPLAY")) {
        std::fputs("orv: no display; start it from a desktop session\n", stderr);
        return 1;
    }
    // Qt connects to the session bus while the window is first shown (for assistive
    // technology) and waits for its answer without end; a bus that takes connections and
    // never answers would keep the window from ever showing. Such a bus is left alone.
    if (Notifier::SessionBusSilent(kBusPatienceMs)) {
        ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
        std::fputs(
            "orv: the session bus does not answer; this run has no desktop notifications "
            "and no screen reader access\n",
            stderr);
    }
    CLUNApp::SetUpScreenScaling();
    previousHandler = qInstallMessageHandler(StartUpMessageHandler);
    CLUNApp app(argc, argv);  // before any other Qt object
    qInstallMessageHandler(previousHandler);
    InstallTranslations(app);
    // Before any file is touched: a second start in this directory only wakes the first, and
    // hands it the calendar file it was given.
    SingleInstance instance(WorkingFolder());
    // A relative path is taken from this start's working directory, which the running clock
    // shares: it is the directory that chose it.
    const QByteArray file = CLUNApp::FileArgument(app.RawArguments());
    if (!command.followPath.empty() || command.unfollow) {
        const QByteArray follow = command.unfollow
                                      ? QByteArray()
                                      : AbsoluteName(QByteArray::fromStdString(command.followPath));
        instance.HandOverFollow(follow);
        app.FollowAtStart(follow);
    } else if (!file.isEmpty() && IsCalendarFile(file.toStdString())) {
        instance.HandOver(AbsoluteName(file));
    }
    if (instance.Claim() == SingleInstance::Role::Another) return 0;
    QObject::connect(&instance, &SingleInstance::ActivationRequested, &app, &CLUNApp::RaiseFrame);
    QObject::connect(&instance, &SingleInstance::CalendarFileHandedOver, &app,
                     &CLUNApp::ImportHandedOverFile);
    QObject::connect(&instance, &SingleInstance::FollowHandedOver, &app,
                     &CLUNApp::FollowHandedOver);
    if (!app.InitInstance()) return 1;
    return app.Run();
}
