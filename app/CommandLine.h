#pragma once

#include <span>
#include <string>

// What the command line asks for, decided before Qt is started, so that --help, --version and
// a mistyped option work without a display and open no window.
//
// The program's own options are --help, --version, --follow PATH (a calendar file or a
// folder of them for the planner to follow; the path, whatever it starts with, is the
// option's) and --unfollow. Some of Qt's own options are
// handed on to Qt, which takes them out of the argument list before the program reads its file
// argument: -platform NAME, -platformtheme NAME, -platformpluginpath PATH, -plugin NAME,
// -session ID (a session manager's restart), -style NAME, -stylesheet FILE and -reverse, each
// also with two dashes. Any other argument that starts with '-' is refused, up to a "--",
// after which every argument is a file name ("orv -- -notes.ics"). An argument that does not
// start with '-' is left for the application: the first one is the file to open, or the
// calendar file to import (see IsCalendarFile).
struct CommandLine {
    enum class Action {
        Run,      // start the clock
        Help,     // print text on standard output, exit 0
        Version,  // print text on standard output, exit 0
        Refuse,   // print text (one line) on standard error, exit 2
    };
    Action action = Action::Run;
    std::string text;  // with its line end; empty for Run
    // Run: what to follow (as given, perhaps relative); unfollow: stop following.
    std::string followPath;
    bool unfollow = false;
};

// Reads the arguments after the program's name.
CommandLine ParseCommandLine(std::span<const char* const> arguments);

// The exit status for an action other than Run.
int ExitStatus(CommandLine::Action action);

// True when the command line's file is a calendar file to import rather than the document
// to open: its name ends in ".ics" (in any case), or it is a plain file that starts with
// BEGIN:VCALENDAR. Nothing but a plain file (or the user's link to one) is opened to look.
bool IsCalendarFile(const std::string& path);
