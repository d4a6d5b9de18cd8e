#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QString>
#include <QTranslator>
#include <memory>
#include <string>

#include "access/SpokenText.h"
#include "bands/Planner.h"
#include "bands/Reminder.h"
#include "core/TimeValue.h"
#include "platform/Notifier.h"

namespace {

// A shipped translation installed for one case, removed after it; none for English.
class Language {
  public:
    explicit Language(const char* name) {
        if (std::string(name) == "en") return;
        translator = std::make_unique<QTranslator>();
        loaded = translator->load(QStringLiteral(":/i18n/orv_") + QLatin1String(name));
        if (loaded) QCoreApplication::installTranslator(translator.get());
    }
    ~Language() {
        if (loaded) QCoreApplication::removeTranslator(translator.get());
    }
    Language(const Language&) = delete;
    Language& operator=(const Language&) = delete;
    bool Ready() const { return !translator || loaded; }

  private:
    std::unique_ptr<QTranslator> translator;
    bool loaded = false;
};

struct SpokenCase {
    const char* language;
    const char* date;      // Sunday 20 December 2026
    const char* cityTime;  // Veldor at 9:05 that day
    const char* span;      // 1 day, 2 hours and 13 minutes, labelled "X"
    const char* negative;  // minus 21 days, 22 hours and 5 minutes
    const char* length;    // 23 hours and 30 minutes
};

void PrintTo(const SpokenCase& c, std::ostream* os) {
    *os << c.language;
}

class SpokenInLanguage : public ::testing::TestWithParam<SpokenCase> {};

// Dates in the language's own long form and digits, durations in its own pattern and plural
// forms, as the shipped translations give them; English as the clock has always said them.
TEST_P(SpokenInLanguage, DatesAndDurationsAsTheLanguageWritesThem) {
    const SpokenCase& c = GetParam();
    const Language language(c.language);
    ASSERT_TRUE(language.Ready()) << "translation not built in";
    const BrokenDownTime t = BreakDownUtc(MakeUtc(2026, 11, 20, 9, 5));
    EXPECT_EQ(SpokenDate(t).toStdString(), c.date);
    EXPECT_EQ(SpokenCityTime(QStringLiteral("Veldor"), t).toStdString(), c.cityTime);
    EXPECT_EQ(SpokenSpan(QStringLiteral("X"), {1, 1, 2, 13}).toStdString(), c.span);
    EXPECT_EQ(SpokenSpan(QStringLiteral("X"), {-1, 21, 22, 5}).toStdString(), c.negative);
    EXPECT_EQ(SpokenHoursLength(23 * 3600 + 30 * 60).toStdString(), c.length);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, SpokenInLanguage,
    ::testing::Values(
        SpokenCase{"en", "Sunday 20 December 2026", "Veldor: 9:05, Sunday 20 December 2026",
                   "X: 1 day, 2 hours and 13 minutes", "X: minus 21 days, 22 hours and 5 minutes",
                   "23 hours and 30 minutes"},
        SpokenCase{"de", "Sonntag, 20. Dezember 2026", "Veldor: 9:05, Sonntag, 20. Dezember 2026",
                   "X: 1 Tag, 2 Stunden und 13 Minuten",
                   "X: minus 21 Tage, 22 Stunden und 5 Minuten", "23 Stunden und 30 Minuten"},
        // French puts a space before the colon, in every text.
        SpokenCase{"fr", "dimanche 20 décembre 2026", "Veldor : 9:05, dimanche 20 décembre 2026",
                   "X : 1 jour, 2 heures et 13 minutes",
                   "X : moins 21 jours, 22 heures et 5 minutes", "23 heures et 30 minutes"},
        SpokenCase{"ja", "2026年12月20日日曜日", "Veldor: 9:05、2026年12月20日日曜日",
                   "X: 1日2時間13分", "X: マイナス 21日22時間5分", "23時間30分"},
        SpokenCase{"zh_CN", "2026年12月20日星期日", "Veldor：9:05，2026年12月20日星期日",
                   "X：1天2小时13分钟", "X：负 21天22小时5分钟", "23小时30分钟"},
        // Arabic-Indic digits, the dual and the plural of 3 to 10.
        SpokenCase{"ar", "الأحد، ٢٠ ديسمبر ٢٠٢٦", "Veldor: ٩:٠٥، الأحد، ٢٠ ديسمبر ٢٠٢٦",
                   "X: يوم واحد، ساعتان و١٣ دقيقة", "X: سالب ٢١ يومًا، ٢٢ ساعة و٥ دقائق",
                   "٢٣ ساعة و٣٠ دقيقة"},
        // The month in the genitive; three plural forms (21 день, 22 часа, 5 минут).
        SpokenCase{"ru", "воскресенье, 20 декабря 2026 г.",
                   "Veldor: 9:05, воскресенье, 20 декабря 2026 г.", "X: 1 день, 2 часа и 13 минут",
                   "X: минус 21 день, 22 часа и 5 минут", "23 часа и 30 минут"}),
    [](const auto& info) { return std::string(info.param.language); });

// The notification's body: English as the clock band shows the start; another language with
// its long date, its digits and its colon.
TEST(NotificationBody, StartInTheLanguagesOwnDate) {
    ReminderNotice notice;
    notice.cityStart[0] = "Veldor 9:00 Wed 3/14";
    notice.cityStart[1] = "Mar Tesa 17:00 Tue 3/13";
    notice.cityName[0] = "Veldor";
    notice.cityName[1] = "Mar Tesa";
    notice.cityLocal[0] = BreakDownUtc(MakeUtc(2007, 2, 14, 9));
    notice.cityLocal[1] = BreakDownUtc(MakeUtc(2007, 2, 13, 17));
    const std::pair<const char*, const char*> cases[] = {
        {"en", "Veldor 9:00 Wed 3/14 · Mar Tesa 17:00 Tue 3/13"},
        {"de", "Veldor: 9:00, Mittwoch, 14. März 2007 · Mar Tesa: 17:00, Dienstag, 13. März 2007"},
        {"fr", "Veldor : 9:00, mercredi 14 mars 2007 · Mar Tesa : 17:00, mardi 13 mars 2007"},
        {"ar", "Veldor: ٩:٠٠، الأربعاء، ١٤ مارس ٢٠٠٧ · Mar Tesa: ١٧:٠٠، الثلاثاء، ١٣ مارس ٢٠٠٧"},
    };
    for (const auto& [name, body] : cases) {
        const Language language(name);
        ASSERT_TRUE(language.Ready()) << name;
        EXPECT_EQ(Notifier::BodyText(notice).toStdString(), body) << name;
    }
}

}  // namespace
