# The real program started without a display server: one line and status 1, no abort.
add_test(NAME NoDisplayEndToEnd
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/nodisplay_e2e.sh $<TARGET_FILE:orv>)
set_tests_properties(NoDisplayEndToEnd PROPERTIES TIMEOUT 120 SKIP_RETURN_CODE 77 LABELS e2e)
