#pragma once

#include <cstdint>
#include <string>

#include "Clock.h"
#include "ClockSettings.h"
#include "DrawingSurface.h"
#include "TimeValue.h"

class TimeSimulation;

struct ClockPanelFonts {
    Font normalFont{16, 400};
    Font boldFont{16, 700};
    Font smallFont{10, 400};
};

// The clock band (y 0 to 79): both cities' name, time, date, weekday and year, and the
// paint counter box when showCounters is on. Tells the planner each city's current year.
void PaintClockPanel(DrawingSurface& surface, const ClockSettings& settings,
                     const ClockPanelFonts& fonts, std::int32_t& paintCount,
                     TimeSimulation& planner);

void PaintCityClock(DrawingSurface& surface, const ClockPanelFonts& fonts, const DayNames& dayNames,
                    int x, int y, const BrokenDownTime& time);

// The title line "%s  %d:%s%d  %d/%d" of the city that the UTC second's five-second slot
// selects; the short name as bytes, decoded by whoever shows it.
std::string TitleText(const ClockSettings& settings, TimeValue now);
