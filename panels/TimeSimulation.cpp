#include "TimeSimulation.h"

#include <cstdio>
#include <ctime>
#include <limits>

#include "CityTime.h"
#include "Clock.h"
#include "FileReplace.h"
#include "RegularFile.h"
#include "TextReading.h"
#include "Warning.h"

namespace {

// Every moment, and both cities' local readings of it, stays within this span (UTC).
constexpr TimeValue kMomentMin = 0;            // 1970-01-01 00:00:00
constexpr TimeValue kMomentMax = 32535215999;  // 3000-12-31 23:59:59

constexpr const char* kSaveFailed = "time simulation data can't be saved";

TimeValue NowMinute() {
    const TimeValue now = ReadClock().seconds;
    return now / 60 * 60;
}

// How far t lies outside the span; 0 inside.
TimeValue Outside(TimeValue t) {
    if (t < kMomentMin) return kMomentMin - t;
    if (t > kMomentMax) return t - kMomentMax;
    return 0;
}

// The low 32 bits of a moment as a signed integer, as the file stores it.
std::int32_t Low32(TimeValue t) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(t)));
}

TimeValue WithLow32(TimeValue t, std::int32_t low) {
    const std::uint64_t high = static_cast<std::uint64_t>(t) & 0xFFFFFFFF00000000u;
    return static_cast<TimeValue>(high | static_cast<std::uint32_t>(low));
}

enum class ReadResult { Value, TooLarge, NoNumber };

// A number as "%d" reads it; one outside the signed 32-bit range is consumed but reported
// too large.
ReadResult ReadInt32(std::FILE* f, std::int32_t& value) {
    std::int64_t v = 0;
    if (!ReadInteger(f, v)) return ReadResult::NoNumber;
    if (v < std::numeric_limits<std::int32_t>::min() ||
        v > std::numeric_limits<std::int32_t>::max()) {
        return ReadResult::TooLarge;
    }
    value = static_cast<std::int32_t>(v);
    return ReadResult::Value;
}

// One calendar month forward or back in the computer's own time zone; the day of month is
// kept, or cut to the last day of a shorter target month. False when the host's conversion
// cannot represent the result.
bool StepMonth(TimeValue t, int s, TimeValue& result) {
    const std::time_t moment = static_cast<std::time_t>(t);
    std::tm parts{};
    if (!localtime_r(&moment, &parts)) return false;
    const int monthDay = parts.tm_mday;
    parts.tm_mon += s;
    if (parts.tm_mon > 11) {
        parts.tm_mon -= 12;
        ++parts.tm_year;
    } else if (parts.tm_mon < 0) {
        parts.tm_mon += 12;
        --parts.tm_year;
    }
    // The daylight-saving flag of the original reading stays, so the step keeps the
    // standard-time distance of whole days.
    const std::time_t moved = std::mktime(&parts);
    if (moved == static_cast<std::time_t>(-1)) return false;  // never in the moments' span
    result = static_cast<TimeValue>(moved);
    if (parts.tm_mday != monthDay) result -= static_cast<TimeValue>(parts.tm_mday) * 86400;
    return true;
}

}  // namespace

SpanParts SplitSpan(std::int64_t seconds) {
    SpanParts parts;
    parts.sign = seconds < 0 ? -1 : 1;
    const std::uint64_t m =
        seconds < 0 ? 0 - static_cast<std::uint64_t>(seconds) : static_cast<std::uint64_t>(seconds);
    const std::uint64_t days = m / 86400;
    constexpr auto kMaxDays = static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
    parts.days = static_cast<std::int32_t>(days < kMaxDays ? days : kMaxDays);
    parts.hours = static_cast<std::int32_t>(m % 86400 / 3600);
    parts.minutes = static_cast<std::int32_t>(m % 3600 / 60);
    return parts;
}

void TimeSimulation::ResetToNow() {
    start = end = NowMinute();
    Recompute();
}

LocalTime TimeSimulation::CityTime(TimeValue moment, int city) const {
    const CityZone& zone = settings->city[city];
    return CityLocalTime(moment, zone.standardOffsetHours, zone.dstOffsetHours);
}

void TimeSimulation::Recompute() {
    local[0] = CityTime(start, 0).local;
    local[1] = CityTime(end, 0).local;
    local[2] = CityTime(start, 1).local;
    local[3] = CityTime(end, 1).local;
    duration = end - start;
    rest = start - NowMinute();
    durationParts = SplitSpan(duration);
    restParts = SplitSpan(rest);
}

void TimeSimulation::HitTest(int x, int y) {
    field = NoField;
    row = (y - 170) / 20;
    if (y < 170 || row > 3 || (y - 170) - 20 * row >= 15 || x < 165 || x > 384) return;
    struct Range {
        int from, to;  // inclusive x
        SimField field[2];
    };
    // Rows 0 and 1 share the first table; the second gives row 2's and row 3's fields.
    static constexpr Range kCityRow[] = {
        {191, 214, {StartMonth}}, {215, 230, {StartDay}},    {235, 258, {StartWeekday}},
        {275, 290, {StartHour}},  {299, 314, {StartMinute}}, {327, 342, {EndDay}},
        {345, 360, {EndHour}},    {369, 384, {EndMinute}},
    };
    static constexpr Range kSpanRow[] = {
        {211, 236, {DurationDays, RestDays}},
        {275, 290, {DurationHours, RestHours}},
        {299, 314, {DurationMinutes, RestMinutes}},
    };
    if (row < 2) {
        for (const Range& r : kCityRow) {
            if (x >= r.from && x <= r.to) field = r.field[0];
        }
    } else {
        for (const Range& r : kSpanRow) {
            if (x >= r.from && x <= r.to) field = r.field[row - 2];
        }
    }
}

