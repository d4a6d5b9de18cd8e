#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "core/ClockSettings.h"
#include "tests/support/TestSupport.h"

namespace {

// A city line is laid out in columns: the quoted name padded to 22, two blanks, the quoted short
// name padded to 6, then two offsets of width 7, which makes 22 + 2 + 6 + 7 + 7 = 44 characters.
const std::string kDefaultFile =
    "  1.22\n"
    "NORMAL  0  0  600  128  \n"
    "\"Veldor\"                \"Ve\"      9.0    0.0\n"
    "\"Mar Tesa\"              \"MT\"     -8.0    1.0\n";

// An offset as a city line shows it, one decimal, in the "C" locale the tests run under.
std::string FormatTextForTest(double v) {
    // The largest double has 309 digits before the point; with sign, point, one decimal and the
    // ending zero that is 313 bytes, so 400 hold any value passed in.
    char text[400];
    std::snprintf(text, sizeof text, "%.1f", v);
    return text;
}

class SettingsFile : public TempDirTest {
  protected:
    // Load as the view does: a load that is not clean writes the file again.
    bool LoadAndRewrite() {
        const bool clean = LoadSettings(settings);
        if (!clean) SaveSettings(settings);
        return clean;
    }
    std::string File() const { return ReadFile(kSettingsFileName); }

    // The record outlives a single load, so a second load in the same test starts from the values
    // of the first. The reload tests depend on this.
    ClockSettings settings;
};

TEST_F(SettingsFile, MissingFileLeavesDefaultsByteForByte) {
    EXPECT_FALSE(LoadAndRewrite());
    EXPECT_EQ(File(), kDefaultFile);
    std::vector<std::size_t> lengths;
    for (const auto& line : Lines(File())) lengths.push_back(line.size());
    // The options line's 24 characters include the two blanks at its end, which are easily lost
    // when the expected text is edited.
    EXPECT_EQ(lengths, (std::vector<std::size_t>{6, 24, 44, 44}));
    EXPECT_STREQ(settings.city[1].name, "Mar Tesa");
    // The file's 600 seconds become 600 * 1000 milliseconds, and its 128 KiB become 128 * 1024 =
    // 131072 bytes.
    EXPECT_EQ(settings.recordIntervalMs, 600000);
    EXPECT_EQ(settings.recordSizeLimit, 131072);
    EXPECT_FALSE(settings.showCounters);
}

TEST_F(SettingsFile, DefaultFileLoadsCleanAndUnchanged) {
    WriteFile(kSettingsFileName, kDefaultFile);
    EXPECT_TRUE(LoadAndRewrite());
    // Exact comparison of doubles works here because the same decimal text and literal convert to
    // the same value.
    EXPECT_EQ(settings.version, 1.22);
    EXPECT_EQ(settings.recordSizeLimit, 131072);
    EXPECT_EQ(File(), kDefaultFile);
}

TEST_F(SettingsFile, OtherVersionIsReplacedByDefaults) {
    const char* firstLines[] = {"1.2", "1.23", "text"};
    for (const char* first : firstLines) {
        SCOPED_TRACE(first);
        // Without the reset, values from the previous round could pass for the result of this
        // load.
        settings = ClockSettings();
        // The lines after the version are well formed and differ from the defaults, so a value
        // taken from them in spite of the wrong version would show up in the rewritten file.
        WriteFile(kSettingsFileName, std::string(first) +
                                         "\nREALTIME  1  1  5  8  \n\"A\" \"B\" 1.0 2.0\n"
                                         "\"C\" \"D\" 3.0 4.0\n");
        EXPECT_FALSE(LoadAndRewrite());
        EXPECT_EQ(File(), kDefaultFile);
        EXPECT_FALSE(settings.realTimeMode);
    }
}

TEST_F(SettingsFile, VersionEqualTo122InAnySpellingIsAccepted) {
    const char* spellings[] = {"1.220", "+1.22", "1.22e0"};
    for (const char* v : spellings) {
        SCOPED_TRACE(v);
        WriteFile(kSettingsFileName,
                  std::string(v) + "\nNORMAL 0 0 60 64\n\"X\" \"Y\" 1.0 0.0\n\"Z\" \"W\" 2 0\n");
        // The version is compared as a number, not as text. An interval of 60 and a limit of 64
        // need no raising, so nothing else makes the load unclean.
        EXPECT_TRUE(LoadAndRewrite());
        EXPECT_STREQ(settings.city[0].name, "X");
    }
}

// One options line that needs correcting. The options and the rewritten line are in seconds and
// KiB, while intervalMs and limit are what the record holds, in milliseconds and bytes.
struct RaiseCase {
    const char* name;
    const char* options;
    std::int32_t intervalMs;
    std::int32_t limit;
    const char* rewrittenLine2;
};

class RaisedValues : public SettingsFile, public ::testing::WithParamInterface<RaiseCase> {};

TEST_P(RaisedValues, AreRaisedAndRewrittenWithEverythingElse) {
    const RaiseCase& c = GetParam();
    WriteFile(kSettingsFileName,
              std::string("1.22\n") + c.options +
                  "\n\"Oslo\"  \"OS\"  1.0  0.0\n\"Lima\"  \"LI\"  -5.75  1.0\n");
    EXPECT_FALSE(LoadAndRewrite());
    EXPECT_EQ(settings.recordIntervalMs, c.intervalMs);
    EXPECT_EQ(settings.recordSizeLimit, c.limit);
    const auto lines = Lines(File());
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1], c.rewrittenLine2);
    EXPECT_EQ(lines[2], "\"Oslo\"                  \"OS\"      1.0    0.0");
    // A rewrite keeps one decimal, so a correction on the options line also turns the -5.75 of
    // this city into -5.8 in the file.
    EXPECT_EQ(lines[3], "\"Lima\"                  \"LI\"     -5.8    1.0");
}

