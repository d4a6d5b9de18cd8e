# The day strip band below the planner.
target_sources(orv_bands PRIVATE DayStrip.cpp DayStrip.h DayStripPainter.cpp DayStripPainter.h)
