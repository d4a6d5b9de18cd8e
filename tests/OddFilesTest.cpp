#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <future>
#include <string>
#include <vector>

#include "bands/Planner.h"
#include "core/ClockSettings.h"
#include "core/FileReplace.h"
#include "core/RegularFile.h"
#include "recordlog/RecordLog.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

enum class Kind { Fifo, Socket, Folder };

const char* NameOf(Kind kind) {
    switch (kind) {
        case Kind::Fifo:
            return "FIFO";
        case Kind::Socket:
            return "socket";
        case Kind::Folder:
            return "folder";
    }
    return "";
}

// An entry of the kind at the name; a socket nobody listens on any more, as a killed
// program leaves it.
bool MakeOdd(Kind kind, const std::string& name) {
    switch (kind) {
        case Kind::Fifo:
            return mkfifo(name.c_str(), 0644) == 0;
        case Kind::Socket: {
            const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            std::strncpy(address.sun_path, name.c_str(), sizeof address.sun_path - 1);
            const bool ok =
                bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
            close(fd);
            return ok;
        }
        case Kind::Folder:
            return fs::create_directory(name);
    }
    return false;
}

bool IsKind(Kind kind, const std::string& name) {
    const fs::file_status s = fs::symlink_status(name);
    switch (kind) {
        case Kind::Fifo:
            return fs::is_fifo(s);
        case Kind::Socket:
            return fs::is_socket(s);
        case Kind::Folder:
            return fs::is_directory(s) && fs::is_empty(name);
    }
    return false;
}

// Runs `call`, failing when it does not return within a minute; a call held in open(2)
// on a FIFO is then let go by opening the FIFO's other end.
void WithinAMinute(const std::function<void()>& call, const std::string& odd,
                   const std::string& label) {
    auto done = std::async(std::launch::async, call);
    if (done.wait_for(std::chrono::seconds(60)) == std::future_status::ready) return;
    ADD_FAILURE() << label << ": still waiting after 60 s";
    // The held open(2) returns once the other end has been opened, even if closed at once;
    // what it then writes finds no reader, which must not end the test program.
    signal(SIGPIPE, SIG_IGN);
    const int fd = open(odd.c_str(), O_RDWR | O_NONBLOCK);
    if (fd >= 0) close(fd);
    done.wait();
}

// One name with an odd entry at it, what is done, and the warnings that must follow.
struct Case {
    const char* label;
    const char* oddName;
    std::function<void()> arrange;  // files made before the odd entry
    std::function<void(Planner&, RecordLog&)> act;
    std::vector<std::string> warnings;
    const char* untouchedFile;  // a regular file that must keep its content, or nullptr
};

const std::string kSettingsTemp = std::string(kSettingsFileName) + ".tmp";
const std::string kPlannerTemp = std::string(kPlannerFileName) + ".tmp";
const std::string kSaveFailed = "time simulation data can't be saved";
const std::string kLogError = "Record Time File Error";

// Loading fails and the view then writes the defaults, as at start.
void LoadAndRewriteSettings(Planner&, RecordLog&) {
    ClockSettings s;
    EXPECT_FALSE(LoadSettings(s));
    SaveSettings(s);
}

void RewriteSettings(Planner&, RecordLog&) {
    EXPECT_FALSE(ReplaceFileContents(kSettingsFileName, "  1.22\n"));
}

void LoadAndSavePlanner(Planner& sim, RecordLog&) {
    sim.Load();
    sim.Save();
}

void WriteLogEntry(Planner&, RecordLog& log) {
    ClockSettings s;
    InitDayNames(s);
    s.recordSizeLimit = 4096;
    log.WriteEntry(RecordKind::Started, s, MakeUtc(2026, 11, 19, 16));
}

const std::string kSettingsText = "  1.22\nNORMAL  0  1  600  4  \n";
const std::string kLogText(3700, 'x');  // one entry more reaches the trim at 4 KB

const Case kCases[] = {
    {"settings file", kSettingsFileName, {}, LoadAndRewriteSettings, {}, nullptr},
    {"settings file, replaced directly", kSettingsFileName, {}, RewriteSettings, {}, nullptr},
    {"settings temporary",
     kSettingsTemp.c_str(),
     [] { WriteFile(kSettingsFileName, kSettingsText); },
     RewriteSettings,
     {},
     kSettingsFileName},
    {"planner file", kPlannerFileName, {}, LoadAndSavePlanner, {kSaveFailed}, nullptr},
    {"planner temporary",
     kPlannerTemp.c_str(),
     [] { WriteFile(kPlannerFileName, "1 2\n"); },
     LoadAndSavePlanner,
     {kSaveFailed},
     kPlannerFileName},
    {"log", kRecordFileName, {}, WriteLogEntry, {kLogError}, nullptr},
    {"log temporary",
     kRecordTempFileName,
     [] { WriteFile(kRecordFileName, kLogText + "\n"); },
     WriteLogEntry,
     {kLogError},
     nullptr},
};

