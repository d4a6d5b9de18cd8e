add_executable(core_bench CoreBench.cpp)
target_link_libraries(core_bench PRIVATE orv_core orv_zones benchmark::benchmark)
