#include "recordlog/RecordLog.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "core/TimeValue.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

// Lines of a synthetic log: "line 00007" padded with dots to `length` bytes, line end included.
std::string FillerLine(int index, std::size_t length) {
    char head[16];
    std::snprintf(head, sizeof head, "line %05d", index);
    std::string line(head);
    line.resize(length - 1, '.');
    return line + "\n";
}

// `count` lines of equal length.
std::string Filler(int count, std::size_t length) {
    std::string s;
    for (int i = 0; i < count; ++i) s += FillerLine(i, length);
    return s;
}

// Equal lines up to exactly `size` bytes; the last line takes the remainder (at least 12).
std::string FillerOfSize(std::size_t size, std::size_t length = 64) {
    std::string s = Filler(static_cast<int>((size - 12) / length), length);
    return s + FillerLine(99999, size - s.size());
}

std::string LogText() {
    return ReadFile(kRecordFileName);
}

class RecordLogTest : public TempDirTest {
  protected:
    void SetUp() override {
        TempDirTest::SetUp();
        InitDayNames(settings);
    }

    // An entry at the fake clock's time.
    void Write(RecordKind kind) { log.WriteEntry(kind, settings, clock.Now().seconds); }

    // The line one entry adds, measured on a scratch log.
    std::size_t EntryLength() {
        RecordLog scratch = log;
        scratch.WriteEntry(RecordKind::Started, settings, clock.Now().seconds);
        const std::size_t n = LogText().size();
        fs::remove(kRecordFileName);
        return n;
    }

    ClockSettings settings;
    RecordLog log;
    FakeClock clock{MakeUtc(2007, 2, 14, 0, 5, 7)};
    WarningRecorder warnings;
};

TEST(RecordLogPidPrefix, FormatsSmallIdsWithPAndLargeIdsWithout) {
    struct Case {
        long pid;
        const char* prefix;
    } cases[] = {
        {4, "P0000004/"},        {1234, "P0001234/"},     {9999999, "P9999999/"},
        {10000000, "10000000/"}, {12345678, "12345678/"}, {123456789, "123456789/"},
    };
    for (const Case& c : cases) EXPECT_EQ(PidPrefix(c.pid), c.prefix) << "pid " << c.pid;
}

TEST_F(RecordLogTest, StartLineMatchesTheReferenceLine) {
    const std::string reference =
        "P0001234/program started (ver1.22)  ,   Ve  9:05:07  3/14Wed.07,   MT 17:05:07  "
        "3/13Tue.07";
    ASSERT_EQ(PidPrefix(1234), reference.substr(0, 9));
    Write(RecordKind::Started);
    EXPECT_EQ(LogText(), PidPrefix(::getpid()) + reference.substr(9) + "\n");
    EXPECT_TRUE(warnings.texts.empty());
}

TEST_F(RecordLogTest, LabelsAndPeriodicCount) {
    Write(RecordKind::Started);
    Write(RecordKind::Periodic);
    Write(RecordKind::Periodic);
    Write(RecordKind::Terminated);
    log = RecordLog(999998);
    Write(RecordKind::Periodic);
    Write(RecordKind::Periodic);
    Write(RecordKind::Periodic);
    const char* labels[] = {
        "program started (ver1.22)  ,   ", "periodical record (     1) ,   ",
        "periodical record (     2) ,   ", "program terminated normally,   ",
        "periodical record (999999) ,   ", "periodical record (     0) ,   ",
        "periodical record (     1) ,   ",
    };
    const std::string text = LogText();
    const std::size_t prefix = PidPrefix(::getpid()).size();
    std::size_t start = 0;
    for (const char* label : labels) {
        const std::size_t end = text.find('\n', start);
        ASSERT_NE(end, std::string::npos) << label;
        EXPECT_EQ(text.substr(start + prefix, 31), label);
        EXPECT_EQ(text.substr(start + prefix + 31, end - start - prefix - 31),
                  "Ve  9:05:07  3/14Wed.07,   MT 17:05:07  3/13Tue.07");
        start = end + 1;
    }
    EXPECT_EQ(start, text.size());
    EXPECT_EQ(log.PeriodicCount(), 1000001);  // the printed count wraps, the counter does not
}

