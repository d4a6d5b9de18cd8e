#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/CalendarOccurrence.h"
#include "core/ClockSettings.h"
#include "core/TimeValue.h"
#include "platform/CalendarFollower.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

using namespace std::chrono_literals;

// Generous: a loaded machine may take long to deliver a notification.
constexpr auto kDeadline = 20s;

// Serves events until `done` holds; false when the deadline passed first.
bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds deadline = kDeadline) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > deadline.count()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ::usleep(5000);  // a short nap so the loop does not spin
    }
    return true;
}

// Serves events for a while: the only way to see that something does not happen.
void Watch(std::chrono::milliseconds span) {
    WaitFor([] { return false; }, span);
}

// A calendar of one event starting at `start` (UTC, "20260116T100000Z"), an hour long.
std::string OneEvent(const std::string& uid, const std::string& start, const std::string& summary) {
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//Test//EN\r\nBEGIN:VEVENT\r\nUID:" +
           uid + "\r\nDTSTART:" + start + "\r\nDURATION:PT1H\r\nSUMMARY:" + summary +
           "\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
}

std::vector<std::string> Summaries(const FollowedCalendar& calendar) {
    std::vector<std::string> summaries;
    for (const CalendarOccurrence& o : calendar.occurrences) summaries.push_back(o.summary);
    return summaries;
}

// Replaces a file as synchronisers do: a temporary beside it renamed over it.
void ReplaceByRename(const fs::path& path, const std::string& text) {
    const fs::path temporary = path.parent_path() / (".tmp-" + path.filename().string());
    WriteFile(temporary, text);
    fs::rename(temporary, path);
}

// Follows in a temporary folder with the clock fixed at 15 January 2026 noon, recording
// every reading the follower hands over.
class CalendarFollowerTest : public TempDirTest {
  protected:
    void SetUp() override {
        TempDirTest::SetUp();
        QObject::connect(&follower, &CalendarFollower::Read,
                         [this](const FollowedCalendar& c) { reads.push_back(c); });
    }
    void TearDown() override {
        follower.Stop();
        TempDirTest::TearDown();
    }

    void Follow(const fs::path& path) {
        follower.Follow(QByteArray::fromStdString(path.string()), city);
    }
    // Waits for the next reading after those seen so far.
    const FollowedCalendar& Next() {
        const std::size_t seen = reads.size();
        EXPECT_TRUE(WaitFor([&] { return reads.size() > seen; })) << "no reading came";
        if (reads.size() == seen) reads.push_back({});
        return reads.back();
    }
    // Waits for a reading that satisfies `wanted`, going past the ones that do not (a change
    // may come in more than one batch of notifications).
    const FollowedCalendar& NextWhere(const std::function<bool(const FollowedCalendar&)>& wanted) {
        std::size_t looked = reads.size();
        const bool found = WaitFor([&] {
            for (; looked < reads.size(); ++looked)
                if (wanted(reads[looked])) return true;
            return false;
        });
        EXPECT_TRUE(found) << "no such reading came";
        if (!found) reads.push_back({});
        return found ? reads[looked] : reads.back();
    }

    FakeClock clock{MakeUtc(2026, 0, 15, 12)};
    CityZone city;
    CalendarFollower follower;
    std::vector<FollowedCalendar> reads;
};

TEST_F(CalendarFollowerTest, ReadsAFileForTheRangeAroundNow) {
    WriteFile(dir / "work.ics", OneEvent("a", "20260116T100000Z", "Review"));
    Follow(dir / "work.ics");
    const FollowedCalendar& read = Next();
    EXPECT_EQ(read.state, FollowedCalendar::State::Read);
    EXPECT_EQ(read.filesRead, 1);
    EXPECT_EQ(read.from, MakeUtc(2026, 0, 14, 12));
    EXPECT_EQ(read.to, MakeUtc(2026, 1, 26, 12));
    ASSERT_EQ(read.occurrences.size(), 1u);
    EXPECT_EQ(read.occurrences[0].start, MakeUtc(2026, 0, 16, 10));
    EXPECT_EQ(read.occurrences[0].uid, "a");
}

