# The real program started without a display server: one line and status 1, no abort.
add_test(NAME NoDisplayEndToEnd
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/nodisplay_e2e.sh $<TARGET_FILE:orv>)
set_tests_properties(NoDisplayEndToEnd PROPERTIES TIMEOUT 120 SKIP_RETURN_CODE 77 LABELS e2e)
# The command line, read before Qt starts.
orv_add_test(CommandLineTest SOURCES CommandLineTest.cpp LIBS orv_app)
# The real program's --help, --version and a wrong option, without a display.
add_test(NAME CommandLineEndToEnd
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/command_line_e2e.sh $<TARGET_FILE:orv>)
set_tests_properties(CommandLineEndToEnd PROPERTIES TIMEOUT 120 SKIP_RETURN_CODE 77 LABELS e2e)
