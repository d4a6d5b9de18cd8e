# One clock per directory, names that are not plain files, the wall clock's reading.
orv_add_test(SingleInstanceTest SOURCES SingleInstanceTest.cpp LIBS orv_platform QT)
orv_add_test(ClockTest SOURCES ClockTest.cpp LIBS orv_core)
orv_add_test(OddFilesTest SOURCES OddFilesTest.cpp LIBS orv_bands QT)

# The real program on a private X server.
add_test(NAME SingleInstanceEndToEnd
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/single_instance_e2e.sh $<TARGET_FILE:orv>)
add_test(NAME SquatInstanceEndToEnd
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/squat_instance_e2e.sh $<TARGET_FILE:orv>)
add_test(NAME OddFilesEndToEnd
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/odd_files_e2e.sh $<TARGET_FILE:orv>)
add_test(NAME FarDateEndToEnd
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/far_date_e2e.sh $<TARGET_FILE:orv>)
set_tests_properties(SingleInstanceEndToEnd SquatInstanceEndToEnd OddFilesEndToEnd FarDateEndToEnd
                     PROPERTIES TIMEOUT 120 SKIP_RETURN_CODE 77 LABELS e2e)
