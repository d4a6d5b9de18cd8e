/*
 * Keeps at most one Notify call out at a time. Show sends at once or, while a reply is due, parks
 * the notice in next; OnReply stores the returned id first and then sends the parked notice, which
 * therefore replaces the notification just shown. A missing bus and an error reply both end in
 * Unanswered.
 */
#include "shell/Notifier.h"

#include <QApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <QVariantMap>
#include <QWidget>

#include "canvas/DrawingSurface.h"

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");

constexpr uchar kNormalUrgency = 1;
constexpr int kServerDecidesTimeout = -1;

// Services that read the body as markup would take a city's "&" or "<" for it.
QString EscapeMarkup(QString text) {
    // The ampersand goes first: replaced last, it would turn the "&lt;" made from "<" into
    // "&amp;lt;".
    text.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    text.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    text.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    return text;
}

}  // namespace

Notifier::Notifier(QWidget* window, QObject* parent) : QObject(parent), window(window) {
    askAttention = [this] {
        QWidget* top = this->window->window();
        if (top->isMinimized()) top->showNormal();
        top->raise();
        QApplication::alert(top);
    };
}

QString Notifier::SummaryText(std::int64_t minutesLeft) {
    if (minutesLeft <= 0) return tr("now");
    // Its own text, so that the plural below needs no English translation.
    if (minutesLeft == 1) return tr("in 1 minute");
    return tr("in %n minutes", nullptr, static_cast<int>(minutesLeft));
}

QString Notifier::BodyText(const ReminderNotice& notice) {
    return EscapeMarkup(ShownText(notice.cityStart[0]) + QStringLiteral(" \u00B7 ") +
                        ShownText(notice.cityStart[1]));
}

void Notifier::Show(const ReminderNotice& notice) {
    if (waiting) {
        // Overwrites a notice already parked: with A out, then B and C given, only C follows A.
        next = notice;
        return;
    }
    Send(notice);
}

void Notifier::Send(const ReminderNotice& notice) {
    if (!bus) bus = QDBusConnection::sessionBus();
    if (!bus->isConnected()) {
        // Nothing was sent, so waiting stays false and the next Show tries again instead of
        // parking its notice.
        Unanswered();
        return;
    }
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    // The urgency stays a uchar so that it travels as a D-Bus byte, the type this hint requires.
    const QVariantMap hints{
        {QStringLiteral("desktop-entry"), QStringLiteral("org.example.orv")},
        {QStringLiteral("urgency"), QVariant::fromValue(kNormalUrgency)},
    };
    // Notify takes its arguments by position and type; a lastId of 0 replaces nothing.
    call << QStringLiteral("ORV") << lastId << QStringLiteral("orv")
         << SummaryText(notice.minutesLeft) << BodyText(notice) << QStringList() << hints
         << kServerDecidesTimeout;
    waiting = true;
    auto* watcher = new QDBusPendingCallWatcher(bus->asyncCall(call, kReplyTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, &Notifier::OnReply);
}

void Notifier::OnReply(QDBusPendingCallWatcher* call) {
    call->deleteLater();
    waiting = false;
    const QDBusPendingReply<uint> reply = *call;
    if (reply.isError()) {
        // An error leaves lastId alone, so a later notice still replaces the last one delivered.
        Unanswered();
    } else {
        lastId = reply.value();
        emit Answered(true);
    }
    if (next) {
        const ReminderNotice notice = *next;
        // Emptied before sending, or the next reply would send the same notice again.
        next.reset();
        Send(notice);
    }
}

void Notifier::Unanswered() {
    askAttention();
    emit Answered(false);
}
