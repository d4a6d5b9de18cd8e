#include "zones/ZoneCatalog.h"

#include <QTimeZone>
#include <cstdio>

#include "zones/QtZoneRules.h"

namespace {

// Where Qt looks for the zone files, in its order.
constexpr const char* kZoneIndexFiles[] = {"/usr/share/zoneinfo/tzdata.zi",
                                           "/usr/lib/zoneinfo/tzdata.zi"};

// The names of the index's zone lines ("Z name ...") and link lines ("L target name").
void AddIndexedIds(std::set<std::string>& ids) {
    for (const char* path : kZoneIndexFiles) {
        std::FILE* f = std::fopen(path, "r");
        if (!f) continue;
        char line[512];
        char first[128], second[128];
        while (std::fgets(line, sizeof line, f)) {
            if (line[0] == 'Z' && std::sscanf(line, "Z %127s", first) == 1) {
                ids.insert(first);
            } else if (line[0] == 'L' && std::sscanf(line, "L %127s %127s", first, second) == 2) {
                ids.insert(second);
            }
        }
        std::fclose(f);
        return;
    }
}

}  // namespace

ZoneCatalog ZoneCatalog::System() {
    std::set<std::string> listed;
    for (const QByteArray& id : QTimeZone::availableTimeZoneIds()) listed.insert(id.toStdString());
    AddIndexedIds(listed);
    // Qt's list also holds its own ids of fixed offsets ("UTC+05:30"), which the database
    // does not name and the shape check refuses; Factory is no place's time.
    std::set<std::string> ids;
    for (const std::string& id : listed) {
        if (id != "Factory" && WellFormed(id)) ids.insert(id);
    }
    return ZoneCatalog(std::move(ids));
}

std::unique_ptr<ZoneRules> ZoneCatalog::Find(const std::string& id) const {
    if (!Knows(id)) return nullptr;
    const QTimeZone zone(QByteArray::fromStdString(id));
    if (!zone.isValid()) return nullptr;
    return std::make_unique<QtZoneRules>(zone);
}

bool ZoneCatalog::WellFormed(std::string_view id) {
    if (id.empty() || id.size() > 63) return false;
    for (const char c : id) {
        const bool allowed = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                             (c >= '0' && c <= '9') || c == '/' || c == '_' || c == '+' || c == '-';
        if (!allowed) return false;
    }
    return true;
}
