# The reminder's desktop notification.
target_sources(orv_shell PRIVATE Notifier.cpp Notifier.h)
target_link_libraries(orv_shell PUBLIC Qt6::DBus)
