#include "app/CLUNApp.h"

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>
#include <QFile>
#include <QSocketNotifier>
#include <QStringList>
#include <QTimer>
#include <csignal>
#include <ctime>

#include "app/CommandLine.h"
#include "core/Version.h"
#include "core/Warning.h"
#include "resources/Resources.h"
#include "windows/CLUNView.h"
#include "windows/CMainFrame.h"
#include "windows/CalendarTransfer.h"
#include "windows/WarningBox.h"

namespace {

int signalPipe[2] = {-1, -1};  // written by the signal handler, read by the event loop

// The normal end runs from the event loop. Where Qt holds the main thread in a call that
// does not come back, the event loop never reads the pipe; so the first request also arms a
// timer, and a program whose event loop has not taken the request 2.5 s later ends then,
// without its normal shutdown: a pending planner edit is not saved and the termination
// record is not written. Once the event loop has taken it, the normal end (slow under a
// memory checker or on a loaded machine) gets 10 s. Only async-signal-safe calls happen in
// the handlers (timer_settime is one).
constexpr long kShutdownDeadlineMs = 2500;
constexpr long kNormalEndDeadlineMs = 10000;
timer_t shutdownTimer{};
bool shutdownTimerMade = false;
volatile std::sig_atomic_t requestedSignal = 0;  // the first termination request's signal

void ArmShutdownDeadline(long ms) {
    if (!shutdownTimerMade) return;
    itimerspec due{};
    due.it_value.tv_sec = ms / 1000;
    due.it_value.tv_nsec = ms % 1000 * 1000000;
    timer_settime(shutdownTimer, 0, &due, nullptr);  // 0 ms disarms it
}

void OnSignal(int s) {
    if (requestedSignal == 0) {
        requestedSignal = s;
        ArmShutdownDeadline(kShutdownDeadlineMs);
    }
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = write(signalPipe[1], &byte, 1);
}

void OnShutdownDeadline(int) {
    static constexpr char kText[] =
        "orv: the termination request was not carried out in time; ending without saving\n";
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
    action.sa_handler = &OnShutdownDeadline;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGALRM, &action, nullptr);
    sigevent notify{};
    notify.sigev_notify = SIGEV_SIGNAL;
    notify.sigev_signo = SIGALRM;
    if (!shutdownTimerMade)
        shutdownTimerMade = timer_create(CLOCK_MONOTONIC, &notify, &shutdownTimer) == 0;
    action.sa_handler = &OnSignal;
    for (const int s : {SIGTERM, SIGINT, SIGHUP}) sigaction(s, &action, nullptr);
    return argc;
}

// The start (plugins, fonts, the settings and a calendar file read) frees much more than
// the running clock keeps; malloc holds the freed pages until told to give them back.
constexpr int kSettledMs = 1000;
void ReturnFreedMemory() {
    malloc_trim(0);
}

}  // namespace

QByteArray CLUNApp::FileArgument(const QByteArrayList& arguments) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == "--") return arguments.value(i + 1);
        if (arguments[i] == "--follow") {
            ++i;  // its path, whatever it looks like
            continue;
        }
        if (!arguments[i].startsWith('-')) return arguments[i];
    }
    return QByteArray();
}

void CLUNApp::SetUpScreenScaling() {
    // The screen's own ratio, 1.25 or 1.5 as the desktop gives it: the canvas is drawn for
    // any ratio.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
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
    ArmShutdownDeadline(0);  // the normal end is done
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
    if (startFollow) Follow(*startFollow);
    frame->show();
    frame->View()->repaint();
    QTimer::singleShot(kSettledMs, this, &ReturnFreedMemory);
    if (calendar) {
        // Read from the event loop, as a handed-over file is, so that the window is up and
        // live meanwhile. The start-up's warnings stay held until the reading has ended, so
        // that they still show before the file's own.
        QTimer::singleShot(0, this, [this, file] { ImportStartFile(file); });
    } else {
        ShowHeldWarningsWhenShown(frame.get());
    }
    return true;
}

void CLUNApp::ImportStartFile(const QByteArray& path) {
    if (!frame || terminating) return;
    ImportCalendarFile(path, frame->View()->EditClock(), frame.get());
    ReturnFreedMemory();  // a large file's events are gone once the planner has its one
    // A termination request during the reading has sent the warnings to standard error.
    if (frame && !terminating) ShowHeldWarningsWhenShown(frame.get());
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
    ImportCalendarFile(path, frame->View()->EditClock(), frame.get());
    ReturnFreedMemory();
}

void CLUNApp::FollowHandedOver(const QByteArray& path) {
    if (!frame || terminating) return;
    RaiseFrame();
    Follow(path);
}

void CLUNApp::Follow(const QByteArray& path) {
    if (path.isEmpty()) {
        frame->View()->StopFollowing();
    } else {
        frame->View()->FollowCalendar(path);
    }
}

void CLUNApp::OnTerminationSignal() {
    char bytes[16];
    while (read(signalPipe[0], bytes, sizeof bytes) > 0) {
    }
    ArmShutdownDeadline(kNormalEndDeadlineMs);  // the main thread runs: the normal end begins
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
