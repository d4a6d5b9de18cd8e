orv_add_test(CityTimeTest SOURCES CityTimeTest.cpp LIBS orv_core)
orv_add_test(ClockSettingsTest SOURCES ClockSettingsTest.cpp LIBS orv_core)
orv_add_test(Utf8Test SOURCES Utf8Test.cpp LIBS orv_core)
orv_add_test(DrawingSurfaceTest SOURCES DrawingSurfaceTest.cpp LIBS orv_canvas QT)
