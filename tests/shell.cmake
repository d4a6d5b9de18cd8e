# tests of shell
orv_add_test(ClockPanelTest SOURCES ClockPanelTest.cpp LIBS orv_panels orv_surface QT)
orv_add_test(CLUNViewTest SOURCES CLUNViewTest.cpp LIBS orv_shell Qt6::Test QT)
orv_add_test(MainFrameTest SOURCES MainFrameTest.cpp LIBS orv_shell Qt6::Test QT)
target_compile_definitions(MainFrameTest PRIVATE ORV_DESKTOP_ENTRY="${CMAKE_BINARY_DIR}/orv.desktop")
