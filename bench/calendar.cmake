# benchmarks of calendar
add_executable(CalendarBench CalendarBench.cpp)
target_link_libraries(CalendarBench PRIVATE orv_bands Qt6::Gui orv_qt_bench_main)
