#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSpinBox>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>
#include <QTranslator>
#include <filesystem>
#include <functional>
#include <string>

#include "app/Translations.h"
#include "tests/support/FrameTest.h"
#include "tests/support/TestSupport.h"
#include "windows/CLUNView.h"
#include "windows/CMainFrame.h"
#include "windows/SettingsDialog.h"
#include "windows/ZoneListModel.h"
#include "windows/ZoneStatusLabel.h"

namespace {

// 2024-03-14 10:20:12 UTC: Tokyo 19:20, Sao Paulo 7:20; the UTC second's slot shows city 0.
const TimeValue kNow = MakeUtc(2024, 2, 14, 10, 20, 12);
const char* const kSettingsFile = "ORV122-setting.ini";
// The layout the expected texts below share: a version line, an options line (priority, counters,
// record, interval, size limit, then a 1 if the day strip is on), and a line for each city with
// name, short name, standard offset and summer time, followed by a zone id or working hours where
// the city has them.
const std::string kDefaultFile =
    "  1.22\nNORMAL  0  0  600  128  \n"
    "\"Veldor\"                \"Ve\"      9.0    0.0\n"
    "\"Mar Tesa\"              \"MT\"     -8.0    1.0\n";

// Finds a child widget by object name; names of a city's fields end in its index, as in name0. The
// check is EXPECT because ASSERT needs a function returning void, so a wrong name is reported here
// before the caller uses the null pointer.
template <class T>
T* Field(const QWidget& dialog, const QString& name) {
    T* field = dialog.findChild<T*>(name);
    EXPECT_NE(field, nullptr) << name.toStdString();
    return field;
}

// The zone ids in the order the list shows them. They come from the view's own model, so an active
// search has already narrowed them, and a position in the result is a row number for that model.
QStringList Rows(const QListView& list) {
    QStringList ids;
    const QAbstractItemModel* model = list.model();
    for (int row = 0; row < model->rowCount(); ++row) {
        ids << model->index(row, 0).data(ZoneListModel::IdRole).toString();
    }
    return ids;
}

// Types a query into a city's search field and clicks the zone's row, as a person does.
void Choose(SettingsDialog& dialog, int city, const QString& query, const QString& id) {
    // The dialog must be shown first, so that the list has a laid-out area to click in. A failed
    // ASSERT in here leaves only this helper, and the calling test goes on.
    const QString n = QString::number(city);
    auto* search = Field<QLineEdit>(dialog, "search" + n);
    auto* list = Field<QListView>(dialog, "zones" + n);
    search->clear();
    QTest::keyClicks(search, query);
    const int row = static_cast<int>(Rows(*list).indexOf(id));
    ASSERT_GE(row, 0) << id.toStdString() << " not listed for " << query.toStdString();
    const QModelIndex index = list->model()->index(row, 0);
    // Without the scroll, the rectangle of a row further down would lie outside the viewport and
    // the click would miss it.
    list->scrollTo(index);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
}

void SetText(SettingsDialog& dialog, const QString& field, const QString& text) {
    auto* edit = Field<QLineEdit>(dialog, field);
    // Replaces the whole text as an edit at the cursor. The dialog counts text entered this way as
    // typed, which the tests on suggested names depend on.
    edit->selectAll();
    edit->insert(text);
}

class SettingsDialogTest : public TempDirTest {
  protected:
    FakeClock clock{kNow};
    WarningRecorder warnings;
};

TEST(ZoneSearchTest, FoldsAccentsAndCase) {
    EXPECT_EQ(FoldForSearch(QStringLiteral("São Paulo")), "sao paulo");
    EXPECT_EQ(FoldForSearch(QStringLiteral("ZÜRICH")), "zurich");
    // The query is split into words, and each must occur somewhere in the key, in whatever order.
    // "PAULO são" becomes "paulo" and "sao", both present; "paulo rio" fails on "rio"; "saopaulo"
    // is one word that no part of the key holds; a blank query has no words and matches all.
    EXPECT_EQ(FoldForSearch(QStringLiteral("Ｔｏｋｙｏ")), "tokyo");  // full-width letters
    struct Case {
        const char* query;
        bool matches;
    } cases[] = {{"sao paulo", true},  {"PAULO são", true}, {"  ", true},
                 {"paulo rio", false}, {"saopaulo", false}, {"america/sao", true}};
    // The key joins the texts of a zone with line ends and is folded once; SearchMatches is given
    // the query as typed.
    const QString key = FoldForSearch(QStringLiteral("São Paulo\nBrazil\n\nAmerica/Sao_Paulo"));
    for (const Case& c : cases) {
        EXPECT_EQ(SearchMatches(key, QString::fromUtf8(c.query)), c.matches) << c.query;
    }
}

// Under a Turkish locale a locale-aware lower case would make "I" a dotless "ı" and miss
// "Istanbul"; the search folds the same way in every locale, and the dotted capital "İ" a
// Turkish user types finds it too.
TEST(ZoneSearchTest, TurkishDottedAndDotlessIFindIstanbul) {
    const QLocale before;
    QLocale::setDefault(QLocale(QStringLiteral("tr_TR")));
    const QString key = FoldForSearch(QStringLiteral("Istanbul\nTurkey\n\nEurope/Istanbul"));
    for (const char* query : {"istanbul", "ISTANBUL", "İstanbul", "İSTANBUL", "europe/ist"}) {
        EXPECT_TRUE(SearchMatches(key, QString::fromUtf8(query))) << query;
    }
    EXPECT_EQ(FoldForSearch(QStringLiteral("İZMİR")), "izmir");
    QLocale::setDefault(before);
}

TEST(ZoneSearchTest, OffsetText) {
    EXPECT_EQ(UtcOffsetText(9 * 3600), "UTC+09:00");
    EXPECT_EQ(UtcOffsetText(-(3 * 3600 + 30 * 60)), "UTC-03:30");
    EXPECT_EQ(UtcOffsetText(5 * 3600 + 45 * 60), "UTC+05:45");
    EXPECT_EQ(UtcOffsetText(0), "UTC+00:00");
    // 1050 s west is 0 hours, 17 minutes and 30 seconds. The sign has to come from the whole
    // offset, since the hour alone is 0, and seconds appear only when there are some.
    EXPECT_EQ(UtcOffsetText(-(17 * 60 + 30)), "UTC-00:17:30");
    // The city is the last part of the id, with underscores turned into spaces.
    EXPECT_EQ(ZoneCity("America/Argentina/Buenos_Aires"), "Buenos Aires");
}

TEST_F(SettingsDialogTest, FilterFindsByCityCountryCommentAndId) {
    SettingsDialog dialog;
    auto* search = Field<QLineEdit>(dialog, "search0");
    auto* list = Field<QListView>(dialog, "zones0");
    // The unfiltered count, against which each search must be smaller and which an emptied search
    // must restore.
    const int all = list->model()->rowCount();
    EXPECT_GT(all, 300);
    // The same zone through its city without and with the accent, its country, and its id in part
    // and in capitals. The text is set by the program here, so the filter must follow every change
    // and not just key presses.
    for (const char* query : {"sao paulo", "São Paulo", "brazil", "America/Sao", "SAO_PAULO"}) {
        search->setText(QString::fromUtf8(query));
        const QStringList rows = Rows(*list);
        EXPECT_TRUE(rows.contains("America/Sao_Paulo")) << query;
        EXPECT_LT(rows.size(), all) << query;
    }
    search->setText("brazil");
    EXPECT_FALSE(Rows(*list).contains("Asia/Tokyo"));
    search->setText("calcutta");  // an old name finds the zone it stands for
    EXPECT_TRUE(Rows(*list).contains("Asia/Kolkata"));
    EXPECT_FALSE(Rows(*list).contains("Asia/Calcutta"));
    search->setText("liechtenstein");  // a country of the zone besides the city's own
    EXPECT_TRUE(Rows(*list).contains("Europe/Zurich"));
    search->setText("eastern most areas");  // words of the zone's comment alone
    EXPECT_TRUE(Rows(*list).contains("America/New_York"));
    search->setText("xyzzy plugh");
    EXPECT_EQ(list->model()->rowCount(), 0);
    search->clear();
    EXPECT_EQ(list->model()->rowCount(), all);
    // Each row: city, country, offset now.
    const int row = static_cast<int>(Rows(*list).indexOf("Asia/Tokyo"));
    // The row is looked up by id since its position depends on the zones the system has. Tokyo has
    // no summer time, so its offset is the same all year.
    ASSERT_GE(row, 0);
    EXPECT_EQ(list->model()->index(row, 0).data().toString(),
              QStringLiteral("Tokyo \u2014 Japan \u2014 UTC+09:00"));
}

// The list names cities and countries in the dialog's language and finds them by those
// names, while the file keeps zone ids and names as in English: byte for byte the same file
// whatever the language.
TEST_F(SettingsDialogTest, ZonesAreNamedInTheDialogsLanguageButSavedTheSame) {
    const struct {
        const char* translation;  // "" for the program's own English
        const char* typed;        // Vienna in that language
        const char* row;          // the start of Vienna's row
    } languages[] = {
        {"", "Vienna", "Vienna — Austria — "},
        {"de", "wien", "Wien — Österreich — "},
        {"es", "Viena", "Viena — Austria — "},
        {"fr", "vienne", "Vienne — Autriche — "},
        {"ja", "ウィーン", "ウィーン — オーストリア — "},
        {"zh_CN", "维也纳", "维也纳 — 奥地利 — "},
    };
    std::string english;
    for (const auto& l : languages) {
        QList<QTranslator*> installed;
        if (*l.translation)
            installed = InstallLanguage(*QCoreApplication::instance(), l.translation);
        WriteFile(kSettingsFile, kDefaultFile);
        {
            SettingsDialog dialog;
            dialog.show();
            // As an input method enters it: Qt's key events cannot type these letters.
            Field<QLineEdit>(dialog, "search0")->insert(QString::fromUtf8(l.typed));
            auto* list = Field<QListView>(dialog, "zones0");
            const int row = static_cast<int>(Rows(*list).indexOf("Europe/Vienna"));
            ASSERT_GE(row, 0) << l.translation << ": not found by " << l.typed;
            const QModelIndex index = list->model()->index(row, 0);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualRect(index).center());
            ASSERT_TRUE(list->currentIndex().isValid()) << l.translation;
            EXPECT_TRUE(list->currentIndex().data().toString().startsWith(QString::fromUtf8(l.row)))
                << l.translation << ": " << list->currentIndex().data().toString().toStdString();
            Choose(dialog, 1, "Asia/Tokyo", "Asia/Tokyo");
            ASSERT_TRUE(dialog.OkButton()->isEnabled()) << l.translation;
            dialog.accept();
        }
        for (QTranslator* t : installed) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
        const std::string file = ReadFile(kSettingsFile);
        if (english.empty()) {
            english = file;
            EXPECT_EQ(Lines(file).at(2),
                      "\"Vienna\"                \"Vi\"      1.0    1.0  Europe/Vienna");
        }
        EXPECT_EQ(file, english) << l.translation;
    }
}

