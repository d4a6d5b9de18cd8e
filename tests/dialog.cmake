# tests of the settings dialog
orv_add_test(SettingsDialogTest SOURCES SettingsDialogTest.cpp LIBS orv_frame_test_support QT)
# The dialog driven as a person drives it, on a private X server.
add_test(NAME DialogEndToEnd COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/dialog_e2e.sh $<TARGET_FILE:orv>)
set_tests_properties(DialogEndToEnd PROPERTIES TIMEOUT 300 SKIP_RETURN_CODE 77 LABELS e2e)
# The dialog on small screens: its own main picks the screens.
add_executable(SmallScreenDialogTest SmallScreenDialogTest.cpp)
target_link_libraries(SmallScreenDialogTest PRIVATE orv_windows orv_test_support Qt6::Test GTest::gtest)
gtest_discover_tests(SmallScreenDialogTest DISCOVERY_MODE PRE_TEST
  PROPERTIES TIMEOUT 120)
