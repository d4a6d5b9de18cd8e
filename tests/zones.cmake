# tests of the city zones
orv_add_test(ZoneTest SOURCES ZoneTest.cpp LIBS orv_zones Qt6::Core)
