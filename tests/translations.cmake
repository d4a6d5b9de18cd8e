# tests of the translations: the .ts files, the chosen language, the painted words, the
# warning box, the settings dialog per language and the files under every language
get_target_property(orv_languages orv_app ORV_LANGUAGES)
string(REPLACE ";" " " orv_languages "${orv_languages}")
orv_add_test(TranslationFilesTest SOURCES TranslationFilesTest.cpp LIBS Qt6::Core)
target_compile_definitions(TranslationFilesTest PRIVATE
  ORV_TRANSLATIONS_DIR="${PROJECT_SOURCE_DIR}/translations" ORV_LANGUAGES="${orv_languages}")
orv_add_test(TranslationTest SOURCES TranslationTest.cpp LIBS orv_app Qt6::Test QT)
target_compile_definitions(TranslationTest PRIVATE ORV_LANGUAGES="${orv_languages}")
# The settings dialog per language on a 1024 x 600 screen: its own main picks the screen.
add_executable(TranslationDialogTest TranslationDialogTest.cpp)
target_link_libraries(TranslationDialogTest PRIVATE orv_app orv_test_support Qt6::Test GTest::gtest)
target_compile_definitions(TranslationDialogTest PRIVATE ORV_LANGUAGES="${orv_languages}")
gtest_discover_tests(TranslationDialogTest DISCOVERY_MODE PRE_TEST
  PROPERTIES TIMEOUT 120)
# The real program in every shipped language and under the locale table, on a private X
# server: files and log byte for byte those of C, the painted weekdays translated.
add_test(NAME TranslationEndToEnd
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/translation_e2e.sh $<TARGET_FILE:orv> ${orv_languages})
set_tests_properties(TranslationEndToEnd PROPERTIES TIMEOUT 600 SKIP_RETURN_CODE 77 LABELS e2e)
# The snapshot tools' pictures in the user's language.
add_test(NAME SnapshotLanguageEndToEnd
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/snapshot_language_e2e.sh
                 $<TARGET_FILE:orv-snapshot> $<TARGET_FILE:orv-dialog-snapshot>)
set_tests_properties(SnapshotLanguageEndToEnd PROPERTIES TIMEOUT 120 LABELS e2e)
# spoken dates and durations, and the notification's body, under the shipped translations
orv_add_test(SpokenTextTest SOURCES SpokenTextTest.cpp LIBS orv_app orv_access QT)
