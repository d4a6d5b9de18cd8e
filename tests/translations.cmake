# tests of the translations: the .ts files, the chosen language, the painted words, the
# warning box, the settings dialog per language and the files under every language
orv_add_test(TranslationFilesTest SOURCES TranslationFilesTest.cpp LIBS Qt6::Core)
target_compile_definitions(TranslationFilesTest PRIVATE
  ORV_TRANSLATIONS_DIR="${PROJECT_SOURCE_DIR}/translations")
orv_add_test(TranslationTest SOURCES TranslationTest.cpp LIBS orv_shell Qt6::Test QT)
# The settings dialog per language on a 1024 x 600 screen: its own main picks the screen.
add_executable(TranslationDialogTest TranslationDialogTest.cpp)
target_link_libraries(TranslationDialogTest PRIVATE orv_shell orv_test_support Qt6::Test GTest::gtest)
gtest_discover_tests(TranslationDialogTest DISCOVERY_MODE PRE_TEST
  PROPERTIES ENVIRONMENT "TZ=UTC;LANG=C.UTF-8" TIMEOUT 120)
