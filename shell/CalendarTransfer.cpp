/*
 * Moves no calendar data: both dialog functions do nothing, and each import or drop is refused
 * with false.
 */
#include "shell/CalendarTransfer.h"

void ExportEventWithDialog(QWidget*, CLUNView&) {}
void ImportEventWithDialog(QWidget*, CLUNView&) {}
bool ImportEventFile(const QString&, CLUNView&) { return false; }
bool AcceptsCalendarDrop(const QMimeData*) { return false; }
bool ImportDroppedCalendar(const QMimeData*, CLUNView&) { return false; }
