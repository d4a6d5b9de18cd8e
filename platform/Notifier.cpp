#include "platform/Notifier.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <time.h>
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDate>
#include <QLocale>
#include <QStringList>
#include <QTime>
#include <QVariantMap>
#include <QWidget>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "canvas/DrawingSurface.h"

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");

constexpr uchar kNormalUrgency = 1;
constexpr int kServerDecidesTimeout = -1;

// Services that read the body as markup would take a city's "&" or "<" for it.
QString EscapeMarkup(QString text) {
    text.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    text.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    text.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    return text;
}

// A D-Bus address's value with its %XX escapes undone; empty when an escape is broken.
std::string Unescaped(std::string_view value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '%') {
            out += value[i];
            continue;
        }
        const auto digit = [&](std::size_t at) {
            const char c = at < value.size() ? value[at] : 'x';
            return c >= '0' && c <= '9'   ? c - '0'
                   : c >= 'a' && c <= 'f' ? c - 'a' + 10
                   : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                          : -1;
        };
        const int high = digit(i + 1), low = digit(i + 2);
        if (high < 0 || low < 0) return {};
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return out;
}

// The socket of one entry of a bus address ("unix:path=..." or "unix:abstract=..."); false
// for any other transport or an entry without either key.
bool UnixSocketOf(std::string_view entry, sockaddr_un& to, socklen_t& length) {
    constexpr std::string_view kUnix = "unix:";
    if (!entry.starts_with(kUnix)) return false;
    entry.remove_prefix(kUnix.size());
    while (!entry.empty()) {
        const std::size_t comma = entry.find(',');
        const std::string_view pair = entry.substr(0, comma);
        entry = comma == std::string_view::npos ? "" : entry.substr(comma + 1);
        const bool abstract = pair.starts_with("abstract=");
        if (!abstract && !pair.starts_with("path=")) continue;
        const std::string name = Unescaped(pair.substr(pair.find('=') + 1));
        const std::size_t offset = abstract ? 1 : 0;  // an abstract name starts with a zero byte
        if (name.empty() || name.size() + offset >= sizeof to.sun_path) return false;
        to = {};
        to.sun_family = AF_UNIX;
        std::memcpy(to.sun_path + offset, name.data(), name.size());
        length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + name.size() +
                                        (abstract ? 0 : 1));
        return true;
    }
    return false;
}

// The locale of the shown language, as the screen reader's texts take it: the user's own where
// it is of that language, else the language's.
QLocale ShownLocale() {
    const QLocale own(QCoreApplication::translate("SpokenText", "en", "locale name"));
    const QLocale user;
    return user.language() == own.language() ? user : own;
}

// "Veldor: 9:00, Mittwoch, 14. März 2007": the time and the long date in the locale's digits.
QString LocalCityStart(const QLocale& locale, const ReminderNotice& notice, int city) {
    const BrokenDownTime& t = notice.cityLocal[city];
    const QDate date(t.year + 1900, t.month + 1, t.monthDay);
    return QCoreApplication::translate("SpokenText", "%1: %2, %3")
        .arg(ShownText(notice.cityName[city]),
             locale.toString(QTime(t.hour, t.minute), QStringLiteral("H:mm")),
             locale.toString(date, QLocale::LongFormat));
}

std::int64_t MonotonicMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<std::int64_t>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

enum class Probe { Answered, Silent, Unreachable };

// Waits until fd is ready for `events` or the deadline (monotonic ms) passes.
bool WaitReady(int fd, short events, std::int64_t deadline) {
    for (;;) {
        const std::int64_t left = deadline - MonotonicMs();
        if (left <= 0) return false;
        pollfd p{fd, events, 0};
        const int n = ::poll(&p, 1, static_cast<int>(left));
        if (n > 0) return true;
        if (n < 0 && errno != EINTR) return false;
    }
}

// Connects and begins the bus's authentication, as every client does first ("AUTH
// EXTERNAL" with the user's id): a bus replies at once, whether it accepts or rejects.
Probe ProbeSocket(const sockaddr_un& to, socklen_t length, int patienceMs) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return Probe::Unreachable;
    const std::int64_t deadline = MonotonicMs() + patienceMs;
    Probe result = Probe::Silent;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&to), length) != 0) {
        // EAGAIN: its queue of waiting connections is full, so it takes none.
        if (errno != EINPROGRESS && errno != EAGAIN) result = Probe::Unreachable;
        if (errno == EINPROGRESS && !WaitReady(fd, POLLOUT, deadline)) result = Probe::Silent;
    }
    if (result == Probe::Silent) {
        std::string uid;
        for (const char digit : std::to_string(::getuid())) {
            static constexpr char kHex[] = "0123456789abcdef";
            uid += kHex[static_cast<unsigned char>(digit) >> 4];
            uid += kHex[static_cast<unsigned char>(digit) & 15];
        }
        const std::string hello = std::string(1, '\0') + "AUTH EXTERNAL " + uid + "\r\n";
        char reply[64];
        if (::send(fd, hello.data(), hello.size(), MSG_NOSIGNAL) < 0 && errno != EAGAIN) {
            result = Probe::Unreachable;
        } else if (WaitReady(fd, POLLIN, deadline)) {
            // A reply or a closed connection: either way the bus does not leave us waiting.
            static_cast<void>(::recv(fd, reply, sizeof reply, 0));
            result = Probe::Answered;
        }
    }
    ::close(fd);
    return result;
}

}  // namespace

