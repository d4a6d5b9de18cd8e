// Feeds arbitrary bytes to the settings reader as the settings file.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "core/ClockSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The static's initialiser runs on the first input only; later inputs reuse the directory, and
    // opening with "wb" empties the file left by the one before.
    static const bool inTempDir = [] {
        char pattern[] = "/tmp/orv-fuzz-settings-XXXXXX";
        return mkdtemp(pattern) && chdir(pattern) == 0;
    }();
    if (!inTempDir) std::abort();
    std::FILE* f = std::fopen(kSettingsFileName, "wb");
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    ClockSettings settings;
    // The line count is checked only when loading reports false and saving then succeeds; the
    // range and text checks further down run either way.
    if (!LoadSettings(settings) && SaveSettings(settings)) {
        // A rewrite writes every line whole, whatever was read: four lines, no more.
        std::FILE* written = std::fopen(kSettingsFileName, "rb");
        int lineEnds = 0;
        // The comparison adds 1 for a line feed and 0 otherwise; c is an int so that EOF stays
        // distinct from the byte 0xFF.
        for (int c; (c = std::fgetc(written)) != EOF;) lineEnds += c == '\n';
        std::fclose(written);
        if (lineEnds != 4) std::abort();
    }
    if (settings.recordSizeLimit < 4096) std::abort();
    if (settings.recordIntervalMs < 1000) std::abort();
    for (const CityZone& c : settings.city) {
        if (c.name[255] != '\0' || c.shortName[15] != '\0') std::abort();
        // The terminator is tested first, so strchr runs only on text known to end inside its
        // array.
        if (c.zoneId[255] != '\0' || std::strchr(c.zoneId, '\n')) std::abort();
        if (c.ignoredText[255] != '\0' || std::strchr(c.ignoredText, '\n')) std::abort();
    }
    return 0;
}
