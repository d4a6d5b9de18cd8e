// The program's files misbehaving while it runs: a disk that fills up, a file replaced by a
// directory or deleted, a working directory made read-only or removed. Driven through the real
// frame and view with a fake clock; every failure must be reported as its text says, nothing
// may stop, and the next attempt must work once the cause is gone.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QApplication>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bands/Planner.h"
#include "tests/support/FrameTest.h"
#include "tests/support/TestSupport.h"
#include "windows/CLUNView.h"
#include "windows/CMainFrame.h"

namespace fs = std::filesystem;

namespace {

const TimeValue kStart = MakeUtc(2024, 2, 14, 10, 20, 12);
const QPoint kStartMinute(306, 177);  // the start minute in city 0's planner row

constexpr char kLog[] = "ORV122-record.txt";
constexpr char kPlannerFile[] = "ORV122-time-sim.txt";
constexpr char kSettingsFile[] = "ORV122-setting.ini";
const std::string kLogError = "Record Time File Error";
const std::string kSaveError = "time simulation data can't be saved";

// Recording on, one periodic record a second.
const std::string kRecordingSettings =
    "  1.22\n"
    "NORMAL  0  1  1  128  \n"
    "\"Veldor\"  \"Ve\"    9.0    0.0\n"
    "\"Mar Tesa\"  \"MT\"   -8.0    1.0\n";

const std::string kQuietSettings =
    "  1.22\n"
    "NORMAL  0  0  1  128  \n"
    "\"Veldor\"  \"Ve\"    9.0    0.0\n"
    "\"Mar Tesa\"  \"MT\"   -8.0    1.0\n";

// Writes to name until the file system refuses: the disk is full afterwards.
void FillDisk(const char* name) {
    const int fd = ::open(name, O_WRONLY | O_CREAT | O_APPEND, 0644);
    ASSERT_GE(fd, 0) << std::strerror(errno);
    const std::string block(4096, 'x');
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    const int error = errno;
    ::close(fd);
    ASSERT_EQ(error, ENOSPC) << std::strerror(error);
}

bool CanCreateFile() {
    const int fd = ::open("probe", O_WRONLY | O_CREAT, 0644);
    if (fd < 0) return false;
    ::close(fd);
    ::unlink("probe");
    return true;
}

class FaultTest : public FrameTest {
  protected:
    void TearDown() override {
        frame.reset();  // the shutdown writes into whatever state the test left
        fs::current_path(dir);
        if (!mountPoint.empty()) ::umount2(mountPoint.c_str(), MNT_DETACH);
        FrameTest::TearDown();
    }

    // A small tmpfs of its own under the test's directory, made the working directory. Only
    // root may mount; everyone else skips.
    bool MountTinyDisk(const char* size) {
        if (::geteuid() != 0) return false;
        const fs::path point = dir / "disk";
        fs::create_directory(point);
        const std::string options = std::string("size=") + size + ",mode=0755";
        if (::mount("tmpfs", point.c_str(), "tmpfs", 0, options.c_str()) != 0) {
            mountError = std::strerror(errno);
            return false;
        }
        mountPoint = point;
        fs::current_path(point);
        return true;
    }

    void Start(const std::string& settings = kRecordingSettings) {
        WriteFile(kSettingsFile, settings);
        ASSERT_TRUE(frame->OnFileNew());
        view->OnTimer(CLUNView::kClockTickTimer);
        ShowActive();
    }
    // One click on the start minute: the planner moves and arms its deferred save.
    void Edit() {
        Click(kStartMinute);
        ASSERT_EQ(view->Clock().EventPlanner().SaveCountdown(), 10);
    }
    // Minute ticks: one band repaint each, so one step of the planner's save countdown.
    void Minutes(int n) {
        for (int i = 0; i < n; ++i) {
            clock.Advance(60000);
            view->OnTimer(CLUNView::kClockTickTimer);
        }
    }
    // An edit and the eleven repaints after which it is written.
    void EditAndSave() {
        Edit();
        Minutes(11);
    }
    std::string SavedMoments() const {
        const Planner& planner = view->Clock().EventPlanner();
        return PlannerLine(planner.Start(), planner.End());
    }
    // The warnings so far must be those expected before plus added, in order.
    void ExpectWarnings(const std::string& step, const std::vector<std::string>& added) {
        expected.insert(expected.end(), added.begin(), added.end());
        EXPECT_EQ(warnings.texts, expected) << step;
        EXPECT_EQ(view->TimerInterval(CLUNView::kClockTickTimer), 100)
            << step << ": the clock tick stopped";
        EXPECT_EQ(view->TimerInterval(CLUNView::kRecordTimer), 1000)
            << step << ": the record timer stopped";
    }
    void ExpectLastEntry(const std::string& step, const char* label) {
        const std::vector<std::string> lines = Lines(ReadFile(kLog));
        ASSERT_FALSE(lines.empty()) << step;
        for (const std::string& line : lines) EXPECT_EQ(line.size(), 90u) << step << ": " << line;
        EXPECT_NE(lines.back().find(label), std::string::npos) << step << ": " << lines.back();
    }

