# tests of the planned event's reminder and its desktop notification
orv_add_test(ReminderTest SOURCES ReminderTest.cpp LIBS orv_bands)
orv_add_test(ReminderViewTest SOURCES ReminderViewTest.cpp LIBS orv_frame_test_support QT)