// ReadAgain reads the range around its moment, and so do the readings after a change; the
// first city it brings places all-day events.
TEST_F(CalendarFollowerTest, ReadAgainReadsTheRangeAroundItsMoment) {
    const std::string text =
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:jan\r\n"
        "DTSTART:20260116T100000Z\r\nSUMMARY:January\r\nEND:VEVENT\r\nBEGIN:VEVENT\r\n"
        "UID:jun\r\nDTSTART;VALUE=DATE:20260602\r\nSUMMARY:June\r\nEND:VEVENT\r\n"
        "END:VCALENDAR\r\n";
    WriteFile(dir / "work.ics", text);
    Follow(dir / "work.ics");
    EXPECT_EQ(Summaries(Next()), std::vector<std::string>{"January"});
    CityZone tokyo;
    tokyo.standardOffsetHours = 9.0;
    follower.ReadAgain(MakeUtc(2026, 5, 1), tokyo);
    const FollowedCalendar& june = Next();
    EXPECT_EQ(june.from, MakeUtc(2026, 4, 31));
    EXPECT_EQ(Summaries(june), std::vector<std::string>{"June"});
    ASSERT_EQ(june.occurrences.size(), 1u);
    EXPECT_EQ(june.occurrences[0].start, MakeUtc(2026, 5, 1, 15));
    WriteFile(dir / "work.ics", text);
    EXPECT_EQ(Next().from, MakeUtc(2026, 4, 31));
}

// Every calendar file of the folder, merged in order; hidden files, temporaries, folders and
// other files are not calendar files, and a damaged one is counted as refused.
TEST_F(CalendarFollowerTest, ReadsTheCalendarFilesOfAFolderTogether) {
    const fs::path folder = dir / "account";
    fs::create_directories(folder / "sub.ics");
    WriteFile(folder / "b.ics", OneEvent("b", "20260118T100000Z", "Second"));
    WriteFile(folder / "A.ICS", OneEvent("a", "20260116T100000Z", "First"));
    WriteFile(folder / "c.ics", OneEvent("c", "20260120T100000Z", "Third"));
    WriteFile(folder / "sub.ics" / "d.ics", OneEvent("d", "20260117T100000Z", "Nested"));
    WriteFile(folder / ".#c.ics", OneEvent("e", "20260117T100000Z", "Lock"));
    WriteFile(folder / "c.ics~", OneEvent("f", "20260117T100000Z", "Backup"));
    WriteFile(folder / "c.ics.tmp", OneEvent("g", "20260117T100000Z", "Temporary"));
    WriteFile(folder / "notes.txt", OneEvent("h", "20260117T100000Z", "Text"));
    WriteFile(folder / "broken.ics", "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\n");
    Follow(folder);
    const FollowedCalendar& read = NextWhere([](const FollowedCalendar&) { return true; });
    EXPECT_EQ(read.state, FollowedCalendar::State::Read);
    EXPECT_EQ(Summaries(read), (std::vector<std::string>{"First", "Second", "Third"}));
    EXPECT_EQ(read.filesRead, 3);
    EXPECT_EQ(read.filesRefused, 1);
}

// Past 10,000 calendar files a folder's further files are counted, not read.
TEST_F(CalendarFollowerTest, AFolderGivesAtMostTenThousandFiles) {
    const fs::path folder = dir / "many";
    fs::create_directories(folder);
    const std::string text = OneEvent("e", "20260116T100000Z", "E");
    for (int i = 0; i < 10001; ++i) WriteFile(folder / (std::to_string(i) + ".ics"), text);
    Follow(folder);
    const FollowedCalendar& read = Next();
    EXPECT_EQ(read.state, FollowedCalendar::State::Read);
    EXPECT_EQ(read.filesRead, 10000);
    EXPECT_EQ(read.filesRefused, 1);
    EXPECT_EQ(read.occurrences.size(), 1u) << "the same occurrence in every file is one";
}

enum class Followed { File, Folder, Link };  // the file, its folder, the user's link to it

struct ChangeCase {
    const char* name;
    Followed followed;
    std::function<void(const fs::path& file)> change;
    std::vector<std::string> summaries;  // what the reading after the change gives
};

