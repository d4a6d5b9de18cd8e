#pragma once

#include <atomic>
#include <chrono>

// How much work one reading of a calendar file may still do: a deadline on the steady clock
// and a flag another thread may set. Every loop over outside data asks it at each step, so a
// reading ends soon after either.
class ReadingBudget {
  public:
    ReadingBudget(std::chrono::milliseconds allowed, const std::atomic<bool>* cancel)
        : end(std::chrono::steady_clock::now() + allowed), cancel(cancel) {}

    // True once the reading must stop; it then stays true.
    bool Spent() {
        if (!spent)
            spent = (cancel && cancel->load(std::memory_order_relaxed)) ||
                    std::chrono::steady_clock::now() >= end;
        return spent;
    }

  private:
    std::chrono::steady_clock::time_point end;
    const std::atomic<bool>* cancel;
    bool spent = false;
};
