# tests of the calendar and the planner through the view
orv_add_test(CalendarViewTest SOURCES CalendarViewTest.cpp LIBS orv_frame_test_support QT)
orv_add_test(PlannerViewTest SOURCES PlannerViewTest.cpp LIBS orv_frame_test_support QT)
# the accessible tree of the view and the planner's keyboard focus
orv_add_test(AccessibleTest SOURCES AccessibleTest.cpp LIBS orv_frame_test_support orv_access QT)
# The real program read over AT-SPI and driven by the keyboard, on a private X server and
# session bus.
add_test(NAME AccessEndToEnd COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/access_e2e.sh $<TARGET_FILE:orv>)
set_tests_properties(AccessEndToEnd PROPERTIES TIMEOUT 180 SKIP_RETURN_CODE 77 LABELS e2e)
# The tree's unit tests again with Qt's AT-SPI bridge active, its events on Qt's own route.
add_test(NAME AccessibleBridgeTest COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/access_bridge_test.sh $<TARGET_FILE:AccessibleTest>)
set_tests_properties(AccessibleBridgeTest PROPERTIES TIMEOUT 120 SKIP_RETURN_CODE 77 LABELS e2e)
