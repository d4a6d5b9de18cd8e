#include "core/ClockSettings.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "core/ClassicLocale.h"
#include "core/FileReplace.h"
#include "core/RegularFile.h"
#include "core/TextFormat.h"
#include "core/TextReading.h"

ClockSettings::ClockSettings() {
    std::strcpy(city[0].name, "Veldor");
    std::strcpy(city[0].shortName, "Ve");
    city[0].standardOffsetHours = 9.0;
    city[0].dstOffsetHours = 0.0;
    std::strcpy(city[1].name, "Mar Tesa");
    std::strcpy(city[1].shortName, "MT");
    city[1].standardOffsetHours = -8.0;
    city[1].dstOffsetHours = 1.0;
}

namespace {

// A whitespace-delimited word of any length; only its first eight characters are kept.
// False at the end of the file.
bool ReadModeWord(std::FILE* f, char (&start)[9]) {
    SkipSpace(f);
    int c, n = 0;
    while ((c = std::fgetc(f)) != EOF && !std::isspace(c)) {
        if (n < 8) start[n++] = static_cast<char>(c);
    }
    if (c != EOF) std::ungetc(c, f);
    start[n] = '\0';
    return n > 0;
}

// Reads characters until a double quote has been read, the file ends or `limit`
// characters have been read.
void SkipToQuote(std::FILE* f, int limit) {
    for (int n = 0; n < limit; ++n) {
        const int c = std::fgetc(f);
        if (c == '"' || c == EOF) return;
    }
}

// Stores characters until a quote, a line end or the end of the file has been read or
// `size` characters have been stored; the last one stored becomes the terminating zero.
void ReadQuoted(std::FILE* f, char* text, int size) {
    int n = 0;
    for (;;) {
        const int c = std::fgetc(f);
        text[n++] = static_cast<char>(c);
        if (c == '"' || c == '\n' || c == EOF || n == size) break;
    }
    text[n - 1] = '\0';
}

bool IsBlank(int c) {
    return c != '\n' && c != EOF && std::isspace(c);
}

// The zone field: the word after the offsets on the rest of their line. Nothing past the line
// end is read, so the next line of a file without the field is never taken for one; a word
// that opens with a quote is left unread (it starts a city, as in a file that holds both on
// one line). At most 255 bytes are kept; a zero byte ends what is kept.
void ReadZoneField(std::FILE* f, char (&zoneId)[256]) {
    int c;
    while (IsBlank(c = std::fgetc(f))) {
    }
    std::size_t n = 0;
    bool kept = true;
    if (c == '"') {
        std::ungetc(c, f);
    } else {
        for (; c != EOF && !std::isspace(c); c = std::fgetc(f)) {
            kept = kept && c != '\0' && n + 1 < sizeof zoneId;
            if (kept) zoneId[n++] = static_cast<char>(c);
        }
        if (c != EOF) std::ungetc(c, f);
    }
    zoneId[n] = '\0';
}

// Notes what stands on the line from the read position to its end or to a double quote (the
// next city's, in a file that holds both on one line), blanks around it dropped, without
// reading it: the next city's search for its quote goes on from here as before.
void NoteIgnoredText(std::FILE* f, char (&text)[256]) {
    const long position = std::ftell(f);
    std::size_t n = 0;
    bool kept = true;
    int c;
    while (IsBlank(c = std::fgetc(f))) {
    }
    for (; c != EOF && c != '\n' && c != '"'; c = std::fgetc(f)) {
        kept = kept && c != '\0' && n + 1 < sizeof text;
        if (kept) text[n++] = static_cast<char>(c);
    }
    while (n > 0 && std::isspace(static_cast<unsigned char>(text[n - 1]))) --n;
    text[n] = '\0';
    if (position >= 0) std::fseek(f, position, SEEK_SET);
}

// The working-hours token after the offsets and the zone, when the next word on the line is
// one; any other word is left unread for NoteIgnoredText, so a malformed token is named once.
void ReadWorkingHours(std::FILE* f, WorkingHours& hours) {
    const long position = std::ftell(f);
    int c;
    while (IsBlank(c = std::fgetc(f))) {
    }
    std::string word;
    for (; c != EOF && !std::isspace(c) && c != '"' && word.size() < 64; c = std::fgetc(f)) {
        word += static_cast<char>(c);
    }
    if (c != EOF) std::ungetc(c, f);
    const bool whole = c == EOF || std::isspace(c) || c == '"';
    if (whole && ParseWorkingHours(word, hours)) {
        hours.written = true;
    } else if (position >= 0) {
        std::fseek(f, position, SEEK_SET);
    }
}

constexpr std::string_view kFollowWord = "FOLLOW";

// True when what follows the read position, after blanks and at least one line end, is the
// follow line: a city line that stops short of its offsets then ends there, as it would at
// the end of a file without the line. The position is kept.
bool AtFollowLine(std::FILE* f) {
    const long position = std::ftell(f);
    if (position < 0) return false;
    int c;
    bool lineEnd = false;
    while ((c = std::fgetc(f)) != EOF && std::isspace(c)) lineEnd = lineEnd || c == '\n';
    std::size_t n = 0;
    while (c != EOF && n < kFollowWord.size() && c == kFollowWord[n]) {
        ++n;
        c = std::fgetc(f);
    }
    const bool found = lineEnd && n == kFollowWord.size() && IsBlank(c);
    std::fseek(f, position, SEEK_SET);
    return found;
}

// The follow line, when it is the line after the second city's: blanks, FOLLOW, blanks, then
// the path's bytes up to the line end. A path the settings cannot keep is passed over.
void ReadFollowLine(std::FILE* f, std::string& path) {
    path.clear();
    int c;
    while ((c = std::fgetc(f)) != EOF && c != '\n') {
    }
    while (IsBlank(c = std::fgetc(f))) {
    }
    for (const char letter : kFollowWord) {
        if (c != letter) return;
        c = std::fgetc(f);
    }
    if (!IsBlank(c)) return;
    while (IsBlank(c = std::fgetc(f))) {
    }
    std::string read;
    for (; c != EOF && c != '\n' && read.size() <= kMaxFollowPathBytes; c = std::fgetc(f)) {
        read += static_cast<char>(c);
    }
    if (IsKeepableFollowPath(read)) path = std::move(read);
}

void ReadCity(std::FILE* f, CityZone& city) {
    city.workingHours = WorkingHours();
    SkipToQuote(f, 256);
    ReadQuoted(f, city.name, sizeof city.name);
    SkipToQuote(f, 256);
    ReadQuoted(f, city.shortName, sizeof city.shortName);
    double value;
    // An offset is looked for past the line end, but never on the follow line.
    if (!AtFollowLine(f) && std::fscanf(f, "%lf", &value) == 1) city.standardOffsetHours = value;
    if (!AtFollowLine(f) && std::fscanf(f, "%lf", &value) == 1) {
        city.dstOffsetHours = value;
        // No zone field without both offsets. A zone id never starts with a digit: such a
        // word is the working hours of a city without a zone.
        const long beforeZone = std::ftell(f);
        ReadZoneField(f, city.zoneId);
        if (std::isdigit(static_cast<unsigned char>(city.zoneId[0])) && beforeZone >= 0) {
            city.zoneId[0] = '\0';
            std::fseek(f, beforeZone, SEEK_SET);
        }
        ReadWorkingHours(f, city.workingHours);
    }
    NoteIgnoredText(f, city.ignoredText);
}

// Reads the four numbers of line 2 after the mode word. An unreadable number keeps the
// record's value; it and a value raised to its minimum or clamped to the 32-bit field make
// the load unclean, so the file is written again.
bool ReadOptions(std::FILE* f, ClockSettings& s) {
    bool clean = true;
    std::int64_t v;
    if (ReadInteger(f, v)) {
        s.showCounters = v == 1;
    } else {
        clean = false;
    }
    if (ReadInteger(f, v)) {
        s.recordEnabled = v == 1;
    } else {
        clean = false;
    }
    if (ReadInteger(f, v)) {
        const std::int64_t seconds =
            std::clamp<std::int64_t>(v, kMinRecordIntervalSeconds, kMaxRecordIntervalSeconds);
        clean = clean && seconds == v;
        s.recordIntervalMs = static_cast<std::int32_t>(seconds * 1000);
    } else {
        clean = false;
    }
    if (ReadInteger(f, v)) {
        const std::int64_t kilobytes =
            std::clamp<std::int64_t>(v, kMinRecordLimitKilobytes, kMaxRecordLimitKilobytes);
        clean = clean && kilobytes == v;
        s.recordSizeLimit = static_cast<std::int32_t>(kilobytes * 1024);
    } else {
        clean = false;
    }
    return clean;
}

// The optional sixth field of the options line, the day strip's switch: read only when it
// stands on that line, so a file without it never has a city's text taken for it.
void ReadDayStripField(std::FILE* f, ClockSettings& s) {
    int c;
    while (IsBlank(c = std::fgetc(f))) {
    }
    int value = 0;
    bool found = false;
    for (; c != EOF && std::isdigit(c); c = std::fgetc(f)) {
        found = true;
        value = std::min(value * 10 + (c - '0'), 100);
    }
    if (c != EOF) std::ungetc(c, f);
    s.showDayStrip = found && value == 1;
}

// The whole line whatever the values: an offset of 1e300 takes 302 characters, inf and nan
// their names.
std::string CityLine(const CityZone& city) {
    const std::string name(FieldText(city.name));
    const std::string shortName(FieldText(city.shortName));
    const int nameLength = static_cast<int>(name.size());
    const int shortLength = static_cast<int>(shortName.size());
    std::string text =
        FormatText("\"%s\"%*s  \"%s\"%*s  %5.1lf  %5.1lf", name.c_str(),
                   std::max(0, 20 - nameLength), "", shortName.c_str(),
                   std::max(0, 4 - shortLength), "", city.standardOffsetHours, city.dstOffsetHours);
    const std::size_t zoneLength = strnlen(city.zoneId, sizeof city.zoneId - 1);
    if (zoneLength > 0) text += "  " + std::string(city.zoneId, zoneLength);
    if (city.workingHours.written) text += "  " + WorkingHoursToken(city.workingHours);
    return text + "\n";
}

constexpr const char* kDayTokens[7] = {"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"};

// "H" or "H:MM", hours 0 to 24 (24 only as 24:00); consumes what it reads.
bool ParseClockTime(std::string_view& text, std::int32_t& minutes) {
    int hour = 0, digits = 0;
    while (!text.empty() && std::isdigit(static_cast<unsigned char>(text[0])) && digits < 2) {
        hour = hour * 10 + (text[0] - '0');
        text.remove_prefix(1);
        ++digits;
    }
    if (digits == 0 || hour > 24) return false;
    int minute = 0;
    if (!text.empty() && text[0] == ':') {
        if (text.size() < 3 || !std::isdigit(static_cast<unsigned char>(text[1])) ||
            !std::isdigit(static_cast<unsigned char>(text[2])))
            return false;
        minute = (text[1] - '0') * 10 + (text[2] - '0');
        text.remove_prefix(3);
    }
    if (minute > 59 || (hour == 24 && minute != 0)) return false;
    minutes = hour * 60 + minute;
    return true;
}

int ParseDay(std::string_view& text) {
    if (text.size() < 2) return -1;
    for (int d = 0; d < 7; ++d) {
        if (std::tolower(static_cast<unsigned char>(text[0])) == std::tolower(kDayTokens[d][0]) &&
            std::tolower(static_cast<unsigned char>(text[1])) == kDayTokens[d][1]) {
            text.remove_prefix(2);
            return d;
        }
    }
    return -1;
}

// A comma list of days and day ranges; a range runs forward through the week, past Saturday.
bool ParseDays(std::string_view text, std::uint8_t& days) {
    std::uint8_t mask = 0;
    for (;;) {
        const int from = ParseDay(text);
        if (from < 0) return false;
        int to = from;
        if (!text.empty() && text[0] == '-') {
            text.remove_prefix(1);
            to = ParseDay(text);
            if (to < 0) return false;
        }
        for (int d = from;; d = (d + 1) % 7) {
            mask |= static_cast<std::uint8_t>(1 << d);
            if (d == to) break;
        }
        if (text.empty()) break;
        if (text[0] != ',') return false;
        text.remove_prefix(1);
    }
    days = mask;
    return true;
}

std::string ClockTimeText(std::int32_t minutes, bool withMinutes) {
    return withMinutes ? FormatText("%d:%02d", minutes / 60, minutes % 60)
                       : FormatText("%d", minutes / 60);
}

}  // namespace