class OddFilesTest : public TempDirTest {
  protected:
    void SetUp() override {
        TempDirTest::SetUp();
        InitDayNames(settings);
        settings.recordSizeLimit = 4096;
    }

    // The directory's entries other than the odd one, with their sizes.
    std::vector<std::string> OtherEntries(const std::string& odd) {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir)) {
            const std::string name = e.path().filename().string();
            if (name != odd) names.push_back(name);
        }
        return names;
    }

    ClockSettings settings;
    Planner sim{settings};
    RecordLog log;
    FakeClock clock{MakeUtc(2026, 11, 19, 16)};
};

}  // namespace

TEST_F(OddFilesTest, OddEntriesAreRefusedAtOnceAndLeftWhereTheyAre) {
    for (const Kind kind : {Kind::Fifo, Kind::Socket, Kind::Folder}) {
        for (const Case& c : kCases) {
            const std::string label = std::string(c.label) + " as a " + NameOf(kind);
            fs::remove_all(dir);
            fs::create_directory(dir);
            fs::current_path(dir);
            if (c.arrange) c.arrange();
            ASSERT_TRUE(MakeOdd(kind, c.oddName)) << label;
            const std::string before = c.untouchedFile ? ReadFile(c.untouchedFile) : "";
            const std::vector<std::string> others = OtherEntries(c.oddName);

            WarningRecorder warnings;
            Planner planner{settings};  // a fresh one: a planner warns once per failure streak
            log = RecordLog();          // and so does the log
            WithinAMinute([&] { c.act(planner, log); }, c.oddName, label);

            EXPECT_EQ(warnings.texts, c.warnings) << label;
            EXPECT_TRUE(IsKind(kind, c.oddName)) << label << ": the odd entry was replaced";
            EXPECT_EQ(OtherEntries(c.oddName), others) << label << ": files appeared or went";
            if (c.untouchedFile) {
                EXPECT_EQ(ReadFile(c.untouchedFile), before) << label;
            }
        }
    }
}

// The log temporary case above must really have reached the trim: the entry is kept.
TEST_F(OddFilesTest, FailedTrimKeepsTheNewEntry) {
    WriteFile(kRecordFileName, kLogText + "\n");
    ASSERT_TRUE(MakeOdd(Kind::Fifo, kRecordTempFileName));
    WarningRecorder warnings;
    WithinAMinute([&] { WriteLogEntry(sim, log); }, kRecordTempFileName, "trim");
    EXPECT_EQ(warnings.texts, std::vector<std::string>{kLogError});
    const std::vector<std::string> lines = Lines(ReadFile(kRecordFileName));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[1].find("program started"), std::string::npos);
}

TEST_F(OddFilesTest, RegularFilesStillOpenInEveryMode) {
    WriteFile("plain", "abc");
    struct ModeCase {
        const char* mode;
        const char* want;
    } modes[] = {{"r", "abc"}, {"a", "abcd"}, {"a+", "abcd"}, {"w", "d"}, {"r+", "dbc"}};
    for (const ModeCase& m : modes) {
        WriteFile("plain", "abc");
        std::FILE* f = OpenRegularFile("plain", m.mode);
        ASSERT_NE(f, nullptr) << m.mode;
        const int flags = fcntl(fileno(f), F_GETFL);
        EXPECT_EQ(flags & O_NONBLOCK, 0) << m.mode << ": left non-blocking";
        EXPECT_NE(fcntl(fileno(f), F_GETFD) & FD_CLOEXEC, 0) << m.mode;
        if (m.mode[0] != 'r' || m.mode[1] == '+') std::fputc('d', f);
        std::fclose(f);
        EXPECT_EQ(ReadFile("plain"), m.want) << m.mode;
    }
    EXPECT_EQ(OpenRegularFile("missing", "r"), nullptr);
    EXPECT_EQ(errno, ENOENT);
    std::FILE* created = OpenRegularFile("created", "w");
    ASSERT_NE(created, nullptr);
    std::fclose(created);
    EXPECT_TRUE(fs::is_regular_file("created"));

    ASSERT_TRUE(MakeOdd(Kind::Folder, "folder"));
    EXPECT_EQ(OpenRegularFile("folder", "r"), nullptr);
    EXPECT_EQ(errno, EISDIR);
    ASSERT_TRUE(MakeOdd(Kind::Fifo, "fifo"));
    EXPECT_EQ(OpenRegularFile("fifo", "r"), nullptr);
    EXPECT_EQ(errno, ENXIO);
}