// The lower bounds are 1 second and 4 KiB. The upper ones are the largest whole units that fit 32
// signed bits: 2147483 * 1000 = 2147483000 milliseconds, and 2097151 * 1024 = 2147482624 bytes,
// where 2097152 * 1024 would be 2^31 and overflow. The last part makes the test name from the case
// name, so case names must be unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(
    Settings, RaisedValues,
    ::testing::Values(
        RaiseCase{"IntervalZero", "REALTIME 1 1 0 64", 1000, 65536, "REALTIME  1  1  1  64  "},
        RaiseCase{"IntervalNegative", "NORMAL 0 1 -5 64", 1000, 65536, "NORMAL  0  1  1  64  "},
        RaiseCase{"LimitBelowMinimum", "NORMAL 1 0 30 3", 30000, 4096, "NORMAL  1  0  30  4  "},
        RaiseCase{"RecordingOffStillRaisesLimit", "NORMAL 0 0 30 0", 30000, 4096,
                  "NORMAL  0  0  30  4  "},
        RaiseCase{"IntervalTooLargeForMilliseconds", "NORMAL 0 0 99999999999 64", 2147483000, 65536,
                  "NORMAL  0  0  2147483  64  "},
        RaiseCase{"LimitTooLargeForBytes", "NORMAL 0 0 30 2097152", 30000, 2147482624,
                  "NORMAL  0  0  30  2097151  "}),
    [](const auto& info) { return std::string(info.param.name); });

struct ModeCase {
    const char* word;
    bool realTime;
};

class ModeWords : public SettingsFile, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ModeWords, SelectMode) {
    WriteFile(kSettingsFileName, std::string("1.22\n") + GetParam().word +
                                     "  0  0  600  128\n\"A\" \"B\" 0 0\n\"C\" \"D\" 0 0\n");
    EXPECT_TRUE(LoadAndRewrite());
    EXPECT_EQ(settings.realTimeMode, GetParam().realTime);
}

// Only the first eight letters count, and they must be all capitals or all small: "REALTIMEXYZ"
// selects the mode, "Realtime" does not. Other words mean normal mode and still load clean.
INSTANTIATE_TEST_SUITE_P(Settings, ModeWords,
                         ::testing::Values(ModeCase{"REALTIME", true}, ModeCase{"realtime", true},
                                           ModeCase{"REALTIMEXYZ", true},
                                           ModeCase{"Realtime", false}, ModeCase{"REAL", false},
                                           ModeCase{"NORMAL", false}));

TEST_F(SettingsFile, ModeWordLongerThanTheBufferCountsByItsStart) {
    // The word has 608 characters. The flags and the interval are checked as well, because a
    // leftover piece of the word would be read in place of the first number.
    WriteFile(kSettingsFileName, "1.22\nrealtime" + std::string(600, 'x') +
                                     " 1 1 30 64\n\"A\" \"B\" 0 0\n\"C\" \"D\" 0 0\n");
    EXPECT_TRUE(LoadAndRewrite());
    EXPECT_TRUE(settings.realTimeMode);
    EXPECT_TRUE(settings.showCounters);
    EXPECT_EQ(settings.recordIntervalMs, 30000);
}

TEST_F(SettingsFile, FlagsOtherThanOneAreOffAndRewrittenAsZero) {
    // The interval of 0 is raised to 1, which brings about the rewrite that shows how the flags
    // are written.
    WriteFile(kSettingsFileName, "1.22\nNORMAL 2 -1 0 64\n\"A\" \"B\" 0 0\n\"C\" \"D\" 0 0\n");
    EXPECT_FALSE(LoadAndRewrite());
    EXPECT_FALSE(settings.showCounters);
    EXPECT_FALSE(settings.recordEnabled);
    EXPECT_EQ(Lines(File())[1], "NORMAL  0  0  1  64  ");
}

