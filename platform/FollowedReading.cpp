/*
 * Turns one path into a FollowedReading: the merged occurrences of a range, counts of files read
 * and refused, and a state. ReadFollowedPath decides between a single file and a folder, and a
 * Reader made for that one call gathers the results of each file. Files are read one after the
 * other under a shared end time and cancel flag, and a file that fails is counted without stopping
 * the others. Each way out passes through Reader::Take, which sorts and trims the list and moves
 * the result out, so it has to be the last use of the Reader.
 */
#include "platform/FollowedReading.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <memory>
#include <tuple>
#include <vector>

#include "ical/CalendarEvents.h"
#include "ical/EventImport.h"

namespace {

// Folds only ASCII A to Z, whatever the locale, and only in `text`; an upper-case letter in
// lowerCaseEnd would never match.
bool EndsWithIgnoringCase(std::string_view text, std::string_view lowerCaseEnd) {
    if (text.size() < lowerCaseEnd.size()) return false;
    text.remove_prefix(text.size() - lowerCaseEnd.size());
    return std::equal(text.begin(), text.end(), lowerCaseEnd.begin(), [](char a, char b) {
        return (a >= 'A' && a <= 'Z' ? char(a - 'A' + 'a') : a) == b;
    });
}

// Start is compared first, so that cutting the tail in Prune drops the latest occurrences. The
// other fields bring copies together for std::unique, which compares neighbours only.
bool Earlier(const CalendarOccurrence& a, const CalendarOccurrence& b) {
    return std::tie(a.start, a.end, a.uid, a.originalStart, a.summary) <
           std::tie(b.start, b.end, b.uid, b.originalStart, b.summary);
}

// Sorted, each occurrence once (a synchroniser's conflict copy repeats a file), the earliest
// kFollowedCalendar::kMaxOccurrences kept.
void Prune(std::vector<CalendarOccurrence>& occurrences) {
    std::sort(occurrences.begin(), occurrences.end(), Earlier);
    occurrences.erase(std::unique(occurrences.begin(), occurrences.end()), occurrences.end());
    if (occurrences.size() > FollowedCalendar::kMaxOccurrences)
        occurrences.resize(FollowedCalendar::kMaxOccurrences);
}

bool ChangedRecently(const timespec& modified) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    // The nanosecond part may be negative and the sum still holds: changed at 10.9 s, now 12.1 s,
    // gives 2 s - 0.8 s = 1.2 s. A modification time in the future gives a negative age and counts
    // as recent.
    const auto age = std::chrono::seconds(now.tv_sec - modified.tv_sec) +
                     std::chrono::nanoseconds(now.tv_nsec - modified.tv_nsec);
    return age < kHalfWrittenWindow;
}

// What a file's problem says about it: whether it may have been caught half-written.
bool MayBeHalfWritten(ImportProblem problem) {
    return problem == ImportProblem::Damaged || problem == ImportProblem::NotCalendar ||
           problem == ImportProblem::Unreadable;
}

// Reads the files of one reading one after the other into one list of occurrences.
class Reader {
  public:
    // The whole reading's time starts here, so listing the folder uses it up too. firstCity and
    // cancel are kept as references and must outlive the Reader.
    Reader(const CityZone& firstCity, TimeValue from, TimeValue to, const std::atomic<bool>& cancel)
        : firstCity(firstCity),
          from(from),
          to(to),
          cancel(cancel),
          end(std::chrono::steady_clock::now() + kWholeReadingDeadline) {}

    bool Spent() const {
        // Relaxed order is enough, since the flag publishes no other data.
        return cancel.load(std::memory_order_relaxed) || std::chrono::steady_clock::now() >= end;
    }

    // The file's problem: None when it gave its events (perhaps none), ENOENT's Unreadable
    // when it is gone.
    ImportProblem ReadFile(const std::string& name, int& errorNumber) {
        timespec modified{};
        // Stays negative unless the load fills in a time; a file of unknown age is then not taken
        // for half-written.
        modified.tv_sec = -1;
        ImportProblem problem = LoadCalendarFile(name, text, errorNumber, &modified);
        if (problem == ImportProblem::None) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                end - std::chrono::steady_clock::now());
            // A file gets its own deadline or what is left of the whole reading, whichever is
            // shorter: with 2 s left, at most 2 s. The clamp turns an overrun into zero.
            const ImportLimits limits{
                std::clamp(left, std::chrono::milliseconds(0), kFollowedFileDeadline), &cancel};
            CalendarEvents events = ReadCalendarOccurrences(text, firstCity, from, to, limits);
            problem =
                events.problem == ImportProblem::NoEvent ? ImportProblem::None : events.problem;
            for (CalendarOccurrence& o : events.occurrences) {
                result.calendar.occurrences.push_back(std::move(o));
                // Waiting for twice the maximum bounds the list without sorting after each file.
                // Whatever is cut here already has kMaxOccurrences earlier ones ahead of it, so
                // the last Prune would drop it too.
                if (result.calendar.occurrences.size() >= 2 * FollowedCalendar::kMaxOccurrences)
                    Prune(result.calendar.occurrences);
            }
        }
        // The file's text is needed no more: a small file leaves a small buffer behind.
        if (text.capacity() > 64 * 1024) std::string().swap(text);
        if (problem == ImportProblem::None) {
            ++result.calendar.filesRead;
        } else if (!(problem == ImportProblem::Unreadable && errorNumber == ENOENT)) {
            ++result.calendar.filesRefused;
            if (MayBeHalfWritten(problem) && modified.tv_sec >= 0 && ChangedRecently(modified))
                result.halfWritten = true;
        }
        return problem;
    }

    FollowedReading Take(TimeValue readFrom, TimeValue readTo) {
        Prune(result.calendar.occurrences);
        result.calendar.from = readFrom;
        result.calendar.to = readTo;
        return std::move(result);
    }

    FollowedReading result;

  private:
    const CityZone& firstCity;
    TimeValue from;
    TimeValue to;
    const std::atomic<bool>& cancel;
    std::chrono::steady_clock::time_point end;
    std::string text;  // the one file's text held at a time
};

