#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <cstdint>
#include <memory>

// Reports every discontinuous change of the wall clock (a settime, an NTP step, a resume
// from suspend) at once: a CLOCK_REALTIME timerfd armed at a fixed absolute time with
// cancel-on-set, which the kernel cancels whenever the clock is set. Should the timer ever
// truly expire it is armed again; after three expiries the watch gives up and reports
// nothing more.
class ClockStepWatch : public QObject {
    Q_OBJECT

  public:
    // Far beyond any wall clock (the kernel saturates it near the year 2262).
    static constexpr std::int64_t kFarFuture = std::int64_t{1} << 40;  // seconds since 1970
    static constexpr int kMaxExpiries = 3;

    // armAt: the absolute wall-clock second the timer is armed for.
    explicit ClockStepWatch(QObject* parent = nullptr, std::int64_t armAt = kFarFuture);
    ~ClockStepWatch() override;

    bool Watching() const { return fd >= 0; }
    int Expiries() const { return expiries; }

  signals:
    void Stepped();

  private:
    void OnReadable();
    bool Arm();
    void GiveUp();

    std::int64_t armAt;
    int fd = -1;
    int expiries = 0;
    std::unique_ptr<QSocketNotifier> notifier;
};