TEST_F(SettingsFile, LongNamesHaveNoPaddingAndReadBack) {
    std::strcpy(settings.city[0].name, "Twenty Characters Ab");  // exactly 20
    std::strcpy(settings.city[0].shortName, "ABCD");
    // Names longer than 20 characters push the later columns to the right instead of being cut, so
    // the reader must go by the quotes and not by column.
    std::strcpy(settings.city[1].name, "A Name Of Twenty-Five Chr");
    std::strcpy(settings.city[1].shortName, "ABCDEFGHIJKLMNO");  // 15, the most kept
    SaveSettings(settings);
    const auto lines = Lines(File());
    EXPECT_EQ(lines[2], "\"Twenty Characters Ab\"  \"ABCD\"    9.0    0.0");
    EXPECT_EQ(lines[3], "\"A Name Of Twenty-Five Chr\"  \"ABCDEFGHIJKLMNO\"   -8.0    1.0");
    ClockSettings read;
    EXPECT_TRUE(LoadSettings(read));
    EXPECT_STREQ(read.city[0].name, "Twenty Characters Ab");
    EXPECT_STREQ(read.city[1].name, "A Name Of Twenty-Five Chr");
    EXPECT_STREQ(read.city[1].shortName, "ABCDEFGHIJKLMNO");
}

TEST_F(SettingsFile, OverlongNamesKeepTheirFirst255And15Characters) {
    WriteFile(kSettingsFileName,
              "1.22\nNORMAL 0 0 600 128\n\"" + std::string(300, 'n') + "\" \"SN\" 1 2\n");
    LoadSettings(settings);
    // Of the 300 characters 255 are kept, and the other 45 are still unread when the search for
    // the short name begins.
    EXPECT_EQ(std::string(settings.city[0].name), std::string(255, 'n'));
    // The skip to the short name's quote ends at the long name's closing quote.
    EXPECT_STREQ(settings.city[0].shortName, " ");

    WriteFile(kSettingsFileName,
              "1.22\nNORMAL 0 0 600 128\n\"C\" \"" + std::string(20, 's') + "\" 3 4\n");
    LoadSettings(settings);
    EXPECT_EQ(std::string(settings.city[0].shortName), std::string(15, 's'));
}

TEST_F(SettingsFile, FractionalOffsetIsUsedAsRead) {
    WriteFile(kSettingsFileName, "1.22\nNORMAL 0 0 600 128\n\"A\" \"B\" 5.75 0\n\"C\" \"D\" 0 0\n");
    EXPECT_TRUE(LoadAndRewrite());
    // 5.75 has an exact binary form, so it can be compared directly. The load is clean, so the
    // file is not rewritten with one decimal.
    EXPECT_EQ(settings.city[0].standardOffsetHours, 5.75);
}

TEST_F(SettingsFile, FileEndingAfterLineTwoGivesEmptyNamesAndOldOffsets) {
    WriteFile(kSettingsFileName, "1.22\nNORMAL 0 0 600 128\n");
    // Missing city lines do not make a load unclean. Names are emptied, while offsets that could
    // not be read keep the record's values, here the defaults 9.0 and 1.0.
    EXPECT_TRUE(LoadAndRewrite());
    EXPECT_STREQ(settings.city[0].name, "");
    EXPECT_STREQ(settings.city[1].shortName, "");
    EXPECT_EQ(settings.city[0].standardOffsetHours, 9.0);
    EXPECT_EQ(settings.city[1].dstOffsetHours, 1.0);
    EXPECT_EQ(File(), "1.22\nNORMAL 0 0 600 128\n") << "a clean load writes nothing";
}

TEST_F(SettingsFile, NameEndsAtLineEndAndShortNameIsSoughtOnTheNextLine) {
    // The first name has no closing quote. It ends at the line end, the next line then supplies
    // "SN" and both offsets, and city 1 is read from the line after that.
    WriteFile(kSettingsFileName,
              "1.22\nNORMAL 0 0 600 128\n\"Broken name\n\"SN\" 2 1\n\"C\" \"D\" 3 4\n");
    EXPECT_TRUE(LoadAndRewrite());
    EXPECT_STREQ(settings.city[0].name, "Broken name");
    EXPECT_STREQ(settings.city[0].shortName, "SN");
    EXPECT_EQ(settings.city[0].standardOffsetHours, 2.0);
    EXPECT_STREQ(settings.city[1].name, "C");
}

TEST_F(SettingsFile, UnreadableOptionKeepsTheRecordValueAndRewrites) {
    // Values that differ from the defaults show that an unread option keeps what the record held,
    // rather than being reset.
    settings.recordIntervalMs = 120000;
    settings.recordSizeLimit = 8192;
    // Reading stops at "abc", after both flags have been taken. The interval stays at 120000
    // milliseconds and is written as 120 seconds; treating it as freshly read seconds would
    // multiply it by 1000 once more.
    WriteFile(kSettingsFileName, "1.22\nNORMAL 1 1 abc\n");
    EXPECT_FALSE(LoadAndRewrite());
    EXPECT_TRUE(settings.showCounters);
    EXPECT_TRUE(settings.recordEnabled);
    EXPECT_EQ(settings.recordIntervalMs, 120000) << "never multiplied again";
    EXPECT_EQ(settings.recordSizeLimit, 8192);
    EXPECT_EQ(Lines(File())[1], "NORMAL  1  1  120  8  ");
}

