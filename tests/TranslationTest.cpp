// The user's language: which translation serves it, the painted words in their rooms, and
// the warning box's texts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/Translations.h"
#include "bands/BandText.h"
#include "bands/ClockBandPainter.h"
#include "bands/Planner.h"
#include "bands/PlannerPainter.h"
#include "bands/WeekCalendar.h"
#include "bands/WeekCalendarPainter.h"
#include "canvas/DrawingSurface.h"
#include "core/ClockSettings.h"
#include "core/Warning.h"
#include "tests/support/TestSupport.h"
#include "windows/CAboutDlg.h"
#include "windows/WarningBox.h"

namespace {

// The shipped languages, as the build lists them: "de fr ...".
const QStringList kLanguages = QStringLiteral(ORV_LANGUAGES).split(u' ', Qt::SkipEmptyParts);
// These English words are also the keys the translations are looked up by, so their spelling has
// to match the source texts exactly.
const char* const kWeekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

struct LanguageCase {
    const char* name;
    QStringList uiLanguages;  // most wanted first, as QLocale gives them
    // An empty string means no translation is expected and the English texts stay, be it for
    // English itself or for a language that is not served.
    const char* chosen;
};

TEST(ChosenLanguage, FirstLanguageThatIsEnglishOrShippedWins) {
    const LanguageCase cases[] = {
        {"German of Germany", {"de-DE", "de"}, "de"},
        {"Austrian German falls back to German", {"de-AT"}, "de"},
        {"POSIX name with codeset", {"fr_FR.UTF-8"}, "fr"},
        {"Spanish of Mexico", {"es-MX", "es"}, "es"},
        {"Japanese", {"ja-JP", "ja"}, "ja"},
        {"Simplified Chinese by script", {"zh-Hans-CN", "zh-CN", "zh"}, "zh_CN"},
        {"Chinese without region", {"zh"}, "zh_CN"},
        {"Singapore writes Simplified", {"zh-SG"}, "zh_CN"},
        {"Taiwan writes Traditional", {"zh-TW", "zh-Hant-TW"}, "zh_TW"},
        {"Traditional Chinese by script", {"zh-Hant"}, "zh_TW"},
        {"Hong Kong writes Traditional", {"zh-HK"}, "zh_TW"},
        {"Macao by script and region", {"zh-Hant-MO"}, "zh_TW"},
        {"Simplified script outweighs the region", {"zh-Hans-HK"}, "zh_CN"},
        {"POSIX name of Taiwan", {"zh_TW.UTF-8"}, "zh_TW"},
        {"Korean of Korea", {"ko-KR", "ko"}, "ko"},
        {"Arabic of Egypt", {"ar-EG", "ar"}, "ar"},
        {"an unshipped language, then French", {"sv-SE", "sv", "fr"}, "fr"},
        {"Italian of Switzerland falls back to Italian", {"it-CH"}, "it"},
        {"Dutch of Belgium falls back to Dutch", {"nl-BE", "nl"}, "nl"},
        {"Brazilian Portuguese", {"pt-BR", "pt"}, "pt_BR"},
        {"Portuguese without region", {"pt"}, "pt_BR"},
        {"European Portuguese takes the Brazilian", {"pt-PT", "pt"}, "pt_BR"},
        {"POSIX Brazilian Portuguese", {"pt_BR.UTF-8"}, "pt_BR"},
        {"a name that only starts like Portuguese", {"ptx"}, ""},
        {"Polish of Poland", {"pl-PL", "pl"}, "pl"},
        {"Russian of Kazakhstan falls back to Russian", {"ru-KZ"}, "ru"},
        {"Turkish POSIX name with codeset and modifier", {"tr_TR.UTF-8@latin"}, "tr"},
        {"English before German keeps English", {"en-GB", "de-DE"}, ""},
        {"no shipped language", {"sv-SE", "sv", "fi"}, ""},
        {"the C locale", {"C"}, ""},
        {"nothing asked", {}, ""},
    };
    for (const LanguageCase& c : cases) {
        EXPECT_EQ(ChosenLanguage(c.uiLanguages), QString::fromLatin1(c.chosen)) << c.name;
    }
}

// Installs a translator on the application for the test's lifetime.
class Installed {
  public:
    // Takes ownership, since installTranslator only keeps the pointer and the translator has to
    // live as long as it is installed.
    explicit Installed(std::unique_ptr<QTranslator> t) : translator(std::move(t)) {
        QCoreApplication::installTranslator(translator.get());
    }
    // This body runs before the members are destroyed, so the application lets go of the
    // translator while it still exists.
    ~Installed() { QCoreApplication::removeTranslator(translator.get()); }
    Installed(const Installed&) = delete;
    Installed& operator=(const Installed&) = delete;

