# Calendar files: the reader and writer, and their use from the window.
orv_add_test(IcsImportTest SOURCES IcsImportTest.cpp LIBS orv_ical)
orv_add_test(IcsExportTest SOURCES IcsExportTest.cpp LIBS orv_ical)
orv_add_test(IcsTransferTest SOURCES IcsTransferTest.cpp LIBS orv_frame_test_support QT)

# The real program on a private X server: calendar files on the command line.
add_test(NAME IcsHandOverEndToEnd
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/ics_handover_e2e.sh $<TARGET_FILE:orv>)
set_tests_properties(IcsHandOverEndToEnd PROPERTIES TIMEOUT 180 SKIP_RETURN_CODE 77 LABELS e2e)