// Closing the DIR also closes the descriptor given to fdopendir; ListFolder closes it by hand only
// when fdopendir fails.
struct DirClose {
    void operator()(DIR* dir) const { closedir(dir); }
};

// The folder's calendar files, sorted by name, at most kMaxFolderFiles; `more` counts the
// ones left out. False when the folder cannot be listed.
bool ListFolder(const std::string& path, std::vector<std::string>& names, int& more) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    std::unique_ptr<DIR, DirClose> dir(fdopendir(fd));
    if (!dir) {
        ::close(fd);
        return false;
    }
    while (const dirent* entry = readdir(dir.get())) {
        // Some file systems report DT_UNKNOWN, so this skips only entries known to be folders;
        // links pass as well.
        if (entry->d_type == DT_DIR || !IsCalendarFileName(entry->d_name)) continue;
        if (names.size() < static_cast<std::size_t>(kMaxFolderFiles)) {
            names.emplace_back(entry->d_name);
        } else {
            ++more;
        }
    }
    // readdir gives no fixed order; sorting makes it repeatable which files come first when time
    // runs out.
    std::sort(names.begin(), names.end());
    return true;
}

bool AnotherUsersLink(const struct stat& link) {
    return S_ISLNK(link.st_mode) && link.st_uid != ::geteuid();
}

}  // namespace

bool IsCalendarFileName(std::string_view name) {
    return !name.empty() && name.front() != '.' && name.front() != '#' && name.back() != '~' &&
           name.size() > 4 && EndsWithIgnoringCase(name, ".ics");
}

FollowedReading ReadFollowedPath(const std::string& path, const CityZone& firstCity, TimeValue from,
                                 TimeValue to, const std::atomic<bool>& cancel) {
    Reader reader(firstCity, from, to, cancel);
    auto finish = [&](FollowedCalendar::State state) {
        FollowedReading reading = reader.Take(from, to);
        reading.calendar.state = state;
        return reading;
    };
    struct stat link {};
    struct stat target {};
    // lstat describes the path itself, stat what it leads to. A link whose target is gone passes
    // the first and fails the second with ENOENT, so it counts as Missing.
    if (::lstat(path.c_str(), &link) != 0 || ::stat(path.c_str(), &target) != 0) {
        const bool gone = errno == ENOENT || errno == ENOTDIR;
        if (!gone) reader.result.calendar.filesRefused = 1;
        return finish(gone ? FollowedCalendar::State::Missing : FollowedCalendar::State::Refused);
    }
    if (!S_ISDIR(target.st_mode)) {
        int errorNumber = 0;
        const ImportProblem problem = reader.ReadFile(path, errorNumber);
        // The file can vanish between stat and the open; that is Missing too, not a refusal.
        if (problem == ImportProblem::Unreadable && errorNumber == ENOENT)
            return finish(FollowedCalendar::State::Missing);
        return finish(problem == ImportProblem::None ? FollowedCalendar::State::Read
                                                     : FollowedCalendar::State::Refused);
    }
    // A folder reached through another user's link is refused as such a file is.
    std::vector<std::string> names;
    int more = 0;
    if (AnotherUsersLink(link) || !ListFolder(path, names, more)) {
        reader.result.calendar.filesRefused = 1;
        return finish(FollowedCalendar::State::Refused);
    }
    std::size_t next = 0;
    for (; next < names.size() && !reader.Spent(); ++next) {
        int errorNumber = 0;
        reader.ReadFile(path + "/" + names[next], errorNumber);
    }
    // `next` stands at the first file not read. With 10,003 files and a stop after 9,000, this
    // adds 3 + 1,000 = 1,003.
    reader.result.calendar.filesRefused += more + static_cast<int>(names.size() - next);
    const FollowedCalendar& so = reader.result.calendar;
    // Worked out before finish moves the result away. An empty folder (0 read, 0 refused) is Read;
    // 0 read and 2 refused is Refused; 1 read and 5 refused is still Read.
    const bool nothing = so.filesRead == 0 && so.filesRefused > 0;
    return finish(nothing ? FollowedCalendar::State::Refused : FollowedCalendar::State::Read);
}
