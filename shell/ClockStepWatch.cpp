#include "shell/ClockStepWatch.h"

#include <sys/timerfd.h>
#include <unistd.h>

#include <cerrno>

ClockStepWatch::ClockStepWatch(QObject* parent, std::int64_t armAt)
    : QObject(parent), armAt(armAt) {
    fd = ::timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (fd < 0) return;
    if (!Arm()) {
        GiveUp();
        return;
    }
    notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    connect(notifier.get(), &QSocketNotifier::activated, this, &ClockStepWatch::OnReadable);
}

ClockStepWatch::~ClockStepWatch() {
    notifier.reset();
    if (fd >= 0) ::close(fd);
}

bool ClockStepWatch::Arm() {
    itimerspec at{};
    at.it_value.tv_sec = static_cast<time_t>(armAt);
    return ::timerfd_settime(fd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &at, nullptr) == 0;
}

void ClockStepWatch::GiveUp() {
    // Called from the notifier's own signal: it goes once that has returned.
    if (notifier) {
        notifier->setEnabled(false);
        notifier.release()->deleteLater();
    }
    if (fd >= 0) ::close(fd);
    fd = -1;
}

void ClockStepWatch::OnReadable() {
    std::uint64_t count = 0;
    const ssize_t n = ::read(fd, &count, sizeof count);
    if (n < 0 && errno == ECANCELED) {
        // The clock was set: the timer is cancelled until armed again.
        if (!Arm()) GiveUp();
        emit Stepped();
    } else if (n == static_cast<ssize_t>(sizeof count)) {
        // Expired, which a timer this far out should never do.
        if (++expiries >= kMaxExpiries || !Arm()) GiveUp();
    }
    // Anything else (EAGAIN, EINTR) was a spurious wake-up: the timer stays armed.
}
