#pragma once

#include <chrono>
#include <functional>

#include "ical/EventImport.h"

class QWidget;

// Calendar files are read on a worker thread, so that a file that takes long to work out
// never stops the window: its timers, its title, its paints and its termination requests are
// served meanwhile, by a local event loop as a modal box would run one.

// How long one reading may take before its file counts as too complex.
inline constexpr std::chrono::milliseconds kCalendarReadingDeadline{1500};

using CalendarRead = std::function<ImportedEvent(const ImportLimits& limits)>;
using CalendarApply = std::function<bool(const ImportedEvent& event)>;

// Runs `read` on a worker thread, with the deadline and a cancel flag, and hands its result
// to `apply` on the calling thread, whose answer it returns. Meanwhile the calling thread
// serves its events. When the program begins to end first (`window` is closed or destroyed,
// or the application quits), the reading is cancelled, nothing is applied and the answer is
// false. Either way the worker has ended when this returns. One reading runs at a time: a
// request made while another runs waits for it. Without an application object, or off its
// thread, the reading runs on the calling thread.
bool ReadCalendarAndApply(const CalendarRead& read, const CalendarApply& apply, QWidget* window);

// Serves the calling thread's events until no reading runs; false when the program begins
// to end first.
bool WaitForCalendarReadings(QWidget* window);
