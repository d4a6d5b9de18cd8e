# tests of recordlog
orv_add_test(RecordLogTest SOURCES RecordLogTest.cpp LIBS orv_recordlog)
# the files and the title under real locales of users
orv_add_test(LocaleFilesTest SOURCES LocaleFilesTest.cpp LIBS orv_bands orv_recordlog QT)
# links and planted names at the program's files and their temporaries
orv_add_test(FileLinkTest SOURCES FileLinkTest.cpp LIBS orv_bands orv_recordlog QT)