class CalendarFollowerChangeTest : public CalendarFollowerTest,
                                   public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(CalendarFollowerChangeTest, AChangeIsReadAgain) {
    const ChangeCase& c = GetParam();
    const fs::path folder = dir / "cal";
    fs::create_directories(folder);
    const fs::path file = folder / "work.ics";
    WriteFile(file, OneEvent("a", "20260116T100000Z", "Before"));
    WriteFile(folder / "other.ics", OneEvent("o", "20260120T100000Z", "Other"));
    const fs::path link = dir / "link.ics";
    fs::create_symlink(file, link);
    Follow(c.followed == Followed::Folder ? folder : c.followed == Followed::Link ? link : file);
    ASSERT_EQ(Next().state, FollowedCalendar::State::Read);
    c.change(file);
    const FollowedCalendar& read =
        NextWhere([&](const FollowedCalendar& r) { return Summaries(r) == c.summaries; });
    EXPECT_EQ(Summaries(read), c.summaries);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, CalendarFollowerChangeTest,
    ::testing::Values(
        ChangeCase{
            "FileWrittenInPlace",
            Followed::File,
            [](const fs::path& f) { WriteFile(f, OneEvent("a", "20260116T100000Z", "After")); },
            {"After"}},
        ChangeCase{"FileReplacedByARename",
                   Followed::File,
                   [](const fs::path& f) {
                       ReplaceByRename(f, OneEvent("a", "20260117T100000Z", "Renamed"));
                   },
                   {"Renamed"}},
        ChangeCase{"LinkedFileReplacedByARename",
                   Followed::Link,
                   [](const fs::path& f) {
                       ReplaceByRename(f, OneEvent("a", "20260117T100000Z", "Renamed"));
                   },
                   {"Renamed"}},
        ChangeCase{
            "FolderFileWrittenInPlace",
            Followed::Folder,
            [](const fs::path& f) { WriteFile(f, OneEvent("a", "20260116T100000Z", "After")); },
            {"After", "Other"}},
        ChangeCase{"FolderFileReplacedByARename",
                   Followed::Folder,
                   [](const fs::path& f) {
                       ReplaceByRename(f, OneEvent("a", "20260121T100000Z", "Renamed"));
                   },
                   {"Other", "Renamed"}},
        ChangeCase{"FolderFileAdded",
                   Followed::Folder,
                   [](const fs::path& f) {
                       WriteFile(f.parent_path() / "new.ics",
                                 OneEvent("n", "20260115T150000Z", "New"));
                   },
                   {"New", "Before", "Other"}},
        ChangeCase{"FolderFileRemoved",
                   Followed::Folder,
                   [](const fs::path& f) { fs::remove(f); },
                   {"Other"}}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return info.param.name; });

// Removed: Missing; made again: read again. For a file, and for a folder with its parent.
TEST_F(CalendarFollowerTest, APathRemovedIsMissingUntilItIsMadeAgain) {
    const fs::path file = dir / "work.ics";
    WriteFile(file, OneEvent("a", "20260116T100000Z", "First"));
    Follow(file);
    ASSERT_EQ(Next().state, FollowedCalendar::State::Read);
    fs::remove(file);
    EXPECT_EQ(Next().state, FollowedCalendar::State::Missing);
    WriteFile(file, OneEvent("a", "20260116T100000Z", "Again"));
    EXPECT_EQ(Summaries(NextWhere([](const FollowedCalendar& r) {
                  return r.state == FollowedCalendar::State::Read;
              })),
              std::vector<std::string>{"Again"});

    // A folder two levels down that is not there yet, made, removed and made again.
    const fs::path folder = dir / "sync" / "account";
    Follow(folder);
    EXPECT_EQ(Next().state, FollowedCalendar::State::Missing);
    fs::create_directories(folder);
    WriteFile(folder / "x.ics", OneEvent("x", "20260116T100000Z", "Made"));
    EXPECT_EQ(Summaries(NextWhere([](const FollowedCalendar& r) { return r.filesRead == 1; })),
              std::vector<std::string>{"Made"});
    fs::remove_all(dir / "sync");
    EXPECT_EQ(NextWhere([](const FollowedCalendar& r) {
                  return r.state == FollowedCalendar::State::Missing;
              }).state,
              FollowedCalendar::State::Missing);
}

// A file made and left open after its first half: the notification of its making starts a
// reading that finds it damaged, and the rest, written without a notification of its own, is
// found by the retry. Nothing is handed over for the half.
TEST_F(CalendarFollowerTest, AHalfWrittenFileIsReadAgainShortlyAfter) {
    const fs::path file = dir / "work.ics";
    Follow(file);
    ASSERT_EQ(Next().state, FollowedCalendar::State::Missing);
    const std::string text = OneEvent("a", "20260116T100000Z", "Whole");
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    ASSERT_GE(fd, 0);
    const std::size_t half = text.size() / 2;
    ASSERT_EQ(::write(fd, text.data(), half), ssize_t(half));
    const int before = follower.ReadingsStarted();
    ASSERT_TRUE(WaitFor([&] { return follower.ReadingsStarted() >= before + 2; }));
    EXPECT_EQ(reads.size(), 1u) << "the half-written file must not be handed over";
    ASSERT_EQ(::write(fd, text.data() + half, text.size() - half), ssize_t(text.size() - half));
    const FollowedCalendar& read = Next();
    ::close(fd);
    EXPECT_EQ(read.state, FollowedCalendar::State::Read);
    EXPECT_EQ(Summaries(read), std::vector<std::string>{"Whole"});
}

TEST_F(CalendarFollowerTest, AFileThatStaysDamagedIsRefusedAfterAFewRetries) {
    const fs::path file = dir / "work.ics";
    WriteFile(file, "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTART:2026");
    Follow(file);
    const FollowedCalendar& read = Next();
    EXPECT_EQ(read.state, FollowedCalendar::State::Refused);
    EXPECT_GE(follower.ReadingsStarted(), 2);
    EXPECT_LE(follower.ReadingsStarted(), 4);
}

