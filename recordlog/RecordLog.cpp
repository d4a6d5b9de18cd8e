#include "recordlog/RecordLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/CityTime.h"
#include "core/FileReplace.h"
#include "core/RegularFile.h"
#include "core/TextFormat.h"
#include "core/Warning.h"

namespace {

constexpr const char* kFileError = "Record Time File Error";
constexpr off_t kCutOffset = 3072;  // bytes dropped at least by one trim
constexpr int kTrimMargin = 512;    // bytes below sizeLimit at which trimming starts
constexpr std::size_t kCopyPiece = 4094;

std::string ZeroFilled(const char* format, long pid, std::size_t width) {
    std::string digits = FormatText(format, pid);
    for (std::size_t i = 0; i < width && i < digits.size(); ++i) {
        if (digits[i] == ' ') digits[i] = '0';
    }
    return digits;
}

void Warn(const RecordLogFailures& failures) {
    for (const RecordLogFailure& f : failures)
        ShowWarning(kFileError, FileErrorDetail(f.name, f.error));
}

// Reads up to size bytes at offset; the count read, -1 with errno set on an error.
ssize_t ReadAt(int fd, char* data, std::size_t size, off_t offset) {
    for (;;) {
        const ssize_t n = ::pread(fd, data, size, offset);
        if (n >= 0 || errno != EINTR) return n;
    }
}

// Where the kept part of the log begins: past the first line end at or after the cut offset
// (the end of the log when there is none); -1 with errno set when reading failed.
off_t KeptPartStart(int log) {
    char piece[kCopyPiece];
    off_t at = kCutOffset;
    for (;;) {
        const ssize_t n = ReadAt(log, piece, sizeof piece, at);
        if (n <= 0) return n < 0 ? -1 : at;
        const void* end = std::memchr(piece, '\n', static_cast<std::size_t>(n));
        if (end) return at + (static_cast<const char*>(end) - piece) + 1;
        at += n;
    }
}

// Copies the log from `from` on byte for byte, in pieces of at most kCopyPiece bytes; false
// with errno set when reading or writing failed.
bool CopyRest(int log, off_t from, int temp) {
    char piece[kCopyPiece];
    for (off_t at = from;;) {
        const ssize_t n = ReadAt(log, piece, sizeof piece, at);
        if (n < 0) return false;
        if (n == 0) return true;
        if (!WriteAll(temp, std::string(piece, static_cast<std::size_t>(n)))) return false;
        at += n;
    }
}

}  // namespace

std::string PidPrefix(long pid) {
    if (pid < 10000000) return "P" + ZeroFilled("%7ld", pid, 7) + "/";
    return ZeroFilled("%8ld", pid, 8) + "/";
}

std::string RecordLog::Label(RecordKind kind) {
    switch (kind) {
        case RecordKind::Periodic:
            ++periodicCount;
            return FormatText("periodical record (%6d) ,   ", periodicCount % 1000000);
        case RecordKind::Started:
            return FormatText("program started (ver%4.2lf)  ,   ", kFileFormatVersion);
        case RecordKind::Terminated:
            break;
    }
    return "program terminated normally,   ";
}

void RecordLog::WriteEntry(RecordKind kind, const ClockSettings& settings, TimeValue now) {
    const RecordLogFailures failures = Append(kind, settings, now);
    // Every entry tries again (a trim that failed is repeated by the next entry, which finds
    // the log still over the threshold); only the first failure after an entry that worked
    // is shown, so a disk that stays full does not bring a box at every record. The run's
    // last entry says its failure anyway: the window is gone then, the warning goes to
    // standard error, and the streak's box may have been closed unread by the ending.
    if (failures.empty()) {
        failing = false;
        return;
    }
    if (!failing || kind == RecordKind::Terminated) Warn(failures);
    failing = true;
}