TEST_F(SettingsDialogTest, ChoosingSuggestsNamesButNeverOverwritesTyped) {
    SettingsDialog dialog;
    dialog.show();
    // The program's own names were never typed: a zone replaces them.
    Choose(dialog, 0, "tokyo", "Asia/Tokyo");
    // One word gives its first two letters as the short name, Tokyo to To; several words give
    // their initials, Sao Paulo to SP.
    EXPECT_EQ(Field<QLineEdit>(dialog, "name0")->text(), "Tokyo");
    EXPECT_EQ(Field<QLineEdit>(dialog, "shortName0")->text(), "To");
    // Clicking a zone also switches the city from fixed offsets to a time zone.
    EXPECT_TRUE(Field<QRadioButton>(dialog, "zoneMode0")->isChecked());
    Choose(dialog, 0, "brazil", "America/Sao_Paulo");
    EXPECT_EQ(Field<QLineEdit>(dialog, "name0")->text(), "Sao Paulo");
    EXPECT_EQ(Field<QLineEdit>(dialog, "shortName0")->text(), "SP");
    // A typed name stays through every later choice; the short name still follows.
    SetText(dialog, "name0", "Home");
    Choose(dialog, 0, "tokyo", "Asia/Tokyo");
    Choose(dialog, 0, "london", "Europe/London");
    // Whether a text was typed is kept for each field separately, so the short name goes on
    // following the zone while the name stays.
    EXPECT_EQ(Field<QLineEdit>(dialog, "name0")->text(), "Home");
    EXPECT_EQ(Field<QLineEdit>(dialog, "shortName0")->text(), "Lo");
    SetText(dialog, "shortName0", "HQ");
    Choose(dialog, 0, "tokyo", "Asia/Tokyo");
    EXPECT_EQ(Field<QLineEdit>(dialog, "shortName0")->text(), "HQ");
    // The other city is untouched.
    EXPECT_EQ(Field<QLineEdit>(dialog, "name1")->text(), "Mar Tesa");
    EXPECT_TRUE(Field<QRadioButton>(dialog, "fixedMode1")->isChecked());
}

TEST_F(SettingsDialogTest, TheFilesZoneNameIsASuggestionAHandNameIsNot) {
    // The file doesn't say who entered a name, so it is judged by comparison: Lisbon and Li are
    // what Europe/Lisbon would suggest and may be replaced, while Casa and Ca are not what
    // Europe/Madrid would give and must stay.
    WriteFile(kSettingsFile,
              "  1.22\nNORMAL  0  0  600  128  \n"
              "\"Lisbon\"                \"Li\"      0.0    1.0  Europe/Lisbon\n"
              "\"Casa\"                  \"Ca\"      1.0    1.0  Europe/Madrid\n");
    SettingsDialog dialog;
    dialog.show();
    // Reads the id of the list's current row: a zone from the file is already selected when the
    // dialog opens.
    EXPECT_EQ(Rows(*Field<QListView>(dialog, "zones0"))
                  .at(Field<QListView>(dialog, "zones0")->currentIndex().row()),
              "Europe/Lisbon");
    Choose(dialog, 0, "paris", "Europe/Paris");
    Choose(dialog, 1, "paris", "Europe/Paris");
    EXPECT_EQ(Field<QLineEdit>(dialog, "name0")->text(), "Paris");
    EXPECT_EQ(Field<QLineEdit>(dialog, "shortName0")->text(), "Pa");
    EXPECT_EQ(Field<QLineEdit>(dialog, "name1")->text(), "Casa");
    EXPECT_EQ(Field<QLineEdit>(dialog, "shortName1")->text(), "Ca");
}

// Each case puts one bad or just acceptable text into one field of a fresh dialog. The limits
// count bytes and not letters: 255 for a name and 15 for a short name, so the cases sit on both
// sides of each.
TEST_F(SettingsDialogTest, EveryInvalidNameKeepsOkDisabledAndSaysWhy) {
    struct Case {
        const char* field;
        QString text;
        const char* reason;  // empty: valid
    } cases[] = {
        {"name0", "", "empty"},
        {"name1", "   ", "empty"},
        {"shortName0", "", "empty"},
        {"name0", "Say \"hi\"", "double quote"},
        {"shortName1", "\"", "double quote"},
        {"name1", "two\nlines", "line end"},
        {"shortName0", "a\rb", "line end"},
        {"name0", QString(256, 'x'), "too long"},
        {"shortName1", QString(16, 'x'), "too long"},
        {"shortName0", QString(8, QChar(0xc4)), "too long"},  // 8 letters, 16 bytes
        {"name0", QString(255, 'x'), ""},
        {"shortName0", QString(15, 'x'), ""},
        {"name1", QStringLiteral("Zürich"), ""},
    };
    for (const Case& c : cases) {
        SettingsDialog dialog;
        // The dialog must start out valid, or a disabled OK button would prove nothing about the
        // text set next.
        ASSERT_TRUE(dialog.OkButton()->isEnabled()) << c.field;
        auto* edit = Field<QLineEdit>(dialog, c.field);
        edit->setText(c.text);
        // Makes sure that the field holds the text unchanged. One that cut it to length or dropped
        // the line end would put a different case to the test.
        ASSERT_EQ(edit->text(), c.text) << c.field;
        // The error label's name has the word before the city's index: name0 becomes nameError0.
        const QString error = QString(c.field).insert(QString(c.field).size() - 1, "Error");
        const QString said = Field<QLabel>(dialog, error)->text();
        const bool valid = std::string(c.reason).empty();
        EXPECT_EQ(dialog.OkButton()->isEnabled(), valid) << c.field << " " << c.reason;
        EXPECT_EQ(dialog.AllValid(), valid) << c.field;
        // An empty reason is contained in every text, so for valid cases it is the next check,
        // that the label is empty, which counts.
        EXPECT_TRUE(said.contains(c.reason)) << c.field << ": " << said.toStdString();
        EXPECT_EQ(said.isEmpty(), valid) << c.field << ": " << said.toStdString();
        // The reason is also set as the field's description, so that a screen reader can give it.
        EXPECT_EQ(edit->accessibleDescription(), said);
        // Correcting the text must enable OK again; "Fine" fits both limits.
        edit->setText("Fine");
        EXPECT_TRUE(dialog.OkButton()->isEnabled()) << c.field;
    }
}

