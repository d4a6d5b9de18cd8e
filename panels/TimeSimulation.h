#pragma once

#include <cstdint>

#include "CityTime.h"
#include "ClockSettings.h"
#include "DrawingSurface.h"
#include "TimeValue.h"

inline constexpr const char* kTimeSimFileName = "ORV122-time-sim.txt";

// The editable figures of the planner band; -1 is NoField.
enum SimField : std::int32_t {
    NoField = -1,
    StartMonth = 102,
    StartDay = 103,
    StartWeekday = 104,
    StartHour = 105,
    StartMinute = 106,
    EndDay = 113,
    EndHour = 115,
    EndMinute = 116,
    DurationDays = 123,
    DurationHours = 124,
    DurationMinutes = 125,
    RestDays = 133,
    RestHours = 134,
    RestMinutes = 135,
};

// A signed span split for display; leftover seconds are dropped.
struct SpanParts {
    std::int32_t sign = 1;  // +1 for zero or positive, -1 for negative
    std::int32_t days = 0;
    std::int32_t hours = 0;    // [0, 23]
    std::int32_t minutes = 0;  // [0, 59]

    bool operator==(const SpanParts&) const = default;
};

SpanParts SplitSpan(std::int64_t seconds);

// The event planner band (y 170 to 249): an event's start and end, shown in both cities'
// local times with its duration and the rest time until it starts, edited by clicks.
class TimeSimulation {
  public:
    void SetDayNames(const DayNames& names) { dayNames = &names; }
    void SetSettings(const ClockSettings& s) { settings = &s; }

    void ResetToNow();
    void Load();
    void Recompute();
    void HitTest(int x, int y);
    void ApplyStep();
    bool IsLandmarkValue();
    bool Press(int x, int y, int stepSign, DrawingSurface& surface);
    bool RepeatTick(int x, int y, DrawingSurface& surface);
    void Release() { step = 0; }
    void SetCurrentYear(int city, int fullYear) { currentYear[city] = fullYear; }
    void SaveCountdownTick();
    void SaveIfPending();
    void Save();

    // Painting.
    void Paint(DrawingSurface& surface);
    void PaintCityRow(DrawingSurface& surface, int x0, int y, int city);
    void PaintSpanRow(DrawingSurface& surface, int x0, int y, const SpanParts& parts);

    const DayNames* dayNames = nullptr;
    const ClockSettings* settings = nullptr;
    TimeValue start = 0;
    TimeValue end = 0;
    TimeValue local[4] = {};    // city 0 start, city 0 end, city 1 start, city 1 end
    std::int64_t duration = 0;  // seconds, end - start
    std::int64_t rest = 0;      // seconds, start - now cut to its minute
    SpanParts durationParts;
    SpanParts restParts;
    std::int32_t field = NoField;
    std::int32_t row = -1;  // 0 city 0, 1 city 1, 2 duration, 3 rest time
    std::int32_t step = -1;
    std::int32_t pressedField = NoField;
    std::int32_t saveCountdown = -1;  // save ticks left; -1 idle
    std::int32_t currentYear[2] = {};
    Font largeFont{15, 400};
    Font smallFont{10, 400};

  private:
    LocalTime CityTime(TimeValue moment, int city) const;
    // Steps refused when they would take a moment, or a city's reading of it, out of
    // 1970-01-01 00:00:00 to 3000-12-31 23:59:59 UTC; false when refused.
    bool MayMoveTo(TimeValue from, TimeValue to) const;
    bool StepMoments(std::int64_t startBy, std::int64_t endBy);
    bool StepMonths(int s);
    bool IsCityLandmark();
};
