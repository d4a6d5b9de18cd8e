#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/ZoneRules.h"

// A zone a person picks a city's time from: a row of the database's table of the zones in
// use since 1970 (zone1970.tab).
struct ZonePlace {
    std::string id;
    std::vector<std::string> countries;  // ISO 3166 codes; the first is where the id's city is
    std::string comment;                 // UTF-8, often empty ("Eastern (most areas)")
};

// The zone ids a city may name: those the system's zone database lists, aliases included,
// matched exactly. Ids Qt would also take (right/..., posix/..., localtime, Factory, the
// empty id, any case variant) are not in it. Beside the ids: the canonical zones to pick
// from, and which zone each old name (a link such as US/Pacific) stands for.
class ZoneCatalog {
  public:
    explicit ZoneCatalog(std::set<std::string> ids, std::vector<ZonePlace> places = {},
                         std::map<std::string, std::string> links = {});
    // Qt's list of the system's zones and the zones and links of the database's own index
    // (tzdata.zi), of which Qt's list lacks the old aliases such as Asia/Calcutta; the places
    // of zone1970.tab and Etc/UTC. Empty without zone files.
    static ZoneCatalog System();

    bool Knows(const std::string& id) const { return ids.count(id) > 0; }
    std::size_t Size() const { return ids.size(); }
    const std::set<std::string>& Ids() const { return ids; }
    // The rules of a known id; null for any other, or when the zone cannot be loaded.
    std::unique_ptr<ZoneRules> Find(const std::string& id) const;

    // The canonical zones, each known to the catalog, in the table's order.
    const std::vector<ZonePlace>& Places() const { return places; }
    // The zone an id stands for: a link's target, else the id itself.
    std::string Canonical(const std::string& id) const;

    // The shape of a database id: 1 to 63 bytes of letters, digits and / _ + -.
    static bool WellFormed(std::string_view id);
    // The rows of a zone table (zone1970.tab): "codes<TAB>coordinates<TAB>id[<TAB>comment]",
    // '#' lines skipped; rows of a malformed id or no country are left out.
    static std::vector<ZonePlace> ParsePlaces(std::string_view table);
    // The links of a database index (tzdata.zi): "L target name" gives name -> target.
    static std::map<std::string, std::string> ParseLinks(std::string_view index);

  private:
    std::set<std::string> ids;
    std::vector<ZonePlace> places;
    std::map<std::string, std::string> links;
};
