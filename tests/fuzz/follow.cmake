# Fuzzes the reader of a followed calendar: every occurrence of a text in a range.
add_executable(fuzz_calendar_events FuzzCalendarEvents.cpp)
target_link_libraries(fuzz_calendar_events PRIVATE orv_ical)
target_compile_options(fuzz_calendar_events PRIVATE -fsanitize=fuzzer,address,undefined)
target_link_options(fuzz_calendar_events PRIVATE -fsanitize=fuzzer,address,undefined)
