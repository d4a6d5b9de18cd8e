#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "bands/Planner.h"
#include "core/ClockSettings.h"
#include "core/RegularFile.h"
#include "core/TimeValue.h"
#include "recordlog/RecordLog.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

const std::string kSaveFailed = "time simulation data can't be saved";
const std::string kLogError = "Record Time File Error";
constexpr uid_t kOtherUser = 65534;  // nobody
const TimeValue kNow = MakeUtc(2026, 10, 19, 16);

// One of the program's names: what stands in its file, what the program does with it, how to
// tell that the program read and wrote the file, and the warnings when the name is refused.
struct Name {
    const char* label;
    std::string fileName;
    std::string tempName;
    std::string content;
    std::function<void()> act;
    std::function<bool(const std::string& after)> readAndWritten;
    std::vector<std::string> refusalWarnings;
};

// An interval of 0 is raised and the file rewritten: the rewrite shows what was read.
const std::string kSettingsContent =
    "  1.22\nNORMAL  0  0  0  128  \n\"Linked\" \"Li\" 1.5 0.0\n\"Other\" \"Ot\" 2.0 0.0\n";
const std::string kLogContent(3700, 'x');  // with a line end: one entry more trims at 4 KB

void LoadAndRewriteSettings() {
    ClockSettings s;
    if (!LoadSettings(s)) SaveSettings(s);
}

void LoadAndSavePlanner() {
    ClockSettings s;
    Planner planner(s);
    planner.Load();
    planner.Save();
}

void WriteEntry(std::int32_t sizeLimit) {
    ClockSettings s;
    InitDayNames(s);
    s.recordSizeLimit = sizeLimit;
    RecordLog log;
    log.WriteEntry(RecordKind::Started, s, kNow);
}

const Name kNames[] = {
    {"settings",
     kSettingsFileName,
     std::string(kSettingsFileName) + ".tmp",
     kSettingsContent,
     LoadAndRewriteSettings,
     [](const std::string& after) {
         return after.find("NORMAL  0  0  1  128  \n\"Linked\"") != std::string::npos;
     },
     {}},
    {"planner",
     kPlannerFileName,
     std::string(kPlannerFileName) + ".tmp",
     "1 2\n",
     LoadAndSavePlanner,
     [](const std::string& after) { return after == "           1             2  \n"; },
     {kSaveFailed}},
    {"log",
     kRecordFileName,
     "",
     "old line\n",
     [] { WriteEntry(131072); },
     [](const std::string& after) {
         return after.rfind("old line\nP", 0) == 0 && Lines(after).size() == 2;
     },
     {kLogError}},
    {"log trim",
     kRecordFileName,
     kRecordTempFileName,
     kLogContent + "\n",
     [] { WriteEntry(4096); },
     [](const std::string& after) {
         return Lines(after).size() == 1 && after.find("program started") != std::string::npos;
     },
     {kLogError}},
};

enum class Outcome { Followed, Refused, PlainFile };

// What stands at the name or at its temporary, set up by `arrange` in the folder and in a
// second folder outside it; `target` is the file the user's own link leads to, if any.
struct Case {
    const char* label;
    bool atTemporary;
    bool needsRoot;
    Outcome outcome;
    std::function<void(const Name&, const fs::path& outside)> arrange;
    const char* target;  // relative to the outside folder; null: the name's own file
};

void Plant(const fs::path& to, const std::string& at) {
    fs::create_symlink(to, at);
}

void GiveAway(const fs::path& link) {
    ASSERT_EQ(::lchown(link.c_str(), kOtherUser, kOtherUser), 0);
}