TEST_F(SettingsDialogTest, ATimeZoneCityNeedsAZoneTheSystemKnows) {
    // The id is misspelt on purpose. The city still opens as a time zone city, so the unknown zone
    // is shown instead of being silently replaced by the fixed offsets.
    WriteFile(kSettingsFile,
              "  1.22\nNORMAL  0  0  600  128  \n"
              "\"London\"                \"Lo\"      0.0    1.0  Europe/Londn\n"
              "\"Mar Tesa\"              \"MT\"     -8.0    1.0\n");
    SettingsDialog dialog;
    dialog.show();
    EXPECT_TRUE(Field<QRadioButton>(dialog, "zoneMode0")->isChecked());
    EXPECT_TRUE(
        Field<QLabel>(dialog, "zoneStatus0")->text().contains("\"Europe/Londn\" is unknown"));
    EXPECT_FALSE(dialog.OkButton()->isEnabled());
    Field<QRadioButton>(dialog, "fixedMode0")->click();  // fixed offsets: no zone written
    EXPECT_TRUE(dialog.OkButton()->isEnabled());
    EXPECT_TRUE(Field<QDoubleSpinBox>(dialog, "standardOffset0")->isEnabled());
    // Switching to a time zone without choosing one leaves the city incomplete. Its offset boxes
    // are disabled too, as they belong to fixed offsets.
    Field<QRadioButton>(dialog, "zoneMode1")->click();  // a zone city without a zone
    EXPECT_FALSE(dialog.OkButton()->isEnabled());
    EXPECT_TRUE(Field<QLabel>(dialog, "zoneStatus1")->text().contains("Choose a time zone"));
    EXPECT_FALSE(Field<QDoubleSpinBox>(dialog, "standardOffset1")->isEnabled());
    // Down in the search field moves into the list and chooses its first row.
    auto* search = Field<QLineEdit>(dialog, "search1");
    QTest::keyClicks(search, "los angeles");
    // One key press has to do the whole choice: the checks after it expect the names filled in and
    // OK enabled, with no click.
    QTest::keyClick(search, Qt::Key_Down);
    EXPECT_TRUE(dialog.OkButton()->isEnabled());
    EXPECT_EQ(Field<QLineEdit>(dialog, "name1")->text(), "Los Angeles");
    EXPECT_EQ(Field<QLineEdit>(dialog, "shortName1")->text(), "LA");
    dialog.accept();
    // London lost its zone id along with the time zone mode and kept its offsets; Los Angeles
    // gained both its id and its zone's offsets.
    EXPECT_EQ(ReadFile(kSettingsFile),
              "  1.22\nNORMAL  0  0  600  128  \n"
              "\"London\"                \"Lo\"      0.0    1.0\n"
              "\"Los Angeles\"           \"LA\"     -8.0    1.0  America/Los_Angeles\n");
}

TEST_F(SettingsDialogTest, ShowsTheFileAsEditedAndWritesItBackByteForByte) {
    // A Latin-1 name, a 5.75 offset the boxes round, options off their defaults.
    const std::string file =
        "  1.22\nREALTIME  1  1  45  300  \n"
        "\"M\xfcnchen\"               \"M\xfc\"     1.0    1.0  Europe/Berlin\n"
        "\"Kathmandu\"             \"Kt\"      5.75   0.0\n";
    WriteFile(kSettingsFile, file);
    SettingsDialog dialog;
    EXPECT_EQ(Field<QLineEdit>(dialog, "name0")->text(), QStringLiteral("München"));
    EXPECT_TRUE(Field<QRadioButton>(dialog, "zoneMode0")->isChecked());
    EXPECT_TRUE(Field<QRadioButton>(dialog, "fixedMode1")->isChecked());
    EXPECT_TRUE(Field<QCheckBox>(dialog, "realTime")->isChecked());
    EXPECT_TRUE(Field<QCheckBox>(dialog, "counters")->isChecked());
    EXPECT_TRUE(Field<QCheckBox>(dialog, "record")->isChecked());
    EXPECT_EQ(Field<QSpinBox>(dialog, "interval")->value(), 45);
    EXPECT_EQ(Field<QSpinBox>(dialog, "sizeLimit")->value(), 300);
    // The reader's limits.
    EXPECT_EQ(Field<QSpinBox>(dialog, "interval")->minimum(), 1);
    EXPECT_EQ(Field<QSpinBox>(dialog, "sizeLimit")->minimum(), 4);
    // The interval is in seconds and the record timer in milliseconds: 2147483 s is the last whole
    // second that fits a signed 32-bit count of them.
    EXPECT_EQ(Field<QSpinBox>(dialog, "interval")->maximum(), 2147483);
    EXPECT_EQ(Field<QSpinBox>(dialog, "sizeLimit")->maximum(), 2097151);
    // Below each city its local time now as the clock band shows it: Berlin 11:20, +5.75 h.
    EXPECT_EQ(Field<QLabel>(dialog, "localTime0")->text(),
              "Local time now: 11:20  3/14  Thu  2024");
    // 10:20 UTC plus 5:45 is 16:05. Had the time been worked out from the box's rounded 5.8 h, or
    // 5:48, it would read 16:08.
    EXPECT_EQ(Field<QLabel>(dialog, "localTime1")->text(),
              "Local time now: 16:05  3/14  Thu  2024");
    dialog.accept();
    // The Latin-1 bytes come back as they were and are not turned into UTF-8. The columns are laid
    // out anew, and offsets are written with one decimal, so 5.75 becomes 5.8.
    EXPECT_EQ(ReadFile(kSettingsFile),
              "  1.22\nREALTIME  1  1  45  300  \n"
              "\"M\xfcnchen\"               \"M\xfc\"      1.0    1.0  Europe/Berlin\n"
              "\"Kathmandu\"             \"Kt\"      5.8    0.0\n");
}

