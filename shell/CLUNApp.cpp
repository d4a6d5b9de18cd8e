#include "shell/CLUNApp.h"

#include <fcntl.h>
#include <unistd.h>
#include <QFile>
#include <QSocketNotifier>
#include <QStringList>
#include <csignal>

#include "core/Version.h"
#include "core/Warning.h"
#include "resources/Resources.h"
#include "shell/CLUNView.h"
#include "shell/CMainFrame.h"
#include "shell/CalendarTransfer.h"
#include "shell/CommandLine.h"
#include "shell/WarningBox.h"

namespace {

int signalPipe[2] = {-1, -1};  // written by the signal handler, read by the event loop

// The normal end runs from the event loop. Where Qt holds the main thread in a call that
// does not come back, the event loop never reads the pipe; so the first request also arms
// an alarm, and the program that has not ended by then ends at the alarm, without its
// normal shutdown: a pending planner edit is not saved and the termination record is not
// written. Only async-signal-safe calls happen in the handlers.
constexpr unsigned kShutdownDeadlineSeconds = 2;
volatile std::sig_atomic_t requestedSignal = 0;  // the first termination request's signal

void OnSignal(int s) {
    if (requestedSignal == 0) {
        requestedSignal = s;
        alarm(kShutdownDeadlineSeconds);
    }
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = write(signalPipe[1], &byte, 1);
}

void OnShutdownDeadline(int) {
    static constexpr char kText[] =
        "orv: not ended 2 s after the termination request; ending without saving\n";
    [[maybe_unused]] const ssize_t n = write(STDERR_FILENO, kText, sizeof kText - 1);
    // Ends by the request's own signal, as a program without a handler would.
    const int s = requestedSignal;
    signal(s, SIG_DFL);
    raise(s);
    _exit(128 + s);
}

// Installed before the QApplication base is made (it connects to the display and loads its
// plugins, which takes a while): a termination request from then on waits in the pipe until
// the event loop reads it, instead of ending the program by the signal's default action.
// Gives argc back, for the base's constructor.
int& CatchTerminationSignals(int& argc) {
    // The menu bar stays in the window. A desktop's global menu would be looked for on the
    // session bus, with a call that waits for its answer while the frame is being built, so
    // a bus that accepts and never answers would keep the window from ever showing.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    if (signalPipe[0] < 0 && pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return argc;
    struct sigaction action = {};
    action.sa_handler = &OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int s : {SIGTERM, SIGINT, SIGHUP}) sigaction(s, &action, nullptr);
    action.sa_handler = &OnShutdownDeadline;
    sigaction(SIGALRM, &action, nullptr);
    return argc;
}

}  // namespace

QByteArray CLUNApp::FileArgument(const QByteArrayList& arguments) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == "--") return arguments.value(i + 1);
        if (!arguments[i].startsWith('-')) return arguments[i];
    }
    return QByteArray();
}

void CLUNApp::SetUpScreenScaling() {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
}

CLUNApp::CLUNApp(int& argc, char** argv) : QApplication(CatchTerminationSignals(argc), argv) {
    // No name of its own: the application title string names it.
    setApplicationName(QString::fromLatin1(LoadString(kIdsAppTitle)));
    setApplicationVersion(QString::fromLatin1(Version().productVersion));
    // The base has taken Qt's options out of argv and counted argc down.
    for (int i = 0; i < argc; ++i) rawArguments.append(QByteArray(argv[i]));
    if (signalPipe[0] >= 0) {
        signalNotifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
        connect(signalNotifier, &QSocketNotifier::activated, this, &CLUNApp::OnTerminationSignal);
    }
    // The frame's close button: the window is gone, and the view's shutdown comes next.
    connect(this, &QGuiApplication::lastWindowClosed, this, &SendWarningsToStandardError);
}

CLUNApp::~CLUNApp() {
    frame.reset();
    SetWarningHandler({});
    alarm(0);  // the normal end is done
}

bool CLUNApp::InitInstance() {
    frame = std::make_unique<CMainFrame>();
    InstallWarningBox(frame.get());
    HoldWarnings();  // until the window is on screen, with the clock running behind the box
    const QByteArray file = FileArgument(rawArguments);
    const bool calendar = !file.isEmpty() && IsCalendarFile(file.toStdString());
    const bool done = file.isEmpty() || calendar ? frame->OnFileNew()
                                                 : frame->OpenDocumentFile(QFile::decodeName(file));
    if (!done) {
        ShowHeldWarnings();  // no window will come: in the middle of the screen
        return false;
    }
    // Its warning, if any, waits with the others until the window is on screen.
    if (calendar) ImportCalendarFile(file, *frame->View());
    frame->show();
    frame->View()->repaint();
    ShowHeldWarningsWhenShown(frame.get());
    return true;
}

int CLUNApp::Run() {
    const int result = terminating ? 0 : exec();
    SendWarningsToStandardError();  // the window is gone
    frame.reset();
    return result;
}

void CLUNApp::RaiseFrame() {
    if (!frame) return;
    if (frame->isMinimized()) frame->showNormal();
    frame->raise();
    frame->activateWindow();
}

void CLUNApp::ImportHandedOverFile(const QByteArray& path) {
    if (!frame || terminating) return;
    RaiseFrame();
    ImportCalendarFile(path, *frame->View());
}

void CLUNApp::OnTerminationSignal() {
    char bytes[16];
    while (read(signalPipe[0], bytes, sizeof bytes) > 0) {
    }
    Terminate();
}

void CLUNApp::Terminate() {
    terminating = true;
    SendWarningsToStandardError();
    CloseWarningBoxes();
    if (frame) frame->close();
    // Every event loop ends, the nested ones of open dialogs too; the frame is destroyed
    // once the outermost returns.
    quit();
}
