#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QListView>
#include <QLocale>
#include <QStringList>
#include <QTranslator>
#include <map>
#include <memory>
#include <string>

#include "app/Translations.h"
#include "core/TimeValue.h"
#include "windows/ZoneItemDelegate.h"
#include "windows/ZoneListModel.h"
#include "zones/ZoneCatalog.h"

namespace {

// 2024-03-14 10:20:12 UTC: New York already on summer time, Europe not yet.
const TimeValue kInstant = MakeUtc(2024, 2, 14, 10, 20, 12);

std::map<std::string, std::unique_ptr<ZoneListModel>>& Lists() {
    static std::map<std::string, std::unique_ptr<ZoneListModel>> lists;
    return lists;
}

// One list per language, made once for the suite: the system's zones named in that language.
const ZoneListModel& List(const char* language) {
    static const ZoneCatalog catalog = ZoneCatalog::System();
    std::unique_ptr<ZoneListModel>& list = Lists()[language];
    if (!list) {
        list = std::make_unique<ZoneListModel>(catalog, kInstant,
                                               QLocale(QString::fromLatin1(language)));
    }
    return *list;
}

QStringList Found(const char* language, const QString& query) {
    ZoneFilterModel filter;
    filter.setSourceModel(const_cast<ZoneListModel*>(&List(language)));
    filter.SetQuery(query);
    QStringList ids;
    for (int row = 0; row < filter.rowCount(); ++row) {
        ids << filter.index(row, 0).data(ZoneListModel::IdRole).toString();
    }
    return ids;
}

class ZoneNamesTest : public ::testing::Test {
  protected:
    static void TearDownTestSuite() { Lists().clear(); }  // while the application lives
};

// A city or country found by its name in the list's language, accents and case aside, and
// still by its English name and its id.
TEST_F(ZoneNamesTest, SearchFindsCitiesAndCountriesInTheListsLanguageAndInEnglish) {
    const struct {
        const char* language;
        const char* typed;
        const char* zone;
    } cases[] = {
        {"de", "Wien", "Europe/Vienna"},
        {"de", "osterreich", "Europe/Vienna"},
        {"de", "VEREINIGTE STAATEN", "America/New_York"},
        {"de", "Kalkutta", "Asia/Kolkata"},  // ICU knows it as Asia/Calcutta
        {"de", "Kiew", "Europe/Kyiv"},       // and this one as Europe/Kiev
        {"de", "Vienna", "Europe/Vienna"},
        {"de", "Austria", "Europe/Vienna"},
        {"de", "united states", "America/New_York"},
        {"de", "Europe/Vienna", "Europe/Vienna"},
        {"de", "asia/calcutta", "Asia/Kolkata"},
        {"es", "Nueva York", "America/New_York"},
        {"es", "Londres", "Europe/London"},
        {"es", "japon", "Asia/Tokyo"},
        {"es", "Estados Unidos", "America/Los_Angeles"},
        {"ja", "東京", "Asia/Tokyo"},
        {"ja", "日本", "Asia/Tokyo"},
        {"ja", "ウィーン", "Europe/Vienna"},
        {"ja", "Tokyo", "Asia/Tokyo"},
        {"ru", "Лондон", "Europe/London"},
        {"ru", "великобритания", "Europe/London"},
        {"ru", "МОСКВА", "Europe/Moscow"},
        {"ru", "Нью-Йорк", "America/New_York"},
        {"ru", "London", "Europe/London"},
        {"en", "Vienna", "Europe/Vienna"},
        {"en", "Austria", "Europe/Vienna"},
    };
    for (const auto& c : cases) {
        const std::string where = std::string(c.language) + " '" + c.typed + "'";
        const QStringList found = Found(c.language, QString::fromUtf8(c.typed));
        EXPECT_TRUE(found.contains(QString::fromLatin1(c.zone))) << where;
        EXPECT_LT(found.size(), 40) << where << ": the search narrows the list";
    }
    // A language's own name for a city is not found in another language's list.
    EXPECT_FALSE(Found("en", QStringLiteral("Wien")).contains("Europe/Vienna"));
    EXPECT_FALSE(Found("ja", QStringLiteral("Лондон")).contains("Europe/London"));
}

// A row: the city and its country in the list's language, the database's comment (English,
// it has no translation) beside the country, never in its place, and the offset.
TEST_F(ZoneNamesTest, RowsNameCityAndCountryInTheListsLanguage) {
    const struct {
        const char* language;
        const char* zone;
        const char* text;
    } cases[] = {
        {"en", "Asia/Tokyo", "Tokyo — Japan — UTC+09:00"},
        {"de", "Europe/Vienna", "Wien — Österreich — UTC+01:00"},
        {"de", "America/New_York",
         "New York — Vereinigte Staaten — Eastern (most areas) — UTC-04:00"},
        {"es", "America/New_York",
         "Nueva York — Estados Unidos — Eastern (most areas) — UTC-04:00"},
        {"ja", "Asia/Tokyo", "東京 — 日本 — UTC+09:00"},
        {"ru", "Europe/London", "Лондон — Великобритания — UTC+00:00"},
        {"fr", "Europe/Zurich", "Zurich — Suisse — UTC+01:00"},  // of three countries: no comment
        {"de", "Etc/UTC", "UTC — UTC+00:00"},                    // ICU has no city for it
    };
    for (const auto& c : cases) {
        const ZoneListModel& list = List(c.language);
        const int row = list.RowOf(c.zone);
        ASSERT_GE(row, 0) << c.language << " " << c.zone;
        EXPECT_EQ(list.index(row).data().toString(), QString::fromUtf8(c.text)) << c.language;
        // What a chosen zone suggests as the city's name is what the file keeps in any
        // language.
        EXPECT_EQ(list.Entry(row).city, ZoneCity(c.zone)) << c.language << " " << c.zone;
    }
}

// The database's descriptions in the interface language where the translation has them,
// else in English; always beside the country, never in its place. The search takes both.
TEST_F(ZoneNamesTest, CommentsInTheInterfaceLanguageBesideTheCountry) {
    const QList<QTranslator*> installed = InstallLanguage(*QCoreApplication::instance(), "de");
    ASSERT_FALSE(installed.isEmpty());
    {
        const ZoneListModel list(ZoneCatalog::System(), kInstant, QLocale(QStringLiteral("de")));
        const struct {
            const char* zone;
            const char* text;
        } cases[] = {
            {"America/New_York",
             "New York — Vereinigte Staaten — Östliche Zeit (größter Teil) — UTC-04:00"},
            {"Australia/Hobart", "Hobart — Australien — Tasmanien — UTC+11:00"},
            // No translation: the database's own words.
            {"America/Adak", "Adak — Vereinigte Staaten — Alaska - western Aleutians — UTC-09:00"},
        };
        for (const auto& c : cases) {
            const int row = list.RowOf(c.zone);
            ASSERT_GE(row, 0) << c.zone;
            EXPECT_EQ(list.index(row).data().toString(), QString::fromUtf8(c.text));
        }
        ZoneFilterModel filter;
        filter.setSourceModel(const_cast<ZoneListModel*>(&list));
        for (const char* query : {"ostliche zeit", "eastern (most"}) {
            filter.SetQuery(QString::fromUtf8(query));
            QStringList ids;
            for (int row = 0; row < filter.rowCount(); ++row)
                ids << filter.index(row, 0).data(ZoneListModel::IdRole).toString();
            EXPECT_TRUE(ids.contains("America/New_York")) << query;
        }
        for (int row = 0; row < list.rowCount(); ++row) {
            const ZoneEntry& e = list.Entry(row);
            if (!e.listed || e.country.isEmpty()) continue;
            EXPECT_TRUE(e.Text().startsWith(e.shownCity + QStringLiteral(" — ") + e.country))
                << e.id.toStdString() << ": " << e.Text().toStdString();
        }
    }
    for (QTranslator* t : installed) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

// Sorted by the city's name in the list's language: Vienna before Warsaw, Warschau vor Wien.
TEST_F(ZoneNamesTest, SortedByTheCityAsTheLanguageNamesIt) {
    const struct {
        const char* language;
        const char* earlier;
        const char* later;
    } cases[] = {
        {"en", "Europe/Vienna", "Europe/Warsaw"},
        {"de", "Europe/Warsaw", "Europe/Vienna"},
        {"es", "Europe/London", "America/New_York"},  // Londres before Nueva York
        {"ru", "Europe/Vienna", "Europe/London"},     // Вена before Лондон
    };
    for (const auto& c : cases) {
        const ZoneListModel& list = List(c.language);
        EXPECT_LT(list.RowOf(c.earlier), list.RowOf(c.later))
            << c.language << ": " << c.earlier << " before " << c.later;
    }
}

// However narrow the room, a cut text keeps its offset whole and its start (the city).
TEST_F(ZoneNamesTest, AFittedTextKeepsItsOffsetWhole) {
    const QFontMetrics metrics{QFont()};
    for (const char* language : {"en", "de", "es", "ja", "ru"}) {
        for (const char* zone : {"America/Adak", "America/New_York", "Asia/Tokyo"}) {
            const ZoneListModel& list = List(language);
            const QModelIndex index = list.index(list.RowOf(zone));
            const QString text = index.data().toString();
            const QString offset = index.data(ZoneListModel::OffsetTextRole).toString();
            const QString city = list.Entry(index.row()).shownCity;
            const int tail = metrics.horizontalAdvance(QStringLiteral(" \u2014 ") + offset);
            const int full = metrics.horizontalAdvance(text);
            for (int width = tail; width <= full + 8; width += 2) {
                const std::string where =
                    std::string(language) + " " + zone + " at " + std::to_string(width) + " px";
                const QString fitted = FittedZoneText(text, offset, metrics, width);
                EXPECT_TRUE(fitted.endsWith(offset)) << where << ": " << fitted.toStdString();
                if (width >= full) {
                    EXPECT_EQ(fitted, text) << where;
                    continue;
                }
                EXPECT_NE(fitted, text) << where;
                if (width >= tail + 2 * metrics.horizontalAdvance(QStringLiteral("\u2026"))) {
                    EXPECT_LE(metrics.horizontalAdvance(fitted), width) << where;
                }
                // Measured alone, the parts may come out a little narrower than together.
                const int slack = metrics.averageCharWidth();
                if (width >=
                    tail + metrics.horizontalAdvance(city + QStringLiteral("\u2026")) + slack) {
                    EXPECT_TRUE(fitted.startsWith(city)) << where << ": " << fitted.toStdString();
                }
            }
        }
    }
}

// The rows of a list as narrow as the dialog lets it be: every one shows its offset in full
// within its room, in every language.
TEST_F(ZoneNamesTest, EveryRowOfANarrowListShowsItsWholeOffset) {
    for (const char* language : {"en", "de", "es", "fr", "ja", "ru"}) {
        QListView view;
        view.setModel(const_cast<ZoneListModel*>(&List(language)));
        auto* delegate = new ZoneItemDelegate(&view);
        view.setItemDelegate(delegate);
        view.setUniformItemSizes(true);
        view.resize(40 * view.fontMetrics().averageCharWidth(), 200);
        view.show();
        int cut = 0;
        for (int row = 0; row < view.model()->rowCount(); ++row) {
            const QModelIndex index = view.model()->index(row, 0);
            QStyleOptionViewItem option;
            option.initFrom(&view);
            option.widget = &view;
            option.rect = view.visualRect(index);
            option.features |= QStyleOptionViewItem::HasDisplay;
            const QString shown = delegate->ShownText(option, index);
            const QString offset = index.data(ZoneListModel::OffsetTextRole).toString();
            const std::string where = std::string(language) + " " +
                                      index.data(ZoneListModel::IdRole).toString().toStdString();
            EXPECT_TRUE(shown.endsWith(offset)) << where << ": " << shown.toStdString();
            EXPECT_LE(option.fontMetrics.horizontalAdvance(shown), option.rect.width()) << where;
            if (shown != index.data().toString()) ++cut;
        }
        EXPECT_GT(cut, 0) << language << ": the room is narrow enough to cut some rows";
    }
}

}  // namespace
