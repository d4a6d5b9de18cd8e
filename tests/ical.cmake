# Calendar files: the reader and writer, and their use from the window.
orv_add_test(IcsImportTest SOURCES IcsImportTest.cpp LIBS orv_ical)
