// The command line read before Qt starts: the program's two options, the Qt options handed on,
// everything else that looks like an option refused, and file arguments left alone.
#include <gtest/gtest.h>
#include <locale.h>

#include <QDir>
#include <QString>
#include <QTranslator>
#include <cctype>
#include <cstdlib>
#include <cwchar>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "app/CLUNApp.h"
#include "app/CommandLine.h"
#include "tests/support/TestSupport.h"

namespace {

using Action = CommandLine::Action;

struct Case {
    std::vector<const char*> arguments;
    Action action;
    const char* text;  // the whole text for Version and Refuse; a line it must hold for Help
};

CommandLine Parse(const std::vector<const char*>& arguments) {
    return ParseCommandLine(std::span<const char* const>(arguments.data(), arguments.size()));
}

TEST(CommandLineTest, DecidesEachCommandLine) {
    const Case cases[] = {
        {{}, Action::Run, ""},
        {{"settings.ini"}, Action::Run, ""},
        {{"one", "two"}, Action::Run, ""},
        {{"--version"}, Action::Version, "orv 1.2.2.0\n"},
        {{"file", "--version"}, Action::Version, "orv 1.2.2.0\n"},
        {{"--help"}, Action::Help, "Usage: orv [FILE]\n"},
        {{"--help", "-x"}, Action::Help, "Usage: orv [FILE]\n"},
        // Qt's options, with their values, whatever the value looks like.
        {{"-platform", "xcb"}, Action::Run, ""},
        {{"--platform", "offscreen", "file"}, Action::Run, ""},
        {{"-platform", "--help"}, Action::Run, ""},
        {{"-style", "fusion", "-reverse", "-session", "1234", "-plugin", "evdevtouch"},
         Action::Run,
         ""},
        {{"-platformtheme", "gtk3", "-platformpluginpath", "/p", "-stylesheet", "a.qss"},
         Action::Run,
         ""},
        // Everything else that starts with a dash.
        {{"-x"}, Action::Refuse, "orv: unknown option '-x' (see orv --help)\n"},
        {{"file", "--helpme"}, Action::Refuse, "orv: unknown option '--helpme' (see orv --help)\n"},
        {{"-help"}, Action::Refuse, "orv: unknown option '-help' (see orv --help)\n"},
        {{"-"}, Action::Refuse, "orv: unknown option '-' (see orv --help)\n"},
        // Following: --follow takes the next argument as its path, whatever it looks like.
        {{"--follow", "cal.ics"}, Action::Run, ""},
        {{"--follow", "-odd folder/"}, Action::Run, ""},
        {{"--unfollow"}, Action::Run, ""},
        {{"--follow"}, Action::Refuse, "orv: option '--follow' needs a value (see orv --help)\n"},
        {{"--follow", ""},
         Action::Refuse,
         "orv: option '--follow' needs a value (see orv --help)\n"},
        {{"--follow", "a", "--unfollow"},
         Action::Refuse,
         "orv: option '--follow' excludes '--unfollow' (see orv --help)\n"},
        {{"--unfollow=yes"},
         Action::Refuse,
         "orv: unknown option '--unfollow=yes' (see orv --help)\n"},
        // "--" ends the options: what follows is a file name, even one with a dash.
        {{"--"}, Action::Run, ""},
        {{"--", "-notes.ics"}, Action::Run, ""},
        {{"--", "--help", "-x"}, Action::Run, ""},
        {{"-x", "--", "file"}, Action::Refuse, "orv: unknown option '-x' (see orv --help)\n"},
        {{"---platform", "xcb"},
         Action::Refuse,
         "orv: unknown option '---platform' (see orv --help)\n"},
        {{"-platform=xcb"},
         Action::Refuse,
         "orv: unknown option '-platform=xcb' (see orv --help)\n"},
        {{"-display", ":0"}, Action::Refuse, "orv: unknown option '-display' (see orv --help)\n"},
        {{"-x", "--help"}, Action::Refuse, "orv: unknown option '-x' (see orv --help)\n"},
        {{"-reverse", "-y"}, Action::Refuse, "orv: unknown option '-y' (see orv --help)\n"},
        {{"-platform"}, Action::Refuse, "orv: option '-platform' needs a value (see orv --help)\n"},
        {{"file", "--style"},
         Action::Refuse,
         "orv: option '--style' needs a value (see orv --help)\n"},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const char* a : c.arguments) line += std::string(" ") + a;
        SCOPED_TRACE("orv" + line);
        const CommandLine command = Parse(c.arguments);
        EXPECT_EQ(command.action, c.action);
        if (c.action == Action::Help) {
            EXPECT_NE(command.text.find(c.text), std::string::npos) << command.text;
        } else {
            EXPECT_EQ(command.text, c.text);
        }
    }
}

