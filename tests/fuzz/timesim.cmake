# Fuzzes the planner's file reader; CI runs it for a bounded time through ctest.
add_executable(fuzz_timesim_load FuzzTimeSimLoad.cpp)
target_link_libraries(fuzz_timesim_load PRIVATE orv_panels)
target_compile_options(fuzz_timesim_load PRIVATE -fsanitize=fuzzer,address,undefined)
target_link_options(fuzz_timesim_load PRIVATE -fsanitize=fuzzer,address,undefined)
add_test(NAME FuzzTimeSimLoad
  COMMAND fuzz_timesim_load -max_total_time=30 -max_len=256 -timeout=5)
