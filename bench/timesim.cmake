# benchmarks of timesim
add_executable(TimeSimBench TimeSimBench.cpp)
target_link_libraries(TimeSimBench PRIVATE orv_panels Qt6::Gui orv_qt_bench_main)
