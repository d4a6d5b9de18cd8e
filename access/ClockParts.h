#pragma once

#include <QAccessible>
#include <vector>

#include "access/ClockPart.h"

class ClockAccessible;

// The elements below the view in the clock's accessible tree, made with new and registered
// with Qt's accessibility cache, which owns them from then on.
struct ClockParts {
    // City 0's row, city 1's row, the calendar, the planner, the day strip (a child of the
    // tree only while the strip is on).
    std::vector<ClockPart*> top;
    std::vector<ClockPart*> all;       // every element, each before its children
    std::vector<ClockPart*> figures;   // the planner's editable figures in reading order
    std::vector<QAccessible::Id> ids;  // in the cache, one for each element
};
ClockParts BuildClockParts(ClockAccessible& root);

// The place of the day strip in ClockParts::top.
inline constexpr int kDayStripPart = 4;
