# Calendar files: the reader and writer, and their use from the window.
orv_add_test(IcsImportTest SOURCES IcsImportTest.cpp LIBS orv_ical)
orv_add_test(IcsExportTest SOURCES IcsExportTest.cpp LIBS orv_ical)
orv_add_test(IcsTransferTest SOURCES IcsTransferTest.cpp LIBS orv_frame_test_support QT)

# The real program on a private X server: calendar files on the command line.
add_test(NAME IcsHandOverEndToEnd
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/ics_handover_e2e.sh $<TARGET_FILE:orv>)
set_tests_properties(IcsHandOverEndToEnd PROPERTIES TIMEOUT 180 SKIP_RETURN_CODE 77 LABELS e2e)
# The desktop launcher and entry: a file manager opens a calendar file with the clock.
add_test(NAME IcsLauncher
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/ics_launcher_test.sh
                 ${PROJECT_SOURCE_DIR}/packaging/orv-desktop.in ${CMAKE_BINARY_DIR}/org.example.orv.desktop)
set_tests_properties(IcsLauncher PROPERTIES TIMEOUT 60 SKIP_RETURN_CODE 77)
# Calendar files named with a leading dash, bytes that are not UTF-8 and line ends, handed to
# a clock that shows a warning box.
add_test(NAME IcsOddNamesEndToEnd
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/odd_calendar_names_e2e.sh $<TARGET_FILE:orv>)
set_tests_properties(IcsOddNamesEndToEnd PROPERTIES TIMEOUT 240 SKIP_RETURN_CODE 77 LABELS e2e)