TEST_F(SettingsFile, ReloadAfterDeletionWritesTheValuesLoadedBefore) {
    WriteFile(kSettingsFileName,
              "1.22\nREALTIME 0 1 42 16\n\"Rome\" \"RO\" 1 1\n\"Kyiv\" \"KY\" 2 1\n");
    EXPECT_TRUE(LoadAndRewrite());
    // A missing file leaves the record alone, so the save that follows writes the values of the
    // first load and not the defaults, this time in the standard columns.
    std::filesystem::remove(kSettingsFileName);
    EXPECT_FALSE(LoadAndRewrite());
    EXPECT_EQ(File(),
              "  1.22\nREALTIME  0  1  42  16  \n"
              "\"Rome\"                  \"RO\"      1.0    1.0\n"
              "\"Kyiv\"                  \"KY\"      2.0    1.0\n");
}

TEST_F(SettingsFile, UnwritableFileIsSilent) {
    // A directory of the same name makes the save fail, whatever permissions the tests run with.
    std::filesystem::create_directory(kSettingsFileName);
    EXPECT_FALSE(LoadAndRewrite());
    EXPECT_TRUE(std::filesystem::is_directory(kSettingsFileName));
    // The caller that reports it (the dialog) learns which file failed and why.
    std::string failedName;
    // Cleared first, so that the code checked below comes from this save and not from an earlier
    // call.
    errno = 0;
    EXPECT_FALSE(SaveSettings(settings, &failedName));
    EXPECT_EQ(failedName, kSettingsFileName);
    EXPECT_EQ(errno, EISDIR);
}

// A rewrite that fails while writing (a full disk; the file size limit stands in for it)
// must keep the file as it was, not leave it emptied.
TEST_F(SettingsFile, FailedRewriteKeepsTheFileWhole) {
    // The interval of 0 makes the load ask for a rewrite, and that rewrite is the write that has
    // to fail.
    const std::string raised = "1.22\nNORMAL 0 0 0 64\n\"Rome\" \"RO\" 1 1\n\"Kyiv\" \"KY\" 2 1\n";
    WriteFile(kSettingsFileName, raised);
    // Declared outside the block so that the result is still there after the limit object is gone
    // and the checks run without it.
    bool clean;
    {
        FileSizeLimit full(16);  // bytes: less than the file
        clean = LoadAndRewrite();
    }
    EXPECT_FALSE(clean);
    EXPECT_EQ(File(), raised);
    // The partly written temporary file must not stay behind either.
    EXPECT_FALSE(std::filesystem::exists(std::string(kSettingsFileName) + ".tmp"));
}

// The zone field after the offsets: what each city line yields as its id, and the offsets
// and names read beside it, for lines with and without the field.
struct ZoneFieldCase {
    const char* name;
    std::string cityLines;  // lines 3 onwards
    const char* zone0;
    const char* zone1;
    const char* shortName1;
    // A line without a second offset leaves the default of 1.0 for city 1, so the cases that
    // expect 0.5 are the ones that show a value was read.
    double dst1;
    const char* ignored0 = "";  // the text on the line the reader did not understand
    const char* ignored1 = "";
};

class ZoneFields : public SettingsFile, public ::testing::WithParamInterface<ZoneFieldCase> {};

TEST_P(ZoneFields, AreReadFromTheirOwnLineOnly) {
    const ZoneFieldCase& c = GetParam();
    WriteFile(kSettingsFileName, "  1.22\nNORMAL  0  0  600  128  \n" + c.cityLines);
    // Ignored text, unknown ids and missing fields still count as a clean load, so none of these
    // files is rewritten.
    EXPECT_TRUE(LoadAndRewrite());
    EXPECT_STREQ(settings.city[0].zoneId, c.zone0);
    EXPECT_STREQ(settings.city[1].zoneId, c.zone1);
    EXPECT_STREQ(settings.city[1].shortName, c.shortName1);
    EXPECT_EQ(settings.city[1].dstOffsetHours, c.dst1);
    // City 0 starts with a default of 9.0, so 0.0 shows that its first offset was read in each
    // case.
    EXPECT_EQ(settings.city[0].standardOffsetHours, 0.0);
    EXPECT_STREQ(settings.city[0].ignoredText, c.ignored0);
    EXPECT_STREQ(settings.city[1].ignoredText, c.ignored1);
}

