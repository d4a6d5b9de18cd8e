# Following a calendar: the settings' line, the event the planner holds and its moves.
orv_add_test(FollowTest SOURCES FollowTest.cpp LIBS orv_frame_test_support QT)
# The real program, a private X server and bus, a faked clock: a file, a folder, changes, the
# move at an end, the reminders, a restart and the hand-over of --follow and --unfollow.
add_test(NAME FollowEndToEnd COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/follow_e2e.sh $<TARGET_FILE:orv>)
set_tests_properties(FollowEndToEnd PROPERTIES TIMEOUT 300 SKIP_RETURN_CODE 77 LABELS e2e)
