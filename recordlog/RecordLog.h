#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "ClockSettings.h"

enum class RecordKind { Periodic = 0, Started = 1, Terminated = 2 };

inline constexpr const char* kRecordFileName = "ORV122-record.txt";
inline constexpr const char* kRecordTempFileName = "ORV122-record-tmp.txt";

// The process-id prefix of a log line: "P" and seven zero-filled digits and "/" for ids
// below 10000000, else at least eight zero-filled digits and "/".
std::string PidPrefix(long pid);

// The optional time-record log: one line per entry, trimmed from the front when it nears
// its size limit. No file is held open between entries.
class RecordLog {
  public:
    void SetDayNames(const DayNames& names) { dayNames = &names; }
    void SetSettings(const ClockSettings& s) { settings = &s; }
    void SetSizeLimit(std::int32_t bytes) { sizeLimit = bytes; }

    // Appends one line; warns "Record Time File Error" when the log cannot be written.
    void WriteEntry(RecordKind kind);
    void WritePidPrefix(std::FILE* log);
    std::string CityTimeText(int city) const;
    // Drops everything up to the first line end at or after byte 3072.
    void TrimLog();

    const DayNames* dayNames = nullptr;
    const ClockSettings* settings = nullptr;
    std::int32_t sizeLimit = 131072;  // bytes
    std::int32_t periodicCount = 0;

  private:
    void WriteLabel(std::FILE* log, RecordKind kind);
};