bool ParseWorkingHours(std::string_view text, WorkingHours& hours) {
    WorkingHours read = hours;
    if (!ParseClockTime(text, read.startMinute) || text.empty() || text[0] != '-') return false;
    text.remove_prefix(1);
    if (!ParseClockTime(text, read.endMinute)) return false;
    if (read.endMinute <= read.startMinute) return false;
    read.days = WorkingHours::kMondayToFriday;
    if (!text.empty()) {
        if (text[0] != '/' || !ParseDays(text.substr(1), read.days)) return false;
    }
    hours = read;
    return true;
}

std::string WorkingHoursToken(const WorkingHours& hours) {
    const bool withMinutes = hours.startMinute % 60 != 0 || hours.endMinute % 60 != 0;
    std::string text = ClockTimeText(hours.startMinute, withMinutes) + "-" +
                       ClockTimeText(hours.endMinute, withMinutes);
    if (hours.days == WorkingHours::kMondayToFriday) return text;
    if (hours.days == 0x7f) return text + "/Mo-Su";
    // Runs of days round the week, each from a day whose day before is free, listed from the
    // one that starts nearest after Sunday: "Su-Th" and "Fr-Mo" stay one run each.
    std::string list;
    for (int i = 0; i < 7; ++i) {
        const int from = (i + 1) % 7;  // Monday first
        if (!hours.IsWorkingDay(from) || hours.IsWorkingDay((from + 6) % 7)) continue;
        int to = from;
        while (hours.IsWorkingDay((to + 1) % 7)) to = (to + 1) % 7;
        if (!list.empty()) list += ",";
        list += kDayTokens[from];
        if (to != from) list += std::string("-") + kDayTokens[to];
    }
    return text + "/" + (list.empty() ? std::string("Mo-Fr") : list);
}

