# The real-time tick at device pixel ratios 1, 1.5 and 2, one program each: their entry sets
# the scale factor before Qt starts.
add_library(orv_qt_bench_main_2x STATIC QtBenchMain.cpp)
target_link_libraries(orv_qt_bench_main_2x PUBLIC Qt6::Widgets benchmark::benchmark)
target_compile_definitions(orv_qt_bench_main_2x PRIVATE ORV_BENCH_SCALE_FACTOR="2")
add_library(orv_qt_bench_main_1_5x STATIC QtBenchMain.cpp)
target_link_libraries(orv_qt_bench_main_1_5x PUBLIC Qt6::Widgets benchmark::benchmark)
target_compile_definitions(orv_qt_bench_main_1_5x PRIVATE ORV_BENCH_SCALE_FACTOR="1.5")

add_executable(HiDpiBench HiDpiBench.cpp)
target_link_libraries(HiDpiBench PRIVATE orv_windows orv_qt_bench_main_2x)
target_compile_definitions(HiDpiBench PRIVATE ORV_BENCH_RATIO=2.0 ORV_BENCH_NAME=BM_RealTimeTick2x)
add_executable(HiDpiBench1_5x HiDpiBench.cpp)
target_link_libraries(HiDpiBench1_5x PRIVATE orv_windows orv_qt_bench_main_1_5x)
target_compile_definitions(HiDpiBench1_5x PRIVATE ORV_BENCH_RATIO=1.5
  ORV_BENCH_NAME=BM_RealTimeTick1_5x)
add_executable(HiDpiBench1x HiDpiBench.cpp)
target_link_libraries(HiDpiBench1x PRIVATE orv_windows orv_qt_bench_main)
target_compile_definitions(HiDpiBench1x PRIVATE ORV_BENCH_RATIO=1.0 ORV_BENCH_NAME=BM_RealTimeTick1x)
