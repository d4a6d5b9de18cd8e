# The window on a high-density screen (its own main: the scale factor is set before Qt starts).
add_executable(HiDpiTest HiDpiTest.cpp)
target_link_libraries(HiDpiTest PRIVATE orv_app orv_test_support GTest::gtest)
gtest_discover_tests(HiDpiTest DISCOVERY_MODE PRE_TEST
  PROPERTIES TIMEOUT 120)
target_compile_definitions(HiDpiTest PRIVATE ORV_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data")
