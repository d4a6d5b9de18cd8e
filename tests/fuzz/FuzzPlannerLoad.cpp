// Feeds arbitrary bytes to the planner's reader as its file.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "bands/Planner.h"
#include "core/ClockSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool inTempDir = [] {
        char pattern[] = "/tmp/orv-fuzz-planner-XXXXXX";
        return mkdtemp(pattern) && chdir(pattern) == 0;
    }();
    if (!inTempDir) std::abort();
    std::FILE* f = std::fopen(kPlannerFileName, "wb");
    if (!f) std::abort();
    std::fwrite(data, 1, size, f);
    std::fclose(f);

    // Moments whose high halves differ, so a reader that touches them is caught.
    constexpr TimeValue kStart = (TimeValue{5} << 32) + 123;
    constexpr TimeValue kEnd = (TimeValue{7} << 32) + 456;
    const ClockSettings settings;
    Planner planner(settings);
    planner.SetEvent(kStart, kEnd);
    planner.Load();
    if (planner.Start() >> 32 != kStart >> 32 || planner.End() >> 32 != kEnd >> 32) std::abort();
    if (planner.SaveCountdown() != -1) std::abort();  // an opened file arms no save
    return 0;
}
