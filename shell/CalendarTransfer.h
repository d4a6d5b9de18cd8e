#pragma once

#include <QString>

class CLUNView;
class QMimeData;
class QWidget;

// Calendar files in and out of the planner: the event exported as an iCalendar file, and the
// first event of a calendar file (chosen, dropped, or named on the command line) imported.

// "Export event…": asks for a file name through the desktop's file dialog and writes the
// planner's event there.
void ExportEventWithDialog(QWidget* parent, CLUNView& view);
// "Import event…": asks for a calendar file and imports its first event.
void ImportEventWithDialog(QWidget* parent, CLUNView& view);
// Imports the first event of the calendar file into the view's planner; false, with one
// warning naming the file, when it cannot.
bool ImportEventFile(const QString& path, CLUNView& view);
// Drops: true when the data holds a calendar file or text/calendar data.
bool AcceptsCalendarDrop(const QMimeData* data);
bool ImportDroppedCalendar(const QMimeData* data, CLUNView& view);
