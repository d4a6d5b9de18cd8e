#include "platform/ClockStepWatch.h"

#include <sys/syscall.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

namespace {

constexpr std::int64_t kNsPerMs = 1000000;
constexpr std::int64_t kNsPerSecond = 1000000000;

}  // namespace

ClockStepWatch::ClockStepWatch(QObject* parent, std::int64_t armAt)
    : QObject(parent), armAt(armAt) {
    fd = ::timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (fd < 0) return;
    if (!ArmFar()) {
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

// The deadline is read from the kernel's clock and handed back to it by system calls of their
// own, so a library that shifts the C library's clock (libfaketime in the end-to-end tests)
// shifts neither: the timer always sleeps for the delay the clock readings asked for.
std::int64_t ClockStepWatch::KernelNowNs() {
    timespec now{};
    ::syscall(SYS_clock_gettime, CLOCK_REALTIME, &now);
    return std::int64_t{now.tv_sec} * kNsPerSecond + now.tv_nsec;
}

bool ClockStepWatch::SetDeadline(std::int64_t seconds, long nanoseconds) {
    itimerspec at{};
    at.it_value.tv_sec = static_cast<time_t>(seconds);
    at.it_value.tv_nsec = nanoseconds;
    return ::syscall(SYS_timerfd_settime, fd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &at,
                     nullptr) == 0;
}

bool ClockStepWatch::ArmFar() {
    tickArmed = false;
    return SetDeadline(armAt, 0);
}

bool ClockStepWatch::ArmTick(std::int64_t delayMs) {
    if (fd < 0) return false;
    const std::int64_t now = KernelNowNs();
    const std::int64_t deadline = now - now % kNsPerMs + delayMs * kNsPerMs;
    if (!SetDeadline(deadline / kNsPerSecond, static_cast<long>(deadline % kNsPerSecond))) {
        // No tick of the watch's stands, and the caller's own timer takes over.
        if (!ArmFar()) GiveUp();
        return false;
    }
    tickArmed = true;
    tickDeadlineNs = deadline;
    ++tickArms;
    return true;
}

void ClockStepWatch::CancelTick() {
    if (fd >= 0 && tickArmed && !ArmFar()) GiveUp();
}

void ClockStepWatch::GiveUp() {
    tickArmed = false;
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
    const std::uint64_t arms = tickArms;
    if (n < 0 && errno == ECANCELED) {
        // The clock was set and the timer cancelled. An armed tick counts as running while
        // the step is reported, so its owner can tick and re-arm it from the new time.
        emit Stepped();
    } else if (n == static_cast<ssize_t>(sizeof count) && tickArmed) {
        emit TickDue();
    } else if (n == static_cast<ssize_t>(sizeof count)) {
        // The far deadline expired, which it should never do.
        if (++expiries >= kMaxExpiries) {
            GiveUp();
            return;
        }
    } else {
        return;  // a spurious wake-up (EAGAIN, EINTR): the timer stays armed
    }
    // Unless a slot armed a new tick, the timer waits far away again, watching for steps.
    if (fd >= 0 && tickArms == arms && !ArmFar()) GiveUp();
}
