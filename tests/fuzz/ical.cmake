# Fuzzes the calendar file reader (libical underneath, built without the fuzzer's coverage).
add_executable(fuzz_ical_import FuzzIcsImport.cpp)
target_link_libraries(fuzz_ical_import PRIVATE orv_ical)
target_compile_options(fuzz_ical_import PRIVATE -fsanitize=fuzzer,address,undefined)
target_link_options(fuzz_ical_import PRIVATE -fsanitize=fuzzer,address,undefined)
