# benchmarks of timesim
add_executable(TimeSimBench TimeSimBench.cpp)
target_link_libraries(TimeSimBench PRIVATE orv_panels Qt6::Gui benchmark::benchmark)