bool Notifier::SessionBusSilent(int patienceMs) {
    std::string address;
    if (const char* set = std::getenv("DBUS_SESSION_BUS_ADDRESS"); set && *set) {
        address = set;
    } else if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
        address = std::string("unix:path=") + runtime + "/bus";  // where libdbus looks then
    }
    // The entries are tried in order, as libdbus does; the first that takes the connection
    // is the bus.
    std::string_view entries = address;
    while (!entries.empty()) {
        const std::size_t end = entries.find(';');
        const std::string_view entry = entries.substr(0, end);
        entries = end == std::string_view::npos ? "" : entries.substr(end + 1);
        sockaddr_un to{};
        socklen_t length = 0;
        if (!UnixSocketOf(entry, to, length)) return false;
        const Probe probe = ProbeSocket(to, length, patienceMs);
        if (probe != Probe::Unreachable) return probe == Probe::Silent;
    }
    return false;
}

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

QString Notifier::TitleText(const ReminderNotice& notice) {
    const QString summary = SummaryLine(notice.summary);
    if (summary.isEmpty()) return SummaryText(notice.minutesLeft);
    if (notice.minutesLeft <= 0) return tr("%1 now").arg(summary);
    if (notice.minutesLeft == 1) return tr("%1 in 1 minute").arg(summary);
    return tr("%1 in %n minutes", nullptr, static_cast<int>(notice.minutesLeft)).arg(summary);
}

// Controls (a line break, a tab) become spaces and runs of space one; the cut never splits
// a character.
QString Notifier::SummaryLine(const std::string& summary) {
    QString text = QString::fromUtf8(summary.data(), static_cast<qsizetype>(summary.size()));
    for (QChar& c : text) {
        if (c.category() == QChar::Other_Control) c = u' ';
    }
    text = text.simplified();
    if (text.size() > kMaxSummaryLength) {
        qsizetype cut = kMaxSummaryLength - 1;
        if (text.at(cut - 1).isHighSurrogate()) --cut;
        text = text.left(cut) + QChar(0x2026);
    }
    return text;
}

QString Notifier::BodyText(const ReminderNotice& notice) {
    const QLocale locale = ShownLocale();
    if (locale.language() == QLocale::English) {
        return EscapeMarkup(ShownText(notice.cityStart[0]) + QStringLiteral(" \u00B7 ") +
                            ShownText(notice.cityStart[1]));
    }
    return EscapeMarkup(LocalCityStart(locale, notice, 0) + QStringLiteral(" \u00B7 ") +
                        LocalCityStart(locale, notice, 1));
}

void Notifier::Show(const ReminderNotice& notice) {
    if (waiting) {
        next = notice;
        return;
    }
    Send(notice);
}

void Notifier::Send(const ReminderNotice& notice) {
    if (!bus) bus = QDBusConnection::sessionBus();
    if (!bus->isConnected()) {
        Unanswered();
        return;
    }
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    const QVariantMap hints{
        {QStringLiteral("desktop-entry"), QStringLiteral("org.example.orv")},
        {QStringLiteral("urgency"), QVariant::fromValue(kNormalUrgency)},
    };
    call << QStringLiteral("ORV") << lastId << QStringLiteral("orv") << TitleText(notice)
         << BodyText(notice) << QStringList() << hints << kServerDecidesTimeout;
    waiting = true;
    auto* watcher = new QDBusPendingCallWatcher(bus->asyncCall(call, kReplyTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, &Notifier::OnReply);
}

void Notifier::OnReply(QDBusPendingCallWatcher* call) {
    call->deleteLater();
    waiting = false;
    const QDBusPendingReply<uint> reply = *call;
    if (reply.isError()) {
        Unanswered();
    } else {
        lastId = reply.value();
        emit Answered(true);
    }
    if (next) {
        const ReminderNotice notice = *next;
        next.reset();
        Send(notice);
    }
}

void Notifier::Unanswered() {
    askAttention();
    emit Answered(false);
}
