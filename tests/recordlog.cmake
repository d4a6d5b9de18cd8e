# tests of recordlog
orv_add_test(RecordLogTest SOURCES RecordLogTest.cpp LIBS orv_recordlog)