bool TimeSimulation::MayMoveTo(TimeValue from, TimeValue to) const {
    // A value already outside the span may still come back toward it.
    const auto allowed = [](TimeValue before, TimeValue after) {
        return Outside(after) == 0 || Outside(after) <= Outside(before);
    };
    if (!allowed(from, to)) return false;
    for (int city = 0; city < 2; ++city) {
        if (!allowed(CityTime(from, city).local, CityTime(to, city).local)) return false;
    }
    return true;
}

bool TimeSimulation::StepMoments(std::int64_t startBy, std::int64_t endBy) {
    const TimeValue newStart = start + startBy;
    const TimeValue newEnd = end + endBy;
    if (!MayMoveTo(start, newStart) || !MayMoveTo(end, newEnd)) return false;
    start = newStart;
    end = newEnd;
    return true;
}

bool TimeSimulation::StepMonths(int s) {
    TimeValue newStart = 0, newEnd = 0;
    if (!StepMonth(start, s, newStart) || !StepMonth(end, s, newEnd)) return false;
    return StepMoments(newStart - start, newEnd - end);
}

void TimeSimulation::ApplyStep() {
    const std::int64_t s = step;
    switch (field) {
        case StartMonth:
            StepMonths(step);
            break;
        case StartDay:
        case StartWeekday:
        case RestDays:
            StepMoments(s * 86400, s * 86400);
            break;
        case RestHours:
            StepMoments(s * 3600, s * 3600);
            break;
        case RestMinutes:
            StepMoments(s * 60, s * 60);
            break;
        case StartHour:
            StepMoments(s * 3600, 0);
            break;
        case StartMinute:
            StepMoments(s * 60, 0);
            break;
        case EndDay:
        case DurationDays:
            StepMoments(0, s * 86400);
            break;
        case EndHour:
        case DurationHours:
            StepMoments(0, s * 3600);
            break;
        case EndMinute:
        case DurationMinutes:
            StepMoments(0, s * 60);
            break;
        default:
            ShowWarning("internal error");
            break;
    }
    // Armed also for a refused step, so a run of clicks always ends in a save.
    saveCountdown = 10;
}

bool TimeSimulation::IsLandmarkValue() {
    const SpanParts& d = durationParts;
    const SpanParts& r = restParts;
    switch (field) {
        case DurationDays:
            return d.days == 0 && d.sign == 1;
        case DurationHours:
            return d.hours == 0 && d.sign == 1;
        case DurationMinutes:
            return d.minutes == 0 || d.minutes == 30;
        case RestDays:
            return r.days == 0 && r.sign == 1;
        case RestHours:
            return r.hours == 0 && r.sign == 1;
        case RestMinutes:
            return r.minutes == 0 || r.minutes == 30;
        default:
            return IsCityLandmark();
    }
}

bool TimeSimulation::IsCityLandmark() {
    if (row != 0 && row != 1) {
        ShowWarning("internal error");
        return false;
    }
    const BrokenDownTime s = BreakDownUtc(local[2 * row]);
    const BrokenDownTime e = BreakDownUtc(local[2 * row + 1]);
    const SpanParts& d = durationParts;
    switch (field) {
        case StartMonth:
            return s.month == 0;
        case StartDay:
            return s.monthDay == 1;
        case StartWeekday:
            return false;
        case StartHour:
            return s.hour == 0;
        case StartMinute:
            return s.minute == 0 || s.minute == 30;
        case EndDay:
            return d.days == 0 && d.sign == 1;
        case EndHour:
            return (e.hour == 0 || d.hours == 0) && d.sign == 1;
        case EndMinute:
            return e.minute == 0 || e.minute == 30 || d.minutes == 0;
        default:
            ShowWarning("internal error");
            return false;
    }
}

bool TimeSimulation::Press(int x, int y, int stepSign, DrawingSurface& surface) {
    HitTest(x, y);
    pressedField = field;
    if (field == NoField) return false;
    step = stepSign;
    ApplyStep();
    Recompute();
    Paint(surface);
    return true;
}

bool TimeSimulation::RepeatTick(int x, int y, DrawingSurface& surface) {
    HitTest(x, y);
    if (field == NoField || field != pressedField) return false;
    ApplyStep();
    Recompute();
    Paint(surface);
    return true;
}

void TimeSimulation::Load() {
    std::FILE* f = OpenRegularFile(kTimeSimFileName, "r");
    if (!f) {
        saveCountdown = 10;  // so that a later save creates the file
        return;
    }
    // Like "%d %d": reading stops at the first item that is not a number at all.
    TimeValue* const moments[2] = {&start, &end};
    for (TimeValue* moment : moments) {
        std::int32_t value = 0;
        const ReadResult result = ReadInt32(f, value);
        if (result == ReadResult::NoNumber) break;
        if (result == ReadResult::Value) *moment = WithLow32(*moment, value);
    }
    std::fclose(f);
}

void TimeSimulation::Save() {
    char line[64];
    std::snprintf(line, sizeof line, "%12d  %12d  \n", Low32(start), Low32(end));
    // Replaced in one step: a save that fails (a full disk) leaves the saved moments as they
    // were instead of an emptied file.
    if (!ReplaceFileContents(kTimeSimFileName, line)) ShowWarning(kSaveFailed);
}

void TimeSimulation::SaveCountdownTick() {
    if (saveCountdown < 0) return;
    if (saveCountdown == 0) Save();
    --saveCountdown;
}

void TimeSimulation::SaveIfPending() {
    if (saveCountdown >= 0) Save();
}
