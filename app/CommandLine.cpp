/*
 * Turns the program's arguments into one CommandLine: a run, with what to follow or unfollow, or a
 * text for help, version or a refusal. ParseCommandLine walks the arguments once and returns at
 * the first that settles the matter; Qt's own options are only checked here and left for Qt, and
 * file names are passed over. IsCalendarFile decides separately, by a file's name or its first
 * bytes, whether it is a calendar.
 */
#include "app/CommandLine.h"

#include <fcntl.h>
#include <unistd.h>

#include <QtGlobal>
#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <string_view>

#include "app/Translations.h"
#include "core/RegularFile.h"
#include "core/Version.h"
#include "ical/EventImport.h"

namespace {

struct QtOption {
    std::string_view name;  // without its leading dash
    // Makes the parser step over the next argument; a wrong entry would have it read a value as an
    // option, or an option as a value.
    bool takesValue;
};

// Qt's options that Qt removes from the argument list on every platform.
constexpr std::array<QtOption, 8> kQtOptions = {{
    {"platform", true},
    {"platformtheme", true},
    {"platformpluginpath", true},
    {"plugin", true},
    {"session", true},
    {"style", true},
    {"stylesheet", true},
    {"reverse", false},
}};

// The whole text is the key of its translation, so changing one letter leaves the old translation
// unfound. Its list of Qt's options repeats kQtOptions by hand.
constexpr std::string_view kUsage = QT_TRANSLATE_NOOP(
    "CommandLine",
    "Usage: orv [FILE]\n"
    "       orv FILE.ics\n"
    "       orv --help | --version\n"
    "       orv --follow PATH | --unfollow\n"
    "Veldor & Mar Tesa Clock: the local time of two cities, a two-week calendar and\n"
    "an event planner in one small window. It keeps its settings\n"
    "(ORV122-setting.ini), the planner's event and its record log in the current\n"
    "directory.\n"
    "\n"
    "  FILE       named in the window title as the open document; nothing is read\n"
    "             from it\n"
    "  FILE.ics   a calendar file (named .ics, or starting with BEGIN:VCALENDAR):\n"
    "             its first event becomes the planner's event; when a clock already\n"
    "             runs in this directory, that clock takes the file and comes forward\n"
    "  --follow   PATH: a calendar file, or a folder of calendar files, for the\n"
    "             planner to follow: it holds the current or next event and moves\n"
    "             on by itself, also after a restart; a clock already running in\n"
    "             this directory takes it over\n"
    "  --unfollow stop following the calendar\n"
    "  --help     print this help and exit\n"
    "  --version  print the version and exit\n"
    "\n"
    "Qt's options -platform NAME, -platformtheme NAME, -platformpluginpath PATH,\n"
    "-plugin NAME, -session ID, -style NAME, -stylesheet FILE and -reverse are passed\n"
    "on to Qt. See orv(1).\n");

const QtOption* FindQtOption(std::string_view argument) {
    // One dash or two are accepted, so "-style" and "--style" both match. The argument must start
    // with a dash; a lone "-" becomes empty and matches nothing.
    argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
    for (const QtOption& option : kQtOptions) {
        if (option.name == argument) return &option;
    }
    return nullptr;
}

// A refusal in the user's language, as the help is: the translations are read without an
// application object. The option is put in as typed, byte for byte.
CommandLine Refuse(const char* pattern, std::string_view option) {
    const std::string text = EarlyTranslate("CommandLine", pattern).toStdString();
    // The place is filled in a std::string, since an option's bytes need not be UTF-8 and a
    // QString could change them. A translation without the place is given as it stands.
    const std::size_t at = text.find("%1");
    if (at == std::string::npos) return {CommandLine::Action::Refuse, text + "\n"};
    return {CommandLine::Action::Refuse,
            text.substr(0, at) + std::string(option) + text.substr(at + 2) + "\n"};
}

}  // namespace

CommandLine ParseCommandLine(std::span<const char* const> arguments) {
    CommandLine command;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // The order counts: "--help" before an unknown option gives the help, after it the
        // refusal.
        if (argument == "--help") return {CommandLine::Action::Help, std::string(kUsage)};
        if (argument == "--version") {
            return {CommandLine::Action::Version, std::string("orv ") + ORV_VERSION + "\n"};
        }
        if (argument == "--") break;  // what follows are file names, whatever they start with
        if (!argument.starts_with('-')) continue;
        if (argument == "--follow") {
            // An empty path is refused as well, because an empty followPath means that none was
            // given.
            if (i + 1 == arguments.size() || arguments[i + 1][0] == '\0') {
                return Refuse(QT_TRANSLATE_NOOP("CommandLine",
                                                "orv: option '%1' needs a value (see orv --help)"),
                              argument);
            }
            // The next argument is the path even if it starts with a dash, as
            // CLUNApp::FileArgument also reads it; of several --follow the last counts.
            command.followPath = arguments[++i];
            continue;
        }
        if (argument == "--unfollow") {
            command.unfollow = true;
            continue;
        }
        const QtOption* option = FindQtOption(argument);
        if (!option) {
            return Refuse(
                QT_TRANSLATE_NOOP("CommandLine", "orv: unknown option '%1' (see orv --help)"),
                argument);
        }
        if (option->takesValue) {
            if (i + 1 == arguments.size()) {
                return Refuse(QT_TRANSLATE_NOOP("CommandLine",
                                                "orv: option '%1' needs a value (see orv --help)"),
                              argument);
            }
            ++i;  // the value, whatever it starts with, is Qt's
        }
    }
    // Tested after the loop, so the two exclude each other in either order.
    if (command.unfollow && !command.followPath.empty())
        return Refuse(QT_TRANSLATE_NOOP("CommandLine",
                                        "orv: option '%1' excludes '--unfollow' (see orv --help)"),
                      "--follow");
    return command;
}

int ExitStatus(CommandLine::Action action) {
    switch (action) {
        case CommandLine::Action::Run:
        case CommandLine::Action::Help:
        case CommandLine::Action::Version:
            return 0;
        case CommandLine::Action::Refuse:
            return 2;
    }
    return 2;
}

bool IsCalendarFile(const std::string& path) {
    constexpr std::string_view kSuffix = ".ics";
    // Compared from the end, with the path's letters lowered, so "Trip.ICS" matches. The name
    // alone is enough: such a file is not opened here and need not exist.
    if (path.size() >= kSuffix.size() &&
        std::equal(kSuffix.rbegin(), kSuffix.rend(), path.rbegin(),
                   [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); }))
        return true;
    const int fd = OpenRegular(path.c_str(), O_RDONLY);
    if (fd < 0) return false;
    char head[256];  // room for a byte-order mark and a few blank lines before the first
    ssize_t size;
    do {
        size = ::read(fd, head, sizeof head);
    } while (size < 0 && errno == EINTR);
    ::close(fd);
    // A failed read gives -1, which the cast would turn into a huge length, so the size is tested
    // first; an empty file is no calendar either.
    return size > 0 && LooksLikeCalendar(std::string_view(head, static_cast<std::size_t>(size)));
}
