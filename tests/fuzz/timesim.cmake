# Fuzzes the planner's file reader; scripts/fuzz.sh runs every fuzz_* target for a bounded time.
add_executable(fuzz_timesim_load FuzzTimeSimLoad.cpp)
target_link_libraries(fuzz_timesim_load PRIVATE orv_panels)
target_compile_options(fuzz_timesim_load PRIVATE -fsanitize=fuzzer,address,undefined)
target_link_options(fuzz_timesim_load PRIVATE -fsanitize=fuzzer,address,undefined)
