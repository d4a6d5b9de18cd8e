# benchmarks at device pixel ratio 2 (their own entry: the scale factor is set before Qt starts)
add_executable(HiDpiBench HiDpiBench.cpp)
target_link_libraries(HiDpiBench PRIVATE orv_shell Qt6::Widgets benchmark::benchmark)
