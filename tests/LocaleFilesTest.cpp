#include <clocale>
#include <cmath>
#include <cstdio>
#include <string>

#include "bands/ClockBand.h"
#include "bands/Planner.h"
#include "core/ClockSettings.h"
#include "core/TimeValue.h"
#include "recordlog/RecordLog.h"
#include "tests/support/TestSupport.h"

namespace {

// The locales a user may run the clock under: decimal commas (de, fr, ru, tr), Arabic and
// Persian with digits of their own, Hindi and Japanese; Italian, Brazilian Portuguese and Dutch
// with decimal commas too.
const char* const kLocales[] = {"de_DE.UTF-8", "fr_FR.UTF-8", "ru_RU.UTF-8", "ar_EG.UTF-8",
                                "fa_IR.UTF-8", "tr_TR.UTF-8", "hi_IN.UTF-8", "ja_JP.UTF-8",
                                "it_IT.UTF-8", "pt_BR.UTF-8", "nl_NL.UTF-8"};

// The default file as the "C" locale writes it, byte for byte.
const std::string kDefaultFile =
    "  1.22\n"
    "NORMAL  0  0  600  128  \n"
    "\"Veldor\"                \"Ve\"      9.0    0.0\n"
    "\"Mar Tesa\"              \"MT\"     -8.0    1.0\n";

// A hand-written file with fractional offsets and a zone.
const std::string kHandWritten =
    "  1.22\n"
    "NORMAL  0  1  600  128  \n"
    "\"Kathmandu\"             \"Ka\"     5.75   0.0\n"
    "\"St. John's\"            \"SJ\"    -3.5    1.0  America/St_Johns\n";

const TimeValue kNow = MakeUtc(2026, 7, 14, 18, 7, 9);

// What the files and the title get under one locale; compared with what they get under C.
struct Written {
    bool loaded = false;
    ClockSettings settings;
    std::string handWrittenAfterLoad;
    std::string defaults;
    std::string planner;
    TimeValue plannerStart = 0, plannerEnd = 0;
    std::string log;
    std::string title;
};

class LocaleFilesTest : public TempDirTest {
  protected:
    void TearDown() override {
        std::setlocale(LC_ALL, "C");
        TempDirTest::TearDown();
    }

    // Everything the program writes and reads, run in a fresh folder of the test's.
    Written Run(const std::string& folder) {
        std::filesystem::create_directory(dir / folder);
        std::filesystem::current_path(dir / folder);
        Written w;
        WriteFile(kSettingsFileName, kHandWritten);
        InitDayNames(w.settings);
        w.loaded = LoadSettings(w.settings);
        w.handWrittenAfterLoad = ReadFile(kSettingsFileName);

        std::filesystem::remove(kSettingsFileName);
        ClockSettings defaults;
        if (!LoadSettings(defaults)) SaveSettings(defaults);
        w.defaults = ReadFile(kSettingsFileName);

        Planner planner(w.settings);
        planner.SetEvent(kNow - 3600, 2200000000);  // the end past 2^31: written negative
        planner.Save();
        w.planner = ReadFile(kPlannerFileName);
        Planner reread(w.settings);
        reread.Load();
        w.plannerStart = reread.Start();
        w.plannerEnd = reread.End();

        RecordLog log(41);
        log.WriteEntry(RecordKind::Started, w.settings, kNow);
        log.WriteEntry(RecordKind::Periodic, w.settings, kNow);
        log.WriteEntry(RecordKind::Terminated, w.settings, kNow);
        w.log = ReadFile(kRecordFileName);
        w.title = TitleText(w.settings, kNow) + " | " + TitleText(w.settings, kNow + 5);
        std::filesystem::current_path(dir);
        return w;
    }
};

TEST_F(LocaleFilesTest, FilesAndTitleAreTheSameUnderEveryLocale) {
    const Written c = Run("C");
    ASSERT_TRUE(c.loaded);
    EXPECT_EQ(c.settings.city[0].standardOffsetHours, 5.75);
    EXPECT_EQ(c.settings.city[1].standardOffsetHours, -3.5);
    EXPECT_EQ(FieldText(c.settings.city[1].zoneId), "America/St_Johns");
    EXPECT_EQ(c.handWrittenAfterLoad, kHandWritten);
    EXPECT_EQ(c.defaults, kDefaultFile);
    EXPECT_EQ(c.planner, "  1786727229   -2094967296  \n");
    EXPECT_NE(c.log.find("program started (ver1.22)  ,   Ka "), std::string::npos) << c.log;

    int tried = 0;
    for (const char* name : kLocales) {
        SCOPED_TRACE(name);
        if (!std::setlocale(LC_ALL, name)) {
            ADD_FAILURE() << name
                          << " is not generated on this machine (scripts/setup.sh makes it)";
            continue;
        }
        ++tried;
        const Written w = Run(name);
        std::setlocale(LC_ALL, "C");
        EXPECT_TRUE(w.loaded) << "the hand-written file was taken for another version";
        EXPECT_EQ(w.settings.city[0].standardOffsetHours, 5.75);
        EXPECT_EQ(w.settings.city[0].dstOffsetHours, 0.0);
        EXPECT_EQ(w.settings.city[1].standardOffsetHours, -3.5);
        EXPECT_EQ(FieldText(w.settings.city[1].zoneId), "America/St_Johns");
        EXPECT_EQ(w.handWrittenAfterLoad, kHandWritten);
        EXPECT_EQ(w.defaults, c.defaults);
        EXPECT_EQ(w.planner, c.planner);
        EXPECT_EQ(w.plannerStart, c.plannerStart);
        EXPECT_EQ(w.plannerEnd, c.plannerEnd);
        EXPECT_EQ(w.log.substr(9), c.log.substr(9));  // past the process id, the same entries
        EXPECT_EQ(Lines(w.log).size(), 3u);
        EXPECT_EQ(w.title, c.title);
    }
    EXPECT_EQ(tried, static_cast<int>(std::size(kLocales)));
}

// The locales above really are what the files need protecting from: a German or French
// process formats 1.22 with a comma, and the reading leaves the process's locale as it was.
TEST_F(LocaleFilesTest, DecimalCommaLocaleIsInForceAroundTheFiles) {
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "ru_RU.UTF-8", "tr_TR.UTF-8"}) {
        SCOPED_TRACE(name);
        if (!std::setlocale(LC_ALL, name)) {
            ADD_FAILURE() << name << " is not generated on this machine";
            continue;
        }
        char text[16];
        std::snprintf(text, sizeof text, "%4.2lf", 1.22);
        EXPECT_STREQ(text, "1,22");
        WriteFile(kSettingsFileName, kHandWritten);
        ClockSettings s;
        EXPECT_TRUE(LoadSettings(s));
        EXPECT_TRUE(SaveSettings(s));
        std::snprintf(text, sizeof text, "%4.2lf", 1.22);
        EXPECT_STREQ(text, "1,22") << "the file code changed the process's locale";
        EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), name);
        std::setlocale(LC_ALL, "C");
        EXPECT_EQ(Lines(ReadFile(kSettingsFileName))[2],
                  "\"Kathmandu\"             \"Ka\"      5.8    0.0");
    }
}

}  // namespace
