#include "bands/Planner.h"

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <iterator>
#include <limits>

#include "bands/BandLayout.h"
#include "bands/ClockBand.h"
#include "core/ClassicLocale.h"
#include "core/FileReplace.h"
#include "core/RegularFile.h"
#include "core/TextFormat.h"
#include "core/TextReading.h"
#include "core/Warning.h"

namespace {

// The span a city's local reading of a moment stays in, where the calendar breakdown and
// the band's figures hold; the moments themselves stay in what the file keeps, well inside.
constexpr TimeValue kReadingFirst = 0;           // 1970-01-01 00:00:00
constexpr TimeValue kReadingLast = 32535215999;  // 3000-12-31 23:59:59

constexpr const char* kSaveFailed = "time simulation data can't be saved";

// The minute the moment lies in, truncated toward zero as the file's moments always were.
TimeValue MinuteOf(TimeValue now) {
    return now / 60 * 60;
}

// How far t lies outside [first, last]; 0 inside.
TimeValue Outside(TimeValue t, TimeValue first, TimeValue last) {
    if (t < first) return first - t;
    if (t > last) return t - last;
    return 0;
}

// A step may end outside the span only when it comes no farther out than it was: a value
// already outside may still come back toward it.
bool MayStep(TimeValue from, TimeValue to, TimeValue first, TimeValue last) {
    const TimeValue after = Outside(to, first, last);
    return after == 0 || after <= Outside(from, first, last);
}

// The low 32 bits of a moment as a signed integer, as the file stores it.
std::int32_t Low32(TimeValue t) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(t)));
}

TimeValue WithLow32(TimeValue t, std::int32_t low) {
    const std::uint64_t high = static_cast<std::uint64_t>(t) & 0xFFFFFFFF00000000u;
    return static_cast<TimeValue>(high | static_cast<std::uint32_t>(low));
}

// The file's mark of a given reminder: the start's low 32 bits read as unsigned, then the
// reminder's minutes as two more digits (171040680010: the 10-minute reminder of the event
// at 1710406800). Twelve digits at most, so it fills the line's column like the others, and a
// mark left from another start or another reminder never matches the line it stands on.
std::int64_t GivenMark(TimeValue start, int minutes) {
    return static_cast<std::int64_t>(static_cast<std::uint32_t>(Low32(start))) * 100 + minutes;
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
    if (parts.tm_mday != monthDay) result -= static_cast<TimeValue>(parts.tm_mday) * kSecondsPerDay;
    return true;
}

}  // namespace

bool PlannerFileKeeps(TimeValue moment) {
    return moment >= kPlannerFileFirst && moment <= kPlannerFileLast;
}

bool IsReminderChoice(int minutesBefore) {
    for (int choice : kReminderChoices) {
        if (choice == minutesBefore) return true;
    }
    return false;
}

SpanParts SplitSpan(std::int64_t seconds) {
    SpanParts parts;
    parts.sign = seconds < 0 ? -1 : 1;
    const std::uint64_t m =
        seconds < 0 ? 0 - static_cast<std::uint64_t>(seconds) : static_cast<std::uint64_t>(seconds);
    constexpr auto kDay = static_cast<std::uint64_t>(kSecondsPerDay);
    const std::uint64_t days = m / kDay;
    constexpr auto kMaxDays = static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
    parts.days = static_cast<std::int32_t>(days < kMaxDays ? days : kMaxDays);
    parts.hours = static_cast<std::int32_t>(m % kDay / 3600);
    parts.minutes = static_cast<std::int32_t>(m % 3600 / 60);
    return parts;
}

void Planner::ResetToNow(TimeValue now) {
    start = end = MinuteOf(now);
    Recompute(now);
}

void Planner::SetEvent(TimeValue newStart, TimeValue newEnd) {
    start = newStart;
    end = newEnd;
}

LocalTime Planner::CityTime(TimeValue moment, int city) const {
    return CityTimeOf(settings.city[city], moment);
}

void Planner::Recompute(TimeValue now) {
    local[0] = CityTime(start, 0).local;
    local[1] = CityTime(end, 0).local;
    local[2] = CityTime(start, 1).local;
    local[3] = CityTime(end, 1).local;
    duration = end - start;
    rest = start - MinuteOf(now);
    durationParts = SplitSpan(duration);
    restParts = SplitSpan(rest);
}

void Planner::HitTest(int x, int y) {
    using namespace layout;
    field = NoField;
    const int dy = y - kPlannerRowTop;
    row = dy / kPlannerRowPitch;  // truncating: rows above the band give row 0
    if (dy < 0 || row >= kPlannerRowCount || dy - kPlannerRowPitch * row >= kPlannerFigureHeight ||
        x < kPlannerFiguresLeft || x > kPlannerFiguresRight) {
        return;
    }
    // The fields of the columns in the layout's order; rows 0 and 1 share the city fields.
    static constexpr PlannerField kCityFields[] = {StartMonth,  StartDay, StartWeekday, StartHour,
                                                   StartMinute, EndDay,   EndHour,      EndMinute};
    static constexpr PlannerField kSpanFields[2][3] = {
        {DurationDays, DurationHours, DurationMinutes}, {RestDays, RestHours, RestMinutes}};
    const auto find = [x](const auto& columns, const auto& fields) {
        std::int32_t found = NoField;
        for (std::size_t i = 0; i < std::size(columns); ++i) {
            if (x >= columns[i].from && x <= columns[i].to) found = fields[i];
        }
        return found;
    };
    field =
        row < 2 ? find(kCityRowFigures, kCityFields) : find(kSpanRowFigures, kSpanFields[row - 2]);
}

