#include "windows/CalendarTransfer.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>
#include <QVBoxLayout>
#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "bands/DeskClock.h"
#include "core/CityTime.h"
#include "core/Clock.h"
#include "core/FileReplace.h"
#include "core/Warning.h"
#include "ical/EventExport.h"
#include "ical/EventImport.h"
#include "platform/CalendarReading.h"
#include "zones/ZoneCatalog.h"

namespace {

constexpr const char* kContext = "CalendarTransfer";
constexpr const char* kCalendarMime = "text/calendar";

QString Tr(const char* text) {
    return QCoreApplication::translate(kContext, text);
}

// The warning for each way an import can fail; %1 names what was imported.
const char* ProblemText(ImportProblem problem) {
    switch (problem) {
        case ImportProblem::None:
        case ImportProblem::Unreadable:
            break;
        case ImportProblem::TooLarge:
            return QT_TRANSLATE_NOOP("CalendarTransfer",
                                     "Cannot import %1: it is larger than 1 MB.");
        case ImportProblem::NotCalendar:
            return QT_TRANSLATE_NOOP("CalendarTransfer",
                                     "Cannot import %1: it is not a calendar file.");
        case ImportProblem::Damaged:
            return QT_TRANSLATE_NOOP("CalendarTransfer",
                                     "Cannot import %1: it is cut short or damaged.");
        case ImportProblem::NoEvent:
            return QT_TRANSLATE_NOOP("CalendarTransfer", "Cannot import %1: it holds no event.");
        case ImportProblem::NoStart:
            return QT_TRANSLATE_NOOP("CalendarTransfer",
                                     "Cannot import %1: its event has no valid start.");
        case ImportProblem::UnknownZone:
            return QT_TRANSLATE_NOOP("CalendarTransfer",
                                     "Cannot import %1: its event's time zone %2 is unknown.");
        case ImportProblem::EndsBeforeStart:
            return QT_TRANSLATE_NOOP("CalendarTransfer",
                                     "Cannot import %1: its event ends before it starts.");
        case ImportProblem::OutOfRange:
            return QT_TRANSLATE_NOOP("CalendarTransfer",
                                     "Cannot import %1: its event lies outside the years 1970 "
                                     "to 2106 that the planner can keep.");
        case ImportProblem::TooComplex:
            return QT_TRANSLATE_NOOP("CalendarTransfer",
                                     "Cannot import %1: it takes too long to work out.");
    }
    return QT_TRANSLATE_NOOP("CalendarTransfer", "Cannot import %1: it cannot be read.");
}

// Sets the planner's event, or says in one warning why not; `what` names the source.
bool Apply(const ImportedEvent& event, const QString& what, const std::string& fileName,
           DeskClock& clock) {
    if (event.problem == ImportProblem::None) {
        clock.SetPlannerEvent(event.start, event.end, DeskClock::EventSave::Now);
        return true;
    }
    QString text = Tr(ProblemText(event.problem)).arg(what);
    if (event.problem == ImportProblem::UnknownZone)
        text = text.arg(QStringLiteral("\u201C%1\u201D").arg(QString::fromStdString(event.zone)));
    const std::string detail = event.problem == ImportProblem::Unreadable
                                   ? FileErrorDetail(fileName, event.errorNumber)
                                   : std::string();
    ShowWarning(text.toStdString(), detail);
    return false;
}

QString FileWhat(const QString& path) {
    return Tr(QT_TRANSLATE_NOOP("CalendarTransfer", "the file %1"))
        .arg(QStringLiteral("\u201C%1\u201D").arg(QFileInfo(path).fileName()));
}

// The planner's reminder in minutes before the start; -1 when it has none.
int ReminderMinutes(const DeskClock& clock) {
    const Planner& planner = clock.EventPlanner();
    return planner.HasReminder() ? planner.ReminderMinutes() : -1;
}

// The first city as a reading on the worker thread sees it: a copy of the settings' entry
// with zone rules of its own, since the settings' rules belong to the window's thread and
// are replaced whenever the settings are reloaded.
struct ReadingCity {
    CityZone city;
    std::unique_ptr<ZoneRules> rules;
};

std::shared_ptr<const ReadingCity> CityForReading(const CityZone& city) {
    auto copy = std::make_shared<ReadingCity>();
    copy->city = city;
    if (city.zone) {
        // The settings resolved this id, so the system knows it.
        const std::string id(city.zoneId, strnlen(city.zoneId, sizeof city.zoneId));
        copy->rules = ZoneCatalog(std::set<std::string>{id}).Find(id);
    }
    copy->city.zone = copy->rules.get();
    return copy;
}

using EventReader =
    std::function<ImportedEvent(const CityZone& firstCity, TimeValue now, const ImportLimits&)>;

// Reads off the window's thread, with the first city and the time as they are now, and sets
// the planner's event from the result on the window's thread.
bool ReadAndApply(EventReader reader, const QString& what, const std::string& fileName,
                  DeskClock& clock, QWidget* window) {
    const std::shared_ptr<const ReadingCity> city = CityForReading(clock.Settings().city[0]);
    const TimeValue now = ReadClock().seconds;
    return ReadCalendarAndApply(
        [city, now, reader = std::move(reader)](const ImportLimits& limits) {
            return reader(city->city, now, limits);
        },
        [&](const ImportedEvent& event) { return Apply(event, what, fileName, clock); }, window);
}

// The first local file of a drop that is named as a calendar file.
QString DroppedCalendarFile(const QMimeData* data) {
    if (!data || !data->hasUrls()) return {};
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile()) continue;
        const QString suffix = QFileInfo(url.toLocalFile()).suffix();
        if (suffix.compare(QLatin1String("ics"), Qt::CaseInsensitive) == 0 ||
            suffix.compare(QLatin1String("ical"), Qt::CaseInsensitive) == 0)
            return url.toLocalFile();
    }
    return {};
}

