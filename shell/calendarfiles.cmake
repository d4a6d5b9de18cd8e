# Calendar files in and out: the file dialogs, drops and forwarded files, and the reading of
# a calendar on a worker thread.
find_package(Threads REQUIRED)
target_sources(orv_shell PRIVATE CalendarTransfer.cpp CalendarTransfer.h
                                 CalendarReading.cpp CalendarReading.h)
target_link_libraries(orv_shell PUBLIC orv_ical Threads::Threads)
