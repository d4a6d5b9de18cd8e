#include "windows/ZoneNames.h"

#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/tznames.h>
#include <unicode/unistr.h>

#include <QCoreApplication>

namespace {

// Descriptions of the zone database (zone1970.tab) that the translations carry: those of the
// most used zones of countries with several. A description not among them, or changed by a
// newer database, is shown as the database has it.
[[maybe_unused]] constexpr const char* kTranslatedComments[] = {
    //: The description of a zone in the time zone list, from the zone database: here the
    //: United States' Eastern time, in most of its area.
    QT_TRANSLATE_NOOP("ZoneNames", "Eastern (most areas)"),
    QT_TRANSLATE_NOOP("ZoneNames", "Central (most areas)"),
    QT_TRANSLATE_NOOP("ZoneNames", "Mountain (most areas)"),
    QT_TRANSLATE_NOOP("ZoneNames", "Pacific"),
    QT_TRANSLATE_NOOP("ZoneNames", "Alaska (most areas)"),
    QT_TRANSLATE_NOOP("ZoneNames", "Hawaii"),
    //: Canada's Pacific time in most of British Columbia (BC).
    QT_TRANSLATE_NOOP("ZoneNames", "Pacific - BC (most areas)"),
    QT_TRANSLATE_NOOP("ZoneNames", "New South Wales (most areas)"),
    QT_TRANSLATE_NOOP("ZoneNames", "Victoria"),
    QT_TRANSLATE_NOOP("ZoneNames", "Queensland (most areas)"),
    QT_TRANSLATE_NOOP("ZoneNames", "South Australia"),
    QT_TRANSLATE_NOOP("ZoneNames", "Western Australia (most areas)"),
    QT_TRANSLATE_NOOP("ZoneNames", "Tasmania"),
    QT_TRANSLATE_NOOP("ZoneNames", "Northern Territory"),
    //: Moscow time (MSK, kept as it is) plus 0 hours, in the Moscow area.
    QT_TRANSLATE_NOOP("ZoneNames", "MSK+00 - Moscow area"),
    QT_TRANSLATE_NOOP("ZoneNames", "Central Mexico"),
    QT_TRANSLATE_NOOP("ZoneNames", "Spain (mainland)"),
    QT_TRANSLATE_NOOP("ZoneNames", "Portugal (mainland)"),
    QT_TRANSLATE_NOOP("ZoneNames", "Beijing Time"),
    QT_TRANSLATE_NOOP("ZoneNames", "most of Ukraine"),
};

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

ZoneNames::Names ZoneNames::Comment(const std::string& english) {
    const QString given = QString::fromStdString(english);
    if (english.empty()) return {given, given};
    return {QCoreApplication::translate("ZoneNames", english.c_str()), given};
}
