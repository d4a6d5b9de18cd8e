// Feeds arbitrary bytes to the reader of a followed calendar, for a range around one moment.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <string_view>
#include <tuple>

#include "core/CalendarOccurrence.h"
#include "core/ClockSettings.h"
#include "core/Utf8.h"
#include "ical/CalendarEvents.h"
#include "zones/ZoneCatalog.h"

namespace {

bool InOrder(const CalendarOccurrence& a, const CalendarOccurrence& b) {
    return std::tie(a.start, a.end, a.uid) <= std::tie(b.start, b.end, b.uid);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Floating times are read in the computer's zone: one with summer time.
    static const bool zoneSet = [] {
        setenv("TZ", "Europe/Berlin", 1);
        tzset();
        return true;
    }();
    static const std::unique_ptr<ZoneRules> tokyo = ZoneCatalog::System().Find("Asia/Tokyo");
    if (!zoneSet) std::abort();
    CityZone city;  // all-day events start at this city's midnight
    std::strcpy(city.zoneId, "Asia/Tokyo");
    city.zone = tokyo.get();

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    constexpr TimeValue kFrom = 1798761600;  // 2027-01-01 00:00 UTC
    constexpr TimeValue kTo = kFrom + 43 * 86400;
    const CalendarEvents read = ReadCalendarOccurrences(text, city, kFrom, kTo);
    if (read.problem != ImportProblem::None && !read.occurrences.empty()) std::abort();
    if (read.problem == ImportProblem::Unreadable) std::abort();  // no file was read
    if (read.occurrences.size() > FollowedCalendar::kMaxOccurrences) std::abort();
    for (std::size_t i = 0; i < read.occurrences.size(); ++i) {
        const CalendarOccurrence& o = read.occurrences[i];
        if (o.end < o.start || o.start >= kTo || (o.end <= kFrom && o.start < kFrom)) std::abort();
        if (o.start < 0 || o.end >= (TimeValue{1} << 32)) std::abort();
        if (o.summary.size() > kMaxSummaryBytes || !IsValidUtf8(o.summary)) std::abort();
        if (i > 0 && !InOrder(read.occurrences[i - 1], o)) std::abort();
    }
    return 0;
}