// A zone is looked for only after both offsets. In "0.0 Europe/London" the second offset cannot be
// read, so the id becomes ignored text and the zone stays empty. Ignored text ends at the line end
// or before the next quote, without blanks around it: "junk" is noted and "Sydney" is still read
// as the second city.
INSTANTIATE_TEST_SUITE_P(
    Settings, ZoneFields,
    ::testing::Values(
        ZoneFieldCase{"BothCities",
                      "\"London\"  \"Lo\"    0.0    1.0  Europe/London\n"
                      "\"Sydney\"  \"Sy\"   10.0    1.0  Australia/Sydney\n",
                      "Europe/London", "Australia/Sydney", "Sy", 1.0},
        ZoneFieldCase{"OldLineIsNotTakenForAZone",
                      "\"London\"  \"Lo\"    0.0    1.0\n\"Sydney\"  \"Sy\"   10.0    0.5\n", "",
                      "", "Sy", 0.5},
        ZoneFieldCase{"TrailingBlanksAndCrLf",
                      "\"London\"  \"Lo\"  0.0  1.0 \t Europe/London \r\n"
                      "\"Sydney\"  \"Sy\"  10.0  1.0\r\n",
                      "Europe/London", "", "Sy", 1.0},
        // Offsets on the line after the names are read as ever; the zone then follows them.
        ZoneFieldCase{"OffsetsOnTheNextLine",
                      "\"London\"  \"Lo\"\n  0.0  1.0  Europe/London\n\"Sydney\" \"Sy\" 10 1\n",
                      "Europe/London", "", "Sy", 1.0},
        // Without its second offset a line has no zone field, and the next city's quote is
        // not consumed.
        ZoneFieldCase{"MissingOffset", "\"London\"  \"Lo\"  0.0\n\"Sydney\"  \"Sy\"  10.0  0.5\n",
                      "", "", "Sy", 0.5},
        // Both cities on one line, as a four-field reader takes them.
        ZoneFieldCase{"BothCitiesOnOneLine",
                      "\"London\" \"Lo\" 0.0 1.0 \"Sydney\" \"Sy\" 10.0 0.5\n", "", "", "Sy", 0.5},
        ZoneFieldCase{"UnknownIdAsTyped",
                      "\"London\"  \"Lo\"  0.0  1.0  Europe/Londn\n"
                      "\"Sydney\"  \"Sy\"  10.0  1.0  \xc3\xa9t\xc3\xa9\n",
                      "Europe/Londn", "\xc3\xa9t\xc3\xa9", "Sy", 1.0},
        ZoneFieldCase{"FileEndsInTheField", "\"London\"  \"Lo\"  0.0  1.0  Europe/Lon",
                      "Europe/Lon", "", "", 1.0},
        // Text the reader does not understand is noted, and otherwise read past as ever.
        ZoneFieldCase{"WordsAfterTheZone",
                      "\"London\"  \"Lo\"  0.0  1.0  Europe/London  # my home \r\n"
                      "\"Sydney\"  \"Sy\"  10.0  1.0  Australia/Sydney extra\n",
                      "Europe/London", "Australia/Sydney", "Sy", 1.0, "# my home", "extra"},
        ZoneFieldCase{"ZoneWithoutTheSecondOffset",
                      "\"London\"  \"Lo\"  0.0  Europe/London\n\"Sydney\"  \"Sy\"  10.0  0.5\n", "",
                      "", "Sy", 0.5, "Europe/London"},
        ZoneFieldCase{"TextBeforeTheNextCityOnOneLine",
                      "\"London\" \"Lo\" 0.0 1.0 Europe/London junk \"Sydney\" \"Sy\" 10.0 0.5\n",
                      "Europe/London", "", "Sy", 0.5, "junk"}),
    [](const auto& info) { return std::string(info.param.name); });

// A rewrite (here for a raised interval) writes each zone back after the offsets, as typed;
// the file then reads back the same.
TEST_F(SettingsFile, RewriteKeepsTheZonesAsTyped) {
    // These lines already have the standard columns, so they must come back byte for byte. The
    // second id names no real zone, which shows that ids are kept without being checked against a
    // list.
    const std::string lines =
        "\"London\"                \"Lo\"      0.0    1.0  Europe/London\n"
        "\"Nowhere\"               \"No\"      5.5    0.0  Not/A-Zone+1\n";
    WriteFile(kSettingsFileName, "  1.22\nNORMAL  0  0  0  128  \n" + lines);
    EXPECT_FALSE(LoadAndRewrite());
    EXPECT_EQ(File(), "  1.22\nNORMAL  0  0  1  128  \n" + lines);
    ClockSettings again;
    EXPECT_TRUE(LoadSettings(again));
    EXPECT_STREQ(again.city[0].zoneId, "Europe/London");
    EXPECT_STREQ(again.city[1].zoneId, "Not/A-Zone+1");
}

