#pragma once

#include <QByteArray>
#include <QString>

class DeskClock;
class QMimeData;
class QWidget;

// Calendar files in and out of the planner: the event exported as an iCalendar file, and the
// first event of a calendar file (chosen, dropped, or named on the command line) imported.
// A calendar is read on a worker thread while the window keeps running; each import returns
// once its reading has ended, and one that the program's end interrupts sets nothing. The
// window is the clock's: its closing ends a reading, or an export's wait for one.

// "Export event…": asks for a file name through the desktop's file dialog and writes the
// planner's event there.
void ExportEventWithDialog(QWidget* window, const DeskClock& clock);
// Writes the planner's event to the file, replaced whole (".ics" is not added here); false,
// with one warning naming the file, when it cannot.
bool ExportEventFile(const QString& path, const DeskClock& clock, QWidget* window);
// "Import event…": asks for a calendar file and imports its first event.
void ImportEventWithDialog(QWidget* window, DeskClock& clock);
// Imports the first event of the calendar file into the clock's planner, whose file is written
// at once; false, with one warning naming the file, when it cannot, and then the planner and
// its file are as they were.
bool ImportEventFile(const QString& path, DeskClock& clock, QWidget* window);
// The same for a file named by the file system's bytes, as the command line gives them: a
// name that is not UTF-8 is opened as it stands.
bool ImportCalendarFile(const QByteArray& name, DeskClock& clock, QWidget* window);
// Drops: true when the data holds a local calendar file (.ics, .ical) or text/calendar data.
bool AcceptsCalendarDrop(const QMimeData* data);
// Imports the dropped file's or data's first event, as ImportEventFile does.
bool ImportDroppedCalendar(const QMimeData* data, DeskClock& clock, QWidget* window);

// "Follow calendar...": a calendar file or a folder of them, chosen in a small dialog that
// suggests SuggestedFollowPath; the file system's bytes, empty when cancelled.
QByteArray ChooseCalendarToFollow(QWidget* window);
// What the dialog suggests to follow: the desktop's own local calendar file (Evolution's,
// which GNOME's calendar shares) under `dataHome` where it exists, else the first folder of
// calendar files that a synchroniser (vdirsyncer) keeps under `dataHome` or `home`, else
// `home` itself.
QString SuggestedFollowPath(const QString& dataHome, const QString& home);
