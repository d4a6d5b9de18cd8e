# tests of shell
orv_add_test(ClockPanelTest SOURCES ClockPanelTest.cpp LIBS orv_panels orv_surface QT)
orv_add_test(CLUNViewTest SOURCES CLUNViewTest.cpp LIBS orv_shell Qt6::Test QT)
