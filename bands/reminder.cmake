# The planned event's reminder.
target_sources(orv_bands PRIVATE Reminder.cpp Reminder.h)
