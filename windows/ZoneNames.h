#pragma once

#include <unicode/uversion.h>
#include <QByteArray>
#include <QLocale>
#include <QString>
#include <map>
#include <memory>
#include <string>

U_NAMESPACE_BEGIN
class TimeZoneNames;
U_NAMESPACE_END

// The names of zones' cities and of countries in one language, from ICU's locale data
// ("Europe/Vienna" is "Wien" in German, "ウィーン" in Japanese; "AT" is "Österreich").
class ZoneNames {
  public:
    explicit ZoneNames(const QLocale& language);
    ~ZoneNames();
    ZoneNames(const ZoneNames&) = delete;
    ZoneNames& operator=(const ZoneNames&) = delete;

    struct Names {
        QString shown;    // in the language
        QString english;  // the same in English, which a search also takes
    };
    // The zone's exemplar city; empty where ICU has none (Etc/UTC, a zone newer than its
    // data). Old names are looked up as the zone ICU takes them for (Asia/Calcutta).
    Names City(const QByteArray& id) const;
    // The country of an ISO 3166 code; the code itself where ICU does not know it.
    Names Country(const std::string& code) const;
    // The zone database's English description of where a zone applies ("Eastern (most
    // areas)"), in the user's interface language where the program's translation has it
    // (ICU has no such texts), else as it is.
    static Names Comment(const std::string& english);

  private:
    std::string localeName;  // ICU's name of the language, "de_DE", "zh_CN"
    std::unique_ptr<icu::TimeZoneNames> names;
    std::unique_ptr<icu::TimeZoneNames> englishNames;  // null when the language is English
    mutable std::map<std::string, Names> countries;    // a zone list asks for each many times
};