TEST_F(RecordLogTest, CityTimeText) {
    struct Case {
        const char* shortName;
        double standard, dst;
        TimeValue utc;
        const char* text;
    } cases[] = {
        {"Ve", 9.0, 0.0, MakeUtc(2009, 1, 1, 5 - 9 + 24, 3, 9) - 86400, "Ve  5:03:09  2/ 1Sun.09"},
        {"MT", -8.0, 1.0, MakeUtc(2007, 2, 14, 0, 5, 7), "MT 17:05:07  3/13Tue.07"},
        {"MT", -8.0, 1.0, MakeUtc(2007, 0, 14, 0, 5, 7), "MT 16:05:07  1/13Sat.07"},
        {"Z", 0.0, 0.0, MakeUtc(2000, 11, 31, 23, 59, 59), "Z 23:59:59 12/31Sun.00"},
        {"ABCDEFGHIJKLMNO", 5.5, 0.0, MakeUtc(2010, 9, 10, 4, 40, 10),
         "ABCDEFGHIJKLMNO 10:10:10 10/10Sun.10"},
        {"Old", 0.0, 0.0, MakeUtc(1899, 11, 31, 0, 0, 0), "Old  0:00:00 12/31Sun.99"},
    };
    for (const Case& c : cases) {
        std::snprintf(settings.city[1].shortName, sizeof settings.city[1].shortName, "%s",
                      c.shortName);
        settings.city[1].standardOffsetHours = c.standard;
        settings.city[1].dstOffsetHours = c.dst;
        clock.Set(c.utc);
        EXPECT_EQ(CityTimeText(settings, 1, clock.Now().seconds), c.text) << c.text;
    }
}

TEST_F(RecordLogTest, ShortNameShiftsTheLine) {
    std::snprintf(settings.city[0].shortName, sizeof settings.city[0].shortName, "V");
    std::snprintf(settings.city[1].shortName, sizeof settings.city[1].shortName, "%s",
                  "MarTesaCapital1");
    Write(RecordKind::Terminated);
    EXPECT_EQ(LogText(), PidPrefix(::getpid()) +
                             "program terminated normally,   V  9:05:07  3/14Wed.07,   "
                             "MarTesaCapital1 17:05:07  3/13Tue.07\n");
}

TEST_F(RecordLogTest, ConstructingCreatesNoFile) {
    RecordLog fresh(5);
    EXPECT_EQ(fresh.PeriodicCount(), 5);
    EXPECT_TRUE(fs::is_empty(dir));
}

// The entry that brings the log to sizeLimit - 512 bytes trims it; one byte less does not.
TEST_F(RecordLogTest, TrimThreshold) {
    const std::size_t entry = EntryLength();
    for (std::int32_t limit : {131072, 4096}) {
        for (std::size_t below : {0, 1}) {
            SCOPED_TRACE("limit " + std::to_string(limit) + ", below " + std::to_string(below));
            const std::string before = FillerOfSize(limit - 512 - entry - below);
            WriteFile(kRecordFileName, before);
            settings.recordSizeLimit = limit;
            Write(RecordKind::Started);
            const std::string after = LogText();
            ASSERT_EQ(before.size() + entry, limit - 512 - below);
            if (below == 0) {
                // 64-byte lines: line 48 starts at byte 3072 and goes too.
                EXPECT_EQ(after.substr(0, 10), "line 00049");
                EXPECT_EQ(after.size(), before.size() + entry - 49 * 64);
                EXPECT_EQ(after.substr(0, before.size() - 49 * 64), before.substr(49 * 64));
            } else {
                EXPECT_EQ(after.size(), before.size() + entry);
                EXPECT_EQ(after.substr(0, before.size()), before);
            }
            EXPECT_FALSE(fs::exists(kRecordTempFileName));
        }
    }
    EXPECT_TRUE(warnings.texts.empty());
}