bool LoadSettings(ClockSettings& s) {
    const ClassicLocale classic;  // "1.22" and "5.75" read with a dot whatever the user's locale
    for (CityZone& city : s.city) city.ignoredText[0] = '\0';  // only this reading's
    std::FILE* f = OpenRegularFile(kSettingsFileName, "r");
    if (!f) return false;
    double version;
    if (std::fscanf(f, "%lf", &version) != 1) {
        std::fclose(f);
        return false;
    }
    s.version = version;
    if (version != kFileFormatVersion) {
        std::fclose(f);
        return false;
    }
    SkipSpace(f);
    bool clean = true;
    char mode[9];
    if (ReadModeWord(f, mode)) {
        s.realTimeMode = std::strcmp(mode, "REALTIME") == 0 || std::strcmp(mode, "realtime") == 0;
    } else {
        clean = false;
    }
    clean = ReadOptions(f, s) && clean;
    ReadDayStripField(f, s);
    ReadCity(f, s.city[0]);
    ReadCity(f, s.city[1]);
    ReadFollowLine(f, s.followPath);
    std::fclose(f);
    return clean;
}

bool SaveSettings(const ClockSettings& s, std::string* failedName) {
    std::string head = FormatText("%6.2lf\n%s  %s  %s  %d  %d  \n", kFileFormatVersion,
                                  s.realTimeMode ? "REALTIME" : "NORMAL",
                                  s.showCounters ? "1" : "0", s.recordEnabled ? "1" : "0",
                                  s.recordIntervalMs / 1000, s.recordSizeLimit / 1024);
    if (s.showDayStrip) head.insert(head.size() - 1, "1  ");
    // Replaced in one step, so a failed write (a full disk) keeps the file as it was.
    std::string text = head + CityLine(s.city[0]) + CityLine(s.city[1]);
    if (IsKeepableFollowPath(s.followPath)) text += "  FOLLOW  " + s.followPath + "\n";
    return ReplaceFileContents(kSettingsFileName, text, failedName);
}

bool IsKeepableFollowPath(std::string_view path) {
    return !path.empty() && path.front() == '/' && path.size() <= kMaxFollowPathBytes &&
           path.find('\n') == std::string_view::npos && path.find('\0') == std::string_view::npos;
}

std::string WarningName(const CityZone& city) {
    const std::string_view name = FieldText(city.name);
    return std::string(name.empty() ? FieldText(city.shortName) : name);
}

std::string IgnoredTextWarning(const CityZone& city) {
    const std::string text(FieldText(city.ignoredText));
    if (text.empty()) return {};
    return "the text \"" + text + "\" on the line of \"" + WarningName(city) +
           "\" is not understood and is ignored";
}

void InitDayNames(ClockSettings& s) {
    static constexpr const char* kNames[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    for (int i = 0; i < 7; ++i) std::memcpy(s.dayNames.text[i], kNames[i], 4);
}
