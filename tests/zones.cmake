# tests of the city zones
orv_add_test(ZoneTest SOURCES ZoneTest.cpp LIBS orv_zones Qt6::Core)
orv_add_test(ZoneViewTest SOURCES ZoneViewTest.cpp LIBS orv_frame_test_support QT)
