#include "recordlog/RecordLog.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "core/CityTime.h"
#include "core/RegularFile.h"
#include "core/Warning.h"

namespace {

constexpr const char* kFileError = "Record Time File Error";
constexpr long kCutOffset = 3072;  // bytes dropped at least by one trim
constexpr int kTrimMargin = 512;   // bytes below sizeLimit at which trimming starts
constexpr std::size_t kCopyPiece = 4094;

std::string ZeroFilled(const char* format, long pid, std::size_t width) {
    char digits[32];
    std::snprintf(digits, sizeof digits, format, pid);
    for (std::size_t i = 0; i < width && digits[i] != '\0'; ++i) {
        if (digits[i] == ' ') digits[i] = '0';
    }
    return digits;
}

// The temporary file is opened without following a symbolic link at its name: the working
// directory may be shared, and a planted link must not make us overwrite its target. Only a
// regular file is used, so a FIFO there cannot hold us.
std::FILE* OpenTempForWriting() {
    const int fd =
        OpenRegular(kRecordTempFileName, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, 0644);
    if (fd < 0) return nullptr;
    std::FILE* f = ::fdopen(fd, "w");
    if (!f) ::close(fd);
    return f;
}

// A log whose last line has no line end (left by a killed run or by another program) gets
// one, so the entry about to be appended starts a line of its own and a trim, which cuts at
// a line end, cannot take it for the tail of that line. The unfinished line is kept.
void EndUnfinishedLine(std::FILE* log) {
    if (std::fseek(log, -1, SEEK_END) != 0) return;  // an empty log
    const int last = std::fgetc(log);
    std::fseek(log, 0, SEEK_END);  // from reading back to appending
    if (last != EOF && last != '\n') std::fputc('\n', log);
}

// Moves the log's read position past the first line end at or after the cut offset.
void SkipDroppedPart(std::FILE* log) {
    if (std::fseek(log, kCutOffset, SEEK_SET) != 0) return;
    int c;
    while ((c = std::fgetc(log)) != EOF && c != '\n') {
    }
}

// Copies the rest of the log byte for byte, in pieces of at most kCopyPiece bytes; false
// when reading or writing failed.
bool CopyRest(std::FILE* log, std::FILE* temp) {
    char piece[kCopyPiece];
    std::size_t n;
    while ((n = std::fread(piece, 1, sizeof piece, log)) > 0) {
        if (std::fwrite(piece, 1, n, temp) != n) return false;
    }
    return !std::ferror(log);
}

}  // namespace

std::string PidPrefix(long pid) {
    if (pid < 10000000) return "P" + ZeroFilled("%7ld", pid, 7) + "/";
    return ZeroFilled("%8ld", pid, 8) + "/";
}

void RecordLog::WriteLabel(std::FILE* log, RecordKind kind) {
    switch (kind) {
        case RecordKind::Periodic:
            ++periodicCount;
            std::fprintf(log, "periodical record (%6d) ,   ", periodicCount % 1000000);
            break;
        case RecordKind::Started:
            std::fprintf(log, "program started (ver%4.2lf)  ,   ", kFileFormatVersion);
            break;
        case RecordKind::Terminated:
            std::fputs("program terminated normally,   ", log);
            break;
    }
}

void RecordLog::WriteEntry(RecordKind kind, const ClockSettings& settings, TimeValue now) {
    std::FILE* log = OpenRegularFile(kRecordFileName, "a+");
    if (!log) {
        ShowWarning(kFileError);
        return;
    }
    EndUnfinishedLine(log);
    // Where this entry begins: a write that fails part way (a full disk) is cut back to here,
    // so that a torn entry cannot run into the next one.
    const long before = std::fseek(log, 0, SEEK_END) == 0 ? std::ftell(log) : -1;
    std::fputs(PidPrefix(static_cast<long>(::getpid())).c_str(), log);
    WriteLabel(log, kind);
    std::fprintf(log, "%s,   ", CityTimeText(settings, 0, now).c_str());
    std::fputs(CityTimeText(settings, 1, now).c_str(), log);
    std::fputs("\n", log);
    // Any failed write leaves the stream's error flag set; the seek flushes the buffer, so a
    // full disk shows up there or at the close at the latest.
    bool written = !std::ferror(log) && std::fseek(log, 0, SEEK_END) == 0;
    const long size = written ? std::ftell(log) : -1;
    written = std::fclose(log) == 0 && written;
    if (!written) {
        const int cut = before >= 0 ? ::truncate(kRecordFileName, before) : 0;
        static_cast<void>(cut);  // the entry is reported lost either way
        ShowWarning(kFileError);
        return;
    }
    if (size >= 0 && static_cast<std::int64_t>(size) >=
                         static_cast<std::int64_t>(settings.recordSizeLimit) - kTrimMargin) {
        TrimLog();
    }
}

std::string CityTimeText(const ClockSettings& settings, int city, TimeValue now) {
    if (city < 0 || city > 1) return {};
    const CityZone& zone = settings.city[city];
    const LocalTime t = CityTimeOf(zone, now);
    const BrokenDownTime& f = t.fields;
    const std::string shortName(FieldText(zone.shortName));
    const char* weekday = settings.dayNames[f.weekday];
    const int year = ((f.year % 100) + 100) % 100;  // last two digits, also before 1900
    char text[64];
    std::snprintf(text, sizeof text, "%s %2d:%02d:%02d %2d/%2d%s.%02d", shortName.c_str(), f.hour,
                  f.minute, f.second, f.month + 1, f.monthDay, weekday, year);
    return text;
}

void RecordLog::TrimLog() {
    std::FILE* log = OpenRegularFile(kRecordFileName, "r");
    if (!log) ShowWarning(kFileError);
    std::FILE* temp = OpenTempForWriting();
    if (!temp) ShowWarning(kFileError);
    if (!log || !temp) {
        if (log) std::fclose(log);
        if (temp) {
            std::fclose(temp);
            std::remove(kRecordTempFileName);  // the empty copy just made, never an odd entry
        }
        return;
    }
    SkipDroppedPart(log);
    bool copied = CopyRest(log, temp);
    std::fclose(log);
    copied = std::fclose(temp) == 0 && copied;
    std::error_code ec;
    if (!copied) {
        // An incomplete copy must never replace the log.
        ShowWarning(kFileError);
        std::filesystem::remove(kRecordTempFileName, ec);
        return;
    }
    // One rename replaces the old log atomically: there is always a log, and when the rename
    // fails the old log stays as it was.
    std::filesystem::rename(kRecordTempFileName, kRecordFileName, ec);
}
