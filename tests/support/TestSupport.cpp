#include "TestSupport.h"

#include <fstream>
#include <random>
#include <sstream>

#include "Warning.h"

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
    if (ms < 0) {
        ms += 1000;
        --s;
    }
    Set(s, static_cast<int>(ms));
}

WarningRecorder::WarningRecorder() {
    SetWarningHandler([this](const std::string& text) { texts.push_back(text); });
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
    std::ofstream(path, std::ios::binary) << bytes;
}
