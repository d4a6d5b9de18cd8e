# tests of recordlog
