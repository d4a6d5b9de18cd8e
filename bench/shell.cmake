# benchmarks of shell
add_executable(ViewBench ViewBench.cpp)
target_link_libraries(ViewBench PRIVATE orv_windows orv_qt_bench_main)
