# The canvas at fractional device pixel ratios.
orv_add_test(FractionalCanvasTest SOURCES FractionalCanvasTest.cpp LIBS orv_app QT)

# The window on a screen of 125 % and of 150 % (its own main: the screens are set before Qt
# starts), beside a screen at 100 %. One variable only: discovery passes each further item of
# a list as a property of its own.
add_executable(FractionalWindowTest FractionalWindowTest.cpp)
target_link_libraries(FractionalWindowTest PRIVATE orv_app orv_test_support GTest::gtest)
foreach(dpi 120 144)
  gtest_discover_tests(FractionalWindowTest DISCOVERY_MODE PRE_TEST TEST_SUFFIX ".dpi${dpi}"
    PROPERTIES ENVIRONMENT "ORV_TEST_DPI=${dpi}" TIMEOUT 120)
endforeach()