bool Planner::MayMoveTo(TimeValue from, TimeValue to) const {
    if (!MayStep(from, to, kPlannerFileFirst, kPlannerFileLast)) return false;
    for (int city = 0; city < 2; ++city) {
        if (!MayStep(CityTime(from, city).local, CityTime(to, city).local, kReadingFirst,
                     kReadingLast)) {
            return false;
        }
    }
    return true;
}

bool Planner::StepMoments(std::int64_t startBy, std::int64_t endBy) {
    const TimeValue newStart = start + startBy;
    const TimeValue newEnd = end + endBy;
    if (!MayMoveTo(start, newStart) || !MayMoveTo(end, newEnd)) return false;
    start = newStart;
    end = newEnd;
    return true;
}

bool Planner::StepMonths(int s) {
    TimeValue newStart = 0, newEnd = 0;
    if (!StepMonth(start, s, newStart) || !StepMonth(end, s, newEnd)) return false;
    return StepMoments(newStart - start, newEnd - end);
}

void Planner::ApplyStep(std::int32_t stepField, std::int32_t stepSign) {
    field = stepField;
    step = stepSign;
    const std::int64_t s = step;
    switch (field) {
        case StartMonth:
            StepMonths(step);
            break;
        case StartDay:
        case StartWeekday:
        case RestDays:
            StepMoments(s * kSecondsPerDay, s * kSecondsPerDay);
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
            StepMoments(0, s * kSecondsPerDay);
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
    saveCountdown = kSaveTicks;
}

bool Planner::IsLandmarkValue() const {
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

bool Planner::IsCityLandmark() const {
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

bool Planner::Press(int x, int y, int stepSign, TimeValue now) {
    HitTest(x, y);
    pressedField = field;
    if (field == NoField) return false;
    ApplyStep(field, stepSign);
    Recompute(now);
    return true;
}

bool Planner::RepeatTick(int x, int y, TimeValue now) {
    HitTest(x, y);
    if (field == NoField || field != pressedField) return false;
    ApplyStep(field, step);
    Recompute(now);
    return true;
}

void Planner::SetReminder(int minutesBefore) {
    reminderMinutes = IsReminderChoice(minutesBefore) ? minutesBefore : kReminderOff;
}

bool Planner::ReminderGiven() const {
    return HasReminder() && givenMinutes == reminderMinutes && givenStart == start;
}

void Planner::NoteReminderGiven() {
    givenStart = start;
    givenMinutes = reminderMinutes;
}

void Planner::Load() {
    const ClassicLocale classic;  // the file's digits and spaces, whatever the user's locale
    std::FILE* f = OpenRegularFile(kPlannerFileName, "r");
    if (!f) {
        saveCountdown = kSaveTicks;  // so that a later save creates the file
        return;
    }
    // Like "%d %d": reading stops at the first item that is not a number at all.
    TimeValue* const moments[2] = {&start, &end};
    ReadResult results[2] = {ReadResult::NoNumber, ReadResult::NoNumber};
    for (int i = 0; i < 2; ++i) {
        std::int32_t value = 0;
        results[i] = ReadInt32(f, value);
        if (results[i] == ReadResult::NoNumber) break;
        if (results[i] == ReadResult::Value) *moments[i] = WithLow32(*moments[i], value);
    }
    const bool complete = results[1] != ReadResult::NoNumber;
    // The optional third number, the reminder's minutes before the start. A file without it
    // (as older versions write it), or with anything but one of the choices, has none; like
    // the moments, unreadable input here is passed over without a message.
    reminderMinutes = kReminderOff;
    std::int32_t minutes = 0;
    if (complete && ReadInt32(f, minutes) == ReadResult::Value) SetReminder(minutes);
    // The optional fourth number: this reminder of this start has been given. Only a mark that
    // fits the start read from the line and its reminder counts; without one, what this run
    // noted stays (a reload of the file it wrote itself).
    std::int64_t mark = 0;
    if (HasReminder() && results[0] == ReadResult::Value && ReadInteger(f, mark) &&
        mark == GivenMark(start, reminderMinutes)) {
        NoteReminderGiven();
    }
    std::fclose(f);
}

void Planner::Save() {
    // Without a reminder the line is exactly what older versions write and read; those read
    // the first numbers and pass over the rest.
    std::string line = FormatText("%12d  %12d  ", Low32(start), Low32(end));
    if (HasReminder()) line += FormatText("%12d  ", reminderMinutes);
    if (ReminderGiven()) {
        line += FormatText("%12lld  ", static_cast<long long>(GivenMark(start, reminderMinutes)));
    }
    line += '\n';
    // Replaced in one step: a save that fails (a full disk) leaves the saved moments as they
    // were instead of an emptied file.
    std::string failedName;
    if (ReplaceFileContents(kPlannerFileName, line, &failedName)) {
        saveFailing = false;
        return;
    }
    const int error = errno;
    // The edit is kept and saved again later; one warning for a whole streak of failures.
    saveCountdown = kSaveTicks;
    if (saveFailing) return;
    saveFailing = true;
    ShowWarning(kSaveFailed, FileErrorDetail(failedName, error));
}

void Planner::SaveCountdownTick() {
    if (saveCountdown < 0) return;
    const bool due = saveCountdown == 0;
    --saveCountdown;
    if (due) Save();
}

void Planner::SaveIfPending() {
    if (saveCountdown >= 0) Save();
}
