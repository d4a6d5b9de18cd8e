# benchmarks at device pixel ratio 2: their entry sets the scale factor before Qt starts
add_library(orv_qt_bench_main_2x STATIC QtBenchMain.cpp)
target_link_libraries(orv_qt_bench_main_2x PUBLIC Qt6::Widgets benchmark::benchmark)
target_compile_definitions(orv_qt_bench_main_2x PRIVATE ORV_BENCH_SCALE_FACTOR="2")
add_executable(HiDpiBench HiDpiBench.cpp)
target_link_libraries(HiDpiBench PRIVATE orv_windows orv_qt_bench_main_2x)
