/*
 * Swaps process-wide state for the length of a test and offers small file and text helpers. The
 * clock and warning objects install hooks that refer to themselves and clear them on destruction,
 * without bringing back an earlier one, so only one of each should live at a time. The directory,
 * size limit and TZ helpers save the earlier value and restore it.
 */
#include "tests/support/TestSupport.h"

#include <sys/resource.h>
#include <time.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <fstream>
#include <random>
#include <sstream>

#include "core/Warning.h"

FakeClock::FakeClock(TimeValue seconds, int milliseconds) {
    Set(seconds, milliseconds);
    SetClockSource([this] { return now; });
}

FakeClock::~FakeClock() {
    SetClockSource({});
}

void FakeClock::Set(TimeValue seconds, int milliseconds) {
    now.seconds = seconds;
    now.milliseconds = milliseconds;
}

void FakeClock::Advance(std::int64_t milliseconds) {
    std::int64_t total = now.seconds * 1000 + now.milliseconds + milliseconds;
    std::int64_t s = total / 1000, ms = total % 1000;
    // Division truncates toward zero, so a negative total needs a borrow: from 0 s 200 ms,
    // advancing by -500 gives -300, which becomes -1 s and 700 ms.
    if (ms < 0) {
        ms += 1000;
        --s;
    }
    Set(s, static_cast<int>(ms));
}

WarningRecorder::WarningRecorder() {
    SetWarningHandler([this](const std::string& text, const std::string& detail) {
        texts.push_back(text);
        details.push_back(detail);
    });
}

WarningRecorder::~WarningRecorder() {
    SetWarningHandler({});
}

void TempDirTest::SetUp() {
    previous = std::filesystem::current_path();
    std::random_device rd;
    dir = std::filesystem::temp_directory_path() /
          ("orv-test-" + std::to_string(rd()) + "-" + std::to_string(rd()));
    std::filesystem::create_directories(dir);
    std::filesystem::current_path(dir);
}

void TempDirTest::TearDown() {
    // Leaves the directory before it is deleted; the calls below report through ec, so a failed
    // clean-up does not throw.
    std::filesystem::current_path(previous);
    std::error_code ec;
    // A test may have made the folder read-only; make it removable again.
    std::filesystem::permissions(dir, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(dir, ec);
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before the function returns.
    std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string PlannerLine(TimeValue start, TimeValue end) {
    char line[64];
    std::snprintf(line, sizeof line, "%12d  %12d  \n", static_cast<int>(start),
                  static_cast<int>(end));
    return line;
}

FileSizeLimit::FileSizeLimit(std::uint64_t bytes) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    savedCurrent = limit.rlim_cur;
    // Ignored before the limit drops, so no write can raise the signal in between; the destructor
    // undoes the two in the opposite order.
    savedHandler = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit changes; the hard one stays, which lets the destructor raise it again.
    limit.rlim_cur = bytes;
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
}

FileSizeLimit::~FileSizeLimit() {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = savedCurrent;
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, savedHandler);
}

ScopedTimeZone::ScopedTimeZone(const char* zone) {
    // Copied into a string because setenv may invalidate the pointer; an unset TZ leaves previous
    // empty, and the destructor then unsets it again.
    if (const char* old = std::getenv("TZ")) previous = old;
    setenv("TZ", zone, 1);
    tzset();
}

ScopedTimeZone::~ScopedTimeZone() {
    if (previous) {
        setenv("TZ", previous->c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}
