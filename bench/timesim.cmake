# benchmarks of timesim