// While nothing it follows changes, the follower reads nothing: not for other files beside a
// followed file, nor for hidden files or temporaries in a followed folder.
TEST_F(CalendarFollowerTest, NothingIsReadWhileNothingFollowedChanges) {
    const fs::path folder = dir / "cal";
    fs::create_directories(folder);
    WriteFile(folder / "work.ics", OneEvent("a", "20260116T100000Z", "Work"));
    for (const bool followFolder : {false, true}) {
        SCOPED_TRACE(followFolder ? "folder" : "file");
        reads.clear();
        Follow(followFolder ? folder : folder / "work.ics");
        ASSERT_EQ(Next().state, FollowedCalendar::State::Read);
        const int started = follower.ReadingsStarted();
        Watch(1500ms);
        WriteFile(folder / ".#work.ics", "lock");
        WriteFile(folder / "work.ics~", "backup");
        WriteFile(folder / "work.tmp", "temporary");
        WriteFile(folder / ".hidden.ics", OneEvent("h", "20260116T100000Z", "Hidden"));
        if (!followFolder) WriteFile(folder / "beside.ics", OneEvent("b", "20260116T100000Z", "B"));
        Watch(1500ms);
        EXPECT_EQ(follower.ReadingsStarted(), started);
        EXPECT_EQ(reads.size(), 1u);
        fs::remove(folder / ".hidden.ics");
        fs::remove(folder / "beside.ics");
    }
}

// A synchroniser writing many files: their notifications are gathered into a few readings.
TEST_F(CalendarFollowerTest, ABurstOfWritesIsGatheredIntoFewReadings) {
    const fs::path folder = dir / "cal";
    fs::create_directories(folder);
    Follow(folder);
    ASSERT_EQ(Next().state, FollowedCalendar::State::Read);
    const int started = follower.ReadingsStarted();
    for (int i = 0; i < 500; ++i) {
        const std::string n = std::to_string(i);
        ReplaceByRename(folder / (n + ".ics"), OneEvent("e" + n, "20260116T100000Z", n));
    }
    const FollowedCalendar& read =
        NextWhere([](const FollowedCalendar& r) { return r.occurrences.size() == 500; });
    EXPECT_EQ(read.filesRead, 500);
    EXPECT_LE(follower.ReadingsStarted() - started, 3);
}

// Another user's link to a calendar is refused, as a file and in a folder (needs root, to give
// the link to another user).
TEST_F(CalendarFollowerTest, AnotherUsersLinkIsNotRead) {
    if (::geteuid() != 0) GTEST_SKIP() << "another user's link needs root";
    WriteFile(dir / "real.ics", OneEvent("a", "20260116T100000Z", "Real"));
    fs::create_directories(dir / "cal");
    WriteFile(dir / "cal" / "own.ics", OneEvent("o", "20260117T100000Z", "Own"));
    for (const fs::path& link : {dir / "link.ics", dir / "cal" / "link.ics"}) {
        fs::create_symlink(dir / "real.ics", link);
        ASSERT_EQ(::lchown(link.c_str(), 65534, 65534), 0);
    }
    Follow(dir / "link.ics");
    const FollowedCalendar& file = Next();
    EXPECT_EQ(file.state, FollowedCalendar::State::Refused);
    EXPECT_TRUE(file.occurrences.empty());
    Follow(dir / "cal");
    const FollowedCalendar& folder = Next();
    EXPECT_EQ(Summaries(folder), std::vector<std::string>{"Own"});
    EXPECT_EQ(folder.filesRefused, 1);
}

// Stop during the reading of a large folder returns at once, and nothing is handed over
// after it.
TEST_F(CalendarFollowerTest, StopDuringALargeReadingEndsItAtOnce) {
    const fs::path folder = dir / "big";
    fs::create_directories(folder);
    for (int i = 0; i < 5000; ++i)
        WriteFile(folder / (std::to_string(i) + ".ics"),
                  OneEvent("e" + std::to_string(i), "20260116T100000Z", "E"));
    Follow(folder);
    ASSERT_TRUE(follower.Busy());
    const auto began = std::chrono::steady_clock::now();
    follower.Stop();
    const auto took = std::chrono::steady_clock::now() - began;
    EXPECT_FALSE(follower.Busy());
    EXPECT_LT(took, 500ms);
    WriteFile(folder / "late.ics", OneEvent("l", "20260116T100000Z", "Late"));
    Watch(1500ms);
    EXPECT_TRUE(reads.empty());
}

}  // namespace
