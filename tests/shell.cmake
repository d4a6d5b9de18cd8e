# tests of shell
orv_add_test(ClockBandTest SOURCES ClockBandTest.cpp LIBS orv_bands QT)
orv_add_test(CLUNViewTest SOURCES CLUNViewTest.cpp LIBS orv_frame_test_support QT)
orv_add_test(ViewToolTipTest SOURCES ViewToolTipTest.cpp LIBS orv_frame_test_support QT)
orv_add_test(MainFrameTest SOURCES MainFrameTest.cpp LIBS orv_frame_test_support QT)
target_compile_definitions(MainFrameTest PRIVATE ORV_DESKTOP_ENTRY="${CMAKE_BINARY_DIR}/org.example.orv.desktop")
orv_add_test(WarningBoxTest SOURCES WarningBoxTest.cpp LIBS orv_frame_test_support QT)

# The real program on a private X server.
add_test(NAME WindowEndToEnd COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/window_e2e.sh $<TARGET_FILE:orv>)
set_tests_properties(WindowEndToEnd PROPERTIES TIMEOUT 120 SKIP_RETURN_CODE 77 LABELS e2e)
add_test(NAME ShutdownEndToEnd COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/shutdown_e2e.sh $<TARGET_FILE:orv>)
set_tests_properties(ShutdownEndToEnd PROPERTIES TIMEOUT 180 SKIP_RETURN_CODE 77 LABELS e2e)
add_test(NAME SilentBusEndToEnd
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/silent_bus_e2e.sh $<TARGET_FILE:orv>)
set_tests_properties(SilentBusEndToEnd PROPERTIES TIMEOUT 120 SKIP_RETURN_CODE 77 LABELS e2e)
add_test(NAME HeldWarningEndToEnd
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/held_warning_e2e.sh $<TARGET_FILE:orv>)
set_tests_properties(HeldWarningEndToEnd PROPERTIES TIMEOUT 300 SKIP_RETURN_CODE 77 LABELS e2e)

# Hours of simulated real-time ticks, a minute or more of one core, and a heap measure that
# means nothing under a sanitizer's allocator: labelled long, as the long run is.
add_executable(RealTimeMemoryTest RealTimeMemoryTest.cpp)
target_link_libraries(RealTimeMemoryTest PRIVATE orv_frame_test_support orv_qt_test_main
                                                 GTest::gtest)
add_test(NAME RealTimeMemory COMMAND RealTimeMemoryTest)
set_tests_properties(RealTimeMemory PROPERTIES LABELS long TIMEOUT 1800
                     ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TZ=UTC;LANG=C.UTF-8")
# The same on a private X server through Qt's X11 platform, as the clock runs on a desktop.
add_test(NAME RealTimeMemoryX11
         COMMAND bash -c "source \"$0\" && require_tools Xvfb && begin_e2e && start_private_x && private_runtime_dir && \"$1\"; status=$?; exit $status"
                 ${CMAKE_CURRENT_SOURCE_DIR}/e2e/private_x.sh $<TARGET_FILE:RealTimeMemoryTest>)
set_tests_properties(RealTimeMemoryX11 PROPERTIES LABELS long TIMEOUT 1800 SKIP_RETURN_CODE 77
                     ENVIRONMENT "TZ=UTC;LANG=C.UTF-8")