// A field longer than the record keeps its first 255 bytes; a zero byte ends what is kept,
// so a rewrite never writes a byte that would end the line or the text early.
TEST_F(SettingsFile, OverlongAndZeroByteZoneFieldsAreCut) {
    const std::string longField(300, 'x');
    std::string file = "  1.22\nNORMAL  0  0  0  128  \n\"A\" \"a\" 1.0 0.0  " + longField + "\n";
    // The zero byte is added as a character because inside a literal it would end the text there,
    // and "cd" would never reach the file.
    file += std::string("\"B\" \"b\" 2.0 0.0  ab") + '\0' + "cd\n";
    WriteFile(kSettingsFileName, file);
    EXPECT_FALSE(LoadAndRewrite());
    EXPECT_EQ(std::string(settings.city[0].zoneId), longField.substr(0, 255));
    EXPECT_STREQ(settings.city[1].zoneId, "ab");
    const std::vector<std::string> lines = Lines(File());
    ASSERT_EQ(lines.size(), 4u);
    // 257 is the two separating blanks plus the 255 bytes kept; the 4 below is two blanks plus
    // "ab".
    EXPECT_EQ(lines[2].substr(lines[2].size() - 257), "  " + longField.substr(0, 255));
    EXPECT_EQ(lines[3].substr(lines[3].size() - 4), "  ab");
}

// The warning names the ignored text and the city by its name, by its short name only when
// it has no name; a city without ignored text has no warning.
TEST_F(SettingsFile, IgnoredTextWarningNamesTheTextAndTheCity) {
    WriteFile(kSettingsFileName,
              "  1.22\nNORMAL  0  0  600  128  \n\"London\" \"Lo\" 0 1 Europe/London x y\n"
              "\"\" \"Sy\" 10 1 Australia/Sydney zz\n");
    EXPECT_TRUE(LoadSettings(settings));
    EXPECT_EQ(IgnoredTextWarning(settings.city[0]),
              "the text \"x y\" on the line of \"London\" is not understood and is ignored");
    EXPECT_EQ(IgnoredTextWarning(settings.city[1]),
              "the text \"zz\" on the line of \"Sy\" is not understood and is ignored");
    // A reload of a file without it forgets it.
    WriteFile(kSettingsFileName, kDefaultFile);
    EXPECT_TRUE(LoadSettings(settings));
    EXPECT_EQ(IgnoredTextWarning(settings.city[0]), "");
    EXPECT_EQ(IgnoredTextWarning(settings.city[1]), "");
}

// A rewritten city line is written whole whatever its offsets: the longest names, offsets no
// city has and values that are not numbers at all keep their line end, the zone and the next
// city, and read back as written.
TEST_F(SettingsFile, ExtremeAndNonFiniteOffsetsAreWrittenWhole) {
    const double kInf = std::numeric_limits<double>::infinity();
    const double values[] = {1e300,
                             -1e300,
                             std::numeric_limits<double>::max(),
                             -std::numeric_limits<double>::max(),
                             kInf,
                             -kInf,
                             std::numeric_limits<double>::quiet_NaN(),
                             1e-300,
                             123456789.25};
    for (const double v : values) {
        SCOPED_TRACE(v);
        ClockSettings s;
        // Fills the longest name that is kept and relies on the byte after it still being zero
        // from the new record; the short name below does the same with 15.
        std::memset(s.city[0].name, 'n', 255);
        std::memset(s.city[0].shortName, 's', 15);
        s.city[0].standardOffsetHours = v;
        s.city[0].dstOffsetHours = -v;
        std::strcpy(s.city[0].zoneId, "Europe/Zurich");
        std::strcpy(s.city[1].zoneId, "Asia/Tokyo");
        ASSERT_TRUE(SaveSettings(s));
        const std::vector<std::string> lines = Lines(File());
        ASSERT_EQ(lines.size(), 4u) << File();
        // 259 is the 255 letters, two quotes and two blanks. The 15 on the next line is two blanks
        // and the 13 letters of the zone.
        EXPECT_EQ(lines[2].substr(0, 259), "\"" + std::string(255, 'n') + "\"  ");
        EXPECT_EQ(lines[2].substr(lines[2].size() - 15), "  Europe/Zurich");
        EXPECT_EQ(lines[3], "\"Mar Tesa\"              \"MT\"     -8.0    1.0  Asia/Tokyo");

        ClockSettings again;
        EXPECT_TRUE(LoadSettings(again));
        // What must come back is the value of the written text, not v itself: 1e-300 is written as
        // 0.0, and 123456789.25 loses its second decimal.
        const double written = std::strtod(FormatTextForTest(v).c_str(), nullptr);
        // NaN is not equal even to itself, so it needs a check of its own.
        if (std::isnan(v)) {
            EXPECT_TRUE(std::isnan(again.city[0].standardOffsetHours));
        } else {
            EXPECT_EQ(again.city[0].standardOffsetHours, written);
            EXPECT_EQ(again.city[0].dstOffsetHours, -written);
        }
        EXPECT_STREQ(again.city[0].zoneId, "Europe/Zurich");
        EXPECT_STREQ(again.city[0].ignoredText, "");
        EXPECT_STREQ(again.city[1].name, "Mar Tesa");
        EXPECT_STREQ(again.city[1].zoneId, "Asia/Tokyo");
    }
}

