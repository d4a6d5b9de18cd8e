#pragma once

#include <cstdint>

#include "CityTime.h"
#include "Clock.h"
#include "ClockSettings.h"
#include "DrawingSurface.h"
#include "TimeValue.h"

// The two-week calendar band (y 80 to 169): which fortnight is shown, where each city's
// today lies in it, the midnight cross-fade, and its painting.
// The two links must be set before any other operation is used.
class WeekCalendar {
  public:
    void SetDayNames(const DayNames& names) { dayNames = &names; }
    void SetSettings(const ClockSettings& s) { settings = &s; }

    // Model (reads the clock itself).
    void Update();
    void NextWeek();
    void PreviousWeek();
    void CurrentWeek();
    void ForgetShown();
    bool InMidnightWindow() const;

    // Painting. Refresh gives changeState: 0 nothing changed, 1 midnight transition
    // running, 2 a today cell or a shown year changed.
    int Refresh(DrawingSurface& surface, bool force);
    void Paint(DrawingSurface& surface);
    void PaintTints(DrawingSurface& surface);
    void TintCell(DrawingSurface& surface, int city, int cell);
    void PaintCounters(DrawingSurface& surface, int x, int y);

    const DayNames* dayNames = nullptr;
    const ClockSettings* settings = nullptr;
    std::int32_t weekOffset = 0;         // weeks, negative = earlier
    TimeValue firstDay = 0;              // local 00:00:00 of the first shown Sunday
    std::int32_t cellRow[2][2] = {};     // [city][0 today, 1 neighbour]
    std::int32_t cellColumn[2][2] = {};  // [city][cell], 0 = Sunday
    std::int32_t firstYear = 0;
    std::int32_t lastYear = 0;
    std::int32_t seenRow[2] = {-100, -100};
    std::int32_t seenColumn[2] = {-100, -100};
    std::int32_t seenFirstYear = -100;
    std::int32_t seenLastYear = -100;
    std::int32_t newYearRow = 0;
    std::int32_t newYearColumn = 0;
    std::int32_t transition[2] = {};  // -1 first two seconds of a day, +1 last two, 0 neither
    double tintShare[2][2] = {{1.0, 0.0}, {1.0, 0.0}};
    std::int32_t changeState = 0;

    std::int32_t paintCount = 0;
    Font largeFont{15, 400};
    Font smallFont{10, 400};

  private:
    // One clock reading and both cities' local times from it.
    struct Now {
        ClockReading clock;
        LocalTime city[2];
    };

    Now ReadNow() const;
    static TimeValue CurrentSunday(const Now& now);  // local 00:00 of the earlier city's Sunday
    void SetTransition(int city, const BrokenDownTime& local, int ms);
    void PlaceNeighbour(int city);
    void SetYears();
    void SetChangeState();
    void PaintDay(DrawingSurface& surface, int row, int col);
    void PaintYearLine(DrawingSurface& surface) const;
};