// Where a file dialog opens: the given standard folder when it exists, else the home folder.
QString StartFolder(QStandardPaths::StandardLocation location) {
    const QString folder = QStandardPaths::writableLocation(location);
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

}  // namespace

void ExportEventWithDialog(QWidget* window, const DeskClock& clock) {
    // "event-2026-03-14.ics" by the first city's date, in the user's documents folder.
    const BrokenDownTime day =
        CityTimeOf(clock.Settings().city[0], clock.EventPlanner().Start()).fields;
    const QString name = QStringLiteral("event-%1-%2-%3.ics")
                             .arg(day.year + 1900, 4, 10, QLatin1Char('0'))
                             .arg(day.month + 1, 2, 10, QLatin1Char('0'))
                             .arg(day.monthDay, 2, 10, QLatin1Char('0'));
    QFileDialog dialog(window, Tr(QT_TRANSLATE_NOOP("CalendarTransfer", "Export Event")),
                       StartFolder(QStandardPaths::DocumentsLocation) + QLatin1Char('/') + name,
                       Tr(QT_TRANSLATE_NOOP("CalendarTransfer", "Calendar files (*.ics)")));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The dialog adds the suffix itself, so that it asks about replacing the file the name
    // leads to, not the one that was typed.
    dialog.setDefaultSuffix(QStringLiteral("ics"));
    if (dialog.exec() != QDialog::Accepted) return;
    QString path = dialog.selectedFiles().value(0);
    if (path.isEmpty()) return;
    // A desktop's own dialog may ignore the suffix; the name then gets it here.
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".ics");
    ExportEventFile(path, clock, window);
}

bool ExportEventFile(const QString& path, const DeskClock& clock, QWidget* window) {
    // The calendar library is not used from two threads at once.
    if (!WaitForCalendarReadings(window)) return false;
    ExportedEvent event;
    event.start = clock.EventPlanner().Start();
    event.end = clock.EventPlanner().End();
    event.reminderMinutes = ReminderMinutes(clock);
    event.stamp = ReadClock().seconds;
    event.uid =
        EventUid(event.start, event.end, QFile::encodeName(QDir::currentPath()).toStdString());
    const std::string name = QFile::encodeName(path).toStdString();
    std::string failedName = name;
    if (ReplaceFileContents(name, EventCalendarText(event, clock.Settings()), &failedName))
        return true;
    const int error = errno;
    ShowWarning(Tr(QT_TRANSLATE_NOOP("CalendarTransfer", "Cannot export the event to %1."))
                    .arg(FileWhat(path))
                    .toStdString(),
                FileErrorDetail(failedName, error));
    return false;
}

void ImportEventWithDialog(QWidget* window, DeskClock& clock) {
    const QString path = QFileDialog::getOpenFileName(
        window, Tr(QT_TRANSLATE_NOOP("CalendarTransfer", "Import Event")),
        StartFolder(QStandardPaths::DownloadLocation),
        Tr(QT_TRANSLATE_NOOP("CalendarTransfer", "Calendar files (*.ics *.ical);;All files (*)")));
    if (!path.isEmpty()) ImportEventFile(path, clock, window);
}

bool ImportEventFile(const QString& path, DeskClock& clock, QWidget* window) {
    return ImportCalendarFile(QFile::encodeName(path), clock, window);
}

bool ImportCalendarFile(const QByteArray& name, DeskClock& clock, QWidget* window) {
    const std::string bytes = name.toStdString();
    return ReadAndApply(
        [bytes](const CityZone& firstCity, TimeValue now, const ImportLimits& limits) {
            return ReadEventFile(bytes, firstCity, now, limits);
        },
        FileWhat(QFile::decodeName(name)), bytes, clock, window);
}

bool AcceptsCalendarDrop(const QMimeData* data) {
    return data &&
           (data->hasFormat(QLatin1String(kCalendarMime)) || !DroppedCalendarFile(data).isEmpty());
}