// The day strip's switch and each city's working hours: shown from the file, kept as they
// were when untouched, written as tokens when changed; hours that end before they start or
// no working day keep OK disabled and say why.
TEST_F(SettingsDialogTest, WorkingHoursAndTheDayStrip) {
    WriteFile(kSettingsFile,
              "  1.22\nNORMAL  0  0  600  128  1  \n"
              "\"Tokyo\"                 \"TYO\"     9.0    0.0  8:30-17:00/Mo-Sa\n"
              "\"Mar Tesa\"              \"MT\"     -8.0    1.0\n");
    SettingsDialog dialog;
    EXPECT_TRUE(Field<QCheckBox>(dialog, "dayStrip")->isChecked());
    EXPECT_EQ(Field<QTimeEdit>(dialog, "workStart0")->time(), QTime(8, 30));
    EXPECT_EQ(Field<QTimeEdit>(dialog, "workEnd0")->time(), QTime(17, 0));
    // The last digit is the weekday counted from Sunday as 0, so Mo-Sa sets 1 to 6 and leaves 0
    // clear.
    EXPECT_TRUE(Field<QCheckBox>(dialog, "workDay0_6")->isChecked());
    EXPECT_FALSE(Field<QCheckBox>(dialog, "workDay0_0")->isChecked());
    // The second city has no working hours in the file and shows the defaults, where Monday is a
    // working day and Saturday is not.
    EXPECT_FALSE(Field<QCheckBox>(dialog, "workDay1_6")->isChecked());
    EXPECT_TRUE(Field<QCheckBox>(dialog, "workDay1_1")->isChecked());

    // The untouched start is 9:00, so an end at 7:00 comes before it.
    Field<QTimeEdit>(dialog, "workEnd1")->setTime(QTime(7, 0));
    EXPECT_FALSE(dialog.OkButton()->isEnabled());
    EXPECT_FALSE(Field<QLabel>(dialog, "workError1")->text().isEmpty());
    // As an end, 0:00 is taken as 24:00 and so lies after the start; it is written as 24 below.
    Field<QTimeEdit>(dialog, "workEnd1")->setTime(QTime(0, 0));  // the end of the day
    EXPECT_TRUE(dialog.OkButton()->isEnabled());
    EXPECT_TRUE(Field<QLabel>(dialog, "workError1")->text().isEmpty());
    for (int d = 0; d < 7; ++d) {
        Field<QCheckBox>(dialog, QStringLiteral("workDay1_%1").arg(d))->setChecked(false);
    }
    EXPECT_FALSE(dialog.OkButton()->isEnabled());
    Field<QCheckBox>(dialog, "workDay1_0")->setChecked(true);
    Field<QCheckBox>(dialog, "dayStrip")->setChecked(false);
    dialog.accept();
    // Tokyo's token comes back in the file's own form. The changed city gets 9-24/Su, with whole
    // hours lacking minutes and a single day lacking a range, and the options line drops its last
    // 1 as the day strip is now off.
    EXPECT_EQ(ReadFile(kSettingsFile),
              "  1.22\nNORMAL  0  0  600  128  \n"
              "\"Tokyo\"                 \"TYO\"     9.0    0.0  8:30-17:00/Mo-Sa\n"
              "\"Mar Tesa\"              \"MT\"     -8.0    1.0  9-24/Su\n");
}

// Choosing a zone sets the fixed offsets, the fallback should the zone's rules be missing, to
// the zone's standard and summer offsets; the exact hours are kept (5.75, not the box's 5.8).
TEST_F(SettingsDialogTest, ChoosingAZoneSetsItsOffsets) {
    // Sydney and Lord Howe are in summer time at kNow, so the present offset can't simply be taken
    // as the standard one: Sydney stands at 11 hours and must give 10 plus 1. Lord Howe's summer
    // time is only half an hour.
    struct Case {
        const char* query;
        const char* zone;
        double standard, dst;
        const char* written;  // the offsets as the city line holds them
    } cases[] = {
        {"zurich", "Europe/Zurich", 1.0, 1.0, "  1.0    1.0"},
        {"tokyo", "Asia/Tokyo", 9.0, 0.0, "  9.0    0.0"},
        {"kathmandu", "Asia/Kathmandu", 5.75, 0.0, "  5.8    0.0"},
        {"lord howe", "Australia/Lord_Howe", 10.5, 0.5, " 10.5    0.5"},
        {"sydney", "Australia/Sydney", 10.0, 1.0, " 10.0    1.0"},  // in summer time now
        {"santiago", "America/Santiago", -4.0, 1.0, " -4.0    1.0"},
        {"dublin", "Europe/Dublin", 0.0, 1.0, "  0.0    1.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        SettingsDialog dialog;
        dialog.show();
        Choose(dialog, 1, "tokyo", "Asia/Tokyo");  // the previous zone's offsets must not stay
        Choose(dialog, 1, c.query, c.zone);
        const CityZone city = dialog.Entered().city[1];
        // Compared exactly: quarter and half hours have exact binary values, so 5.75 must come
        // through without the box's rounding.
        EXPECT_EQ(city.standardOffsetHours, c.standard);
        EXPECT_EQ(city.dstOffsetHours, c.dst);
        EXPECT_STREQ(city.zoneId, c.zone);
        dialog.accept();
        EXPECT_NE(Lines(ReadFile(kSettingsFile)).at(3).find(std::string(c.written) + "  " + c.zone),
                  std::string::npos)
            << Lines(ReadFile(kSettingsFile)).at(3);
    }
    // Fixed offsets from there: the zone's offsets, now the city's own, written without it.
    SettingsDialog dialog;
    dialog.show();
    Choose(dialog, 0, "zurich", "Europe/Zurich");
    // The boxes must now show the zone's offsets and not those the city had before the zone was
    // chosen.
    Field<QRadioButton>(dialog, "fixedMode0")->click();
    EXPECT_EQ(Field<QDoubleSpinBox>(dialog, "standardOffset0")->value(), 1.0);
    EXPECT_EQ(Field<QDoubleSpinBox>(dialog, "dstOffset0")->value(), 1.0);
    dialog.accept();
    EXPECT_EQ(Lines(ReadFile(kSettingsFile)).at(2),
              "\"Zurich\"                \"Zu\"      1.0    1.0");
}

// The list holds the canonical zones, each once; an old name shows only typed in full, or
// as the city's zone, and is chosen and written as it stands.
TEST_F(SettingsDialogTest, ListsCanonicalZonesAndTakesOldNamesTypedInFull) {
    // Asia/Calcutta is an old name of Asia/Kolkata. Here it comes from the file, so the first
    // city's list must hold it while the second city's must not.
    WriteFile(kSettingsFile,
              "  1.22\nNORMAL  0  0  600  128  \n"
              "\"Calcutta\"              \"Ca\"      5.5    0.0  Asia/Calcutta\n"
              "\"Mar Tesa\"              \"MT\"     -8.0    1.0\n");
    SettingsDialog dialog;
    dialog.show();
    auto* list = Field<QListView>(dialog, "zones1");
    const QStringList all = Rows(*list);
    QStringList texts;
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        texts << list->model()->index(row, 0).data().toString();
    }
    // Two zones with the same city, country and offset could not be told apart in the list, so the
    // texts themselves must be unique and not just the ids.
    EXPECT_EQ(texts.size(), QSet<QString>(texts.begin(), texts.end()).size()) << "a row twice";
    for (const char* old : {"Australia/ACT", "US/Alaska", "Navajo", "Zulu", "Etc/Zulu",
                            "US/Pacific", "Asia/Calcutta", "UTC"}) {
        EXPECT_FALSE(all.contains(old)) << old;
    }
    for (const char* zone :
         {"Australia/Sydney", "America/Anchorage", "America/Denver", "Etc/UTC"}) {
        EXPECT_TRUE(all.contains(zone)) << zone;
    }
    // Typed in full, any case: the old name's own row, beside the zone it stands for.
    auto* search = Field<QLineEdit>(dialog, "search1");
    // Spaces around the name and the case of its letters don't matter for a full match.
    for (const char* old : {"US/Pacific", "zulu", " Navajo ", "Etc/Zulu"}) {
        search->setText(old);
        const QStringList rows = Rows(*list);
        EXPECT_TRUE(rows.contains(QString::fromLatin1(old).trimmed(), Qt::CaseInsensitive)) << old;
    }
    // One letter short, the old name still finds the zone it stands for, but has no row of its
    // own.
    search->setText("US/Pacifi");  // not in full: the zone alone
    EXPECT_EQ(Rows(*list), QStringList{"America/Los_Angeles"});
    Choose(dialog, 1, "us/pacific", "US/Pacific");
    // The suggested name comes from the canonical zone: the city is Los Angeles and not Pacific,
    // while the status and the file keep the old id.
    EXPECT_EQ(Field<QLineEdit>(dialog, "name1")->text(), "Los Angeles");
    EXPECT_TRUE(Field<QLabel>(dialog, "zoneStatus1")->text().startsWith("Chosen: US/Pacific"));
    // The file's old name is the city's zone: in its list, current, and valid.
    auto* list0 = Field<QListView>(dialog, "zones0");
    ASSERT_TRUE(list0->currentIndex().isValid());
    EXPECT_EQ(list0->currentIndex().data(ZoneListModel::IdRole).toString(), "Asia/Calcutta");
    EXPECT_EQ(Field<QLabel>(dialog, "zoneStatus0")->text(),
              QStringLiteral("Chosen: Asia/Calcutta \u2014 Kolkata \u2014 India \u2014 UTC+05:30"));
    EXPECT_TRUE(dialog.OkButton()->isEnabled());
    dialog.accept();
    EXPECT_EQ(Lines(ReadFile(kSettingsFile)).at(2),
              "\"Calcutta\"              \"Ca\"      5.5    0.0  Asia/Calcutta");
    // The offsets are those of the zone behind the old name, Pacific time with an hour of summer
    // time.
    EXPECT_EQ(Lines(ReadFile(kSettingsFile)).at(3),
              "\"Los Angeles\"           \"LA\"     -8.0    1.0  US/Pacific");
}