// --follow's path is the program's, never the file to open; --unfollow carries none.
TEST(CommandLineTest, FollowCarriesItsPathAndIsNoFileArgument) {
    EXPECT_EQ(Parse({"--follow", "-odd folder/", "notes.txt"}).followPath, "-odd folder/");
    EXPECT_FALSE(Parse({"--follow", "a.ics"}).unfollow);
    EXPECT_TRUE(Parse({"--unfollow"}).unfollow);
    EXPECT_EQ(Parse({"a.ics"}).followPath, "");
    const struct {
        QByteArrayList arguments;
        QByteArray file;
    } cases[] = {
        {{"orv", "--follow", "cal.ics"}, ""},
        {{"orv", "--follow", "cal.ics", "meeting.ics"}, "meeting.ics"},
        {{"orv", "--unfollow", "meeting.ics"}, "meeting.ics"},
        {{"orv", "--", "--follow"}, "--follow"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CLUNApp::FileArgument(c.arguments), c.file) << c.arguments.join(' ').constData();
    }
}

// The help names every option that is not refused, so that it and the parser agree.
TEST(CommandLineTest, HelpNamesWhatIsAccepted) {
    const std::string help = Parse({"--help"}).text;
    ASSERT_FALSE(help.empty());
    EXPECT_EQ(help.back(), '\n');
    for (const char* option :
         {"--help", "--version", "--follow PATH", "--unfollow", "-platform NAME",
          "-platformtheme NAME", "-platformpluginpath PATH", "-plugin NAME", "-session ID",
          "-style NAME", "-stylesheet FILE", "-reverse"}) {
        EXPECT_NE(help.find(option), std::string::npos) << option;
        const std::string name = std::string(option).substr(0, std::string(option).find(' '));
        const bool takesValue = name != std::string(option);
        const CommandLine command =
            takesValue ? Parse({name.c_str(), "value"}) : Parse({name.c_str()});
        EXPECT_NE(command.action, Action::Refuse) << name;
    }
    EXPECT_EQ(help.rfind("Usage: orv [FILE]\n", 0), 0u) << "the usage comes first";
}

// The help in a shipped language ("" for English), from the translation compiled into the
// program. Not through the user's environment: Qt reads the system locale once per process,
// so a child forked from this test would keep the test's own language.
std::string HelpIn(const std::string& language) {
    const std::string english = Parse({"--help"}).text;
    if (language.empty()) return english;
    QTranslator translator;
    if (!translator.load(QStringLiteral(":/i18n/orv_%1.qm").arg(QString::fromStdString(language))))
        return {};
    return translator.translate("CommandLine", english.c_str()).toStdString();
}

// True when text has the option as a word of its own, not only as the start of a longer one
// ("-platform" in "-platformtheme").
bool NamesOption(const std::string& text, const std::string& option) {
    for (std::size_t at = text.find(option); at != std::string::npos;
         at = text.find(option, at + 1)) {
        const std::size_t end = at + option.size();
        if (end == text.size() || !std::isalpha(static_cast<unsigned char>(text[end]))) return true;
    }
    return false;
}

// Terminal columns of a line: East Asian wide characters take two.
int Columns(const std::string& line, locale_t utf8) {
    const locale_t previous = uselocale(utf8);
    int columns = 0;
    for (const char32_t c : QString::fromStdString(line).toUcs4()) {
        const int width = wcwidth(static_cast<wchar_t>(c));
        columns += width < 0 ? 1000 : width;  // a control character fits no terminal line
    }
    uselocale(previous);
    return columns;
}