// The day strip's switch and the working hours: a file with them reads them and a rewrite
// keeps them byte for byte; without them the file reads as it always did.
TEST_F(SettingsFile, DayStripFieldAndWorkingHoursRoundTrip) {
    const std::string file =
        "  1.22\n"
        "NORMAL  0  0  0  128  1  \n"
        "\"Tokyo\"                 \"TYO\"     9.0    0.0  Asia/Tokyo  8:30-17:00\n"
        "\"New York\"              \"NYC\"    -5.0    1.0  9-20/Su-Th\n";
    WriteFile(kSettingsFileName, file);
    EXPECT_FALSE(LoadAndRewrite());  // the raised interval makes it write the file again
    EXPECT_TRUE(settings.showDayStrip);
    EXPECT_STREQ(settings.city[0].zoneId, "Asia/Tokyo");
    // Hours are held as minutes after midnight, so 8:30 is 510.
    EXPECT_EQ(settings.city[0].workingHours.startMinute, 8 * 60 + 30);
    EXPECT_EQ(settings.city[0].workingHours.endMinute, 17 * 60);
    EXPECT_EQ(settings.city[0].workingHours.days, WorkingHours::kMondayToFriday);
    EXPECT_STREQ(settings.city[1].zoneId, "");
    // This line has no zone, so the token directly after the offsets must be recognised as hours
    // and not stored as an id.
    EXPECT_EQ(settings.city[1].workingHours.endMinute, 20 * 60);
    EXPECT_EQ(settings.city[1].workingHours.days, 0x1f);  // Sunday to Thursday
    EXPECT_STREQ(settings.city[0].ignoredText, "");
    EXPECT_STREQ(settings.city[1].ignoredText, "");
    std::string expected = file;
    // The first match is on the options line, where the seven characters cover the two flags and
    // the interval. Only the interval changes, from 0 to 1.
    expected.replace(expected.find("0  0  0"), 7, "0  0  1");
    EXPECT_EQ(File(), expected);
    // A reload of a file without them goes back to the defaults.
    WriteFile(kSettingsFileName, kDefaultFile);
    EXPECT_TRUE(LoadAndRewrite());
    EXPECT_FALSE(settings.showDayStrip);
    EXPECT_EQ(settings.city[0].workingHours, WorkingHours());
    EXPECT_EQ(File(), kDefaultFile);
}

struct StripFieldCase {
    const char* name;
    const char* optionsTail;  // after the size limit
    bool on;
};

class StripFields : public SettingsFile, public ::testing::WithParamInterface<StripFieldCase> {};

// Only a 1 on the options line itself switches the strip on; the city line after an options
// line without the field is never read for it.
TEST_P(StripFields, SwitchTheStrip) {
    const StripFieldCase& c = GetParam();
    // The 1 before the first name is there to be misread: a number read that ran past the line end
    // would take it and switch the strip on in the "Absent" case. The name is still found, since
    // the reader skips to its quote.
    WriteFile(kSettingsFileName,
              std::string("  1.22\nNORMAL  0  0  600  128") + c.optionsTail +
                  "\n1 \"Veldor\" \"Ve\" 9.0 0.0\n\"Mar Tesa\" \"MT\" -8.0 1.0\n");
    // A field such as "2" or "x" leaves the strip off without making the load unclean.
    EXPECT_TRUE(LoadSettings(settings));
    EXPECT_EQ(settings.showDayStrip, c.on);
    EXPECT_STREQ(settings.city[0].name, "Veldor");
    EXPECT_STREQ(settings.city[1].shortName, "MT");
}

