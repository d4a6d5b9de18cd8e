# The program's translations and Qt's own, loaded for the user's languages. The .ts files
# under translations/ compile to .qm files that become resources of orv_shell (":/i18n"), so
# the program, the tools and the tests all find them. translations/update.sh refreshes the
# .ts files from the sources; the orv_shell_lupdate target does the same from a build tree.
target_sources(orv_shell PRIVATE Translations.cpp Translations.h)

set(ORV_LANGUAGES de fr es ja zh_CN)
# For the tests, which live in another folder: the shipped languages on the library.
set_property(TARGET orv_shell PROPERTY ORV_LANGUAGES "${ORV_LANGUAGES}")
set(ORV_TS_FILES)
foreach(language ${ORV_LANGUAGES})
  list(APPEND ORV_TS_FILES "${PROJECT_SOURCE_DIR}/translations/orv_${language}.ts")
endforeach()
# Every folder whose texts reach a window.
file(GLOB ORV_TRANSLATED_SOURCES CONFIGURE_DEPENDS
  "${PROJECT_SOURCE_DIR}/shell/*.cpp" "${PROJECT_SOURCE_DIR}/shell/*.h"
  "${PROJECT_SOURCE_DIR}/bands/*.cpp" "${PROJECT_SOURCE_DIR}/bands/*.h"
  "${PROJECT_SOURCE_DIR}/access/*.cpp" "${PROJECT_SOURCE_DIR}/access/*.h"
  "${PROJECT_SOURCE_DIR}/resources/*.cpp" "${PROJECT_SOURCE_DIR}/resources/*.h")
qt_add_translations(orv_shell
  TS_FILES ${ORV_TS_FILES}
  SOURCES ${ORV_TRANSLATED_SOURCES}
  RESOURCE_PREFIX /i18n
  LUPDATE_OPTIONS -no-obsolete -locations none
  LRELEASE_OPTIONS -nounfinished)