TEST_F(RecordLogTest, TrimCutsAfterTheLineHoldingByte3072) {
    const std::string longLine = std::string(10000, 'x') + '\0' + std::string(99, 'y') + "\n";
    struct Case {
        const char* name;
        std::string log;
        std::size_t kept;  // offset of the first byte kept
    } cases[] = {
        {"line starts at 3072", Filler(60, 64), 49 * 64},
        {"3072 inside a line", Filler(40, 100), 31 * 100},
        {"line end at 3072", FillerLine(0, 3073) + Filler(5, 64), 3073},
        {"no line end after 3072", Filler(48, 64) + "unterminated tail", 48 * 64 + 17},
        {"long line with a zero byte", Filler(49, 64) + longLine + "last\n", 49 * 64},
        {"shorter than 3072", Filler(10, 64), 10 * 64},
    };
    for (const Case& c : cases) {
        WriteFile(kRecordFileName, c.log);
        RecordLog::TrimLog();
        EXPECT_EQ(LogText(), c.log.substr(c.kept)) << c.name;
    }
    EXPECT_TRUE(warnings.texts.empty());
}

// A log far above the limit loses one cut per entry until it is below the threshold.
TEST_F(RecordLogTest, OversizedLogShrinksOneStepPerEntry) {
    const std::size_t entry = EntryLength();
    WriteFile(kRecordFileName, Filler(300, 100));  // 30000 bytes
    settings.recordSizeLimit = 4096;
    for (int step = 1; step <= 5; ++step) {
        const std::size_t before = LogText().size();
        Write(RecordKind::Periodic);
        const std::string after = LogText();
        EXPECT_EQ(after.size(), before + entry - 3100) << "step " << step;
        EXPECT_EQ(after.substr(0, 10), FillerLine(31 * step, 100).substr(0, 10));
    }
    int entries = 5;
    while (LogText().size() + entry >= 4096 - 512 && entries < 20) {
        const std::size_t before = LogText().size();
        Write(RecordKind::Periodic);
        ASSERT_LT(LogText().size(), before);
        ++entries;
    }
    ASSERT_LT(entries, 20);
    const std::size_t settled = LogText().size();
    Write(RecordKind::Periodic);
    EXPECT_EQ(LogText().size(), settled + entry);
    EXPECT_TRUE(warnings.texts.empty());
}

// Each failure says which file and why.
TEST_F(RecordLogTest, UnopenableLogWarnsAndKeepsTheCount) {
    fs::create_directory(kRecordFileName);
    Write(RecordKind::Periodic);
    fs::remove(kRecordFileName);
    fs::create_symlink("/dev/full", kRecordFileName);  // a link to anything but a plain file
    log = RecordLog();  // a run of its own, whose first failure is reported too
    Write(RecordKind::Periodic);
    EXPECT_EQ(warnings.texts, (std::vector<std::string>(2, "Record Time File Error")));
    EXPECT_EQ(warnings.details, (std::vector<std::string>{
                                    std::string(kRecordFileName) + ": Is a directory",
                                    std::string(kRecordFileName) + ": No such device or address"}));
    EXPECT_EQ(log.PeriodicCount(), 0);
    EXPECT_FALSE(fs::exists(kRecordTempFileName));
    EXPECT_TRUE(fs::is_symlink(kRecordFileName));
}

// A write that fails part way (a full disk, here the file size limit) is cut back: the log
// keeps exactly what it held, and nothing is trimmed.
TEST_F(RecordLogTest, FailedWriteWarnsIsCutBackAndDoesNotTrim) {
    const std::string before = Filler(1, 40);
    WriteFile(kRecordFileName, before);
    settings.recordSizeLimit = 0;  // every entry that got through would trim
    {
        FileSizeLimit full(before.size() + 20);
        Write(RecordKind::Started);
    }
    EXPECT_EQ(warnings.texts, std::vector<std::string>{"Record Time File Error"});
    EXPECT_EQ(warnings.details,
              std::vector<std::string>{std::string(kRecordFileName) + ": File too large"});
    EXPECT_EQ(LogText(), before);
    EXPECT_FALSE(fs::exists(kRecordTempFileName));
}