const Case kCases[] = {
    {"own link to a file in the folder", false, false, Outcome::Followed,
     [](const Name& n, const fs::path&) {
         WriteFile("real.txt", n.content);
         Plant("real.txt", n.fileName);
     },
     nullptr},
    {"own link to a file outside", false, false, Outcome::Followed,
     [](const Name& n, const fs::path& out) {
         WriteFile(out / "real.txt", n.content);
         Plant(out / "real.txt", n.fileName);
     },
     "real.txt"},
    {"own chain of links", false, false, Outcome::Followed,
     [](const Name& n, const fs::path& out) {
         WriteFile(out / "real.txt", n.content);
         Plant("real.txt", out / "second");  // relative to its own folder
         Plant(out / "second", n.fileName);
     },
     "real.txt"},
    {"another user's link", false, true, Outcome::Refused,
     [](const Name& n, const fs::path& out) {
         WriteFile(out / "real.txt", n.content);
         Plant(out / "real.txt", n.fileName);
         GiveAway(n.fileName);
     },
     nullptr},
    {"another user's link in a chain", false, true, Outcome::Refused,
     [](const Name& n, const fs::path& out) {
         WriteFile(out / "real.txt", n.content);
         Plant(out / "real.txt", out / "second");
         GiveAway(out / "second");
         Plant(out / "second", n.fileName);
     },
     nullptr},
    {"dangling link", false, false, Outcome::Refused,
     [](const Name& n, const fs::path& out) { Plant(out / "absent.txt", n.fileName); }, nullptr},
    {"link to a FIFO", false, false, Outcome::Refused,
     [](const Name& n, const fs::path& out) {
         ASSERT_EQ(::mkfifo((out / "fifo").c_str(), 0600), 0);
         Plant(out / "fifo", n.fileName);
     },
     nullptr},
    {"link to /dev/zero", false, false, Outcome::Refused,
     [](const Name& n, const fs::path&) { Plant("/dev/zero", n.fileName); }, nullptr},
    {"link to a folder", false, false, Outcome::Refused,
     [](const Name& n, const fs::path& out) {
         fs::create_directory(out / "folder");
         Plant(out / "folder", n.fileName);
     },
     nullptr},
    {"hard link at the temporary", true, false, Outcome::PlainFile,
     [](const Name& n, const fs::path& out) {
         WriteFile(n.fileName, n.content);
         WriteFile(out / "real.txt", "someone's file\n");
         fs::create_hard_link(out / "real.txt", n.tempName);
     },
     nullptr},
    {"own link at the temporary", true, false, Outcome::PlainFile,
     [](const Name& n, const fs::path& out) {
         WriteFile(n.fileName, n.content);
         WriteFile(out / "real.txt", "someone's file\n");
         Plant(out / "real.txt", n.tempName);
     },
     nullptr},
};

// Every entry below a folder with its type and content (a link's text, a file's bytes),
// links never followed.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
    std::map<std::string, std::string> entries;
    for (const auto& e : fs::recursive_directory_iterator(folder)) {
        const fs::path& p = e.path();
        const fs::file_status s = fs::symlink_status(p);
        std::string what = std::to_string(static_cast<int>(s.type())) + ":";
        if (fs::is_symlink(s)) what += fs::read_symlink(p).string();
        if (fs::is_regular_file(s)) what += ReadFile(p);
        entries[p.lexically_relative(folder).string()] = what;
    }
    return entries;
}

std::string LinkState(const std::string& name) {
    const fs::file_status s = fs::symlink_status(name);
    if (!fs::is_symlink(s)) return "not a link";
    struct stat st {};
    ::lstat(name.c_str(), &st);
    return fs::read_symlink(name).string() + " owned by " + std::to_string(st.st_uid);
}

using Param = std::tuple<int, int>;  // name, case

class FileLinkTest : public TempDirTest, public ::testing::WithParamInterface<Param> {
  protected:
    void SetUp() override {
        TempDirTest::SetUp();
        outside = dir.string() + "-outside";
        fs::create_directories(outside);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(outside, ec);
        TempDirTest::TearDown();
    }

    fs::path outside;
};

