# tests of recordlog
orv_add_test(RecordLogTest SOURCES RecordLogTest.cpp LIBS orv_recordlog)
# the files and the title under real locales of users
orv_add_test(LocaleFilesTest SOURCES LocaleFilesTest.cpp LIBS orv_bands orv_recordlog QT)
# links and planted names at the program's files and their temporaries
orv_add_test(FileLinkTest SOURCES FileLinkTest.cpp LIBS orv_bands orv_recordlog QT)
# The real program's files, title and clock band under real locales, on a private X server.
add_test(NAME LocaleEndToEnd COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/locale_e2e.sh $<TARGET_FILE:orv>)
set_tests_properties(LocaleEndToEnd PROPERTIES TIMEOUT 300 SKIP_RETURN_CODE 77 LABELS e2e)
# The real program with links planted at its file names and temporaries.
add_test(NAME LinksEndToEnd COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/links_e2e.sh $<TARGET_FILE:orv>)
set_tests_properties(LinksEndToEnd PROPERTIES TIMEOUT 180 SKIP_RETURN_CODE 77 LABELS e2e)
