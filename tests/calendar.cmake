# tests of calendar
orv_add_test(WeekCalendarTest SOURCES WeekCalendarTest.cpp LIBS orv_bands)
orv_add_test(WeekCalendarPainterTest SOURCES WeekCalendarPainterTest.cpp LIBS orv_bands QT)