// What the file holds is shown as text, never as markup, and a long zone id is cut short.
TEST_F(SettingsDialogTest, FileTextsArePlainAndLongOnesShortened) {
    // Tags in the name, the short name and the zone id, and an unknown id of 300 letters for the
    // other city.
    WriteFile(kSettingsFile,
              "  1.22\nNORMAL  0  0  600  128  \n"
              "\"<b>Bold</b>\"           \"<i>\"     1.0    0.0  <b>BOLD</b>\n"
              "\"Mar Tesa\"              \"MT\"     -8.0    1.0  " +
                  std::string(300, 'Z') + "\n");
    SettingsDialog dialog;
    dialog.show();
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        // A QLabel left at its default guesses whether its text is rich text and would render the
        // tags, so each label must be set to plain text.
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->text().toStdString();
    }
    EXPECT_TRUE(
        Field<QLabel>(dialog, "zoneStatus0")->text().contains("\"<b>BOLD</b>\" is unknown"));
    EXPECT_EQ(Field<QLineEdit>(dialog, "name0")->text(), "<b>Bold</b>");
    const QString status = Field<QLabel>(dialog, "zoneStatus1")->text();
    // At least 20 letters of the id must remain before the ellipsis, enough to recognise it; the
    // size checks after it keep the message and the dialog from growing with the id.
    EXPECT_TRUE(status.contains(QString(20, 'Z') + QChar(0x2026))) << status.toStdString();
    EXPECT_LT(status.size(), 120);
    EXPECT_LT(dialog.width(), 1024);
}

// The chosen zone's line in a narrow column keeps its offset whole and gives way in the
// middle; its text, which a screen reader reads, stays whole, and it paints what it shows.
// Adak keeps summer time at the test's instant.
TEST_F(SettingsDialogTest, TheChosenZonesLineKeepsItsOffsetInANarrowColumn) {
    WriteFile(kSettingsFile,
              "  1.22\nNORMAL  0  0  600  128  \n"
              "\"Adak\"                  \"Ad\"    -10.0    1.0  America/Adak\n"
              "\"Mar Tesa\"              \"MT\"     -8.0    1.0\n");
    SettingsDialog dialog;
    auto* inDialog = qobject_cast<ZoneStatusLabel*>(Field<QLabel>(dialog, "zoneStatus0"));
    ASSERT_NE(inDialog, nullptr);
    const QString whole = inDialog->text();
    ASSERT_TRUE(whole.startsWith(u"Chosen: Adak")) << whole.toStdString();
    ASSERT_TRUE(whole.endsWith(u" \u2014 UTC-09:00")) << whole.toStdString();
    // Sized by hand, out of the dialog's layout.
    ZoneStatusLabel label(whole);
    label.setTextFormat(Qt::PlainText);
    label.show();
    const int full = label.fontMetrics().horizontalAdvance(whole);
    const struct {
        const char* name;
        int width;
        bool cut;
    } cases[] = {{"wide", full + 20, false}, {"narrow", full * 2 / 3, true}};
    for (const auto& c : cases) {
        label.resize(c.width, label.sizeHint().height());
        const QString shown = label.ShownText();
        EXPECT_EQ(label.text(), whole) << c.name;
        EXPECT_TRUE(shown.endsWith(u" \u2014 UTC-09:00")) << c.name << ": " << shown.toStdString();
        EXPECT_EQ(shown != whole, c.cut) << c.name << ": " << shown.toStdString();
        EXPECT_EQ(shown.contains(u'\u2026'), c.cut) << c.name;
        EXPECT_LE(label.fontMetrics().horizontalAdvance(shown), label.contentsRect().width())
            << c.name;
        // It paints as a plain label of the same size that holds the fitted text.
        QLabel plain(shown);
        plain.setTextFormat(Qt::PlainText);
        plain.resize(label.size());
        plain.show();
        EXPECT_EQ(label.grab().toImage(), plain.grab().toImage()) << c.name;
    }
    // A line without an offset at its end is left as it is.
    label.setText(QStringLiteral("Choose a time zone from the list, and then some more words"));
    label.resize(40, label.height());
    EXPECT_EQ(label.ShownText(), label.text());
}

TEST_F(SettingsDialogTest, TabReachesEveryFieldInOrder) {
    SettingsDialog dialog;
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    // Focus is given only in an active window; before that, focusWidget would return null and the
    // walk could not begin.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // The first city keeps fixed offsets, so its offset boxes are stops on the walk; those of the
    // second are disabled and passed over.
    Choose(dialog, 1, "tokyo", "Asia/Tokyo");  // both kinds of city
    Field<QLineEdit>(dialog, "name0")->setFocus();
    QStringList seen;
    // The two kinds of city are one stop, the first button of the pair: the arrow keys
    // switch between them. Disabled fields (a zone city's offsets) are skipped.
    for (int i = 0; i < 80; ++i) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        // OK and Cancel have no object name, so their text stands in for it, without the
        // accelerator mark.
        const QString name = focus->objectName().isEmpty()
                                 ? qobject_cast<QPushButton*>(focus)->text().remove('&')
                                 : focus->objectName();
        // Only a return to the first stop ends the walk: workStart0 follows itself, since one Tab
        // moves from the hour to the minute inside it.
        if (!seen.isEmpty() && name == seen.front()) break;
        seen << name;
        auto* button = qobject_cast<QAbstractButton*>(focus);  // named by its text
        EXPECT_FALSE(focus->accessibleName().isEmpty() && !(button && !button->text().isEmpty()))
            << name.toStdString() << " has no accessible name";
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    // Tab walks a time's hour and minute before it leaves the field.
    EXPECT_EQ(seen.join(' ').toStdString(),
              "name0 shortName0 zoneMode0 search0 zones0 standardOffset0 dstOffset0 "
              "workStart0 workStart0 workEnd0 workEnd0 workDay0_1 workDay0_2 workDay0_3 "
              "workDay0_4 workDay0_5 workDay0_6 workDay0_0 "
              "name1 shortName1 zoneMode1 search1 zones1 "
              "workStart1 workStart1 workEnd1 workEnd1 workDay1_1 workDay1_2 workDay1_3 "
              "workDay1_4 workDay1_5 workDay1_6 workDay1_0 "
              "realTime counters record dayStrip interval sizeLimit OK Cancel");
    // Every label is tied to its field.
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        // A label ending in a colon names a field. The buddy link takes its accelerator to that
        // field.
        if (label->text().endsWith(':')) {
            EXPECT_NE(label->buddy(), nullptr) << label->text().toStdString();
        }
    }
}

// The settings file cannot be written: a folder at the temporary file's name, or a disk
// that takes no more bytes.
class WriteFailureTest : public SettingsDialogTest, public ::testing::WithParamInterface<int> {};

