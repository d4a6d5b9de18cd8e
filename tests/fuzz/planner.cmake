# Fuzzes the planner's file reader; scripts/fuzz.sh runs every fuzz_* target for a bounded time.
add_executable(fuzz_planner_load FuzzPlannerLoad.cpp)
target_link_libraries(fuzz_planner_load PRIVATE orv_bands)
target_compile_options(fuzz_planner_load PRIVATE -fsanitize=fuzzer,address,undefined)
target_link_options(fuzz_planner_load PRIVATE -fsanitize=fuzzer,address,undefined)
