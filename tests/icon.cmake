# The program's icon as the window and the About box draw it.
orv_add_test(MainIconTest SOURCES MainIconTest.cpp LIBS orv_windows QT)
target_compile_definitions(MainIconTest
                           PRIVATE ORV_ICON_DIR="${PROJECT_SOURCE_DIR}/resources/icons")
