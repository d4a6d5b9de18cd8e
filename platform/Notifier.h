#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "bands/Reminder.h"

class QDBusPendingCallWatcher;
class QWidget;

// Gives the reminder's notice as a desktop notification through the freedesktop
// notification service on the session bus. The call never blocks: the reply arrives later.
// Each notification replaces the one before it, so reminders of the clock's one event never
// stack. Where no service answers (no bus, nobody owns the name, an error), the window asks
// for attention instead and comes to the front.
class Notifier : public QObject {
    Q_OBJECT

  public:
    explicit Notifier(QWidget* window, QObject* parent = nullptr);

    // The bus the notifications go to; the session bus, connected at the first notice, unless
    // one was set (tests set a private bus).
    void SetBus(const QDBusConnection& bus) { this->bus = bus; }
    void Show(const ReminderNotice& notice);

    // "now", "in 10 minutes".
    static QString SummaryText(std::int64_t minutesLeft);
    // The notification's title: "Weekly review in 10 minutes", "Weekly review now" for an
    // event with a summary, else SummaryText.
    static QString TitleText(const ReminderNotice& notice);
    // The event's summary as one line of plain text, cut to kMaxSummaryLength characters. Not
    // escaped: a notification's title is plain text to every service (only its body may hold
    // markup), so an escape would show as "Q&amp;A".
    static QString SummaryLine(const std::string& summary);
    // Both cities' start, as plain text made safe for a service that reads markup; in a
    // language other than English with its long date ("Veldor: 9:00, Mittwoch, 14. März 2007").
    static QString BodyText(const ReminderNotice& notice);

    static constexpr qsizetype kMaxSummaryLength = 80;

    // The service's id of the latest notification; 0 before the first.
    uint LastId() const { return lastId; }

    // Where no service answers: by default alerts the window and raises it. Tests replace it.
    std::function<void()> askAttention;

    // How long a call may wait for the service's reply before it counts as unanswered.
    static constexpr int kReplyTimeoutMs = 10000;

    // True when the session bus (DBUS_SESSION_BUS_ADDRESS, else the runtime folder's "bus")
    // takes a connection and then says nothing for patienceMs. Qt's own connection to such a
    // bus waits for it without end, on the thread that asked. False when it answers, when no
    // bus can be reached (Qt then gives up at once too) and for transports other than Unix
    // sockets, which are not tried. Needs no application object.
    static bool SessionBusSilent(int patienceMs);

  signals:
    // The service's reply (delivered) or its absence (the window asked for attention).
    void Answered(bool delivered);

  private:
    void Send(const ReminderNotice& notice);
    void OnReply(QDBusPendingCallWatcher* call);
    void Unanswered();

    QWidget* window;
    std::optional<QDBusConnection> bus;
    uint lastId = 0;
    bool waiting = false;  // a call is out: a newer notice waits for its id, to replace it
    std::optional<ReminderNotice> next;  // the newest notice given meanwhile
};
