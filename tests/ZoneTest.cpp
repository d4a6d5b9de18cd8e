#include <gtest/gtest.h>

#include <QDateTime>
#include <QTimeZone>
#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/CityTime.h"
#include "core/TimeValue.h"
#include "zones/QtZoneRules.h"
#include "zones/ZoneCatalog.h"
#include "zones/ZoneFallback.h"

namespace {

// Zones with summer in January, half-hour and 45-minute offsets, a negative summer offset,
// clocks that change at midnight, Ramadan breaks, a skipped date and an alias.
const char* const kZones[] = {
    "Europe/London",       "Europe/Berlin",     "Europe/Dublin",     "Australia/Sydney",
    "Australia/Lord_Howe", "America/Santiago",  "Pacific/Auckland",  "Pacific/Chatham",
    "Asia/Kolkata",        "Asia/Calcutta",     "Asia/Kathmandu",    "America/St_Johns",
    "America/Havana",      "Asia/Beirut",       "Africa/Casablanca", "Asia/Gaza",
    "Pacific/Apia",        "America/New_York",  "Asia/Tokyo",        "UTC",
    "Asia/Tehran",         "America/Sao_Paulo", "Antarctica/Troll",  "Pacific/Kiritimati"};

const TimeValue kFrom = MakeUtc(1970, 0, 1);
const TimeValue kTo = MakeUtc(2100, 0, 1);

// glibc's reading of the same zone files, the second route to the offsets: TZ is set for
// the fixture's lifetime and restored after.
class GlibcZone {
  public:
    explicit GlibcZone(const char* id) {
        const char* tz = std::getenv("TZ");
        hadTz = tz != nullptr;
        if (hadTz) saved = tz;
        setenv("TZ", id, 1);
        tzset();
    }
    ~GlibcZone() {
        if (hadTz) {
            setenv("TZ", saved.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    static std::tm Local(TimeValue t) {
        const std::time_t tt = t;
        std::tm tm{};
        localtime_r(&tt, &tm);
        return tm;
    }
    static std::int64_t Day(TimeValue t) { return DayNumber(t + Local(t).tm_gmtoff); }

  private:
    std::string saved;
    bool hadTz = false;
};

std::unique_ptr<ZoneRules> Rules(const char* id) {
    const ZoneCatalog catalog = ZoneCatalog::System();
    return catalog.Find(id);
}

// The instants compared in a zone: every transition Qt lists from 1970 to 2100, a second
// either side of it, and a dense sample every 7 h 13 min 17 s.
std::vector<TimeValue> Instants(const char* id, long* transitions = nullptr) {
    std::vector<TimeValue> instants;
    const QTimeZone zone(id);
    QDateTime at = QDateTime::fromSecsSinceEpoch(kFrom, Qt::UTC);
    for (;;) {
        QTimeZone::OffsetData next = zone.nextTransition(at);
        // Qt 6.4 finds nothing after the files' 32-bit end mark asked at that very second.
        if (!next.atUtc.isValid()) next = zone.nextTransition(at.addSecs(1));
        if (!next.atUtc.isValid() || next.atUtc.toSecsSinceEpoch() >= kTo) break;
        at = next.atUtc;
        const TimeValue t = at.toSecsSinceEpoch();
        instants.insert(instants.end(), {t - 1, t, t + 1});
        if (transitions) ++*transitions;
    }
    for (TimeValue t = kFrom; t < kTo; t += 7 * 3600 + 13 * 60 + 17) instants.push_back(t);
    return instants;
}

struct Counts {
    int zones = 0;
    long transitions = 0;
    long instants = 0;
} counts;

TEST(ZoneOracle, AgreesWithGlibcAtEveryTransitionAndOnADenseSample) {
    for (const char* id : kZones) {
        SCOPED_TRACE(id);
        const std::unique_ptr<ZoneRules> rules = Rules(id);
        ASSERT_NE(rules, nullptr) << "zone not found: is tzdata installed?";
        const std::vector<TimeValue> instants = Instants(id, &counts.transitions);
        const GlibcZone glibc(id);
        int mismatches = 0;
        for (const TimeValue t : instants) {
            const std::tm tm = GlibcZone::Local(t);
            const LocalTime local = CityLocalTime(t, 0.0, 0.0, rules.get());
            const BrokenDownTime& f = local.fields;
            const bool same =
                local.local == t + tm.tm_gmtoff && rules->OffsetAt(t).seconds == tm.tm_gmtoff &&
                f.second == tm.tm_sec && f.minute == tm.tm_min && f.hour == tm.tm_hour &&
                f.monthDay == tm.tm_mday && f.month == tm.tm_mon && f.year == tm.tm_year &&
                f.weekday == tm.tm_wday && local.summer == (tm.tm_isdst > 0);
            if (!same && ++mismatches <= 5) {
                ADD_FAILURE() << "UTC " << t << ": offset " << rules->OffsetAt(t).seconds
                              << " daylight " << local.summer << ", glibc " << tm.tm_gmtoff
                              << " isdst " << tm.tm_isdst;
            }
        }
        EXPECT_EQ(mismatches, 0);
        ++counts.zones;
        counts.instants += static_cast<long>(instants.size());
    }
    std::printf("oracle: %d zones, %ld transitions, %ld instants compared\n", counts.zones,
                counts.transitions, counts.instants);
}

// The date-change instants the calendar fades around, checked with glibc: the local date
// differs at each from the second before, and nowhere between them (sampled every ten
// minutes and at every transition between).
TEST(LocalDateChanges, AreTheInstantsTheLocalDateChangesAt) {
    struct Case {
        const char* zone;
        TimeValue utc;
        TimeValue previous, next;  // the expected changes, UTC
    };
    const Case cases[] = {
        // Havana 2013-03-10: 23:59:59 -05 is followed by 01:00:00 -04 (05:00 UTC).
        {"America/Havana", MakeUtc(2013, 2, 10, 4, 59, 59), MakeUtc(2013, 2, 9, 5),
         MakeUtc(2013, 2, 10, 5)},
        // Beirut 2023-03-26 skips its midnight the same way (22:00 UTC the day before).
        {"Asia/Beirut", MakeUtc(2023, 2, 25, 21, 0), MakeUtc(2023, 2, 24, 22),
         MakeUtc(2023, 2, 25, 22)},
        // Santiago 2024-04-07: 23:59:59 -03 is followed by 23:00:00 -04 of the same Saturday
        // (03:00 UTC); the date changes once, at the second midnight (04:00 UTC).
        {"America/Santiago", MakeUtc(2024, 3, 7, 3, 30), MakeUtc(2024, 3, 6, 3),
         MakeUtc(2024, 3, 7, 4)},
        // Apia skipped 2011-12-30: Thursday 29th 23:59:59 -10 was followed by Saturday 31st
        // 00:00:00 +14 (10:00 UTC on the 30th).
        {"Pacific/Apia", MakeUtc(2011, 11, 30, 9, 59, 59), MakeUtc(2011, 11, 29, 10),
         MakeUtc(2011, 11, 30, 10)},
        {"Pacific/Apia", MakeUtc(2011, 11, 30, 10), MakeUtc(2011, 11, 30, 10),
         MakeUtc(2011, 11, 31, 10)},
        // London's spring and autumn days of 23 and 25 hours.
        {"Europe/London", MakeUtc(2026, 2, 29, 12), MakeUtc(2026, 2, 29, 0),
         MakeUtc(2026, 2, 29, 23)},
        {"Europe/London", MakeUtc(2026, 9, 25, 12), MakeUtc(2026, 9, 24, 23),
         MakeUtc(2026, 9, 26, 0)},
        {"Asia/Kathmandu", MakeUtc(2026, 0, 1), MakeUtc(2025, 11, 31, 18, 15),
         MakeUtc(2026, 0, 1, 18, 15)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " at UTC " + std::to_string(c.utc));
        const std::unique_ptr<ZoneRules> rules = Rules(c.zone);
        ASSERT_NE(rules, nullptr);
        const DateChanges changes = LocalDateChanges(c.utc, *rules);
        EXPECT_EQ(changes.previous, c.previous);
        EXPECT_EQ(changes.next, c.next);
        const GlibcZone glibc(c.zone);
        EXPECT_NE(GlibcZone::Day(changes.previous), GlibcZone::Day(changes.previous - 1));
        EXPECT_NE(GlibcZone::Day(changes.next), GlibcZone::Day(changes.next - 1));
        for (TimeValue t = changes.previous; t < changes.next; t += 600) {
            EXPECT_EQ(GlibcZone::Day(t), GlibcZone::Day(changes.previous)) << "UTC " << t;
        }
        EXPECT_EQ(GlibcZone::Day(changes.next - 1), GlibcZone::Day(changes.previous));
    }
}

// Around every transition of the zones, the instants found are date changes by glibc and
// the local date is the same at both ends of the day they bound.
TEST(LocalDateChanges, AgreeWithGlibcAroundEveryTransition) {
    for (const char* id : kZones) {
        SCOPED_TRACE(id);
        const std::unique_ptr<ZoneRules> rules = Rules(id);
        ASSERT_NE(rules, nullptr);
        const std::vector<TimeValue> instants = Instants(id);
        const GlibcZone glibc(id);
        int mismatches = 0;
        for (const TimeValue t : instants) {
            const DateChanges d = LocalDateChanges(t, *rules);
            const bool right = d.previous <= t && t < d.next &&
                               GlibcZone::Day(d.previous) != GlibcZone::Day(d.previous - 1) &&
                               GlibcZone::Day(d.next) != GlibcZone::Day(d.next - 1) &&
                               GlibcZone::Day(d.previous) == GlibcZone::Day(t) &&
                               GlibcZone::Day(d.next - 1) == GlibcZone::Day(t);
            if (!right && ++mismatches <= 5) {
                ADD_FAILURE() << "UTC " << t << ": changes " << d.previous << " and " << d.next;
            }
        }
        EXPECT_EQ(mismatches, 0);
    }
}

TEST(ZoneCatalog, AcceptsExactlyTheDatabaseIds) {
    const ZoneCatalog catalog = ZoneCatalog::System();
    for (const char* id : {"Europe/London", "Asia/Calcutta", "UTC", "America/St_Johns",
                           "America/Argentina/Buenos_Aires", "Etc/GMT+5"}) {
        EXPECT_TRUE(catalog.Knows(id)) << id;
        EXPECT_NE(catalog.Find(id), nullptr) << id;
    }
    for (const char* id : {"", "Europe/Londn", "europe/london", "EUROPE/LONDON", "right/UTC",
                           "posix/Europe/London", "localtime", "Factory", "UTC+05:30",
                           "Europe/London ", "/Europe/London", "Europe/../Europe/London"}) {
        EXPECT_FALSE(catalog.Knows(id)) << id;
        EXPECT_EQ(catalog.Find(id), nullptr) << id;
    }
}

TEST(ZoneCatalog, WithoutZoneFilesFindsNothing) {
    const ZoneCatalog empty({});
    EXPECT_EQ(empty.Find("Europe/London"), nullptr);
    EXPECT_EQ(empty.Find("UTC"), nullptr);
}

// Far instants stay defined: the rule at the end of the file holds, nothing overflows.
TEST(QtZoneRules, ExtremeInstantsStayDefined) {
    const std::unique_ptr<ZoneRules> rules = Rules("Europe/London");
    ASSERT_NE(rules, nullptr);
    for (const TimeValue t :
         {std::numeric_limits<TimeValue>::max(), std::numeric_limits<TimeValue>::min(),
          kBreakDownMax, kBreakDownMin}) {
        const LocalTime local = CityLocalTime(t, 0.0, 0.0, rules.get());
        EXPECT_GE(local.fields.monthDay, 1);
        EXPECT_LE(rules->PreviousTransition(t), t);
        EXPECT_GT(rules->NextTransition(t), t == std::numeric_limits<TimeValue>::max() ? t - 1 : t);
        const DateChanges d = LocalDateChanges(t, *rules);
        EXPECT_LE(d.previous, t);
    }
    // London's summer of 2200 from the rule at the end of its file.
    EXPECT_EQ(rules->OffsetAt(MakeUtc(2200, 6, 1)).seconds, 3600);
    EXPECT_EQ(rules->OffsetAt(MakeUtc(2200, 0, 1)).seconds, 0);
}

// A zone's fallback offsets are its standard offset and its summer offset whatever the season
// at the instant asked: in March and in July, north and south.
TEST(FallbackOffsets, AreTheZonesStandardAndSummerOffsetsInEverySeason) {
    struct Case {
        const char* zone;
        double standard, dst;
    } cases[] = {
        {"Europe/Zurich", 1.0, 1.0},
        {"Asia/Tokyo", 9.0, 0.0},
        {"Asia/Kathmandu", 5.75, 0.0},
        {"Australia/Lord_Howe", 10.5, 0.5},
        {"Australia/Sydney", 10.0, 1.0},
        {"America/Santiago", -4.0, 1.0},
        {"Pacific/Chatham", 12.75, 1.0},
        {"America/St_Johns", -3.5, 1.0},
        {"America/Sao_Paulo", -3.0, 0.0},
        {"America/Los_Angeles", -8.0, 1.0},
        {"US/Pacific", -8.0, 1.0},
        {"Etc/UTC", 0.0, 0.0},
        {"Antarctica/Troll", 0.0, 2.0},
        {"Asia/Kolkata", 5.5, 0.0},
        // Negative daylight saving in the database: Dublin's winter is ordinary summer time
        // turned round; Casablanca's Ramadan month is best left out.
        {"Europe/Dublin", 0.0, 1.0},
        {"Africa/Casablanca", 1.0, 0.0},
    };
    for (const TimeValue at : {MakeUtc(2024, 2, 14, 10, 20), MakeUtc(2024, 6, 1, 12)}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.zone) + " at UTC " + std::to_string(at));
            const std::optional<FixedOffsets> offsets = FallbackOffsets(c.zone, at);
            ASSERT_TRUE(offsets.has_value());
            EXPECT_EQ(offsets->standardHours, c.standard);
            EXPECT_EQ(offsets->dstHours, c.dst);
        }
    }
    EXPECT_FALSE(FallbackOffsets("Europe/Londn", MakeUtc(2024, 2, 14)).has_value());
}

// With the fallback offsets the fixed rule gives the zone's own time wherever the two rules
// agree on summer: in the middle of summer and of winter.
TEST(FallbackOffsets, GiveTheZonesTimeInMidSummerAndMidWinter) {
    const ZoneCatalog catalog = ZoneCatalog::System();
    for (const char* id :
         {"Europe/Zurich", "America/New_York", "Asia/Kathmandu", "Europe/Dublin"}) {
        SCOPED_TRACE(id);
        const std::unique_ptr<ZoneRules> rules = catalog.Find(id);
        ASSERT_NE(rules, nullptr);
        const std::optional<FixedOffsets> offsets = FallbackOffsets(id, MakeUtc(2025, 0, 1));
        ASSERT_TRUE(offsets.has_value());
        for (const TimeValue t : {MakeUtc(2025, 0, 15, 12), MakeUtc(2025, 6, 15, 12)}) {
            EXPECT_EQ(CityLocalTime(t, offsets->standardHours, offsets->dstHours).local,
                      CityLocalTime(t, 0.0, 0.0, rules.get()).local)
                << "UTC " << t;
        }
    }
}

TEST(ZoneCatalog, ReadsTheZoneTableAndTheLinks) {
    const std::vector<ZonePlace> places = ZoneCatalog::ParsePlaces(
        "# tz zone descriptions\n"
        "CH,DE,LI\t+4723+00832\tEurope/Zurich\tB\xc3\xbcsingen\n"
        "JP\t+353916+1394441\tAsia/Tokyo\r\n"
        "US\t+404251-0740023\tAmerica/New_York\tEastern (most areas)\n"
        "XX\t+0000+00000\tBad Id\n"     // a space: no database id
        "\t+0000+00000\tEtc/Nowhere\n"  // no country
        "short line\n\n");
    ASSERT_EQ(places.size(), 3u);
    EXPECT_EQ(places[0].id, "Europe/Zurich");
    EXPECT_EQ(places[0].countries, (std::vector<std::string>{"CH", "DE", "LI"}));
    EXPECT_EQ(places[0].comment, "B\xc3\xbcsingen");
    EXPECT_EQ(places[1].id, "Asia/Tokyo");
    EXPECT_EQ(places[1].comment, "");
    EXPECT_EQ(places[2].comment, "Eastern (most areas)");

    const std::map<std::string, std::string> links = ZoneCatalog::ParseLinks(
        "# version 2025b\nZ Asia/Tokyo 9:18:59 - LMT 1887 D 31 15u\n"
        "L America/Los_Angeles US/Pacific\nL Etc/UTC Zulu\nL Zulu Old/Zulu\nR NYC 1920 o - Mar\n"
        "  L\tEurope/Zurich \t Europe/Busingen\r\n");  // any blanks between the words
    EXPECT_EQ(links.size(), 4u);
    EXPECT_EQ(links.count("Europe/Busingen") ? links.at("Europe/Busingen") : "", "Europe/Zurich");
    // Only the known zones of the table are places; a link leads to its zone, through links.
    const ZoneCatalog catalog({"Asia/Tokyo", "America/New_York", "US/Pacific", "Zulu", "Old/Zulu",
                               "Etc/UTC", "America/Los_Angeles"},
                              places, links);
    ASSERT_EQ(catalog.Places().size(), 2u);
    EXPECT_EQ(catalog.Places()[0].id, "Asia/Tokyo");
    EXPECT_EQ(catalog.Canonical("US/Pacific"), "America/Los_Angeles");
    EXPECT_EQ(catalog.Canonical("Old/Zulu"), "Etc/UTC");
    EXPECT_EQ(catalog.Canonical("Asia/Tokyo"), "Asia/Tokyo");
}

// The system's places are exactly zone1970.tab's zones and UTC; the old names stay known.
TEST(ZoneCatalog, SystemPlacesAreTheCanonicalZones) {
    const ZoneCatalog catalog = ZoneCatalog::System();
    std::set<std::string> places;
    for (const ZonePlace& place : catalog.Places()) places.insert(place.id);
    EXPECT_EQ(places.size(), catalog.Places().size()) << "a zone listed twice";
    EXPECT_GT(places.size(), 300u);
    for (const char* id : {"Europe/Zurich", "Asia/Kolkata", "America/Los_Angeles", "Etc/UTC"}) {
        EXPECT_EQ(places.count(id), 1u) << id;
    }
    for (const char* id : {"Australia/ACT", "US/Alaska", "Navajo", "Zulu", "Etc/Zulu",
                           "Asia/Calcutta", "US/Pacific", "UTC", "Europe/Kiev"}) {
        EXPECT_EQ(places.count(id), 0u) << id;
        EXPECT_TRUE(catalog.Knows(id)) << id;
    }
    EXPECT_EQ(catalog.Canonical("Navajo"), "America/Denver");
    EXPECT_EQ(catalog.Canonical("Zulu"), "Etc/UTC");
    const auto zurich = std::find_if(catalog.Places().begin(), catalog.Places().end(),
                                     [](const ZonePlace& p) { return p.id == "Europe/Zurich"; });
    ASSERT_NE(zurich, catalog.Places().end());
    EXPECT_EQ(zurich->countries.front(), "CH");
}

}  // namespace
