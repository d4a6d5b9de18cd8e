#include "windows/CMainFrame.h"

#include <QAction>
#include <QActionGroup>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QShowEvent>
#include <QStringList>
#include <QTimer>
#include <memory>

#include "bands/BandLayout.h"
#include "core/Warning.h"
#include "platform/Notifier.h"
#include "resources/Resources.h"
#include "windows/CAboutDlg.h"
#include "windows/CLUNDoc.h"
#include "windows/CLUNView.h"
#include "windows/CalendarTransfer.h"
#include "windows/MainIcon.h"
#include "windows/SettingsDialog.h"

namespace {

constexpr QSize kOuterSize(420, 310);

// The Reminder submenu's choices, in minutes before the start.
struct ReminderItem {
    int minutesBefore;
    const char* text;
};
constexpr ReminderItem kReminderItems[] = {
    {kReminderOff, QT_TRANSLATE_NOOP("CMainFrame", "&Off")},
    {0, QT_TRANSLATE_NOOP("CMainFrame", "At the &start")},
    {5, QT_TRANSLATE_NOOP("CMainFrame", "&5 minutes before")},
    {10, QT_TRANSLATE_NOOP("CMainFrame", "1&0 minutes before")},
    {15, QT_TRANSLATE_NOOP("CMainFrame", "&15 minutes before")},
    {30, QT_TRANSLATE_NOOP("CMainFrame", "&30 minutes before")},
    {60, QT_TRANSLATE_NOOP("CMainFrame", "&60 minutes before")},
};

// Field 0 of the document strings: the frame's base title.
QString BaseTitle() {
    return QString::fromLatin1(LoadString(kIdrMainFrame)).section(QLatin1Char('\n'), 0, 0);
}

}  // namespace

CMainFrame::CMainFrame(QWidget* parent)
    : QMainWindow(parent),
      document(new CLUNDoc(this)),
      view(new CLUNView(this)),
      baseTitle(BaseTitle()),
      notifier(new Notifier(this, this)) {
    PreCreateWindow();
    QGuiApplication::setDesktopFileName("org.example.orv");  // Wayland app id: the menu entry
    setWindowTitle(baseTitle);
    setWindowIcon(MainIcon());
    setCentralWidget(view);
    BuildMenu();
    BuildAccelerators();
    BuildContextMenu();
    view->EditClock().SetReminderNotify(
        [this](const ReminderNotice& notice) { notifier->Show(notice); });
    setAcceptDrops(true);
    chooseOpenFile = [this] { return QFileDialog::getOpenFileName(this); };
    chooseSaveFile = [this] { return QFileDialog::getSaveFileName(this); };
    chooseFollowPath = [this] { return ChooseCalendarToFollow(this); };
    layout()->activate();  // the view has its client size before the window is first shown
}

CMainFrame::~CMainFrame() {
    view->OnDestroy();
}

void CMainFrame::PreCreateWindow() {
    // Exactly these decorations: the window manager offers no maximize button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    resize(kOuterSize);  // outer size once the border is known, see FitOuterSize
}

void CMainFrame::BuildMenu() {
    for (const MenuItemResource& entry : MainMenu()) {
        const QString popup = tr(entry.popup);
        QMenu* menu = nullptr;
        for (QAction* a : menuBar()->actions()) {
            if (a->menu() && a->text() == popup) menu = a->menu();
        }
        if (!menu) menu = menuBar()->addMenu(popup);
        const int command = entry.command;
        QAction* item = menu->addAction(tr(entry.item));
        connect(item, &QAction::triggered, this, [this, command] { OnCommand(command); });
    }
}

void CMainFrame::BuildAccelerators() {
    for (const AcceleratorResource& row : MainAccelerators()) {
        auto* action = new QAction(this);
        action->setShortcut(
            QKeySequence::fromString(QString::fromLatin1(row.key), QKeySequence::PortableText));
        action->setShortcutContext(Qt::WindowShortcut);  // only while the frame is active
        action->setStatusTip(QString::fromLatin1(LoadString(row.command)).section('\n', 0, 0));
        const int command = row.command;
        connect(action, &QAction::triggered, this, [this, command] { OnCommand(command); });
        addAction(action);
        accelerators.push_back(action);
    }
}