// The new file is first written beside the old one under a .tmp name, so a failure there must
// leave the old file whole. Parameter 0 blocks that name with a folder; parameter 1 limits how
// large a file may grow.
TEST_P(WriteFailureTest, KeepsTheDialogItsValuesAndTheOldFile) {
    WriteFile(kSettingsFile, kDefaultFile);
    std::unique_ptr<FileSizeLimit> limit;
    if (GetParam() == 0) {
        std::filesystem::create_directory(std::string(kSettingsFile) + ".tmp");
    }
    SettingsDialog dialog;
    dialog.show();
    Choose(dialog, 0, "tokyo", "Asia/Tokyo");
    SetText(dialog, "name1", "Elsewhere");
    // Set only now, after the old file is in place, so that just the save meets the limit. 16
    // bytes are fewer than the settings text needs.
    if (GetParam() == 1) limit = std::make_unique<FileSizeLimit>(16);
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    // Lifted right after the click, as the limit must not hold for the second save below.
    limit.reset();
    ASSERT_EQ(warnings.texts.size(), 1u);
    EXPECT_EQ(warnings.texts[0], "the settings file ORV122-setting.ini can't be written");
    ASSERT_EQ(warnings.details.size(), 1u);
    // Both fail at the temporary file beside the settings file, which the detail names.
    const std::string failed = "ORV122-setting.ini.tmp: ";
    // Finding the text at position 0 means that the detail starts with it; the size check after it
    // asks for a reason behind the name.
    EXPECT_EQ(warnings.details[0].rfind(failed, 0), 0u) << warnings.details[0];
    EXPECT_GT(warnings.details[0].size(), failed.size());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(ReadFile(kSettingsFile), kDefaultFile);
    EXPECT_EQ(Field<QLineEdit>(dialog, "name0")->text(), "Tokyo");
    EXPECT_EQ(Field<QLineEdit>(dialog, "name1")->text(), "Elsewhere");
    // Once the file can be written, OK writes what was entered.
    std::filesystem::remove(std::string(kSettingsFile) + ".tmp");
    // The same dialog is used again: a failed save must leave it able to save later, with nothing
    // entered a second time.
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(Lines(ReadFile(kSettingsFile)).at(2),
              "\"Tokyo\"                 \"To\"      9.0    0.0  Asia/Tokyo");
}

// Gives the two cases readable names in place of their numbers.
INSTANTIATE_TEST_SUITE_P(Ways, WriteFailureTest, ::testing::Values(0, 1), [](const auto& info) {
    return info.param == 0 ? "FolderAtTemporaryName" : "FullDisk";
});

class DialogFrameTest : public FrameTest {
  protected:
    // The base class comes first since it provides the frame. The new document then gets one clock
    // tick by hand, so that the view has painted a time before a test compares it.
    void SetUp() override {
        FrameTest::SetUp();
        ASSERT_TRUE(frame->OnFileNew());
        view->OnTimer(CLUNView::kClockTickTimer);
    }
    // Runs act on the settings dialog from inside its event loop, opened as the context menu
    // opens it.
    void WithDialog(const std::function<void(SettingsDialog&)>& act) {
        bool ran = false;
        // OnSettings doesn't return until the dialog is closed, so the work is queued beforehand
        // and runs from the dialog's own event loop. An ASSERT failing inside act leaves only act,
        // hence the reject after it.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<SettingsDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            ran = true;
            act(*dialog);
            if (dialog->isVisible()) dialog->reject();  // a failed check must not hang the test
        });
        frame->OnSettings();
        // Still false if no settings dialog was open when the timer fired, which would otherwise
        // pass with nothing checked.
        EXPECT_TRUE(ran);
    }
    // Takes canvas coordinates; Widget turns them into the view's own.
    void RightPress(QPoint canvas) {
        QTest::mousePress(view, Qt::RightButton, {}, Widget(canvas));
        QTest::mouseRelease(view, Qt::RightButton, {}, Widget(canvas));
    }

    FakeClock clock{kNow};
    WarningRecorder warnings;
};

TEST_F(DialogFrameTest, RightPressOutsideThePlannerOpensTheMenu) {
    ShowActive();
    QMenu* menu = frame->ContextMenu();
    ASSERT_NE(menu, nullptr);
    RightPress({100, 170});  // the planner's first row: a step back, no menu
    EXPECT_FALSE(menu->isVisible());
    RightPress({100, 259});
    EXPECT_FALSE(menu->isVisible());
    QTest::mousePress(view, Qt::LeftButton, {}, Widget({100, 40}));
    QTest::mouseRelease(view, Qt::LeftButton, {}, Widget({100, 40}));
    EXPECT_FALSE(menu->isVisible());
    for (const QPoint p : {QPoint(100, 40), QPoint(100, 169), QPoint(100, 260)}) {
        RightPress(p);
        EXPECT_TRUE(menu->isVisible()) << p.y();
        menu->hide();
    }
    const QList<QAction*> items = menu->actions();
    // Settings, the event's three entries, the calendar's three (its status hidden), About
    ASSERT_EQ(items.size(), 8);
    EXPECT_EQ(items[0]->text(), QStringLiteral("&Settings\u2026"));
    EXPECT_EQ(items[7]->text(), QStringLiteral("&About ORV\u2026"));
    // Settings... opens the dialog; About ORV... the About box of the Help menu.
    QString opened;
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        opened = modal ? modal->metaObject()->className() : "";
        if (modal) modal->close();
    });
    items[0]->trigger();
    EXPECT_EQ(opened, "SettingsDialog");
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        opened = modal ? modal->metaObject()->className() : "";
        if (modal) modal->close();
    });
    items[7]->trigger();
    EXPECT_EQ(opened, "CAboutDlg");
}

TEST_F(DialogFrameTest, OkWritesTheFileAndTheViewShowsItAtOnce) {
    // The clock band as it looked before, to show later that the view has been painted again
    // without another tick.
    const QImage before = view->Shown().copy(0, 0, 500, 80);
    WithDialog([](SettingsDialog& dialog) {
        Choose(dialog, 0, "Sao Paulo", "America/Sao_Paulo");
        SetText(dialog, "name1", "Base");
        SetText(dialog, "shortName1", "B");
        Field<QDoubleSpinBox>(dialog, "standardOffset1")->setValue(-5.0);
        Field<QCheckBox>(dialog, "record")->setChecked(true);
        Field<QSpinBox>(dialog, "interval")->setValue(30);
        Field<QSpinBox>(dialog, "sizeLimit")->setValue(64);
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    });
    EXPECT_EQ(ReadFile(kSettingsFile),
              "  1.22\nNORMAL  0  1  30  64  \n"
              "\"Sao Paulo\"             \"SP\"     -3.0    0.0  America/Sao_Paulo\n"
              "\"Base\"                  \"B\"      -5.0    1.0\n");
    // Applied as a new document applies settings, and painted at once.
    const ClockSettings& s = view->Clock().Settings();
    EXPECT_STREQ(s.city[0].name, "Sao Paulo");
    EXPECT_NE(s.city[0].zone, nullptr);
    // 10:20 UTC is 7:20 at -3, taken from the zone.
    EXPECT_EQ(view->Clock().Band().City(0).fields.hour, 7);
    EXPECT_EQ(view->Clock().Band().City(1).fields.hour, 6);  // -5 plus summer time on 3/14
    // The title shows the first city's new short name and time, so it too was renewed without
    // waiting for a tick.
    EXPECT_EQ(frame->windowTitle(), "SP  7:20  3/14");
    EXPECT_NE(view->Shown().copy(0, 0, 500, 80), before);
    EXPECT_EQ(view->TimerInterval(CLUNView::kRecordTimer), 30000);
    // Turning recording on in the dialog starts the record at once, with its timer at the new 30
    // s.
    EXPECT_NE(ReadFile("ORV122-record.txt").find("program started"), std::string::npos);
    EXPECT_TRUE(warnings.texts.empty());
}