  private:
    std::unique_ptr<QTranslator> translator;
};

// Returns null when the language cannot be loaded from the resources, so callers assert on the
// result before handing it to Installed.
std::unique_ptr<QTranslator> Shipped(const char* language) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral(":/i18n/orv_") + QLatin1String(language))) return nullptr;
    return translator;
}

// Gives fixed texts for the painted words, as a translation of any width would.
class FixedWords : public QTranslator {
  public:
    explicit FixedWords(std::map<std::string, QString> words) : words(std::move(words)) {}
    // With no file loaded the base class would report itself empty, and installTranslator returns
    // false for an empty translator.
    bool isEmpty() const override { return false; }
    // A null string means "not found here": Qt then asks the next translator and in the end falls
    // back to the source text. Words in another context or absent from the map therefore stay
    // English.
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (std::string(context) != "BandText") return {};
        const auto it = words.find(source);
        return it == words.end() ? QString() : it->second;
    }

  private:
    std::map<std::string, QString> words;
};

struct Room {
    const char* where;
    Font font;
    int width;  // pixels
};

const Room kWeekdayRooms[] = {
    {"clock band", ClockBandPainter::kNormalFont, room::kClockWeekday},
    {"calendar heading", WeekCalendarPainter::kLargeFont, room::kCalendarWeekday},
    {"planner row", PlannerPainter::kLargeFont, room::kPlannerWeekday},
};

// Leaves the font selected on the surface, so later measurements there use it too. The length
// passed is in bytes, not letters.
int WidthOf(DrawingSurface& surface, Font font, const std::string& word) {
    surface.SelectObject(font);
    return surface.TextWidth(word.data(), static_cast<int>(word.size()));
}

TEST(PaintedWords, EveryShippedTranslationFitsItsRoom) {
    ASSERT_FALSE(kLanguages.isEmpty());
    for (const QString& name : kLanguages) {
        const std::string language = name.toStdString();
        auto translator = Shipped(language.c_str());
        ASSERT_NE(translator, nullptr) << language;
        const Installed installed(std::move(translator));
        DrawingSurface surface;
        for (const char* english : kWeekdays) {
            const std::string word = TranslatedWord(english);
            EXPECT_NE(word, english) << language << ": " << english << " is not translated";
            for (const Room& r : kWeekdayRooms) {
                const int width = WidthOf(surface, r.font, word);
                EXPECT_LE(width, r.width) << language << " \"" << word << "\" in the " << r.where
                                          << ": " << width << " px, room " << r.width;
                EXPECT_EQ(FittedWord(surface, english, r.width), word) << language;
            }
        }
        for (const char* english : {"duration", "rest time"}) {
            const std::string word = TranslatedWord(english);
            EXPECT_NE(word, english) << language;
            const int width = WidthOf(surface, PlannerPainter::kLargeFont, word);
            EXPECT_LE(width, room::kPlannerLabel) << language << " \"" << word << "\": " << width
                                                  << " px, room " << room::kPlannerLabel;
        }
        // Several languages write "d" too, so only the room is checked.
        const std::string days = TranslatedWord("d");
        const int width = WidthOf(surface, PlannerPainter::kLargeFont, days);
        EXPECT_LE(width, room::kPlannerDays)
            << language << " \"" << days << "\": " << width << " px, room " << room::kPlannerDays;
        EXPECT_EQ(FittedWord(surface, "d", room::kPlannerDays), days) << language;
    }
}

