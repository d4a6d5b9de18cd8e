# fault, clock-jump and long-run tests against the real view and files
orv_add_test(FaultTest SOURCES FaultTest.cpp LIBS orv_frame_test_support QT)
orv_add_test(ClockJumpTest SOURCES ClockJumpTest.cpp LIBS orv_frame_test_support QT)

# Days of simulated ticks, a few minutes of one core: the label keeps it out of the sanitizer run
# and of the first test stage; ./test.sh runs it in the background beside the later stages.
add_executable(LongRunTest LongRunTest.cpp)
target_link_libraries(LongRunTest PRIVATE orv_frame_test_support orv_qt_test_main
                                          GTest::gtest)
add_test(NAME LongRun COMMAND LongRunTest)
set_tests_properties(LongRun PROPERTIES LABELS long TIMEOUT 1800
                     ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TZ=UTC;LANG=C.UTF-8")

# The real program under valgrind's memcheck on a private X server for a minute.
add_test(NAME ValgrindEndToEnd
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/valgrind_e2e.sh $<TARGET_FILE:orv>
                 ${CMAKE_CURRENT_SOURCE_DIR}/valgrind.supp)
set_tests_properties(ValgrindEndToEnd PROPERTIES TIMEOUT 300 SKIP_RETURN_CODE 77 LABELS e2e)
