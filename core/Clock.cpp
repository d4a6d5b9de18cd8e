#include "core/Clock.h"

#include <chrono>
#include <utility>

namespace {

std::function<ClockReading()>& Source() {
    static std::function<ClockReading()> source;
    return source;
}

ClockReading SystemClock() {
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    ClockReading r;
    r.seconds = ms / 1000;
    r.milliseconds = static_cast<int>(ms % 1000);
    if (r.milliseconds < 0) {  // before 1970
        r.milliseconds += 1000;
        --r.seconds;
    }
    return r;
}

}  // namespace

ClockReading ReadClock() {
    const auto& source = Source();
    return source ? source() : SystemClock();
}

void SetClockSource(std::function<ClockReading()> source) {
    Source() = std::move(source);
}