TEST_P(FileLinkTest, FollowsOnlyTheUsersOwnLinksToPlainFiles) {
    const Name& n = kNames[std::get<0>(GetParam())];
    const Case& c = kCases[std::get<1>(GetParam())];
    if (c.needsRoot && ::geteuid() != 0) GTEST_SKIP() << "another user's link needs root";
    c.arrange(n, outside);
    const std::string linkBefore = LinkState(n.fileName);
    const auto outsideBefore = Snapshot(outside);
    const std::string targetBefore = c.target ? ReadFile(outside / c.target) : "";

    WarningRecorder warnings;
    ::alarm(30);  // a FIFO waited on would hang here: fail instead
    n.act();
    ::alarm(0);

    auto outsideAfter = Snapshot(outside);
    switch (c.outcome) {
        case Outcome::Followed: {
            EXPECT_EQ(warnings.texts, std::vector<std::string>{});
            EXPECT_EQ(LinkState(n.fileName), linkBefore) << "the link must stay a link";
            const fs::path target = c.target ? outside / c.target : dir / "real.txt";
            EXPECT_TRUE(n.readAndWritten(ReadFile(target))) << ReadFile(target);
            if (c.target) outsideAfter[c.target] = outsideBefore.at(c.target);
            break;
        }
        case Outcome::Refused:
            EXPECT_EQ(warnings.texts, n.refusalWarnings);
            for (const std::string& detail : warnings.details) {
                EXPECT_EQ(detail.rfind(n.fileName + ": ", 0), 0u) << detail;
            }
            EXPECT_EQ(LinkState(n.fileName), linkBefore) << "the link must be left as it is";
            break;
        case Outcome::PlainFile:
            EXPECT_EQ(warnings.texts, std::vector<std::string>{});
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(n.fileName)));
            EXPECT_TRUE(n.readAndWritten(ReadFile(n.fileName))) << ReadFile(n.fileName);
            EXPECT_FALSE(fs::exists(fs::symlink_status(n.tempName)));
            break;
    }
    EXPECT_EQ(outsideAfter, outsideBefore) << "something outside the folder changed";
    if (c.target) {
        EXPECT_NE(ReadFile(outside / c.target), targetBefore);
    }
}

std::string RowName(const ::testing::TestParamInfo<Param>& info) {
    std::string name = std::string(kNames[std::get<0>(info.param)].label) + "_" +
                       kCases[std::get<1>(info.param)].label;
    for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    }
    return name;
}

// Every use with every case, but for the cases at a temporary where the use makes none.
std::vector<std::tuple<int, int>> Rows() {
    std::vector<std::tuple<int, int>> rows;
    for (int n = 0; n < static_cast<int>(std::size(kNames)); ++n) {
        for (int c = 0; c < static_cast<int>(std::size(kCases)); ++c) {
            if (!(kCases[c].atTemporary && kNames[n].tempName.empty())) rows.emplace_back(n, c);
        }
    }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Names, FileLinkTest, ::testing::ValuesIn(Rows()), RowName);

// The cut back after a failed append works on the file that was written, the link's target,
// and leaves the link a link.
TEST_F(FileLinkTest, FailedAppendThroughTheUsersLinkIsCutBackThere) {
    WriteFile(outside / "real.txt", "old line\n");
    Plant(outside / "real.txt", kRecordFileName);
    WarningRecorder warnings;
    {
        FileSizeLimit full(20);  // bytes: the entry cannot be written whole
        WriteEntry(131072);
    }
    EXPECT_EQ(warnings.texts, std::vector<std::string>{kLogError});
    EXPECT_EQ(ReadFile(outside / "real.txt"), "old line\n");
    EXPECT_TRUE(fs::is_symlink(kRecordFileName));
}

// The name is checked once and the descriptor's file is the one written: a link swapped in
// at the name after the check does not redirect the write.
TEST_F(FileLinkTest, OpenWorksOnTheFolderThatWasChecked) {
    WriteFile("real.txt", "mine\n");
    Plant("real.txt", "name");
    FileTarget target;
    ASSERT_TRUE(target.Resolve("name"));
    EXPECT_TRUE(target.IsLink());
    EXPECT_EQ(target.Name(), "real.txt");
    WriteFile(outside / "victim.txt", "someone's\n");
    fs::remove("real.txt");
    Plant(outside / "victim.txt", "real.txt");  // the target itself swapped for a link
    EXPECT_LT(target.Open(O_WRONLY | O_APPEND), 0);
    EXPECT_EQ(errno, ELOOP);
    EXPECT_EQ(ReadFile(outside / "victim.txt"), "someone's\n");
}

}  // namespace
