#pragma once

#include <cstdint>
#include <functional>
#include <vector>

// The seven weekday abbreviations, indexed by weekday (0 = Sunday). Empty until InitDayNames.
struct DayNames {
    char text[7][4] = {};

    const char* operator[](int weekday) const { return text[weekday]; }
};

struct CityZone {
    char name[256] = {};      // at most 255 bytes
    char shortName[16] = {};  // at most 15 bytes
    double standardOffsetHours = 0.0;
    double dstOffsetHours = 0.0;
};

struct ClockSettings {
    ClockSettings();

    CityZone city[2];
    double version = -10.0;  // as found in the file; -10.0 until one was read
    bool realTimeMode = false;
    bool recordEnabled = false;
    std::int32_t recordIntervalMs = 600000;
    std::int32_t recordSizeLimit = 131072;  // bytes
    DayNames dayNames;
};

// Diagnostic paint counters in the clock and calendar bands; set by LoadSettings.
extern bool showCounters;

inline constexpr const char* kSettingsFileName = "ORV122-setting.ini";

using SizeLimitReceiver = std::function<void(std::int32_t bytes)>;
using DayNamesReceiver = std::function<void(const DayNames&)>;

// Reads the settings file of the working directory into the record and showCounters and
// hands the size limit to sizeLimit. True when the file was read with the right version and
// nothing had to be raised to its minimum.
bool LoadSettings(ClockSettings& settings, const SizeLimitReceiver& sizeLimit);

// Writes the record to the settings file, replacing it; silent when it cannot be written.
void SaveSettings(const ClockSettings& settings);

// Fills the weekday names and hands the table to each receiver in order (calendar, record
// log, time simulation).
void InitDayNames(ClockSettings& settings, const std::vector<DayNamesReceiver>& receivers);
