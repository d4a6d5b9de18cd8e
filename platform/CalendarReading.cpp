#include "platform/CalendarReading.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QThread>
#include <QWidget>
#include <atomic>
#include <system_error>
#include <thread>
#include <utility>

namespace {

// A request that waits for the running reading: its local event loop, on its own stack.
// Requests nest (a file handed over while another is read), so the list is innermost first.
struct Waiter {
    QEventLoop loop;
    bool released = false;  // the reading ended, as opposed to the loop being ended by a quit
    Waiter* next = nullptr;
};

// Both are touched on the application's thread only.
bool readingRuns = false;
Waiter* waiters = nullptr;

void ReleaseWaiters() {
    for (Waiter* waiter = waiters; waiter; waiter = waiter->next) {
        waiter->released = true;
        waiter->loop.quit();
    }
    waiters = nullptr;
}

void Unlink(const Waiter* gone) {
    for (Waiter** link = &waiters; *link; link = &(*link)->next) {
        if (*link == gone) {
            *link = gone->next;
            return;
        }
    }
}

// Ends a local event loop once the program begins to end: its window is closed (a
// termination request closes it, also before the application's own loop runs) or destroyed,
// or the application quits.
class EndWatch : public QObject {
  public:
    EndWatch(QEventLoop& loop, QWidget* window) : loop(loop), window(window) {
        if (window) {
            window->installEventFilter(this);
            connect(window, &QObject::destroyed, this, &EndWatch::End);
        }
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &EndWatch::End);
    }

    bool Ended() const { return ended; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window && event->type() == QEvent::Close) End();
        return false;
    }

  private:
    void End() {
        ended = true;
        loop.quit();
    }

    QEventLoop& loop;
    QPointer<QWidget> window;
    bool ended = false;
};

bool OnApplicationThread() {
    const QCoreApplication* application = QCoreApplication::instance();
    return application && QThread::currentThread() == application->thread();
}

// As a modal box does: timers, paints, sockets and signals are served, while the window's
// input waits until the reading has ended, so that no click edits what the result replaces.
constexpr QEventLoop::ProcessEventsFlags kServed = QEventLoop::ExcludeUserInputEvents;

}  // namespace

bool WaitForCalendarReadings(QWidget* window) {
    if (!OnApplicationThread()) return true;
    while (readingRuns) {
        Waiter waiter;
        waiter.next = waiters;
        waiters = &waiter;
        EndWatch watch(waiter.loop, window);
        waiter.loop.exec(kServed);
        Unlink(&waiter);
        // A loop that returns unreleased was ended by the application's quit.
        if (watch.Ended() || !waiter.released) return false;
    }
    return true;
}

bool ReadCalendarAndApply(const CalendarRead& read, const CalendarApply& apply, QWidget* window) {
    if (!OnApplicationThread()) return apply(read(ImportLimits{kCalendarReadingDeadline, nullptr}));
    if (!WaitForCalendarReadings(window)) return false;
    readingRuns = true;
    std::atomic<bool> cancel{false};
    QEventLoop loop;
    EndWatch watch(loop, window);
    bool arrived = false;
    bool applied = false;
    // Runs on this thread; a result that comes after the program began to end is dropped.
    const auto deliver = [&](const ImportedEvent& event) {
        arrived = true;
        // The next request may read while this one's warning box waits for a person.
        readingRuns = false;
        ReleaseWaiters();
        if (!watch.Ended()) applied = apply(event);
        loop.quit();
    };
    // The worker posts its result to this object, which lives on this thread; a result still
    // posted when the reading is abandoned goes with it.
    QObject receiver;
    const ImportLimits limits{kCalendarReadingDeadline, &cancel};
    std::thread worker;
    try {
        worker = std::thread([&read, &receiver, &deliver, limits] {
            ImportedEvent event = read(limits);
            QMetaObject::invokeMethod(
                &receiver, [&deliver, event = std::move(event)] { deliver(event); },
                Qt::QueuedConnection);
        });
    } catch (const std::system_error&) {
        // No thread to be had (a process limit): the reading is still bounded by its deadline.
        deliver(read(limits));
        return applied;
    }
    loop.exec(kServed);
    if (!arrived) cancel.store(true);
    worker.join();
    if (!arrived) {
        readingRuns = false;
        ReleaseWaiters();
    }
    return applied;
}
