# tests of the calendar and the planner through the view
orv_add_test(CalendarViewTest SOURCES CalendarViewTest.cpp LIBS orv_frame_test_support QT)
orv_add_test(PlannerViewTest SOURCES PlannerViewTest.cpp LIBS orv_frame_test_support QT)
