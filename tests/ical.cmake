# Calendar files: the reader and writer, and their use from the window.
orv_add_test(IcsImportTest SOURCES IcsImportTest.cpp LIBS orv_ical)
orv_add_test(IcsExportTest SOURCES IcsExportTest.cpp LIBS orv_ical)
orv_add_test(IcsTransferTest SOURCES IcsTransferTest.cpp LIBS orv_frame_test_support QT)
