#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "core/ClockSettings.h"
#include "core/RegularFile.h"
#include "core/TimeValue.h"

enum class RecordKind { Periodic = 0, Started = 1, Terminated = 2 };

inline constexpr const char* kRecordFileName = "ORV" ORV_FILE_VERSION_DIGITS "-record.txt";
inline constexpr const char* kRecordTempFileName = "ORV" ORV_FILE_VERSION_DIGITS "-record-tmp.txt";

// The process-id prefix of a log line: "P" and seven zero-filled digits and "/" for ids
// below 10000000, else at least eight zero-filled digits and "/".
std::string PidPrefix(long pid);

// A city's time as a log line shows it, e.g. "Ve  9:05:07  3/14Wed.07".
std::string CityTimeText(const ClockSettings& settings, int city, TimeValue now);

// A step of the log's upkeep that failed: the file's name and the system's error number.
struct RecordLogFailure {
    const char* name;
    int error;
};
using RecordLogFailures = std::vector<RecordLogFailure>;

// The optional time-record log: one line per entry with both cities' times at `now`, trimmed
// from the front when it nears the settings' size limit. No file is held open between
// entries.
class RecordLog {
  public:
    // periodicCount: the periodic records written so far, printed modulo 1000000.
    explicit RecordLog(std::int32_t periodicCount = 0) : periodicCount(periodicCount) {}

    // Appends one line and trims the log when it nears the limit; warns "Record Time File
    // Error" when the log cannot be written or trimmed. Each entry tries again, but only the
    // first failure after an entry that worked warns, and the Terminated entry's.
    void WriteEntry(RecordKind kind, const ClockSettings& settings, TimeValue now);
    // Drops everything up to the first line end at or after byte 3072. Warns "Record Time File
    // Error" when the log cannot be read or its trimmed copy cannot be made or put in its place.
    static void TrimLog();

    std::int32_t PeriodicCount() const { return periodicCount; }
    // True while the latest entry failed (and the streak's first failure was reported).
    bool Failing() const { return failing; }

  private:
    std::string Label(RecordKind kind);
    RecordLogFailures Append(RecordKind kind, const ClockSettings& settings, TimeValue now);
    // The trim of the log open at `log` (-1: it could not be opened, which the caller
    // reports), whose name `target` resolved.
    static RecordLogFailures Trim(int log, const FileTarget& target);

    std::int32_t periodicCount;
    bool failing = false;
};
