// Feeds arbitrary bytes to the calendar file reader as a file's text.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <string_view>

#include "core/ClockSettings.h"
#include "ical/EventImport.h"
#include "zones/ZoneCatalog.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Floating times are read in the computer's zone: one with summer time.
    static const bool zoneSet = [] {
        setenv("TZ", "Europe/Berlin", 1);
        tzset();
        return true;
    }();
    static const std::unique_ptr<ZoneRules> tokyo = ZoneCatalog::System().Find("Asia/Tokyo");
    if (!zoneSet) std::abort();
    CityZone zoned;  // all-day events start at this city's midnight
    std::strcpy(zoned.zoneId, "Asia/Tokyo");
    zoned.zone = tokyo.get();
    CityZone fixed;  // and at this one's, on the US summer-time rule
    fixed.standardOffsetHours = -8.0;
    fixed.dstOffsetHours = 1.0;

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    constexpr TimeValue kNow = 1798761600;  // 2027-01-01 00:00 UTC
    for (const CityZone* city : {&zoned, &fixed}) {
        const ImportedEvent event = ReadFirstEvent(text, *city, kNow);
        if (event.problem == ImportProblem::None && event.end < event.start) std::abort();
        // What the planner's file cannot keep is refused, never handed on.
        if (event.problem == ImportProblem::None &&
            (event.start < 0 || event.end >= (TimeValue{1} << 32)))
            std::abort();
        if (event.problem == ImportProblem::Unreadable) std::abort();  // no file was read
    }
    return 0;
}