void CMainFrame::BuildContextMenu() {
    contextMenu = new QMenu(this);
    connect(contextMenu->addAction(tr("&Settings\u2026")), &QAction::triggered, this,
            &CMainFrame::OnSettings);
    BuildReminderMenu();
    connect(contextMenu->addAction(tr("&Export event\u2026")), &QAction::triggered, this,
            [this] { ExportEventWithDialog(this, view->Clock()); });
    connect(contextMenu->addAction(tr("&Import event\u2026")), &QAction::triggered, this,
            [this] { ImportEventWithDialog(this, view->EditClock()); });
    BuildFollowItems();
    connect(contextMenu->addAction(tr("&About ORV\u2026")), &QAction::triggered, this,
            [this] { OnCommand(kIdAppAbout); });
    connect(view, &CLUNView::ContextMenuRequested, this, &CMainFrame::ShowContextMenu);
    // Shift+F10 is the menu key's usual stand-in, which the platform does not turn into a
    // context menu request of its own.
    auto* menuKey = new QAction(this);
    menuKey->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10));
    menuKey->setShortcutContext(Qt::WindowShortcut);
    connect(menuKey, &QAction::triggered, this, &CMainFrame::ShowKeyboardContextMenu);
    addAction(menuKey);
}

void CMainFrame::BuildReminderMenu() {
    reminderMenu = contextMenu->addMenu(tr("&Reminder"));
    reminderChoices = new QActionGroup(reminderMenu);
    reminderChoices->setExclusive(true);
    for (const ReminderItem& item : kReminderItems) {
        QAction* choice = reminderMenu->addAction(tr(item.text));
        choice->setCheckable(true);
        choice->setData(item.minutesBefore);
        reminderChoices->addAction(choice);
        const int minutes = item.minutesBefore;
        connect(choice, &QAction::triggered, this, [this, minutes] { OnReminder(minutes); });
    }
    // The planner's file may have brought another reminder since the menu was last shown.
    connect(contextMenu, &QMenu::aboutToShow, this, &CMainFrame::CheckReminderChoice);
    connect(reminderMenu, &QMenu::aboutToShow, this, &CMainFrame::CheckReminderChoice);
    CheckReminderChoice();
}

void CMainFrame::BuildFollowItems() {
    connect(contextMenu->addAction(tr("&Follow calendar\u2026")), &QAction::triggered, this,
            &CMainFrame::OnFollowCalendar);
    stopFollowing = contextMenu->addAction(tr("S&top following"));
    connect(stopFollowing, &QAction::triggered, view, &CLUNView::StopFollowing);
    followStatus = contextMenu->addAction(QString());
    followStatus->setEnabled(false);
    connect(view, &CLUNView::FollowStateChanged, this, &CMainFrame::ShowFollowState);
    ShowFollowState();
}

void CMainFrame::OnFollowCalendar() {
    const QByteArray path = chooseFollowPath();
    if (!path.isEmpty()) view->FollowCalendar(path);
}

void CMainFrame::ShowFollowState() {
    const DeskClock& clock = view->Clock();
    const QString name = QFile::decodeName(QByteArray::fromStdString(clock.FollowedName()));
    QString text;
    switch (clock.Following()) {
        case DeskClock::FollowState::Off:
            break;
        case DeskClock::FollowState::Waiting:
        case DeskClock::FollowState::Holding:
            text = tr("Following: %1").arg(name);
            break;
        case DeskClock::FollowState::NoComing:
            text = tr("Following: %1, no coming event").arg(name);
            break;
        case DeskClock::FollowState::Missing:
            text = tr("Following: %1 is missing").arg(name);
            break;
        case DeskClock::FollowState::Refused:
            text = tr("Following: %1 cannot be read").arg(name);
            break;
    }
    // A name's own ampersand is no accelerator.
    followStatus->setText(QString(text).replace(QLatin1Char('&'), QStringLiteral("&&")));
    followStatus->setVisible(!text.isEmpty());
    stopFollowing->setEnabled(!text.isEmpty());
}

void CMainFrame::CheckReminderChoice() {
    const int minutes = view->Clock().EventPlanner().ReminderMinutes();
    for (QAction* choice : reminderChoices->actions()) {
        choice->setChecked(choice->data().toInt() == minutes);
    }
}