    FakeClock clock{kStart};
    WarningRecorder warnings;
    std::vector<std::string> expected;
    fs::path mountPoint;
    std::string mountError = "not running as root";
};

// A disk that really fills up: the open still succeeds, the write fails. The log and the
// planner warn, the settings file stays silent, and all three work again once there is room.
TEST_F(FaultTest, FullDiskIsReportedAndRecoversWhenSpaceReturns) {
    if (!MountTinyDisk("64k")) {
        GTEST_SKIP() << "the full-disk case mounts a 64 KB tmpfs, which needs root (" << mountError
                     << "); the /dev/full case covers the same warnings";
    }
    Start();
    ExpectWarnings("start", {});
    FillDisk("filler");

    // The log's last page still has room for a few entries; one of the next must fail.
    int entries = 0;
    while (warnings.texts.empty() && entries < 100) {
        view->OnTimer(CLUNView::kRecordTimer);
        ++entries;
    }
    ExpectWarnings("periodic records on a full disk", {kLogError});
    Minutes(11);  // the first save of the planner's file, armed at start-up
    ExpectWarnings("planner save on a full disk", {kSaveError});

    fs::remove("filler");
    view->OnTimer(CLUNView::kRecordTimer);
    ExpectWarnings("periodic record after space returned", {});
    ExpectLastEntry("periodic record after space returned", "periodical record");
    EditAndSave();
    ExpectWarnings("planner save after space returned", {});
    const std::string savedBefore = ReadFile(kPlannerFile);
    EXPECT_EQ(savedBefore, SavedMoments());

    // A save that fails on a full disk keeps the moments saved before, whole.
    FillDisk("filler");
    EditAndSave();
    ExpectWarnings("planner save over a saved file on a full disk", {kSaveError});
    EXPECT_EQ(ReadFile(kPlannerFile), savedBefore);
    fs::remove("filler");
    EditAndSave();
    ExpectWarnings("planner save after space returned again", {});
    EXPECT_EQ(ReadFile(kPlannerFile), SavedMoments());

    // A settings file that does not load is written again, silently when that fails. With
    // recording off no entry can warn either.
    WriteFile(kSettingsFile, kQuietSettings);
    frame->OnFileNew();
    fs::remove(kSettingsFile);
    FillDisk("filler");
    frame->OnFileNew();
    ExpectWarnings("settings rewrite on a full disk", {});
    EXPECT_FALSE(fs::exists(kSettingsFile)) << "settings cannot have been written";
    fs::remove("filler");
    fs::remove(kSettingsFile);
    frame->OnFileNew();
    ExpectWarnings("settings rewrite after space returned", {});
    EXPECT_EQ(Lines(ReadFile(kSettingsFile)).size(), 4u);
}

// A link to /dev/full at the log's name: a link to anything but a plain file is refused, so
// every entry is reported, whoever runs the test, and the link is left as it is.
TEST_F(FaultTest, WriteToDevFullIsReportedThenWorksWhenTheLinkIsGone) {
    Start();
    fs::remove(kLog);
    fs::create_symlink("/dev/full", kLog);
    view->OnTimer(CLUNView::kRecordTimer);
    ExpectWarnings("log on /dev/full", {kLogError});
    EXPECT_TRUE(fs::is_symlink(kLog));
    fs::remove(kLog);
    view->OnTimer(CLUNView::kRecordTimer);
    ExpectWarnings("log after the link was removed", {});
    EXPECT_TRUE(fs::is_regular_file(kLog));
    ExpectLastEntry("after the link was removed", "periodical record");
}

// Between two entries the log is deleted (the next entry starts a fresh one, silently) or
// replaced by a directory (the entry is reported; once the directory is gone it works).
TEST_F(FaultTest, LogDeletedOrReplacedByADirectoryBetweenEntries) {
    Start();
    view->OnTimer(CLUNView::kRecordTimer);
    ASSERT_EQ(Lines(ReadFile(kLog)).size(), 2u);

    fs::remove(kLog);
    view->OnTimer(CLUNView::kRecordTimer);
    ExpectWarnings("log deleted", {});
    EXPECT_EQ(Lines(ReadFile(kLog)).size(), 1u);
    ExpectLastEntry("log deleted", "periodical record");

    fs::remove(kLog);
    fs::create_directory(kLog);
    view->OnTimer(CLUNView::kRecordTimer);
    view->OnTimer(CLUNView::kRecordTimer);
    ExpectWarnings("log replaced by a directory", {kLogError});  // one for the streak
    fs::remove(kLog);
    view->OnTimer(CLUNView::kRecordTimer);
    ExpectWarnings("directory removed again", {});
    ExpectLastEntry("directory removed again", "periodical record");
}

TEST_F(FaultTest, PlannerFileReplacedByADirectory) {
    WriteFile(kPlannerFile, PlannerLine(kStart, kStart + 3600));
    Start();
    fs::remove(kPlannerFile);
    fs::create_directory(kPlannerFile);
    EditAndSave();
    ExpectWarnings("planner file replaced by a directory", {kSaveError});
    EXPECT_TRUE(fs::is_directory(kPlannerFile));

    fs::remove(kPlannerFile);
    EditAndSave();
    ExpectWarnings("directory removed again", {});
    EXPECT_EQ(ReadFile(kPlannerFile), SavedMoments());
    EXPECT_EQ(view->Clock().EventPlanner().End(), kStart + 3600) << "the loaded event was lost";
}

// The working directory made read-only under the running program. Root writes through
// permissions, so as root the directory is a tmpfs remounted read-only.
TEST_F(FaultTest, ReadOnlyWorkingDirectory) {
    const bool mounted = MountTinyDisk("1m");
    Start();
    auto setReadOnly = [&](bool readOnly) {
        if (mounted) {
            const unsigned long flags = MS_REMOUNT | (readOnly ? MS_RDONLY : 0);
            ASSERT_EQ(::mount(nullptr, mountPoint.c_str(), nullptr, flags, "size=1m"), 0)
                << std::strerror(errno);
            return;
        }
        const fs::perms files =
            readOnly ? fs::perms::owner_read : fs::perms::owner_read | fs::perms::owner_write;
        for (const char* f : {kLog, kPlannerFile, kSettingsFile}) {
            if (fs::exists(f)) fs::permissions(f, files);
        }
        fs::permissions(
            ".", readOnly ? fs::perms::owner_read | fs::perms::owner_exec : fs::perms::owner_all);
    };
    // Prepared while writable: a settings file of another version, which is written again.
    WriteFile(kSettingsFile, "  1.21\n");
    setReadOnly(true);
    if (CanCreateFile()) {
        setReadOnly(false);
        GTEST_SKIP() << "the directory stays writable for this user; run as root to cover it";
    }

    view->OnTimer(CLUNView::kRecordTimer);
    ExpectWarnings("periodic record", {kLogError});
    EditAndSave();
    ExpectWarnings("planner save", {kSaveError});
    frame->OnFileNew();
    // The start entry fails again, in the same streak; the settings are silent.
    ExpectWarnings("settings rewrite", {});
    EXPECT_EQ(ReadFile(kSettingsFile), "  1.21\n");

    setReadOnly(false);
    view->OnTimer(CLUNView::kRecordTimer);
    ExpectWarnings("periodic record, writable again", {});
    ExpectLastEntry("periodic record, writable again", "periodical record");
    EditAndSave();
    ExpectWarnings("planner save, writable again", {});
    EXPECT_EQ(ReadFile(kPlannerFile), SavedMoments());
    frame->OnFileNew();
    ExpectWarnings("settings rewrite, writable again", {});
    EXPECT_EQ(Lines(ReadFile(kSettingsFile)).size(), 4u);
}

// The working directory removed under the running program. Every open fails from then on,
// also after a new directory appears at the same path: the process still stands in the
// removed one. Once the process is in the new directory, everything works again.
TEST_F(FaultTest, WorkingDirectoryRemovedAndRecreated) {
    const fs::path run = dir / "run";
    fs::create_directory(run);
    fs::current_path(run);
    Start();
    fs::remove_all(run);

    view->OnTimer(CLUNView::kRecordTimer);
    ExpectWarnings("periodic record", {kLogError});
    EditAndSave();
    ExpectWarnings("planner save", {kSaveError});
    frame->OnFileNew();
    // The start entry fails again, in the same streak; the settings are silent.
    ExpectWarnings("new document", {});

    fs::create_directory(run);
    view->OnTimer(CLUNView::kRecordTimer);
    ExpectWarnings("recreated, still in the removed directory", {});
    EXPECT_FALSE(fs::exists(run / kLog));

    fs::current_path(run);
    view->OnTimer(CLUNView::kRecordTimer);
    ExpectWarnings("in the recreated directory", {});
    ExpectLastEntry("in the recreated directory", "periodical record");
    EditAndSave();
    ExpectWarnings("planner save in the recreated directory", {});
    EXPECT_EQ(ReadFile(kPlannerFile), SavedMoments());
    frame->OnFileNew();
    ExpectWarnings("new document in the recreated directory", {});
    EXPECT_EQ(Lines(ReadFile(kSettingsFile)).size(), 4u);
}

}  // namespace