RecordLogFailures RecordLog::Append(RecordKind kind, const ClockSettings& settings, TimeValue now) {
    // The log is checked once and every later step (the append, the cut back, the trim) works
    // on the descriptor and the folder that were checked.
    FileTarget target;
    const int log =
        target.Resolve(kRecordFileName) ? target.Open(O_RDWR | O_CREAT | O_APPEND, 0666) : -1;
    if (log < 0) return {{kRecordFileName, errno}};
    struct stat st {};
    const off_t before = ::fstat(log, &st) == 0 ? st.st_size : -1;
    std::string entry;
    // A log whose last line has no line end (left by a killed run or by another program) gets
    // one, so the entry starts a line of its own and a trim, which cuts at a line end, cannot
    // take it for the tail of that line. The unfinished line is kept.
    char last = '\n';
    if (before > 0 && ReadAt(log, &last, 1, before - 1) == 1 && last != '\n') entry = "\n";
    entry += PidPrefix(static_cast<long>(::getpid())) + Label(kind) +
             CityTimeText(settings, 0, now) + ",   " + CityTimeText(settings, 1, now) + "\n";
    if (!WriteAll(log, entry)) {
        const int error = errno;
        // A write that failed part way (a full disk) is cut back, so that a torn entry cannot
        // run into the next one; the entry is reported lost either way.
        const int cut = before >= 0 ? ::ftruncate(log, before) : 0;
        static_cast<void>(cut);
        ::close(log);
        return {{kRecordFileName, error}};
    }
    const off_t size = ::fstat(log, &st) == 0 ? st.st_size : -1;
    RecordLogFailures failures;
    if (size >= 0 && static_cast<std::int64_t>(size) >=
                         static_cast<std::int64_t>(settings.recordSizeLimit) - kTrimMargin) {
        failures = Trim(log, target);
    }
    ::close(log);
    return failures;
}

std::string CityTimeText(const ClockSettings& settings, int city, TimeValue now) {
    if (city < 0 || city > 1) return {};
    const CityZone& zone = settings.city[city];
    const LocalTime t = CityTimeOf(zone, now);
    const BrokenDownTime& f = t.fields;
    const std::string shortName(FieldText(zone.shortName));
    const char* weekday = settings.dayNames[f.weekday];
    const int year = ((f.year % 100) + 100) % 100;  // last two digits, also before 1900
    return FormatText("%s %2d:%02d:%02d %2d/%2d%s.%02d", shortName.c_str(), f.hour, f.minute,
                      f.second, f.month + 1, f.monthDay, weekday, year);
}

void RecordLog::TrimLog() {
    FileTarget target;
    const int log = target.Resolve(kRecordFileName) ? target.Open(O_RDONLY) : -1;
    RecordLogFailures failures;
    if (log < 0) failures.push_back({kRecordFileName, errno});
    for (const RecordLogFailure& f : Trim(log, target)) failures.push_back(f);
    if (log >= 0) ::close(log);
    Warn(failures);
}

RecordLogFailures RecordLog::Trim(int log, const FileTarget& target) {
    // The copy is made new in the log's own folder, beside the file it replaces, with its
    // permissions.
    struct stat st {};
    const mode_t mode = log >= 0 && ::fstat(log, &st) == 0 ? (st.st_mode & 07777) : 0644;
    // Without a log there is no folder of its own: the working directory's is tried, so that
    // both names are reported when both are unusable.
    const int folder = target.Folder() >= 0 ? target.Folder() : AT_FDCWD;
    const int temp = CreateNew(folder, kRecordTempFileName, mode);
    RecordLogFailures failures;
    if (temp < 0) {
        failures.push_back({kRecordTempFileName, errno});
    } else {
        ::fchmod(temp, mode);  // best effort: the umask must not narrow the log's permissions
    }
    if (log < 0 || temp < 0) {
        if (temp >= 0) {
            ::close(temp);
            ::unlinkat(folder, kRecordTempFileName, 0);  // the empty copy just made
        }
        return failures;
    }
    const off_t from = KeptPartStart(log);
    if (from < 0 || !CopyRest(log, from, temp)) {
        // An incomplete copy must never replace the log.
        const int error = errno;
        ::close(temp);
        ::unlinkat(folder, kRecordTempFileName, 0);
        return {{kRecordTempFileName, error}};
    }
    // One rename replaces the old log atomically: there is always a log, and when the rename
    // fails the old log stays as it was.
    if (!CommitReplacement(temp, target, kRecordTempFileName)) return {{kRecordFileName, errno}};
    return {};
}
