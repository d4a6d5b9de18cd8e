# fault, clock-jump and long-run tests against the real view and files
orv_add_test(FaultTest SOURCES FaultTest.cpp LIBS orv_shell Qt6::Test QT)
orv_add_test(ClockJumpTest SOURCES ClockJumpTest.cpp LIBS orv_shell Qt6::Test QT)
