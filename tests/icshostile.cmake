# Calendar files read off the window's thread, and files made to work a reader without end.
orv_add_test(CalendarReadingTest SOURCES CalendarReadingTest.cpp LIBS orv_platform QT)
orv_add_test(IcsHostileTransferTest SOURCES IcsHostileTransferTest.cpp LIBS orv_frame_test_support QT)

# The application object started with a calendar file: a test entry of its own makes it.
add_executable(CLUNAppCalendarTest CLUNAppCalendarTest.cpp)
target_link_libraries(CLUNAppCalendarTest PRIVATE orv_app orv_test_support GTest::gtest)
gtest_discover_tests(CLUNAppCalendarTest
  DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
  PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TZ=UTC;LANG=C.UTF-8" TIMEOUT 300)

# The real program on a private X server, each hostile file named at the start and handed
# over to a running clock.
add_test(NAME IcsHostileEndToEnd
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/ics_hostile_e2e.sh $<TARGET_FILE:orv>)
set_tests_properties(IcsHostileEndToEnd PROPERTIES TIMEOUT 900 SKIP_RETURN_CODE 77 LABELS e2e)