// The English words fit their rooms too: the rooms are what the English layout leaves.
TEST(PaintedWords, TheEnglishWordsFitTheirRooms) {
    DrawingSurface surface;
    for (const char* english : kWeekdays) {
        for (const Room& r : kWeekdayRooms) {
            EXPECT_LE(WidthOf(surface, r.font, english), r.width) << english << " " << r.where;
        }
    }
    for (const char* english : {"duration", "rest time"}) {
        EXPECT_LE(WidthOf(surface, PlannerPainter::kLargeFont, english), room::kPlannerLabel);
    }
    EXPECT_LE(WidthOf(surface, PlannerPainter::kLargeFont, "d"), room::kPlannerDays);
}

// True when the canvas shows exactly the text drawn alone at (x, y), over its cell, and the
// text has glyph pixels.
::testing::AssertionResult ShowsText(const DrawingSurface& canvas, int x, int y, Font font,
                                     Rgb color, const std::string& text) {
    // The expected picture is drawn on a fresh surface at the same coordinates, so the two can be
    // compared pixel by pixel, background included. Anything else painted inside the cell
    // therefore fails the check too, such as the tail of a wide word to its left.
    DrawingSurface alone;
    alone.SelectObject(font);
    alone.SetTextColor(color);
    alone.TextOut(x, y, text);
    const int width = alone.TextWidth(text.data(), static_cast<int>(text.size()));
    int glyphPixels = 0;
    for (int py = y; py < y + font.cellHeight; ++py) {
        for (int px = x; px < x + width; ++px) {
            if (alone.GetPixel(px, py) == color) ++glyphPixels;
            if (canvas.GetPixel(px, py) != alone.GetPixel(px, py)) {
                return ::testing::AssertionFailure()
                       << "\"" << text << "\" at (" << x << ", " << y << "): pixel (" << px << ", "
                       << py << ") differs";
            }
        }
    }
    // Two blank areas would match each other, so a text without a single pixel of exactly its own
    // colour is a failure. This also catches an empty text.
    if (glyphPixels == 0) return ::testing::AssertionFailure() << "\"" << text << "\" is blank";
    return ::testing::AssertionSuccess();
}

class PaintedWordsOnTheCanvas : public ::testing::Test {
  protected:
    void SetUp() override { InitDayNames(settings); }
    ClockSettings settings;
    DrawingSurface surface;
};

// A translation that fits is painted where the English word was; one too wide leaves the
// English word, and never reaches the next column's heading.
TEST_F(PaintedWordsOnTheCanvas, CalendarHeadingShowsATranslationOnlyWhereItFits) {
    const struct {
        const char* name;
        QString sunday;
        const char* shown;
    } cases[] = {
        {"fits", QStringLiteral("So"), "So"},
        {"exactly the room", QString(), nullptr},  // filled in below
        {"too wide", QStringLiteral("Sonntagnachmittag"), "Sun"},
    };
    for (const auto& c : cases) {
        QString sunday = c.sunday;
        // A null pointer marks the case whose word is measured below; a std::string must not be
        // built from it.
        std::string shown = c.shown ? c.shown : "";
        if (!c.shown) {
            // The widest run of 'm's that fits the room.
            surface.SelectObject(WeekCalendarPainter::kLargeFont);
            // The first "m" is taken without measuring, then one more is added as long as the
            // longer word still fits. At the end another "m" would exceed the room, so this word
            // sits at the limit where the translation must still be shown.
            std::string word = "m";
            while (surface.TextWidth((word + "m").data(), static_cast<int>(word.size() + 1)) <=
                   room::kCalendarWeekday) {
                word += "m";
            }
            sunday = QString::fromStdString(word);
            shown = word;
        }
        // Only "Sun" has an entry, so "Mon" finds no translation and stays English for the check
        // of the neighbouring column.
        const Installed installed(
            std::make_unique<FixedWords>(std::map<std::string, QString>{{"Sun", sunday}}));
        WeekCalendar calendar{settings};
        WeekCalendarPainter painter;
        // Months count from 0, so this is noon UTC on 14 February 2024.
        FakeClock clock{MakeUtc(2024, 1, 14, 12, 0, 0)};
        painter.Refresh(surface, calendar, settings, clock.Now(), true);
        EXPECT_TRUE(ShowsText(surface, 77, 80, WeekCalendarPainter::kLargeFont, kSundayRed, shown))
            << c.name;
        // Monday's heading starts 40 pixels right of Sunday's; comparing its whole cell shows
        // whether the Sunday word has run into it.
        EXPECT_TRUE(ShowsText(surface, 117, 80, WeekCalendarPainter::kLargeFont, kBlack, "Mon"))
            << c.name;
    }
}

