# Calendar files read off the window's thread, and files made to work a reader without end.
orv_add_test(CalendarReadingTest SOURCES CalendarReadingTest.cpp LIBS orv_platform QT)
orv_add_test(IcsHostileTransferTest SOURCES IcsHostileTransferTest.cpp LIBS orv_frame_test_support QT)

# The real program on a private X server, each hostile file named at the start and handed
# over to a running clock.
add_test(NAME IcsHostileEndToEnd
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/ics_hostile_e2e.sh $<TARGET_FILE:orv>)
set_tests_properties(IcsHostileEndToEnd PROPERTIES TIMEOUT 900 SKIP_RETURN_CODE 77 LABELS e2e)
