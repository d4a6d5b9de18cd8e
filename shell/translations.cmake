# The program's translations and Qt's own, loaded for the user's languages.
target_sources(orv_shell PRIVATE Translations.cpp Translations.h)
