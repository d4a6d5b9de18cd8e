# tests of the day strip
orv_add_test(DayStripTest SOURCES DayStripTest.cpp LIBS orv_access QT)
orv_add_test(DayStripViewTest SOURCES DayStripViewTest.cpp LIBS orv_frame_test_support QT)
# The real program with the strip on a private X server.
add_test(NAME DayStripEndToEnd COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/daystrip_e2e.sh $<TARGET_FILE:orv>)
set_tests_properties(DayStripEndToEnd PROPERTIES TIMEOUT 180 SKIP_RETURN_CODE 77 LABELS e2e)
