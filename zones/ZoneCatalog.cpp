#include "zones/ZoneCatalog.h"

#include <QTimeZone>
#include <array>
#include <cstdio>

#include "zones/QtZoneRules.h"

namespace {

// Where Qt looks for the zone files, in its order.
constexpr const char* kZoneFolders[] = {"/usr/share/zoneinfo/", "/usr/lib/zoneinfo/"};

// The whole of a small text file; empty when it cannot be read.
std::string ReadText(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "r");
    if (!f) return {};
    std::string text;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
    std::fclose(f);
    return text;
}

// The folder that holds the database's index, or empty.
std::string ZoneFolder() {
    for (const char* folder : kZoneFolders) {
        if (std::FILE* f = std::fopen((std::string(folder) + "tzdata.zi").c_str(), "r")) {
            std::fclose(f);
            return folder;
        }
    }
    return {};
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// The first three words of a line, split at blanks as the database's own reader does; a
// word not there is empty. The index has thousands of lines, read at every start that shows
// a zone city, so no stream is made per line.
std::array<std::string_view, 3> FirstWords(std::string_view line) {
    constexpr std::string_view kBlanks = " \t\r\v\f";
    std::array<std::string_view, 3> words;
    for (std::string_view& word : words) {
        const std::size_t start = line.find_first_not_of(kBlanks);
        if (start == std::string_view::npos) break;
        line.remove_prefix(start);
        word = line.substr(0, line.find_first_of(kBlanks));
        line.remove_prefix(word.size());
    }
    return words;
}

// The index's zone lines ("Z name ...") and link lines ("L target name").
void AddIndexedIds(std::string_view index, std::set<std::string>& ids) {
    for (std::string_view line : Split(index, '\n')) {
        const auto [kind, first, second] = FirstWords(line);
        if (kind == "Z" && !first.empty()) ids.emplace(first);
        if (kind == "L" && !second.empty()) ids.emplace(second);
    }
}

}  // namespace

ZoneCatalog::ZoneCatalog(std::set<std::string> ids, std::vector<ZonePlace> places,
                         std::map<std::string, std::string> links)
    : ids(std::move(ids)), links(std::move(links)) {
    for (ZonePlace& place : places) {
        if (Knows(place.id)) this->places.push_back(std::move(place));
    }
}

ZoneCatalog ZoneCatalog::System() {
    std::set<std::string> listed;
    for (const QByteArray& id : QTimeZone::availableTimeZoneIds()) listed.insert(id.toStdString());
    const std::string folder = ZoneFolder();
    const std::string index = folder.empty() ? std::string() : ReadText(folder + "tzdata.zi");
    AddIndexedIds(index, listed);
    // Qt's list also holds its own ids of fixed offsets ("UTC+05:30"), which the database
    // does not name and the shape check refuses; Factory is no place's time.
    std::set<std::string> ids;
    for (const std::string& id : listed) {
        if (id != "Factory" && WellFormed(id)) ids.insert(id);
    }
    std::vector<ZonePlace> places =
        folder.empty() ? std::vector<ZonePlace>() : ParsePlaces(ReadText(folder + "zone1970.tab"));
    // The table lists only the zones of countries; a clock may well show UTC.
    places.push_back({"Etc/UTC", {}, {}});
    return ZoneCatalog(std::move(ids), std::move(places), ParseLinks(index));
}

std::unique_ptr<ZoneRules> ZoneCatalog::Find(const std::string& id) const {
    if (!Knows(id)) return nullptr;
    const QTimeZone zone(QByteArray::fromStdString(id));
    if (!zone.isValid()) return nullptr;
    return std::make_unique<QtZoneRules>(zone);
}

std::string ZoneCatalog::Canonical(const std::string& id) const {
    std::string zone = id;
    // A link may name another link; a few steps end any chain the database holds.
    for (int step = 0; step < 8; ++step) {
        const auto link = links.find(zone);
        if (link == links.end()) break;
        zone = link->second;
    }
    return zone;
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

std::vector<ZonePlace> ZoneCatalog::ParsePlaces(std::string_view table) {
    std::vector<ZonePlace> places;
    for (std::string_view line : Split(table, '\n')) {
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        const std::vector<std::string_view> fields = Split(line, '\t');
        if (fields.size() < 3 || fields[0].empty() || !WellFormed(fields[2])) continue;
        ZonePlace place;
        place.id = std::string(fields[2]);
        for (std::string_view code : Split(fields[0], ',')) {
            if (!code.empty()) place.countries.emplace_back(code);
        }
        if (fields.size() > 3) place.comment = std::string(fields[3]);
        places.push_back(std::move(place));
    }
    return places;
}

std::map<std::string, std::string> ZoneCatalog::ParseLinks(std::string_view index) {
    std::map<std::string, std::string> links;
    for (std::string_view line : Split(index, '\n')) {
        const auto [kind, target, name] = FirstWords(line);
        if (kind == "L" && !name.empty()) links[std::string(name)] = std::string(target);
    }
    return links;
}
