# tests of timesim
