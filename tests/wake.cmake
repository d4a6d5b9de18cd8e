# tests of the wake-up schedule
orv_add_test(WakeScheduleTest SOURCES WakeScheduleTest.cpp LIBS orv_bands)
orv_add_test(WakeViewTest SOURCES WakeViewTest.cpp LIBS orv_frame_test_support QT)
# The real program on a private X server with its wall clock faked: a minute of titles.
add_test(NAME WakeEndToEnd COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/wake_e2e.sh $<TARGET_FILE:orv>)
set_tests_properties(WakeEndToEnd PROPERTIES TIMEOUT 150 SKIP_RETURN_CODE 77 LABELS e2e)
# The real program on a private X server, without and with a window manager: its title
# changes wake no thread, and a window minimized meanwhile still comes forward.
add_test(NAME TitleQuietEndToEnd COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/title_quiet_e2e.sh $<TARGET_FILE:orv>)
set_tests_properties(TitleQuietEndToEnd PROPERTIES TIMEOUT 150 SKIP_RETURN_CODE 77 LABELS e2e)