// One painter kept over paints, as the running clock keeps it, shows each translator installed
// or removed between its paints: what it measured for a word under one translation is not
// taken for another.
TEST_F(PaintedWordsOnTheCanvas, AKeptPainterFollowsTranslatorsBetweenPaints) {
    const struct {
        const char* sunday;  // null: no translator
        const char* shown;
    } steps[] = {
        {nullptr, "Sun"}, {"So", "So"},     {"Sonntagnachmittag", "Sun"},
        {"Dim", "Dim"},   {nullptr, "Sun"},
    };
    WeekCalendar calendar{settings};
    WeekCalendarPainter painter;
    const FakeClock clock{MakeUtc(2024, 1, 14, 12, 0, 0)};
    for (const auto& step : steps) {
        std::optional<Installed> installed;
        if (step.sunday) {
            installed.emplace(std::make_unique<FixedWords>(
                std::map<std::string, QString>{{"Sun", QString::fromUtf8(step.sunday)}}));
        }
        painter.Refresh(surface, calendar, settings, clock.Now(), true);
        EXPECT_TRUE(
            ShowsText(surface, 77, 80, WeekCalendarPainter::kLargeFont, kSundayRed, step.shown))
            << (step.sunday ? step.sunday : "no translator");
    }
}

// The planner's labels: English where they always were, a translation centred on the names.
TEST_F(PaintedWordsOnTheCanvas, PlannerLabelsAreCentredWhenTranslated) {
    const Installed installed(std::make_unique<FixedWords>(std::map<std::string, QString>{
        {"duration", QStringLiteral("Dauer")}, {"rest time", QStringLiteral("Restzeit")}}));
    Planner planner{settings};
    const TimeValue now = MakeUtc(2024, 1, 14, 12, 0, 0);
    planner.ResetToNow(now);
    planner.Recompute(now);
    PlannerPainter painter;
    painter.Paint(surface, planner, settings);
    surface.SelectObject(PlannerPainter::kLargeFont);
    for (const auto& [word, y] : {std::pair<std::string, int>{"Dauer", 210}, {"Restzeit", 230}}) {
        const int width = surface.TextWidth(word.data(), static_cast<int>(word.size()));
        // The start follows from the word's own width by integer division: a label 41 pixels wide
        // would begin 20 pixels left of the centre.
        EXPECT_TRUE(ShowsText(surface, layout::kPlannerNameCentre - width / 2, y,
                              PlannerPainter::kLargeFont, kBlack, word));
    }
}