void CMainFrame::OnReminder(int minutesBefore) {
    // Before the first document no event is loaded that the choice could be saved with; the
    // check mark then goes back to the planner's own choice.
    view->EditClock().SetPlannerReminder(minutesBefore);
    CheckReminderChoice();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
    if (AcceptsCalendarDrop(event->mimeData())) {
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

void CMainFrame::dragMoveEvent(QDragMoveEvent* event) {
    if (AcceptsCalendarDrop(event->mimeData())) {
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

void CMainFrame::dropEvent(QDropEvent* event) {
    if (!AcceptsCalendarDrop(event->mimeData())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // Imported once the drop is over: the source waits for the drop to finish, and an import
    // that warns would keep it waiting while its box is open. The data is the drag's, so it
    // is copied first.
    auto data = std::make_shared<QMimeData>();
    for (const QString& format : event->mimeData()->formats()) {
        data->setData(format, event->mimeData()->data(format));
    }
    QTimer::singleShot(
        0, this, [this, data] { ImportDroppedCalendar(data.get(), view->EditClock(), this); });
}

void CMainFrame::ShowContextMenu(QPoint globalPosition) {
    contextMenu->popup(globalPosition);
}

void CMainFrame::ShowKeyboardContextMenu() {
    ShowContextMenu(view->mapToGlobal(view->rect().center()));
}

// The menu key (or Shift+F10) opens the context menu over the view; a right press reaches
// it through the view, which keeps the presses in the planner rows for the planner.
void CMainFrame::contextMenuEvent(QContextMenuEvent* event) {
    if (event->reason() != QContextMenuEvent::Keyboard) {
        QMainWindow::contextMenuEvent(event);
        return;
    }
    ShowKeyboardContextMenu();
    event->accept();
}

void CMainFrame::OnSettings() {
    SettingsDialog dialog(this);
    // A modal dialog's event loop keeps the clock's timers running.
    if (dialog.exec() == QDialog::Accepted) {
        view->ApplySettings();
        FitDayStrip();
    }
}

void CMainFrame::OnCommand(int id) {
    if (view->OnCommand(id)) return;
    switch (id) {
        case kIdFileNew:
            OnFileNew();
            break;
        case kIdFileOpen:
            OnFileOpen();
            break;
        case kIdFileSave:
            OnFileSave();
            break;
        case kIdAppAbout:
            OnAppAbout();
            break;
        default:
            break;  // copy, cut, paste, undo and pane switching: nothing to act on
    }
}

bool CMainFrame::OnFileNew() {
    if (!document->OnNewDocument()) return false;
    ShowDocument();
    return true;
}

bool CMainFrame::OpenDocumentFile(const QString& path) {
    if (!document->OnOpenDocument(path)) {
        ShowWarning("Cannot open the file " + path.toStdString() + ".", document->errorDetail);
        return false;
    }
    ShowDocument();
    return true;
}

// The first document runs the view's first initial update, which paints everything. A later
// one reloads the settings, and the view repaints every band at once with them, as after
// the settings dialog; the document's caption is set after that repaint, so it shows until
// the title line's next turn, as at the start.
void CMainFrame::ShowDocument() {
    if (!view->Clock().Started()) {
        SetDocumentCaption();
        view->OnInitialUpdate();
        FitDayStrip();
        return;
    }
    view->ApplySettings();
    FitDayStrip();
    SetDocumentCaption();
}

void CMainFrame::OnFileOpen() {
    const QString path = chooseOpenFile();
    if (!path.isEmpty()) OpenDocumentFile(path);
}

void CMainFrame::OnFileSave() {
    QString path = document->pathName;
    if (path.isEmpty()) path = chooseSaveFile();
    if (path.isEmpty()) return;
    if (!document->OnSaveDocument(path)) {
        ShowWarning("Cannot save the file " + path.toStdString() + ".", document->errorDetail);
        return;
    }
    SetDocumentCaption();
}

void CMainFrame::OnAppAbout() {
    CAboutDlg about(this);
    about.exec();
}

void CMainFrame::SetDocumentCaption() {
    setWindowTitle(baseTitle + QStringLiteral(" - ") + document->title);
}

void CMainFrame::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    FitOuterSize();
}

void CMainFrame::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    FitOuterSize();  // the window manager's border usually arrives with a move
}

// 420 x 310 is the size with the window manager's border; the border is known only once the
// window is managed, so the inner size is corrected then, once.
void CMainFrame::FitOuterSize() {
    if (!outerSizePending || !isVisible()) return;
    const QSize border = frameGeometry().size() - geometry().size();
    if (border.width() <= 0 && border.height() <= 0) return;  // no border (yet)
    outerSizePending = false;
    resize(OuterSize() - border);
}

// The day strip, when on, makes the window taller by its height.
QSize CMainFrame::OuterSize() const {
    const bool strip = view->Clock().Settings().showDayStrip;
    return kOuterSize + QSize(0, strip ? layout::kDayStripBand.height : 0);
}

void CMainFrame::FitDayStrip() {
    const QSize border =
        outerSizePending ? QSize(0, 0) : frameGeometry().size() - geometry().size();
    if (size() != OuterSize() - border) resize(OuterSize() - border);
}
