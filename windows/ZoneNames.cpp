#include "windows/ZoneNames.h"

#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/tznames.h>
#include <unicode/unistr.h>

namespace {

QString FromIcu(const icu::UnicodeString& text) {
    if (text.isBogus()) return {};
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

std::unique_ptr<icu::TimeZoneNames> NamesOf(const char* locale) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::TimeZoneNames> names(
        icu::TimeZoneNames::createInstance(icu::Locale(locale), status));
    if (U_FAILURE(status)) names.reset();
    return names;
}

}  // namespace

ZoneNames::ZoneNames(const QLocale& language)
    : localeName(language.name().toStdString()), names(NamesOf(localeName.c_str())) {
    if (language.language() != QLocale::English) englishNames = NamesOf("en");
}

ZoneNames::~ZoneNames() = default;

ZoneNames::Names ZoneNames::City(const QByteArray& id) const {
    const icu::UnicodeString given = icu::UnicodeString::fromUTF8(id.toStdString());
    // ICU keeps its names under the oldest spelling of a zone (Asia/Calcutta, Europe/Kiev):
    // a newer one looked up as it is gets no more than its id's last part.
    icu::UnicodeString canonical;
    UBool system = false;
    UErrorCode status = U_ZERO_ERROR;
    icu::TimeZone::getCanonicalID(given, canonical, system, status);
    const icu::UnicodeString& key = U_SUCCESS(status) ? canonical : given;
    const auto city = [&](const icu::TimeZoneNames* in) {
        icu::UnicodeString name;
        if (in) in->getExemplarLocationName(key, name);
        return in ? FromIcu(name) : QString();
    };
    Names cities{city(names.get()), {}};
    cities.english = englishNames ? city(englishNames.get()) : cities.shown;
    return cities;
}

ZoneNames::Names ZoneNames::Country(const std::string& code) const {
    const auto known = countries.find(code);
    if (known != countries.end()) return known->second;
    const icu::Locale country("", code.c_str());
    const auto name = [&](const char* in) {
        icu::UnicodeString text;
        country.getDisplayCountry(icu::Locale(in), text);
        const QString shown = FromIcu(text);
        return shown.isEmpty() ? QString::fromStdString(code) : shown;
    };
    Names names{name(localeName.c_str()), {}};
    names.english = englishNames ? name("en") : names.shown;
    return countries.emplace(code, names).first->second;
}
