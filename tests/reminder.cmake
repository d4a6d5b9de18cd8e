# tests of the planned event's reminder and its desktop notification
orv_add_test(ReminderTest SOURCES ReminderTest.cpp LIBS orv_bands)
orv_add_test(ReminderViewTest SOURCES ReminderViewTest.cpp LIBS orv_frame_test_support QT)
# A private session bus and python-dbusmock's notification daemon (dbus-daemon and
# python3-dbusmock, both in the test set-up).
orv_add_test(NotifierTest SOURCES NotifierTest.cpp LIBS orv_frame_test_support Qt6::DBus QT)
# The real program, a private X server and bus: the notification as the service receives it.
add_test(NAME ReminderEndToEnd COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/reminder_e2e.sh $<TARGET_FILE:orv>)
set_tests_properties(ReminderEndToEnd PROPERTIES TIMEOUT 150 SKIP_RETURN_CODE 77 LABELS e2e)
