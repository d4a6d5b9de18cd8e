#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/Clock.h"
#include "core/TimeValue.h"

// Replaces the system clock for its lifetime; the time only moves when the test moves it.
// Sets the computer's time zone (TZ) for its lifetime and restores the previous one: for
// answers worked out by the C library, and for what a test reads in the computer's zone.
class ScopedTimeZone {
  public:
    explicit ScopedTimeZone(const char* zone);
    ~ScopedTimeZone();
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

  private:
    std::optional<std::string> previous;
};

class FakeClock {
  public:
    explicit FakeClock(TimeValue seconds = 0, int milliseconds = 0);
    ~FakeClock();
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;

    void Set(TimeValue seconds, int milliseconds = 0);
    void Advance(std::int64_t milliseconds);
    ClockReading Now() const { return now; }

  private:
    ClockReading now;
};

// Records the texts of the warnings shown for its lifetime instead of showing them.
class WarningRecorder {
  public:
    WarningRecorder();
    ~WarningRecorder();
    WarningRecorder(const WarningRecorder&) = delete;
    WarningRecorder& operator=(const WarningRecorder&) = delete;

    std::vector<std::string> texts;
    std::vector<std::string> details;  // one for each text, empty where none was given
};

// Runs each test in a fresh temporary working directory, removed afterwards.
class TempDirTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    std::filesystem::path dir;

  private:
    std::filesystem::path previous;
};

// Whole file as bytes; empty when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::string& bytes);

// The lines of a text, without their line ends.
std::vector<std::string> Lines(const std::string& text);

// The planner file's one line for the two moments.
std::string PlannerLine(TimeValue start, TimeValue end);

// Lets no file grow beyond `bytes` for its lifetime, the way a full disk stops a write: the
// write fails instead of the process getting SIGXFSZ.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(std::uint64_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    std::uint64_t savedCurrent;
    void (*savedHandler)(int);
};