INSTANTIATE_TEST_SUITE_P(Settings, StripFields,
                         ::testing::Values(StripFieldCase{"Absent", "  ", false},
                                           StripFieldCase{"One", "  1  ", true},
                                           StripFieldCase{"Zero", "  0", false},
                                           StripFieldCase{"Two", "  2  ", false},
                                           StripFieldCase{"NotANumber", "  x", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A token with its expected result. Start and end are minutes after midnight, and days has one bit
// per weekday with Sunday as bit 0. Cases that are not valid leave the later fields out because
// the test returns before it reads them.
struct HoursCase {
    const char* name;
    const char* token;
    bool valid;
    int start = 0, end = 0, days = 0;
    const char* written = "";  // the token a rewrite writes
};

class HoursTokens : public ::testing::TestWithParam<HoursCase> {};

TEST_P(HoursTokens, ParseAndWriteBack) {
    const HoursCase& c = GetParam();
    WorkingHours hours;
    hours.startMinute = 1;  // untouched by a token that is not one
    // Asserted rather than expected, because the checks below depend on which of the two outcomes
    // is right.
    ASSERT_EQ(ParseWorkingHours(c.token, hours), c.valid);
    if (!c.valid) {
        EXPECT_EQ(hours.startMinute, 1);
        return;
    }
    EXPECT_EQ(hours.startMinute, c.start);
    EXPECT_EQ(hours.endMinute, c.end);
    EXPECT_EQ(hours.days, c.days);
    EXPECT_EQ(WorkingHoursToken(hours), c.written);
}

constexpr int kWeek = 0x7f;
constexpr int kMoFr = WorkingHours::kMondayToFriday;

// Writing back gives one standard form: Monday to Friday is left out, capitals are put right and
// neighbouring days are joined, so "Sa,Su" becomes "Sa-Su". A range may run over the week's end:
// Fr-Mo is 0x20 + 0x40 + 0x01 + 0x02 = 0x63. An end of 24 is the limit at 1440 minutes, so
// "9-24:30" and "9-25" are refused, as is an end that is not after the start.
INSTANTIATE_TEST_SUITE_P(
    Settings, HoursTokens,
    ::testing::Values(
        HoursCase{"WholeHours", "9-17", true, 540, 1020, kMoFr, "9-17"},
        HoursCase{"Minutes", "8:30-17:00", true, 510, 1020, kMoFr, "8:30-17:00"},
        HoursCase{"WholeDay", "0-24", true, 0, 1440, kMoFr, "0-24"},
        HoursCase{"DaysGiven", "9-17/Mo-Fr", true, 540, 1020, kMoFr, "9-17"},
        HoursCase{"SundayToThursday", "7-15/Su-Th", true, 420, 900, 0x1f, "7-15/Su-Th"},
        HoursCase{"RangeOverTheWeekend", "10-14/Fr-Mo", true, 600, 840, 0x63, "10-14/Fr-Mo"},
        HoursCase{"List", "9-12/mo,WE,Fr", true, 540, 720, 0x2a, "9-12/Mo,We,Fr"},
        HoursCase{"Weekend", "10-16/Sa,Su", true, 600, 960, 0x41, "10-16/Sa-Su"},
        HoursCase{"EveryDay", "6-22/Mo-Su", true, 360, 1320, kWeek, "6-22/Mo-Su"},
        HoursCase{"HourPastMidnight", "9-25", false}, HoursCase{"EndBeforeStart", "17-9", false},
        HoursCase{"Empty", "9-9", false}, HoursCase{"MinutesOutOfRange", "9:60-17", false},
        HoursCase{"OneMinuteDigit", "9:5-17", false},
        HoursCase{"PastMidnightMinutes", "9-24:30", false}, HoursCase{"NoEnd", "9-", false},
        HoursCase{"UnknownDay", "9-17/Mo-Xx", false}, HoursCase{"TrailingComma", "9-17/Mo,", false},
        HoursCase{"TrailingText", "9-17x", false}, HoursCase{"Word", "nine-five", false}),
    [](const auto& info) { return std::string(info.param.name); });

// A malformed token keeps the line working: the zone and offsets are read, the token is the
// line's ignored text (so it is named once per load), the hours stay the defaults, and a
// rewrite drops it.
TEST_F(SettingsFile, MalformedHoursAreIgnoredText) {
    WriteFile(kSettingsFileName,
              "  1.22\nNORMAL  0  0  0  128  \n\"London\" \"Lo\" 0.0 1.0 Europe/London 9-25\n"
              "\"Oslo\" \"Os\" 1.0 1.0 8-16x\n");
    EXPECT_FALSE(LoadAndRewrite());
    EXPECT_STREQ(settings.city[0].zoneId, "Europe/London");
    EXPECT_STREQ(settings.city[0].ignoredText, "9-25");
    EXPECT_STREQ(settings.city[1].zoneId, "");
    EXPECT_STREQ(settings.city[1].ignoredText, "8-16x");
    EXPECT_EQ(settings.city[0].workingHours, WorkingHours());
    EXPECT_EQ(IgnoredTextWarning(settings.city[0]),
              "the text \"9-25\" on the line of \"London\" is not understood and is ignored");
    const std::vector<std::string> lines = Lines(File());
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2].substr(lines[2].size() - 15), "  Europe/London");
    EXPECT_EQ(lines[3].substr(lines[3].size() - 5), "  1.0");
}

TEST(InitDayNames, FillsTheTable) {
    ClockSettings settings;
    EXPECT_STREQ(settings.dayNames[0], "") << "empty until filled";
    InitDayNames(settings);
    // Index 0 is Sunday, the same order as the day bits of the working hours.
    const char* expected[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    for (int i = 0; i < 7; ++i) EXPECT_STREQ(settings.dayNames[i], expected[i]);
}

}  // namespace