// The letter for days after the duration's and the rest time's days: English "d" exactly as
// it always was, a translation that fits in its place, one too wide not at all.
TEST_F(PaintedWordsOnTheCanvas, DaysLetterIsTranslatedWhereItFits) {
    const struct {
        const char* name;
        const char* translation;  // nullptr: no translator
        const char* shown;
    } cases[] = {
        {"English", nullptr, "d"},
        {"French", "j", "j"},
        {"too wide", "Tage", "d"},
    };
    Planner planner{settings};
    const TimeValue now = MakeUtc(2024, 1, 14, 12, 0, 0);
    planner.ResetToNow(now);
    planner.Recompute(now);
    for (const auto& c : cases) {
        std::unique_ptr<Installed> installed;
        if (c.translation) {
            installed = std::make_unique<Installed>(std::make_unique<FixedWords>(
                std::map<std::string, QString>{{"d", QString::fromUtf8(c.translation)}}));
        }
        DrawingSurface canvas;
        PlannerPainter painter;
        painter.Paint(canvas, planner, settings);
        const struct {
            int y;
            int days;
        } rows[] = {{210, planner.DurationParts().days}, {230, planner.RestParts().days}};
        for (const auto& row : rows) {
            EXPECT_TRUE(ShowsText(canvas, layout::kPlannerFiguresLeft + 80, row.y,
                                  PlannerPainter::kLargeFont, row.days == 0 ? kGrey : kBlack,
                                  c.shown))
                << c.name << " y " << row.y;
        }
    }
}

// The About box's words come from its resource table and are looked up under its own name.
TEST(AboutBoxLanguage, CaptionAndButtonTranslatedProductNameKept) {
    auto translator = Shipped("es");
    ASSERT_NE(translator, nullptr);
    const Installed installed(std::move(translator));
    CAboutDlg about;
    EXPECT_EQ(about.windowTitle().toStdString(), "Acerca de ORV");
    const auto buttons = about.findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons.front()->text().toStdString(), "Aceptar");
    bool productNamed = false;
    for (const QLabel* label : about.findChildren<QLabel*>()) {
        productNamed = productNamed || label->text() == u"Reloj Veldor & Mar Tesa 1.2.2.0";
    }
    EXPECT_TRUE(productNamed);
}

// The product line in every language keeps the cities' names and the version, and fits its
// label; in English it is the product's name as the version resource has it.
TEST(AboutBoxLanguage, ProductLineFitsInEveryLanguage) {
    QStringList languages = kLanguages;
    languages.prepend(QString());  // English
    for (const QString& language : languages) {
        SCOPED_TRACE(language.isEmpty() ? "en" : language.toStdString());
        std::unique_ptr<Installed> installed;
        if (!language.isEmpty()) {
            auto translator = Shipped(language.toLatin1().constData());
            ASSERT_NE(translator, nullptr);
            installed = std::make_unique<Installed>(std::move(translator));
        }
        CAboutDlg about;
        const QLabel* line = nullptr;
        for (const QLabel* label : about.findChildren<QLabel*>()) {
            if (label->text().contains(u"1.2.2.0")) line = label;
        }
        ASSERT_NE(line, nullptr);
        const QString text = line->text();
        EXPECT_TRUE(text.contains(u"Veldor & Mar Tesa")) << text.toStdString();
        if (language.isEmpty()) {
            EXPECT_EQ(text.toStdString(), "Veldor & Mar Tesa Clock 1.2.2.0");
        } else {
            EXPECT_FALSE(text.contains(u"Clock")) << text.toStdString();
        }
        EXPECT_LE(line->fontMetrics().horizontalAdvance(text), line->contentsRect().width())
            << text.toStdString();
    }
}

// The first open message box, closed after it is read.
QMessageBox* WaitForBox() {
    // Stays null when no visible box turns up within 10 seconds, which the caller has to check.
    QMessageBox* found = nullptr;
    QTest::qWaitFor(
        [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) found = box;
            }
            return found != nullptr;
        },
        10000);
    return found;
}

struct BoxCase {
    const char* text;
    const char* detail;
    const char* shownText;
    const char* shownDetail;
};