bool ImportDroppedCalendar(const QMimeData* data, DeskClock& clock, QWidget* window) {
    if (!data) return false;
    const QString file = DroppedCalendarFile(data);
    if (!file.isEmpty()) return ImportEventFile(file, clock, window);
    if (!data->hasFormat(QLatin1String(kCalendarMime))) return false;
    const QByteArray bytes = data->data(QLatin1String(kCalendarMime));
    return ReadAndApply(
        [text = std::string(bytes.constData(), bytes.size())](
            const CityZone& firstCity, TimeValue now, const ImportLimits& limits) {
            return ReadFirstEvent(text, firstCity, now, limits);
        },
        Tr(QT_TRANSLATE_NOOP("CalendarTransfer", "the dropped calendar data")), {}, clock, window);
}

namespace {

// The first folder at most two levels below `top` that holds a calendar file, as vdirsyncer
// keeps one folder per calendar of an account; only a few hundred entries are looked at.
QString CalendarFolderBelow(const QString& top) {
    constexpr int kMaxLooks = 400;
    int looks = 0;
    QStringList folders{top};
    for (int depth = 0; depth < 3 && !folders.isEmpty(); ++depth) {
        QStringList below;
        for (const QString& folder : folders) {
            QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
            while (it.hasNext() && ++looks < kMaxLooks) {
                const QFileInfo entry(it.next());
                if (entry.isDir()) {
                    below.append(entry.filePath());
                } else if (entry.suffix().compare(QLatin1String("ics"), Qt::CaseInsensitive) == 0) {
                    return folder;
                }
            }
        }
        folders = below;
    }
    return {};
}

}  // namespace

QString SuggestedFollowPath(const QString& dataHome, const QString& home) {
    const QString evolution = dataHome + QStringLiteral("/evolution/calendar/system/calendar.ics");
    if (QFileInfo(evolution).isFile()) return evolution;
    for (const QString& top :
         {dataHome + QStringLiteral("/vdirsyncer"), home + QStringLiteral("/.calendars"),
          home + QStringLiteral("/.local/share/calendars")}) {
        if (!QFileInfo(top).isDir()) continue;
        const QString folder = CalendarFolderBelow(top);
        if (!folder.isEmpty()) return folder;
    }
    return home;
}

QByteArray ChooseCalendarToFollow(QWidget* window) {
    QDialog dialog(window);
    const QString title = Tr(QT_TRANSLATE_NOOP("CalendarTransfer", "Follow Calendar"));
    dialog.setWindowTitle(title);
    auto* layout = new QVBoxLayout(&dialog);
    auto* label = new QLabel(Tr(QT_TRANSLATE_NOOP(
        "CalendarTransfer",
        "A calendar file (.ics), or a folder of calendar files such as a synchroniser "
        "keeps for an account. The planner then holds its current or next event.")));
    label->setWordWrap(true);
    layout->addWidget(label);
    QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    auto* path = new QLineEdit(SuggestedFollowPath(dataHome, QDir::homePath()));
    label->setBuddy(path);
    // Room for a path such as Evolution's whole, in the field's own font.
    path->setMinimumWidth(path->fontMetrics().averageCharWidth() * 56);
    layout->addWidget(path);
    auto* choose = new QHBoxLayout;
    auto* file = new QPushButton(Tr(QT_TRANSLATE_NOOP("CalendarTransfer", "&File\u2026")));
    auto* folder = new QPushButton(Tr(QT_TRANSLATE_NOOP("CalendarTransfer", "F&older\u2026")));
    choose->addWidget(file);
    choose->addWidget(folder);
    choose->addStretch();
    layout->addLayout(choose);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // Where the choosers open: the folder of what the field names.
    const auto start = [path] {
        const QFileInfo info(path->text());
        return info.isDir() ? info.filePath() : info.path();
    };
    QObject::connect(file, &QPushButton::clicked, &dialog, [&dialog, path, title, start] {
        const QString chosen = QFileDialog::getOpenFileName(
            &dialog, title, start(),
            Tr(QT_TRANSLATE_NOOP("CalendarTransfer",
                                 "Calendar files (*.ics *.ical);;All files (*)")));
        if (!chosen.isEmpty()) path->setText(chosen);
    });
    QObject::connect(folder, &QPushButton::clicked, &dialog, [&dialog, path, title, start] {
        const QString chosen = QFileDialog::getExistingDirectory(&dialog, title, start());
        if (!chosen.isEmpty()) path->setText(chosen);
    });
    if (dialog.exec() != QDialog::Accepted || path->text().trimmed().isEmpty()) return {};
    // A name typed relative to nothing in particular is taken from the home folder.
    const QString chosen = QDir(QDir::homePath()).absoluteFilePath(path->text());
    return QFile::encodeName(chosen);
}
