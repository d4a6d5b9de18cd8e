# The real program as a native Wayland client under a headless weston.
add_test(NAME WaylandEndToEnd COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/wayland_e2e.sh $<TARGET_FILE:orv>)
set_tests_properties(WaylandEndToEnd PROPERTIES TIMEOUT 120 SKIP_RETURN_CODE 77 LABELS e2e)
