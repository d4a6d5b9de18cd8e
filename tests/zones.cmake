# tests of the city zones
orv_add_test(ZoneTest SOURCES ZoneTest.cpp LIBS orv_zones Qt6::Core)
orv_add_test(ZoneViewTest SOURCES ZoneViewTest.cpp LIBS orv_frame_test_support QT)
orv_add_test(ZoneNamesTest SOURCES ZoneNamesTest.cpp LIBS orv_frame_test_support QT)
# The real program with a zone city on a private X server.
add_test(NAME ZoneEndToEnd COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/zone_e2e.sh $<TARGET_FILE:orv>)
set_tests_properties(ZoneEndToEnd PROPERTIES TIMEOUT 120 SKIP_RETURN_CODE 77 LABELS e2e)
