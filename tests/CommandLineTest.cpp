// The command line read before Qt starts: the program's two options, the Qt options handed on,
// everything else that looks like an option refused, and file arguments left alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <sys/stat.h>

#include "shell/CommandLine.h"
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

// The help names every option that is not refused, so that it and the parser agree.
TEST(CommandLineTest, HelpNamesWhatIsAccepted) {
    const std::string help = Parse({"--help"}).text;
    ASSERT_FALSE(help.empty());
    EXPECT_EQ(help.back(), '\n');
    for (const char* option : {"--help", "--version", "-platform NAME", "-platformtheme NAME",
                               "-platformpluginpath PATH", "-plugin NAME", "-session ID",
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
