# Calendar files in and out: the file dialogs, drops and forwarded files.
target_sources(orv_shell PRIVATE CalendarTransfer.cpp CalendarTransfer.h)
target_link_libraries(orv_shell PUBLIC orv_ical)
