# tests of the planner
orv_add_test(PlannerTest SOURCES PlannerTest.cpp LIBS orv_bands QT)
orv_add_test(PlannerPainterTest SOURCES PlannerPainterTest.cpp LIBS orv_bands QT)
