# benchmarks of calendar
