#pragma once

#include <QApplication>
#include <QByteArray>
#include <QByteArrayList>
#include <memory>
#include <optional>

class CMainFrame;
class QSocketNotifier;

// The application: builds the frame, document and view, carries out the command line (no
// argument: a new document; a file name: that file opened; a calendar file: a new document
// whose planner takes the file's first event) and runs the event loop.
//
// A termination request (SIGTERM, SIGINT, SIGHUP), from the first moment of the
// application object on, closes every open box and the frame and ends the program normally,
// with the view's shutdown; one whose event loop has not taken the request 2.5 s after it
// (Qt held in a call that never returns), or that has not ended 10 s after that, ends by the
// signal, without saving. Warnings of the start-up show once the window is on screen and the
// calendar file named on the command line, if any, has been read; once
// the program is ending (after a termination request or the frame's close), warnings go to
// standard error and nothing waits for a person.
class CLUNApp : public QApplication {
    Q_OBJECT

  public:
    // Before the application object: a screen of fractional device pixel ratio (1.25, 1.5)
    // keeps its ratio, so the window is that ratio times its size at 1x and the canvas is
    // drawn for it at device resolution.
    static void SetUpScreenScaling();

    CLUNApp(int& argc, char** argv);
    ~CLUNApp() override;

    // The command line's file, if any, as the bytes it was given in (a file name need not be
    // UTF-8): the first argument that is not an option (nor the path of --follow), or the one
    // after "--", once Qt has taken its own options out. `arguments` starts with the
    // program's name.
    static QByteArray FileArgument(const QByteArrayList& arguments);
    // The command line as it is once Qt has taken its own options out, unconverted.
    const QByteArrayList& RawArguments() const { return rawArguments; }

    // True to enter the event loop, false to end the program.
    bool InitInstance();
    // The event loop; when it ends the frame's window is destroyed, which runs the view's
    // shutdown before the application goes.
    int Run();

    CMainFrame* MainFrame() const { return frame.get(); }
    // Brings the frame forward: restored when minimised, raised and activated.
    void RaiseFrame();
    // A calendar file another start handed over: imported into the planner, the frame
    // brought forward.
    void ImportHandedOverFile(const QByteArray& path);
    // Before InitInstance: the command line's --follow (an absolute path's bytes) or, for an
    // empty path, its --unfollow, carried out once the clock runs.
    void FollowAtStart(const QByteArray& path) { startFollow = path; }
    // What another start asked for: follow this calendar file or folder (an absolute path's
    // bytes), or stop following (an empty path); the frame brought forward.
    void FollowHandedOver(const QByteArray& path);

  private:
    // The calendar file named on the command line, once the window is up: read as a
    // handed-over file is; then the start-up's held warnings show, the file's own last.
    void ImportStartFile(const QByteArray& path);
    void OnTerminationSignal();
    // Closes every box and the frame and leaves every event loop; before the event loop
    // runs, the program ends as soon as it enters it.
    void Terminate();

    // Follows the path, or stops following for an empty one.
    void Follow(const QByteArray& path);

    QByteArrayList rawArguments;
    std::optional<QByteArray> startFollow;
    std::unique_ptr<CMainFrame> frame;
    QSocketNotifier* signalNotifier = nullptr;
    bool terminating = false;
};
