# tests of the translations: the .ts files, the chosen language, the painted words, the
# warning box, the settings dialog per language and the files under every language
orv_add_test(TranslationFilesTest SOURCES TranslationFilesTest.cpp LIBS Qt6::Core)
target_compile_definitions(TranslationFilesTest PRIVATE
  ORV_TRANSLATIONS_DIR="${PROJECT_SOURCE_DIR}/translations")
orv_add_test(TranslationTest SOURCES TranslationTest.cpp LIBS orv_shell Qt6::Test QT)
