# benchmarks of shell
