#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "core/ZoneRules.h"

// The zone ids a city may name: those the system's zone database lists, aliases included,
// matched exactly. Ids Qt would also take (right/..., posix/..., localtime, Factory, the
// empty id, any case variant) are not in it.
class ZoneCatalog {
  public:
    explicit ZoneCatalog(std::set<std::string> ids) : ids(std::move(ids)) {}
    // Qt's list of the system's zones and the zones and links of the database's own index
    // (tzdata.zi), of which Qt's list lacks the old aliases such as Asia/Calcutta. Empty
    // without zone files.
    static ZoneCatalog System();

    bool Knows(const std::string& id) const { return ids.count(id) > 0; }
    std::size_t Size() const { return ids.size(); }
    const std::set<std::string>& Ids() const { return ids; }
    // The rules of a known id; null for any other, or when the zone cannot be loaded.
    std::unique_ptr<ZoneRules> Find(const std::string& id) const;

    // The shape of a database id: 1 to 63 bytes of letters, digits and / _ + -.
    static bool WellFormed(std::string_view id);

  private:
    std::set<std::string> ids;
};