// Every line of the help fits an 80-column terminal in every language it is shipped in, and
// each translation still names every option.
TEST(CommandLineTest, HelpFitsEightyColumnsInEveryLanguage) {
    const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    ASSERT_NE(utf8, locale_t{});
    ASSERT_EQ(Columns("\u6642\u8A08 ab", utf8), 7) << "wide characters are not counted as two";
    std::vector<std::string> languages{""};
    for (const QString& file : QDir(QStringLiteral(":/i18n")).entryList({"orv_*.qm"})) {
        languages.push_back(file.mid(4, file.size() - 7).toStdString());  // "orv_zh_CN.qm"
    }
    ASSERT_GT(languages.size(), 1u) << "no translation among the resources";
    const std::string english = HelpIn("");
    ASSERT_EQ(english, Parse({"--help"}).text);
    for (const std::string& language : languages) {
        SCOPED_TRACE(language.empty() ? "en" : language);
        const std::string help = HelpIn(language);
        ASSERT_FALSE(help.empty());
        if (!language.empty()) EXPECT_NE(help, english) << "the help is not translated";
        for (const char* option :
             {"--help", "--version", "--follow", "--unfollow", "-platform", "-platformtheme",
              "-platformpluginpath", "-plugin", "-session", "-style", "-stylesheet", "-reverse"}) {
            EXPECT_TRUE(NamesOption(help, option)) << option;
        }
        for (const std::string& line : Lines(help)) {
            EXPECT_LE(Columns(line, utf8), 80) << line;
        }
    }
    freelocale(utf8);
}

// Each refusal is one line in every language: the option goes in once, and the pointer to the
// help still names the option that gives it.
TEST(CommandLineTest, RefusalsAreTranslatedAsOneLineInEveryLanguage) {
    const char* const refusals[] = {"orv: unknown option '%1' (see orv --help)",
                                    "orv: option '%1' needs a value (see orv --help)",
                                    "orv: option '%1' excludes '--unfollow' (see orv --help)"};
    ASSERT_EQ(Parse({"-x"}).text, QString::fromUtf8(refusals[0]).arg("-x").toStdString() + "\n");
    ASSERT_EQ(Parse({"-style"}).text,
              QString::fromUtf8(refusals[1]).arg("-style").toStdString() + "\n");
    ASSERT_EQ(Parse({"--unfollow", "--follow", "a"}).text,
              QString::fromUtf8(refusals[2]).arg("--follow").toStdString() + "\n");
    const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    ASSERT_NE(utf8, locale_t{});
    const QStringList files = QDir(QStringLiteral(":/i18n")).entryList({"orv_*.qm"});
    ASSERT_FALSE(files.isEmpty());
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        QTranslator translator;
        ASSERT_TRUE(translator.load(QStringLiteral(":/i18n/") + file));
        for (const char* english : refusals) {
            const QString text = translator.translate("CommandLine", english);
            ASSERT_FALSE(text.isEmpty()) << english;
            EXPECT_NE(text, QString::fromUtf8(english));
            // French sets its colon off with a space.
            EXPECT_TRUE(text.startsWith(u"orv: ") || text.startsWith(u"orv : "))
                << text.toStdString();
            EXPECT_EQ(text.count(u"%1"), 1) << text.toStdString();
            EXPECT_TRUE(text.contains(u"orv --help")) << text.toStdString();
            EXPECT_FALSE(text.contains(u'\n')) << text.toStdString();
            const std::string line = text.arg("--platformtheme").toStdString();
            EXPECT_LE(Columns(line, utf8), 80) << line;
        }
    }
    freelocale(utf8);
}

class CalendarArgumentTest : public TempDirTest {};

// A calendar file is known by its name, or else by its first line; nothing else is opened.
TEST_F(CalendarArgumentTest, KnowsACalendarFileByItsNameOrItsFirstLine) {
    WriteFile(dir / "invite", "\xEF\xBB\xBF\r\nBEGIN:VCALENDAR\r\nVERSION:2.0\r\n");
    WriteFile(dir / "notes.txt", "BEGIN:VCALENDAR is how they start\n");
    WriteFile(dir / "settings.ini", "  1.22\n");
    ASSERT_EQ(mkfifo("pipe", 0600), 0);  // never opened, so never waited on
    const struct {
        const char* path;
        bool calendar;
    } cases[] = {
        {"meeting.ics", true}, {"MEETING.ICS", true},   {"/no/such/dir/a.Ics", true},
        {"invite", true},      {"notes.txt", false},    {"settings.ini", false},
        {"missing", false},    {"meeting.icsx", false}, {"pipe", false},
        {"ics", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsCalendarFile(c.path), c.calendar) << c.path;
}

}  // namespace