TEST_F(DialogFrameTest, CancelEscapeAndCloseWriteNothing) {
    // The spacing differs from the columns the program writes, so even a save with unchanged
    // values would alter the text and be noticed.
    const std::string file =
        "  1.22\nNORMAL  0  0  600  128  \n"
        "\"Veldor\"  \"Ve\"  9.0  0.0\n\"Mar Tesa\"  \"MT\"  -8.0  1.0\n";  // a hand edit
    WriteFile(kSettingsFile, file);
    const std::function<void(SettingsDialog&)> ways[] = {
        [](SettingsDialog& d) {
            QTest::mouseClick(d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel),
                              Qt::LeftButton);
        },
        [](SettingsDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); },
        [](SettingsDialog& d) { d.close(); },
    };
    int way = 0;
    for (const auto& leave : ways) {
        WithDialog([&](SettingsDialog& dialog) {
            // Changes that would be valid to save are made first, so that an unchanged file is due
            // to the way the dialog was left.
            Choose(dialog, 0, "tokyo", "Asia/Tokyo");
            Field<QCheckBox>(dialog, "record")->setChecked(true);
            leave(dialog);
            EXPECT_FALSE(dialog.isVisible()) << way;
        });
        // Three traces are checked: the file, the settings the view runs on, and, after the loop,
        // that no record file was begun.
        EXPECT_EQ(ReadFile(kSettingsFile), file) << way;
        EXPECT_STREQ(view->Clock().Settings().city[0].name, "Veldor") << way;
        EXPECT_FALSE(view->Clock().Settings().recordEnabled) << way;
        ++way;
    }
    EXPECT_FALSE(std::filesystem::exists("ORV122-record.txt"));
}

}  // namespace

namespace {

struct LocaleCase {
    const char* locale;
    const char* translation;  // "" for the program's own English
    const char* monday;       // the Monday box's text
    QChar point;              // the separator the offset field shows
};

// The dialog's numbers and day names come from the language of its words, and an offset is
// saved as typed with either separator, whatever the locale makes of the other one.
TEST_F(SettingsDialogTest, OffsetsAndDayNamesFollowTheDialogsLanguage) {
    const LocaleCase locales[] = {
        {"sv_SE", "", "Mon", u'.'},        // no language shipped for it: English throughout
        {"pt_BR", "pt_BR", "seg.", u','},  // Portuguese words, day names and comma
        {"de_DE", "de", "Mo.", u','},      // German words, day names and comma
        {"de_DE", "", "Mon", u'.'},        // English words under a comma locale
        {"en_US", "", "Mon", u'.'},
        // A language of another script, and one with a dotted and a dotless i.
        {"ru_RU", "ru", "пн", u','},
        {"tr_TR", "tr", "Pzt", u','},
        // Arabic-Indic digits and the Arabic decimal separator: Latin digits typed are taken.
        {"ar_EG", "ar", "\u0627\u0644\u0627\u062B\u0646\u064A\u0646", u'\u066B'},
    };
    const struct {
        const char* typed;
        double saved;
    } inputs[] = {{"3.5", 3.5}, {"3,5", 3.5}, {"-8.5", -8.5}, {"-8,5", -8.5}};
    const QLocale before;
    for (const LocaleCase& l : locales) {
        QLocale::setDefault(QLocale(QString::fromLatin1(l.locale)));
        QList<QTranslator*> installed;
        if (*l.translation)
            installed = InstallLanguage(*QCoreApplication::instance(), l.translation);
        for (const auto& input : inputs) {
            const std::string where =
                std::string(l.locale) + "/" + l.translation + " " + input.typed;
            WriteFile(kSettingsFile, kDefaultFile);
            SettingsDialog dialog;
            EXPECT_EQ(Field<QCheckBox>(dialog, "workDay0_1")->text().toStdString(), l.monday)
                << where;
            auto* offset = Field<QDoubleSpinBox>(dialog, "standardOffset0");
            auto* edit = offset->findChild<QLineEdit*>();
            ASSERT_NE(edit, nullptr);
            edit->selectAll();
            QTest::keyClicks(edit, QString::fromLatin1(input.typed));
            EXPECT_TRUE(offset->text().contains(l.point))
                << where << ": " << offset->text().toStdString();
            // The digits as the dialog's locale writes them, whichever were typed.
            const QChar zero = offset->locale().zeroDigit().front();
            for (const QChar c : offset->text()) {
                if (c.isDigit()) EXPECT_EQ(c.digitValue() + zero.unicode(), c.unicode()) << where;
            }
            ASSERT_TRUE(dialog.OkButton()->isEnabled()) << where;
            dialog.accept();
            ClockSettings saved;
            ASSERT_TRUE(LoadSettings(saved)) << where;
            EXPECT_EQ(saved.city[0].standardOffsetHours, input.saved) << where;
        }
        for (QTranslator* t : installed) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    }
    QLocale::setDefault(before);
}

// A number field never drops what was typed: OK takes a text the field can hold exactly as
// shown, and refuses one it cannot (unfinished, not a number, out of range, more decimals
// than the file keeps), with the text kept, the field marked, a word below it and the focus
// on it; once corrected, OK takes it. Both ways to OK: Enter in the field, a click on OK
// (the field loses the focus first, where a spin box would put its old value back).
struct TypedOffsetCase {
    const char* typed;
    bool taken;
    double saved;  // when taken
};

class UnfinishedNumberTest : public SettingsDialogTest,
                             public ::testing::WithParamInterface<LocaleCase> {
  protected:
    void SetUp() override {
        SettingsDialogTest::SetUp();
        before = QLocale();
        QLocale::setDefault(QLocale(QString::fromLatin1(GetParam().locale)));
        if (*GetParam().translation) {
            installed = InstallLanguage(*QCoreApplication::instance(), GetParam().translation);
        }
    }
    void TearDown() override {
        for (QTranslator* t : installed) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
        QLocale::setDefault(before);
        SettingsDialogTest::TearDown();
    }
    // Replaces a field's text by typing, as a person does with the field focused.
    static void Type(QAbstractSpinBox* field, const QString& text) {
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
    }
    static void PressOk(SettingsDialog& dialog, QAbstractSpinBox* field, bool enter) {
        if (enter) {
            QTest::keyClick(field, Qt::Key_Return);
        } else {
            QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
        }
    }
    // What the field shows for a typed text: either separator as the locale's own.
    QString Shown(const char* typed) const {
        QString text = QString::fromLatin1(typed);
        text.replace(u'.', GetParam().point).replace(u',', GetParam().point);
        return text;
    }

    QLocale before;
    QList<QTranslator*> installed;
};

TEST_P(UnfinishedNumberTest, AnOffsetIsTakenAsShownOrRefusedWithAWord) {
    const TypedOffsetCase cases[] = {
        {"3.", false, 0},   {"-", false, 0},      {"3.5.", false, 0},  {"", false, 0},
        {"25", false, 0},   {"-30", false, 0},    {"3.56", false, 0},  {"abc", false, 0},
        {"24", true, 24.0}, {"-3,5", true, -3.5}, {"03.5", true, 3.5},
    };
    const LocaleCase& l = GetParam();
    for (const bool enter : {true, false}) {
        for (const TypedOffsetCase& c : cases) {
            const std::string where = std::string(l.locale) + "/" + l.translation + " '" + c.typed +
                                      (enter ? "' Enter" : "' click");
            WriteFile(kSettingsFile, kDefaultFile);
            SettingsDialog dialog;
            dialog.show();
            QApplication::setActiveWindow(&dialog);
            ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog)) << where;
            auto* offset = Field<QDoubleSpinBox>(dialog, "standardOffset0");
            auto* said = Field<QLabel>(dialog, "offsetError0");
            Type(offset, QString::fromLatin1(c.typed));
            ASSERT_EQ(offset->cleanText(), Shown(c.typed)) << where;
            EXPECT_TRUE(said->text().isEmpty()) << where << ": nothing said before OK";
            PressOk(dialog, offset, enter);
            if (c.taken) {
                EXPECT_EQ(dialog.result(), QDialog::Accepted) << where;
                ClockSettings saved;
                ASSERT_TRUE(LoadSettings(saved)) << where;
                EXPECT_EQ(saved.city[0].standardOffsetHours, c.saved) << where;
                continue;
            }
            EXPECT_TRUE(dialog.isVisible()) << where;
            EXPECT_NE(dialog.result(), QDialog::Accepted) << where;
            EXPECT_EQ(ReadFile(kSettingsFile), kDefaultFile) << where;
            EXPECT_EQ(offset->cleanText(), Shown(c.typed)) << where << ": kept as typed";
            EXPECT_TRUE(offset->hasFocus()) << where;
            EXPECT_EQ(offset->accessibleDescription(), said->text()) << where;
            EXPECT_NE(offset->palette().color(QPalette::Text),
                      Field<QDoubleSpinBox>(dialog, "dstOffset0")->palette().color(QPalette::Text))
                << where << ": marked";
            // The word is in the dialog's language, its figures in the dialog's format.
            const QString example = QStringLiteral("5%15").arg(l.point);
            EXPECT_TRUE(said->text().contains(example))
                << where << ": " << said->text().toStdString();
            EXPECT_EQ(said->text().contains("type hours"), !*l.translation)
                << where << ": " << said->text().toStdString();
            EXPECT_TRUE(Field<QLabel>(dialog, "offsetError1")->text().isEmpty()) << where;
            // Shown whole, not cut at the column's edge.
            QApplication::processEvents();
            EXPECT_TRUE(said->isVisible()) << where;
            for (const QString& line : said->text().split(u'\n')) {
                EXPECT_LE(said->fontMetrics().horizontalAdvance(line), said->contentsRect().width())
                    << where << ": " << line.toStdString();
            }
            // Corrected, the word and the mark go, and OK takes it.
            Type(offset, "2.5");
            EXPECT_TRUE(said->text().isEmpty()) << where;
            EXPECT_FALSE(said->isVisible()) << where;
            EXPECT_TRUE(offset->accessibleDescription().isEmpty()) << where;
            PressOk(dialog, offset, enter);
            EXPECT_EQ(dialog.result(), QDialog::Accepted) << where;
            ClockSettings saved;
            ASSERT_TRUE(LoadSettings(saved)) << where;
            EXPECT_EQ(saved.city[0].standardOffsetHours, 2.5) << where;
        }
    }
}

