# Following a calendar: the settings' line, the event the planner holds and its moves.
orv_add_test(FollowTest SOURCES FollowTest.cpp LIBS orv_bands QT)
