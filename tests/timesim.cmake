# tests of timesim
orv_add_test(TimeSimulationTest SOURCES TimeSimulationTest.cpp LIBS orv_panels QT)
orv_add_test(TimeSimulationPaintingTest SOURCES TimeSimulationPaintingTest.cpp LIBS orv_panels QT)
