# benchmarks of core
