#pragma once

#include <QByteArray>
#include <QMainWindow>
#include <QString>
#include <functional>
#include <vector>

class CLUNDoc;
class CLUNView;
class Notifier;
class QAction;
class QActionGroup;
class QMenu;

// The main window: caption, system menu, sizing border and minimize box, no maximize box,
// 420 x 310 outside. Holds the document and the view, the Help menu and one action per
// accelerator row; every command number goes through OnCommand.
class CMainFrame : public QMainWindow {
    Q_OBJECT

  public:
    explicit CMainFrame(QWidget* parent = nullptr);
    // Runs the view's shutdown while the frame and the view still stand.
    ~CMainFrame() override;

    void OnCommand(int id);
    // The framework's new and open: the document is reset, the caption set to
    // "LUN - <document title>" and the view's initial update runs; from the second document
    // on the view repaints every band at once with the reloaded settings.
    bool OnFileNew();
    bool OpenDocumentFile(const QString& path);
    // The settings dialog; on OK the file is written and applied as a new document applies
    // it, and the view shows the new settings at once.
    void OnSettings();

    // The menu of a right press outside the planner rows, the menu key or Shift+F10:
    // Settings..., the event's Reminder, Export event..., Import event..., Follow calendar...,
    // Stop following (enabled while following), the following status (shown while following)
    // and About ORV....
    QMenu* ContextMenu() const { return contextMenu; }
    // The Reminder submenu: one checkable action per choice, off first; the data of each is
    // its minutes before the start (kReminderOff for off).
    QMenu* ReminderMenu() const { return reminderMenu; }
    // Sets the event's reminder (one of kReminderChoices, or kReminderOff), saves the planner
    // file at once and arms the reminder anew.
    void OnReminder(int minutesBefore);
    // Gives the reminders of the event as desktop notifications.
    Notifier& ReminderNotifier() const { return *notifier; }
    void ShowContextMenu(QPoint globalPosition);
    // "Follow calendar...": the chosen calendar file or folder followed.
    void OnFollowCalendar();
    QAction* StopFollowingAction() const { return stopFollowing; }
    // The disabled line that says what is followed, and how it stands.
    QAction* FollowStatusAction() const { return followStatus; }
    // At the middle of the view, as for the menu key.
    void ShowKeyboardContextMenu();

    CLUNView* View() const { return view; }

    // The file dialogs; an empty result is a cancelled dialog. Tests replace them.
    std::function<QString()> chooseOpenFile;
    std::function<QString()> chooseSaveFile;
    // The calendar file or folder to follow, as the file system's bytes; empty: cancelled.
    std::function<QByteArray()> chooseFollowPath;
    std::vector<QAction*> accelerators;  // in table order

  protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // Calendar files and text/calendar data dropped on the window set the event.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    // Exactly the decorations and the size the frame is created with.
    void PreCreateWindow();
    void BuildMenu();
    void BuildAccelerators();
    void BuildContextMenu();
    void BuildReminderMenu();
    void CheckReminderChoice();
    void BuildFollowItems();
    void ShowFollowState();
    void OnFileOpen();
    void OnFileSave();
    void OnAppAbout();
    void ShowDocument();
    void SetDocumentCaption();
    void FitOuterSize();
    QSize OuterSize() const;
    void FitDayStrip();

    CLUNDoc* document;
    CLUNView* view;
    QMenu* contextMenu = nullptr;
    QMenu* reminderMenu = nullptr;
    QActionGroup* reminderChoices = nullptr;
    QAction* stopFollowing = nullptr;
    QAction* followStatus = nullptr;
    QString baseTitle;
    Notifier* notifier;
    bool outerSizePending = true;  // until the window manager's border is known
};