// The whole-number options keep what was typed too: a figure below the range, or none.
TEST_P(UnfinishedNumberTest, AnOptionBelowItsRangeIsRefusedWithAWord) {
    const struct {
        const char* field;
        const char* typed;
    } cases[] = {{"interval", "0"}, {"interval", ""}, {"sizeLimit", "2"}, {"sizeLimit", "-"}};
    for (const auto& c : cases) {
        const std::string where = std::string(GetParam().locale) + " " + c.field + " '" + c.typed;
        WriteFile(kSettingsFile, kDefaultFile);
        SettingsDialog dialog;
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog)) << where;
        auto* field = Field<QSpinBox>(dialog, c.field);
        Type(field, QString::fromLatin1(c.typed));
        PressOk(dialog, field, false);
        EXPECT_TRUE(dialog.isVisible()) << where;
        EXPECT_EQ(ReadFile(kSettingsFile), kDefaultFile) << where;
        EXPECT_EQ(field->cleanText(), c.typed) << where;
        EXPECT_TRUE(field->hasFocus()) << where;
        const QString said = Field<QLabel>(dialog, "optionsError")->text();
        EXPECT_FALSE(said.isEmpty()) << where;
        EXPECT_EQ(field->accessibleDescription(), said) << where;
        EXPECT_TRUE(Field<QLabel>(dialog, "offsetError0")->text().isEmpty()) << where;
    }
}

// An offset left half-typed when its city goes back to its zone cannot be reached any more:
// it shows the offset it keeps, which OK saves.
TEST_F(SettingsDialogTest, AHalfTypedOffsetOfAZoneCityShowsTheOneItKeeps) {
    const std::string file =
        "  1.22\nNORMAL  0  0  600  128  \n"
        "\"Tokyo\"                 \"To\"      9.0    0.0  Asia/Tokyo\n"
        "\"Mar Tesa\"              \"MT\"     -8.0    1.0\n";
    WriteFile(kSettingsFile, file);
    SettingsDialog dialog;
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    Field<QRadioButton>(dialog, "fixedMode0")->click();
    auto* offset = Field<QDoubleSpinBox>(dialog, "standardOffset0");
    offset->setFocus();
    offset->selectAll();
    QTest::keyClicks(offset, "-");
    ASSERT_EQ(offset->cleanText(), "-");
    Field<QRadioButton>(dialog, "zoneMode0")->click();
    EXPECT_EQ(offset->cleanText(), "9.0");
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(ReadFile(kSettingsFile), file);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, UnfinishedNumberTest,
    ::testing::Values(LocaleCase{"C", "", "Mon", u'.'}, LocaleCase{"sv_SE", "", "Mon", u'.'},
                      LocaleCase{"de_DE", "de", "Mo.", u','}, LocaleCase{"es_ES", "es", "", u','},
                      LocaleCase{"fr_FR", "fr", "", u','}, LocaleCase{"ja_JP", "ja", "", u'.'},
                      LocaleCase{"zh_CN", "zh_CN", "", u'.'}, LocaleCase{"it_IT", "it", "", u','},
                      LocaleCase{"pt_BR", "pt_BR", "", u','}, LocaleCase{"nl_NL", "nl", "", u','},

                      LocaleCase{"ko_KR", "ko", "", u'.'}, LocaleCase{"zh_TW", "zh_TW", "", u'.'},
                      LocaleCase{"ar_AE", "ar", "", u'.'}, LocaleCase{"pl_PL", "pl", "", u','},
                      LocaleCase{"ru_RU", "ru", "", u','}, LocaleCase{"tr_TR", "tr", "", u','}),
    [](const auto& info) {
        return std::string(info.param.locale) + (*info.param.translation ? "_translated" : "");
    });

// Each field's accessible name is one text with the city in it, so a language puts the city
// where its grammar wants it; in English the names read as they always have.
TEST_F(SettingsDialogTest, AccessibleNamesPutTheCityWhereTheLanguageWantsIt) {
    const struct {
        const char* translation;  // "" for English
        const char* field;
        const char* name;
    } cases[] = {
        {"", "name0", "City 1 name"},
        {"", "shortName1", "City 2 short name"},
        {"", "zoneMode0", "City 1 follows a time zone"},
        {"", "search0", "City 1 time zone search"},
        {"", "zones1", "City 2 time zones"},
        {"", "fixedMode0", "City 1 uses fixed offsets"},
        {"", "standardOffset0", "City 1 standard offset in hours"},
        {"", "dstOffset1", "City 2 summer offset in hours"},
        {"", "workStart0", "City 1 working hours from"},
        {"", "workEnd1", "City 2 working hours to"},
        {"", "workDay1_1", "City 2 works on Monday"},
        {"de", "name0", "Name von Stadt 1"},
        {"de", "workDay1_3", "Stadt 2 arbeitet am Mittwoch"},
        {"ja", "standardOffset1", "都市 2 の標準時オフセット (時間)"},
        {"ja", "workDay0_1", "都市 1 は月曜日に勤務"},
        {"it", "name0", "Nome di Città 1"},
        {"it", "workDay1_3", "Città 2 lavora di mercoledì"},
        {"pt_BR", "shortName0", "Nome curto da Cidade 1"},
        {"pt_BR", "workDay0_1", "Dia de trabalho da Cidade 1: segunda-feira"},
        {"nl", "standardOffset1", "Standaardafwijking van Stad 2 in uren"},
        {"nl", "workDay1_3", "Stad 2 werkt op woensdag"},
        {"ru", "workDay1_3", "Город 2, рабочий день: среда"},
        {"tr", "shortName0", "Şehir 1 kısa adı"},
    };
    const QLocale before;
    for (const auto& c : cases) {
        QList<QTranslator*> installed;
        if (*c.translation) {
            QLocale::setDefault(QLocale(QString::fromLatin1(c.translation)));
            installed = InstallLanguage(*QCoreApplication::instance(), c.translation);
        }
        {
            SettingsDialog dialog;
            EXPECT_EQ(Field<QWidget>(dialog, c.field)->accessibleName().toStdString(), c.name)
                << c.translation << " " << c.field;
        }
        for (QTranslator* t : installed) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
        QLocale::setDefault(before);
    }
}

}  // namespace
