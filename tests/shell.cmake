# tests of shell
orv_add_test(ClockPanelTest SOURCES ClockPanelTest.cpp LIBS orv_panels orv_surface QT)