// The box shows known warnings in German with their names kept, even names that look like
// placeholders; an unknown text shows as it is.
TEST(WarningBoxLanguage, KnownTextsShowTranslatedWithTheirNames) {
    const BoxCase cases[] = {
        {"Cannot open the file a%2b.lun.", "a%2b.lun: not a regular file",
         "Die Datei a%2b.lun kann nicht geöffnet werden.", "a%2b.lun: keine reguläre Datei"},
        {"time zone \"Mars/Olympus\" is unknown; \"M%1\" uses its fixed offsets", "",
         "Zeitzone „Mars/Olympus“ ist unbekannt; „M%1“ nutzt die festen Verschiebungen", ""},
        {"Record Time File Error", "ORV122-record.txt: Permission denied",
         "Fehler in der Aufzeichnungsdatei", "ORV122-record.txt: Permission denied"},
        // Lower-case texts start with a capital in the box, the names in them as they are.
        {"time simulation data can't be saved", "",
         "Die Daten der Zeitsimulation können nicht gespeichert werden", ""},
        {"something new", "a.txt: gone", "Something new", "a.txt: gone"},
    };
    auto translator = Shipped("de");
    ASSERT_NE(translator, nullptr);
    const Installed installed(std::move(translator));
    InstallWarningBox(nullptr);
    for (const BoxCase& c : cases) {
        QString text, detail;
        QTimer::singleShot(0, [&] {
            QMessageBox* box = WaitForBox();
            if (!box) return;
            text = box->text();
            detail = box->informativeText();
            box->done(QMessageBox::Ok);
        });
        ShowWarning(c.text, c.detail);
        EXPECT_EQ(text.toStdString(), c.shownText);
        EXPECT_EQ(detail.toStdString(), c.shownDetail);
    }
    SetWarningHandler(nullptr);
}

// A warning starts with a capital as its language writes one, and as it is where the
// language has no capitals.
TEST(WarningBoxLanguage, StartsWithTheLanguagesCapital) {
    const struct {
        const char* language;
        const char* text;
        const char* shown;
    } cases[] = {
        {"tr", "internal error", "İç hata"},
        {"fr", "the settings file ORV122-setting.ini can't be written",
         "Le fichier de paramètres ORV122-setting.ini ne peut pas être écrit"},
        {"ru", "internal error", "Внутренняя ошибка"},
        {"ja", "internal error", "内部エラー"},
        // The name a translation starts with keeps its case.
        {"tr", "the settings file orv.ini can't be written", "orv.ini ayar dosyası yazılamıyor"},
    };
    InstallWarningBox(nullptr);
    for (const auto& c : cases) {
        auto translator = Shipped(c.language);
        ASSERT_NE(translator, nullptr) << c.language;
        const Installed installed(std::move(translator));
        QString text;
        QTimer::singleShot(0, [&] {
            QMessageBox* box = WaitForBox();
            if (!box) return;
            text = box->text();
            box->done(QMessageBox::Ok);
        });
        ShowWarning(c.text);
        EXPECT_EQ(text.toStdString(), c.shown) << c.language << " " << c.text;
    }
    SetWarningHandler(nullptr);
}

// Qt takes the layout direction from the program's own translation, without Qt's: Arabic lays
// the menus and boxes out right to left, every other language left to right, and the
// direction goes back when the translation is removed.
TEST(LayoutDirection, ComesFromTheProgramsOwnTranslation) {
    ASSERT_TRUE(kLanguages.contains(u"ar")) << "no right-to-left language shipped";
    ASSERT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    for (const QString& language : kLanguages) {
        const Qt::LayoutDirection expected = language == u"ar" ? Qt::RightToLeft : Qt::LeftToRight;
        {
            auto translator = Shipped(language.toLatin1().constData());
            ASSERT_NE(translator, nullptr) << language.toStdString();
            const Installed installed(std::move(translator));
            EXPECT_EQ(QGuiApplication::layoutDirection(), expected) << language.toStdString();
            QMessageBox box;
            EXPECT_EQ(box.layoutDirection(), expected) << language.toStdString();
        }
        EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight) << language.toStdString();
    }
}

}  // namespace