// What stands at the temporary name is never written: a directory refuses the trim with a
// warning and the log stays as it was; a planted link is removed and the copy made new, so
// the trim works and the link's target stays as it was.
TEST_F(RecordLogTest, NothingAtTheTempNameIsWritten) {
    const std::string content = Filler(60, 64);
    const std::string kept = content.substr(content.find('\n', 3072) + 1);
    WriteFile("target.txt", "someone else's file\n");
    struct Case {
        const char* kind;
        bool trims;
    };
    const Case cases[] = {{"directory", false},
                          {"link to a file", true},
                          {"link to /dev/full", true},
                          {"dangling link", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const std::string kind = c.kind;
        fs::remove_all(kRecordTempFileName);
        if (kind == "directory") fs::create_directory(kRecordTempFileName);
        if (kind == "link to a file") fs::create_symlink(dir / "target.txt", kRecordTempFileName);
        if (kind == "link to /dev/full") fs::create_symlink("/dev/full", kRecordTempFileName);
        if (kind == "dangling link") fs::create_symlink(dir / "absent.txt", kRecordTempFileName);
        WriteFile(kRecordFileName, content);
        warnings.texts.clear();
        RecordLog::TrimLog();
        EXPECT_EQ(warnings.texts, c.trims ? std::vector<std::string>{}
                                          : std::vector<std::string>{"Record Time File Error"});
        EXPECT_EQ(LogText(), c.trims ? kept : content);
        EXPECT_EQ(fs::exists(fs::symlink_status(kRecordTempFileName)), !c.trims);
        EXPECT_EQ(ReadFile("target.txt"), "someone else's file\n");
        EXPECT_FALSE(fs::exists(dir / "absent.txt"));
    }
}

TEST_F(RecordLogTest, UnreadableLogWhileTrimming) {
    RecordLog::TrimLog();  // no log at all
    EXPECT_EQ(warnings.texts, std::vector<std::string>{"Record Time File Error"});
    EXPECT_FALSE(fs::exists(kRecordFileName));

    // Both names unusable: one warning for each.
    warnings.texts.clear();
    fs::remove(kRecordTempFileName);
    fs::create_directory(kRecordTempFileName);
    RecordLog::TrimLog();
    EXPECT_EQ(warnings.texts, (std::vector<std::string>(2, "Record Time File Error")));

    // A directory at the log's name opens but cannot be read: nothing may replace it.
    warnings.texts.clear();
    fs::remove(kRecordTempFileName);
    fs::create_directory(kRecordFileName);
    RecordLog::TrimLog();
    EXPECT_EQ(warnings.texts, std::vector<std::string>{"Record Time File Error"});
    EXPECT_TRUE(fs::is_directory(kRecordFileName));
    EXPECT_FALSE(fs::exists(kRecordTempFileName));
}

// The temporary copy hits the file size limit (as on a full disk): the log must survive.
TEST_F(RecordLogTest, FailedCopyKeepsTheLog) {
    const std::string content = Filler(200, 100);  // 20000 bytes, 16900 kept
    WriteFile(kRecordFileName, content);
    {
        FileSizeLimit full(8192);
        RecordLog::TrimLog();
    }
    EXPECT_EQ(warnings.texts, std::vector<std::string>{"Record Time File Error"});
    EXPECT_EQ(LogText(), content);
    EXPECT_FALSE(fs::exists(kRecordTempFileName));
}

// The disk fills and frees during one run. Every record is tried: a trim that failed is
// tried again by the next record (the log is still over the threshold), an append that
// failed by the next one; one warning for each streak of failures.
TEST_F(RecordLogTest, FailuresAreRetriedAtEveryRecordWithOneWarningPerStreak) {
    const std::size_t entry = EntryLength();
    settings.recordSizeLimit = 4096;
    WriteFile(kRecordFileName, Filler(56, 64));  // 3584 bytes: every entry now trims
    enum class Disk { Free, NoRoomForTheCopy, Full };
    struct Step {
        const char* name;
        Disk disk;
        RecordKind kind;
        bool written;  // this record's line ends the log
        bool trimmed;  // the log lost its oldest part
        int warnings;  // shown so far
    } steps[] = {
        {"the trim's copy cannot be made", Disk::NoRoomForTheCopy, RecordKind::Periodic, true,
         false, 1},
        {"again: the line is kept, no second box", Disk::NoRoomForTheCopy, RecordKind::Periodic,
         true, false, 1},
        {"room again: the trim is done", Disk::Free, RecordKind::Periodic, true, true, 1},
        {"the disk is full", Disk::Full, RecordKind::Periodic, false, false, 2},
        {"still full", Disk::Full, RecordKind::Periodic, false, false, 2},
        {"room again: the record is written", Disk::Free, RecordKind::Periodic, true, false, 2},
        {"full once more: a new streak warns", Disk::Full, RecordKind::Periodic, false, false, 3},
        {"the run's end, in the streak: said all the same", Disk::Full, RecordKind::Terminated,
         false, false, 4},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        const std::string before = LogText();
        if (step.disk == Disk::NoRoomForTheCopy) fs::create_directory(kRecordTempFileName);
        {
            std::optional<FileSizeLimit> full;
            if (step.disk == Disk::Full) full.emplace(before.size());
            Write(step.kind);
        }
        fs::remove(kRecordTempFileName);
        const std::string after = LogText();
        char label[40];
        std::snprintf(label, sizeof label, "periodical record (%6d)", log.PeriodicCount());
        const std::string last = after.substr(after.rfind('\n', after.size() - 2) + 1);
        EXPECT_EQ(last.find(label) != std::string::npos, step.written) << last;
        EXPECT_EQ(after.size(), step.trimmed   ? before.size() + entry - 49 * 64
                                : step.written ? before.size() + entry
                                               : before.size());
        EXPECT_EQ(static_cast<int>(warnings.texts.size()), step.warnings);
        EXPECT_EQ(log.Failing(), step.disk != Disk::Free);
    }
    EXPECT_EQ(warnings.details.front(), std::string(kRecordTempFileName) + ": Is a directory");
    EXPECT_EQ(warnings.details.back(), std::string(kRecordFileName) + ": File too large");
}

// A log whose last line has no line end (a killed run, another program): the entry starts a
// line of its own after it, and the unfinished line is kept as it was.
TEST_F(RecordLogTest, EntryAfterAnUnfinishedLineStartsALineOfItsOwn) {
    const std::size_t entry = EntryLength();
    const char* before[] = {"", "\n", "done\n", "unfinished", "x", "two\nlines, the last open"};
    for (const char* text : before) {
        WriteFile(kRecordFileName, text);
        Write(RecordKind::Started);
        std::string kept = text;
        if (!kept.empty() && kept.back() != '\n') kept += '\n';
        const std::string after = LogText();
        ASSERT_EQ(after.size(), kept.size() + entry) << '"' << text << '"';
        EXPECT_EQ(after.substr(0, kept.size()), kept) << '"' << text << '"';
        EXPECT_EQ(after.substr(kept.size(), 9), PidPrefix(::getpid())) << '"' << text << '"';
    }
    EXPECT_TRUE(warnings.texts.empty());
}

// A 10,000-byte unterminated line across the cut point: the trim drops that line, never the
// entry it was called for, which ends the log on a line of its own.
TEST_F(RecordLogTest, TrimAfterAnUnfinishedLongLineKeepsTheNewEntry) {
    const std::size_t entry = EntryLength();
    settings.recordSizeLimit = 4096;
    WriteFile(kRecordFileName, Filler(20, 100) + std::string(10000, 'u'));  // 2000 + 10000
    Write(RecordKind::Terminated);
    const std::string after = LogText();
    ASSERT_EQ(after.size(), entry) << after.substr(0, 80);
    EXPECT_EQ(after.substr(0, 9), PidPrefix(::getpid()));
    EXPECT_NE(after.find("program terminated normally"), std::string::npos);
    EXPECT_EQ(after.back(), '\n');
    EXPECT_TRUE(warnings.texts.empty());
}

}  // namespace
