# tests of the day strip
orv_add_test(DayStripTest SOURCES DayStripTest.cpp LIBS orv_bands QT)
orv_add_test(DayStripViewTest SOURCES DayStripViewTest.cpp LIBS orv_frame_test_support QT)
