// Reads a calendar file the way the clock imports one and prints what the planner would get,
// so that a script can set the reader's answer beside another calendar library's:
//
//   IcsProbe FILE NOW ZONE
//
// FILE is the calendar file, NOW the moment of the import in UTC seconds, ZONE the first
// city's zone id (its all-day events start at that zone's midnight). One line is printed:
// the problem's name, followed for None by the event's start and end in UTC seconds.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "core/ClockSettings.h"
#include "core/TimeValue.h"
#include "core/ZoneRules.h"
#include "ical/EventImport.h"
#include "zones/ZoneCatalog.h"

namespace {

const char* ProblemName(ImportProblem problem) {
    switch (problem) {
        case ImportProblem::None:
            return "None";
        case ImportProblem::Unreadable:
            return "Unreadable";
        case ImportProblem::TooLarge:
            return "TooLarge";
        case ImportProblem::NotCalendar:
            return "NotCalendar";
        case ImportProblem::Damaged:
            return "Damaged";
        case ImportProblem::NoEvent:
            return "NoEvent";
        case ImportProblem::NoStart:
            return "NoStart";
        case ImportProblem::UnknownZone:
            return "UnknownZone";
        case ImportProblem::EndsBeforeStart:
            return "EndsBeforeStart";
        case ImportProblem::OutOfRange:
            return "OutOfRange";
        case ImportProblem::TooComplex:
            return "TooComplex";
    }
    return "Unknown";
}

bool ParseSeconds(const char* text, TimeValue& value) {
    char* end = nullptr;
    errno = 0;
    const long long parsed = std::strtoll(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0') return false;
    value = static_cast<TimeValue>(parsed);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    TimeValue now = 0;
    if (argc != 4 || !ParseSeconds(argv[2], now)) {
        std::fprintf(stderr, "usage: %s FILE NOW-UTC-SECONDS ZONE-ID\n", argv[0]);
        return 2;
    }
    const ZoneCatalog catalog = ZoneCatalog::System();
    const std::unique_ptr<ZoneRules> rules = catalog.Find(argv[3]);
    if (!rules) {
        std::fprintf(stderr, "%s: no zone %s on this system\n", argv[0], argv[3]);
        return 2;
    }
    CityZone city;
    std::snprintf(city.zoneId, sizeof city.zoneId, "%s", argv[3]);
    city.zone = rules.get();
    const ImportedEvent event = ReadEventFile(argv[1], city, now);
    if (event.problem == ImportProblem::None) {
        std::printf("None %lld %lld\n", static_cast<long long>(event.start),
                    static_cast<long long>(event.end));
    } else {
        std::printf("%s\n", ProblemName(event.problem));
    }
    return 0;
}
