# benchmarks of the planner
add_executable(PlannerBench PlannerBench.cpp)
target_link_libraries(PlannerBench PRIVATE orv_bands Qt6::Gui orv_qt_bench_main)
