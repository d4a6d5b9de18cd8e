#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <cstdint>
#include <memory>

// One CLOCK_REALTIME timerfd with cancel-on-set, watched by the event loop, for two jobs.
//  - Clock steps: the kernel cancels the timer whenever the wall clock is set (a settime, an
//    NTP step, a resume from suspend), and the watch reports it at once. While no tick is
//    armed the timer waits at a fixed absolute time far away; should that ever truly expire
//    it is armed again, and after three such expiries the watch gives up.
//  - The clock tick: armed for an absolute wall-clock instant, a timerfd expires within
//    microseconds of it (a poll that sleeps 5 s is given 5 ms of slack), so a change due on a
//    boundary is shown on it. The same descriptor keeps reporting steps meanwhile.
class ClockStepWatch : public QObject {
    Q_OBJECT

  public:
    // Far beyond any wall clock (the kernel saturates it near the year 2262).
    static constexpr std::int64_t kFarFuture = std::int64_t{1} << 40;  // seconds since 1970
    static constexpr int kMaxExpiries = 3;

    // armAt: the absolute wall-clock second the timer waits for while no tick is armed.
    explicit ClockStepWatch(QObject* parent = nullptr, std::int64_t armAt = kFarFuture);
    ~ClockStepWatch() override;

    bool Watching() const { return fd >= 0; }
    int Expiries() const { return expiries; }

    // Arms the tick for delayMs from the kernel's current millisecond: the deadline is that
    // millisecond's start plus delayMs, so a delay worked out from a clock reading ends on the
    // boundary it was worked out for. Replaces an armed tick; false when the watch has no
    // timer (the caller then needs a timer of its own).
    bool ArmTick(std::int64_t delayMs);
    // Back to watching steps alone.
    void CancelTick();
    bool TickArmed() const { return tickArmed; }
    // The armed tick's deadline in ns since 1970 on the kernel's wall clock; 0 when none.
    std::int64_t TickDeadlineNs() const { return tickArmed ? tickDeadlineNs : 0; }

    // The kernel's wall clock in ns since 1970, read past any wrapper of the C library's.
    static std::int64_t KernelNowNs();

  signals:
    void Stepped();
    // The armed tick's deadline has come. A slot that wants another tick arms it; otherwise
    // the watch goes back to watching steps alone.
    void TickDue();

  private:
    void OnReadable();
    bool SetDeadline(std::int64_t seconds, long nanoseconds);
    bool ArmFar();
    void GiveUp();

    std::int64_t armAt;
    int fd = -1;
    int expiries = 0;
    bool tickArmed = false;
    std::int64_t tickDeadlineNs = 0;
    std::uint64_t tickArms = 0;  // how many times a tick was armed, to see a slot re-arm it
    std::unique_ptr<QSocketNotifier> notifier;
};
