# tests of the settings dialog
orv_add_test(SettingsDialogTest SOURCES SettingsDialogTest.cpp LIBS orv_frame_test_support QT)
# The dialog driven as a person drives it, on a private X server.
add_test(NAME DialogEndToEnd COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/dialog_e2e.sh $<TARGET_FILE:orv>)
set_tests_properties(DialogEndToEnd PROPERTIES TIMEOUT 120 SKIP_RETURN_CODE 77 LABELS e2e)
