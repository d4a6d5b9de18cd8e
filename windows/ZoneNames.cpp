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

}  // namespace

ZoneNames::ZoneNames(const QLocale& language) : localeName(language.name().toStdString()) {
    UErrorCode status = U_ZERO_ERROR;
    names.reset(icu::TimeZoneNames::createInstance(icu::Locale(localeName.c_str()), status));
    if (U_FAILURE(status)) names.reset();
}

ZoneNames::~ZoneNames() = default;

QString ZoneNames::City(const QByteArray& id) const {
    if (!names) return {};
    const icu::UnicodeString given = icu::UnicodeString::fromUTF8(id.toStdString());
    // ICU keeps its names under the oldest spelling of a zone (Asia/Calcutta, Europe/Kiev):
    // a newer one looked up as it is gets no more than its id's last part.
    icu::UnicodeString canonical;
    UBool system = false;
    UErrorCode status = U_ZERO_ERROR;
    icu::TimeZone::getCanonicalID(given, canonical, system, status);
    icu::UnicodeString city;
    names->getExemplarLocationName(U_SUCCESS(status) ? canonical : given, city);
    return FromIcu(city);
}

QString ZoneNames::Country(const std::string& code) const {
    const auto known = countries.find(code);
    if (known != countries.end()) return known->second;
    icu::UnicodeString name;
    icu::Locale("", code.c_str()).getDisplayCountry(icu::Locale(localeName.c_str()), name);
    QString text = FromIcu(name);
    if (text.isEmpty()) text = QString::fromStdString(code);
    return countries.emplace(code, text).first->second;
}
