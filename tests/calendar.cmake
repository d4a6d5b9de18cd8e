# tests of calendar
orv_add_test(WeekCalendarTest SOURCES WeekCalendarTest.cpp LIBS orv_panels)
orv_add_test(WeekCalendarPaintingTest SOURCES WeekCalendarPaintingTest.cpp LIBS orv_panels QT)
