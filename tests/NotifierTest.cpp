// The reminder's notification as a notification service receives it: a private session bus
// (its own dbus-daemon) with python-dbusmock's notification daemon, which records each call.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSignalSpy>
#include <QTest>
#include <QVariantMap>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bands/ClockBand.h"
#include "platform/Notifier.h"
#include "tests/support/FrameTest.h"
#include "tests/support/TestSupport.h"
#include "windows/CLUNView.h"
#include "windows/CMainFrame.h"

namespace {

// The well-known name and path of desktop notifications. The mock owns this name on the private
// bus and takes its own control calls at the same path.
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
constexpr int kDeadlineMs = 30000;

// Waits for a condition with a generous deadline, letting events in meanwhile.
template <typename Condition>
bool WaitFor(Condition condition) {
    // The condition is tried before any waiting, so one that already holds costs nothing. The 20
    // ms waits run the event loop, without which no D-Bus reply or signal would arrive.
    QDeadlineTimer deadline(kDeadlineMs);
    while (!condition()) {
        if (deadline.hasExpired()) return false;
        QTest::qWait(20);
    }
    return true;
}

// A dbus-daemon of its own, reached through a named connection.
class PrivateBus {
  public:
    explicit PrivateBus(const QString& name) : name(name) {}
    // Qt keeps a named connection until it is disconnected by name, so this is done first, while
    // the daemon still runs. Waiting for the end keeps the process from outliving its QProcess.
    ~PrivateBus() {
        QDBusConnection::disconnectFromBus(name);
        daemon.terminate();
        daemon.waitForFinished(kDeadlineMs);
    }

    bool Start() {
        // With --nofork the daemon stays the direct child that the destructor ends, and
        // --print-address=1 makes it write its address to standard output, where Start reads it.
        daemon.start(QStringLiteral("dbus-daemon"),
                     {QStringLiteral("--session"), QStringLiteral("--nofork"),
                      QStringLiteral("--nopidfile"), QStringLiteral("--print-address=1")});
        if (!daemon.waitForStarted(kDeadlineMs)) return false;
        // Output may arrive in pieces, so this waits until a whole line is there; a partial
        // address would not connect.
        while (!daemon.canReadLine()) {
            if (!daemon.waitForReadyRead(kDeadlineMs)) return false;
        }
        address = QString::fromUtf8(daemon.readLine()).trimmed();
        return Connection().isConnected();
    }
    // Qt returns the existing connection when the name is already in use, so repeated calls share
    // one connection. The address is known once Start has read it.
    QDBusConnection Connection() const { return QDBusConnection::connectToBus(address, name); }

    QString address;

  private:
    QString name;
    QProcess daemon;
};

// One recorded call: its method and arguments.
struct Call {
    QString method;
    QVariantList args;
};

// Blocks until the mock answers. A failure comes back as an error message, which callers can tell
// by the reply's type.
QDBusMessage MockCall(const QDBusConnection& bus, const QString& method) {
    return bus.call(QDBusMessage::createMethodCall(
        kService, kPath, QStringLiteral("org.freedesktop.DBus.Mock"), method));
}

// The Notify calls the daemon received, from its GetCalls: a(tsav).
std::vector<Call> NotifyCalls(const QDBusConnection& bus) {
    const QDBusMessage reply = MockCall(bus, QStringLiteral("GetCalls"));
    std::vector<Call> calls;
    // An error reply gives an empty list, the same as no calls at all, so tests that expect calls
    // check the count before they index.
    if (reply.type() != QDBusMessage::ReplyMessage) return calls;
    const QDBusArgument list = reply.arguments().at(0).value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
        Call call;
        qulonglong time = 0;
        // The reads must follow the signature a(tsav) step by step: time, method name, then the
        // array of variants. Each begin needs its matching end before the next element can be
        // read.
        list.beginStructure();
        list >> time >> call.method;
        list.beginArray();
        while (!list.atEnd()) {
            QDBusVariant v;
            list >> v;
            // Takes the value out of its D-Bus wrapper. Nested containers such as the hints remain
            // a QDBusArgument and still have to be cast by the test.
            call.args << v.variant();
        }
        list.endArray();
        list.endStructure();
        // Other methods the program may call are left out, so the counts in the tests refer to
        // notifications alone.
        if (call.method == QStringLiteral("Notify")) calls.push_back(call);
    }
    list.endArray();
    return calls;
}

// python-dbusmock's notification daemon on the bus; true once it owns the name.
bool StartDaemon(QProcess& daemon, const PrivateBus& bus) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The mock finds its bus through this variable, which keeps it on the private bus and away
    // from the user's session.
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address);
    daemon.setProcessEnvironment(env);
    daemon.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    daemon.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-m"), QStringLiteral("dbusmock"), QStringLiteral("--template"),
                  QStringLiteral("notification_daemon")});
    if (!daemon.waitForStarted(kDeadlineMs)) return false;
    // A started process is not yet a ready service: Python has to load the mock first, and calls
    // made before the name is owned would fail.
    return WaitFor(
        [&] { return bus.Connection().interface()->isServiceRegistered(kService).value(); });
}

void StopDaemon(QProcess& daemon) {
    daemon.terminate();
    daemon.waitForFinished(kDeadlineMs);
}

class NotifierTest : public ::testing::Test {
  protected:
    // The bus and the mock are started once and shared by the tests of this suite, hence the
    // static pointers. If a step fails, the pointers reached so far stay set and the teardown
    // handles either state.
    static void SetUpTestSuite() {
        bus = new PrivateBus(QStringLiteral("orv-test-notify"));
        ASSERT_TRUE(bus->Start()) << "no dbus-daemon";
        mock = new QProcess;
        ASSERT_TRUE(StartDaemon(*mock, *bus)) << "the notification daemon did not come up";
    }
    static void TearDownTestSuite() {
        // The mock goes before the bus it is connected to. It is null if the bus never started.
        if (mock) StopDaemon(*mock);
        delete mock;
        mock = nullptr;
        delete bus;
        bus = nullptr;
    }
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test works on a bus
        // that did not come up.
        ASSERT_TRUE(bus && bus->Connection().isConnected());
        // The mock goes on recording from test to test; clearing here lets each test count its own
        // calls from zero.
        MockCall(bus->Connection(), QStringLiteral("ClearCalls"));
    }
    // The member hides the free function of the same name, so the call needs the leading "::".
    static std::vector<Call> NotifyCalls() { return ::NotifyCalls(bus->Connection()); }

    static ReminderNotice Example() {
        ReminderNotice notice;
        notice.minutesLeft = 10;
        notice.cityStart[0] = "Veldor 9:00 Wed 3/14";
        notice.cityStart[1] = "Mar Tesa 17:00 Tue 3/13";
        notice.summary = "Weekly review";
        return notice;
    }

    static PrivateBus* bus;
    static QProcess* mock;
    QWidget window;
};

PrivateBus* NotifierTest::bus = nullptr;
QProcess* NotifierTest::mock = nullptr;

TEST_F(NotifierTest, NotifyCarriesTheNotice) {
    Notifier notifier(&window);
    notifier.SetBus(bus->Connection());
    int attention = 0;
    // Replaces the fallback before Show, so the test sees whether it was used. It must stay unused
    // when the service answers.
    notifier.askAttention = [&] { ++attention; };
    QSignalSpy answered(&notifier, &Notifier::Answered);
    notifier.Show(Example());
    ASSERT_TRUE(answered.wait(kDeadlineMs));
    EXPECT_TRUE(answered.at(0).at(0).toBool());
    EXPECT_EQ(attention, 0);

    const std::vector<Call> calls = NotifyCalls();
    ASSERT_EQ(calls.size(), 1u);
    const QVariantList& a = calls[0].args;
    // The indexes below rely on all eight arguments being there.
    ASSERT_EQ(a.size(), 8);
    EXPECT_EQ(a[0].toString(), QStringLiteral("ORV"));
    EXPECT_EQ(a[1].toUInt(), 0u) << "replaces nothing";
    EXPECT_EQ(a[2].toString(), QStringLiteral("orv"));
    EXPECT_EQ(a[3].toString(), QStringLiteral("Weekly review in 10 minutes"));
    EXPECT_EQ(a[4].toString(),
              QStringLiteral("Veldor 9:00 Wed 3/14 \u00B7 Mar Tesa 17:00 Tue 3/13"));
    EXPECT_TRUE(a[5].toStringList().isEmpty()) << "no actions";
    // The map arrives still packed as a D-Bus argument, so it is cast before its keys can be read.
    const QVariantMap hints = qdbus_cast<QVariantMap>(a[6]);
    EXPECT_EQ(hints.value(QStringLiteral("desktop-entry")).toString(),
              QStringLiteral("org.example.orv"));
    EXPECT_EQ(hints.value(QStringLiteral("urgency")).toInt(), 1);
    EXPECT_STREQ(hints.value(QStringLiteral("urgency")).typeName(), "uchar")
        << "the urgency is a byte";
    EXPECT_EQ(a[7].toInt(), -1) << "the service decides how long it shows";
    // The service gave the notification an id, and the notifier kept it for later replacements.
    EXPECT_NE(notifier.LastId(), 0u);
}

// Each notice replaces the notification before it, also one given while the service had not
// yet answered the one before (the newest of those is sent once the id is known).
TEST_F(NotifierTest, LaterNoticesReplaceTheEarlier) {
    Notifier notifier(&window);
    notifier.SetBus(bus->Connection());
    QSignalSpy answered(&notifier, &Notifier::Answered);
    ReminderNotice first = Example();
    ReminderNotice passedOver = Example();
    passedOver.minutesLeft = 7;
    ReminderNotice newest = Example();
    newest.minutesLeft = 0;
    // The first notice goes out at once with id 0. The other two come before its reply, so they
    // wait and the newer takes the place of the older. Three calls to Show thus lead to two
    // answers.
    notifier.Show(first);
    notifier.Show(passedOver);
    notifier.Show(newest);
    ASSERT_TRUE(WaitFor([&] { return answered.size() == 2; }));
    // Read after the second answer, when the service's id is known. The next Show has nothing
    // pending before it and is sent directly with this id, which makes the third call.
    const uint id = notifier.LastId();
    notifier.Show(first);
    ASSERT_TRUE(WaitFor([&] { return answered.size() == 3; }));

    const std::vector<Call> calls = NotifyCalls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].args[1].toUInt(), 0u);
    EXPECT_EQ(calls[1].args[1].toUInt(), id);
    // The text tells which notice was sent: "now" belongs to the newest, while the one passed over
    // would read "in 7 minutes".
    EXPECT_EQ(calls[1].args[3].toString(), QStringLiteral("Weekly review now"));
    EXPECT_EQ(calls[2].args[1].toUInt(), id);
    EXPECT_EQ(notifier.LastId(), id);
}

// Without a service the window asks for attention: a bus where nobody owns the name (the
// call fails), and no bus at all.
TEST_F(NotifierTest, NoServiceAsksForAttention) {
    PrivateBus empty(QStringLiteral("orv-test-empty"));
    ASSERT_TRUE(empty.Start());
    // Nothing listens at this path, so the connection object exists but is not connected. This is
    // the case of no bus at all.
    const QDBusConnection none = QDBusConnection::connectToBus(
        QStringLiteral("unix:path=/nonexistent/orv-bus"), QStringLiteral("orv-test-none"));
    ASSERT_FALSE(none.isConnected());
    for (const QDBusConnection& connection : {empty.Connection(), none}) {
        Notifier notifier(&window);
        notifier.SetBus(connection);
        int attention = 0;
        notifier.askAttention = [&] { ++attention; };
        QSignalSpy answered(&notifier, &Notifier::Answered);
        notifier.Show(Example());
        // Answered has to come in both failures too, so that a caller waiting for it does not
        // hang. It carries false, and the fallback runs once.
        ASSERT_TRUE(WaitFor([&] { return answered.size() == 1; }))
            << connection.name().toStdString();
        EXPECT_FALSE(answered.at(0).at(0).toBool());
        EXPECT_EQ(attention, 1) << connection.name().toStdString();
        EXPECT_EQ(notifier.LastId(), 0u);
    }
    // The other connection is dropped by its PrivateBus; this one has no owner and is removed from
    // Qt's list by hand.
    QDBusConnection::disconnectFromBus(QStringLiteral("orv-test-none"));
    // Looks at the suite's shared bus: a notifier given another connection must send nothing
    // there.
    EXPECT_TRUE(NotifyCalls().empty());
}

// The default attention brings a minimized window back.
TEST_F(NotifierTest, AttentionRestoresAMinimizedWindow) {
    window.showMinimized();
    ASSERT_TRUE(window.isMinimized());
    Notifier notifier(&window);
    // The untouched default is called directly, as no failed notification is needed to reach it.
    notifier.askAttention();
    EXPECT_FALSE(window.isMinimized());
    EXPECT_TRUE(window.isVisible());
}

TEST(NotifierTextTest, SummaryAndBody) {
    // The singular is used for 1 alone, and minutes are not turned into hours: 60 stays "in 60
    // minutes".
    const std::pair<std::int64_t, const char*> summaries[] = {
        {0, "now"}, {1, "in 1 minute"}, {2, "in 2 minutes"}, {60, "in 60 minutes"}};
    for (const auto& [minutes, text] : summaries) {
        EXPECT_EQ(Notifier::SummaryText(minutes).toStdString(), text) << minutes;
    }
    ReminderNotice notice;
    // The body is read as markup by notification services, so "&", "<" and ">" must be escaped for
    // a city name to show as typed.
    notice.cityStart[0] = "R&D <HQ> 9:00 Wed 3/14";
    notice.cityStart[1] = "K\xf6ln 10:00 Wed 3/14";  // a Latin-1 name, as the band shows it
    EXPECT_EQ(Notifier::BodyText(notice),
              QStringLiteral("R&amp;D &lt;HQ&gt; 9:00 Wed 3/14 \u00B7 K\u00F6ln 10:00 Wed 3/14"));
}

// With the event's summary the title names it; the summary is one line of plain text, cut
// to its length without splitting a character, and left unescaped: the title is plain text.
TEST(NotifierTextTest, TitleNamesTheEventBySummary) {
    struct Case {
        const char* summary;
        std::int64_t minutes;
        const char* title;
    };
    // Runs of spaces, tabs and line breaks shrink to one space, so "\t\t" and two spaces each give
    // a single one. Text that is empty after this counts as no summary.
    const Case cases[] = {
        {"", 10, "in 10 minutes"},
        {"Weekly review", 10, "Weekly review in 10 minutes"},
        {"Weekly review", 1, "Weekly review in 1 minute"},
        {"Weekly review", 0, "Weekly review now"},
        {"Q&A <b>bold</b>", 5, "Q&A <b>bold</b> in 5 minutes"},
        {"Two\nlines\t\tand  tabs", 0, "Two lines and tabs now"},
        {"  \n ", 3, "in 3 minutes"},  // nothing but space: no summary
    };
    for (const Case& c : cases) {
        ReminderNotice notice;
        notice.summary = c.summary;
        notice.minutesLeft = c.minutes;
        EXPECT_EQ(Notifier::TitleText(notice).toStdString(), c.title) << c.summary;
    }
    // 300 characters exceed the limit, so the result fills it exactly, with the ellipsis as its
    // last character counted in.
    const QString cut = Notifier::SummaryLine(std::string(300, 'a'));
    EXPECT_EQ(cut.size(), Notifier::kMaxSummaryLength);
    EXPECT_TRUE(cut.endsWith(QChar(0x2026)));
    // U+1F600, four bytes and two UTF-16 units, across the cut: left out whole.
    std::string faces(Notifier::kMaxSummaryLength - 2, 'a');
    // The letters leave two places, one of which the ellipsis needs. A face takes two UTF-16 units
    // and the single place left would hold just half of it.
    for (int i = 0; i < 4; ++i) faces += "\xF0\x9F\x98\x80";
    const QString line = Notifier::SummaryLine(faces);
    // The unit before the ellipsis must not be the first half of a pair.
    EXPECT_FALSE(line.at(line.size() - 2).isHighSurrogate());
    EXPECT_LE(line.size(), Notifier::kMaxSummaryLength);
    // Markup characters at the cut are characters like any other.
    const QString amp =
        Notifier::SummaryLine(std::string(Notifier::kMaxSummaryLength - 2, 'a') + "&&&&");
    // Here one "&" fits before the ellipsis and the limit is reached exactly. Escaping before the
    // cut would have counted it as five characters.
    EXPECT_EQ(amp.size(), Notifier::kMaxSummaryLength);
    EXPECT_TRUE(amp.endsWith(QStringLiteral("&\u2026"))) << amp.toStdString();
}

// The session bus's environment for one case, put back afterwards.
class ScopedBusAddress {
  public:
    // A null pointer removes the variable, which is not the same as setting it to an empty string.
    ScopedBusAddress(const char* address, const char* runtime) {
        Save("DBUS_SESSION_BUS_ADDRESS", address);
        Save("XDG_RUNTIME_DIR", runtime);
    }
    ~ScopedBusAddress() {
        // Variables that were unset before are removed again and the others get their old value
        // back, also when a test leaves early.
        for (const auto& [name, value] : saved) {
            if (value) {
                ::setenv(name.c_str(), value->c_str(), 1);
            } else {
                ::unsetenv(name.c_str());
            }
        }
    }

  private:
    // The old value is copied into a string before the variable changes, because the pointer from
    // getenv may not stay valid after setenv.
    void Save(const char* name, const char* value) {
        const char* old = std::getenv(name);
        saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

// A Unix socket that takes connections (the kernel completes them) and never answers.
class SilentListener {
  public:
    explicit SilentListener(const std::string& name, bool abstract = false) {
        fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un at{};
        at.sun_family = AF_UNIX;
        std::memcpy(at.sun_path + (abstract ? 1 : 0), name.data(), name.size());
        // An abstract name starts with a zero byte, already there from the cleared structure, and
        // the length decides where the name ends. It must cover that byte and the name and nothing
        // after, or the name would differ from the one in the address.
        const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) +
                                                   (abstract ? 1 : 0) + name.size());
        // Nothing ever accepts a connection. Listening is enough for a client's connect to
        // succeed, after which it waits for an answer in vain.
        ok = fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&at), length) == 0 &&
             ::listen(fd, 8) == 0;
    }
    ~SilentListener() {
        if (fd >= 0) ::close(fd);
    }
    bool ok = false;

  private:
    int fd = -1;
};

// Whether the program leaves a bus alone that takes connections and says nothing: a real
// bus answers, a missing one fails at once, and neither counts as silent.
class SessionBusProbeTest : public TempDirTest {};

TEST_F(SessionBusProbeTest, SilentOnlyWhenABusTakesTheConnectionAndSaysNothing) {
    const std::string folder = dir.string();
    // The comma is deliberate: it separates keys in a D-Bus address, so the address below has to
    // write it as %2c and the probe has to decode it.
    const std::string silentPath = folder + "/silent,bus";
    SilentListener silent(silentPath);
    ASSERT_TRUE(silent.ok);
    // Abstract names are not tied to the temporary folder, so the process id keeps two test runs
    // from colliding.
    const std::string abstractName = "orv-test-silent-" + std::to_string(::getpid());
    SilentListener silentAbstract(abstractName, true);
    ASSERT_TRUE(silentAbstract.ok);
    // The socket called "bus" in the runtime folder is the place to look when no address is set.
    SilentListener inRuntime(folder + "/bus");
    ASSERT_TRUE(inRuntime.ok);
    PrivateBus real(QStringLiteral("orv-test-probe"));
    ASSERT_TRUE(real.Start());

    const std::string escaped = "unix:path=" + folder + "/silent%2cbus";
    const std::string missing = "unix:path=" + folder + "/absent";
    const std::string abstract = "unix:abstract=" + abstractName + ",guid=0123";
    const std::string realBus = real.address.toStdString();
    // A semicolon separates alternative addresses, to be tried in order. Here the absent one is
    // passed over and the silent one decides; in the next the real bus answers first, so the
    // silent one has no effect.
    const std::string missingThenSilent = missing + ";" + escaped;
    const std::string realThenSilent = realBus + ";" + escaped;
    // The pointers refer into the strings above, which must live as long as the loop.
    struct Case {
        const char* name;
        const char* address;  // null: unset
        const char* runtime;
        bool silent;
    } cases[] = {
        {"silent socket, its comma escaped", escaped.c_str(), nullptr, true},
        {"silent abstract socket", abstract.c_str(), nullptr, true},
        {"no address: the runtime folder's bus", nullptr, folder.c_str(), true},
        {"a real dbus-daemon", realBus.c_str(), nullptr, false},
        {"no socket at the path", missing.c_str(), nullptr, false},
        {"the first reachable entry decides", missingThenSilent.c_str(), nullptr, true},
        {"a real bus first", realThenSilent.c_str(), nullptr, false},
        {"a transport not tried", "tcp:host=127.0.0.1,port=9", nullptr, false},
        {"a broken escape", "unix:path=/tmp/x%zz", nullptr, false},
        {"no address, no runtime folder", nullptr, nullptr, false},
    };
    constexpr int kPatienceMs = 300;
    for (const Case& c : cases) {
        // Set for this pass and restored at its end, so no case inherits an address from the one
        // before.
        ScopedBusAddress env(c.address, c.runtime);
        QElapsedTimer took;
        took.start();
        EXPECT_EQ(Notifier::SessionBusSilent(kPatienceMs), c.silent) << c.name;
        // The probe is bounded: a silent bus costs the patience, and no more.
        EXPECT_LT(took.elapsed(), kPatienceMs + 5000) << c.name;
        if (c.silent) {
            // A silent result may not come early: the probe has to give a slow bus its full time.
            // The one millisecond allows for rounding.
            EXPECT_GE(took.elapsed(), kPatienceMs - 1) << c.name;
        }
    }
}

// The whole road: the clock's wake reaches the moment, the frame's notifier sends the start in
// both cities as the clock band shows that moment.
class FrameNotifyTest : public FrameTest {
  protected:
    FakeClock clock;
};

TEST_F(FrameNotifyTest, ReminderReachesTheService) {
    PrivateBus own(QStringLiteral("orv-test-frame"));
    ASSERT_TRUE(own.Start());
    QProcess daemon;
    ASSERT_TRUE(StartDaemon(daemon, own));

    WriteFile("ORV122-setting.ini",
              "  1.22\nNORMAL  0  0  600  128  \n"
              "\"Veldor\"  \"Ve\"    9.0    0.0\n"
              "\"Mar Tesa\"  \"MT\"   -8.0    1.0\n");
    const TimeValue start = MakeUtc(2024, 2, 14, 9, 0, 0);
    // 15 minutes and 4 seconds before the start, that is 8:44:56 UTC, so a reminder of 15 minutes
    // falls due 4 seconds later.
    clock.Set(start - 15 * 60 - 4);
    ASSERT_TRUE(frame->OnFileNew());
    // Set before the reminder is armed, so the notification goes to the private bus.
    frame->ReminderNotifier().SetBus(own.Connection());
    QSignalSpy answered(&frame->ReminderNotifier(), &Notifier::Answered);
    view->EditClock().SetPlannerEvent(start, start + 3600, DeskClock::EventSave::Now);
    frame->OnReminder(15);
    // Moves the clock by just the time the view asked to sleep, as the real timer would. A view
    // that armed no useful wake would not reach the reminder within five rounds, and the wait
    // below would fail.
    for (int wake = 0; wake < 5 && answered.isEmpty(); ++wake) {
        clock.Advance(view->ArmedWakeMs());
        view->OnTimer(CLUNView::kClockTickTimer);
        QCoreApplication::processEvents();
    }
    ASSERT_TRUE(WaitFor([&] { return !answered.isEmpty(); }));
    EXPECT_TRUE(answered.at(0).at(0).toBool());

    // What the band shows when the event starts.
    clock.Set(start);
    // The clock has jumped to the start of the event, so the band is brought up to date before its
    // fields are read.
    view->OnClockStep();
    const ClockBand& band = view->Clock().Band();
    const ClockSettings& settings = view->Clock().Settings();
    QStringList cities;
    for (int city = 0; city < 2; ++city) {
        const BrokenDownTime& t = band.City(city).fields;
        cities << QStringLiteral("%1 %2:%3 %4 %5/%6")
                      .arg(QString::fromUtf8(settings.city[city].name))
                      .arg(t.hour)
                      .arg(t.minute, 2, 10, QLatin1Char('0'))
                      .arg(QString::fromLatin1(settings.dayNames[t.weekday]))
                      .arg(t.month + 1)
                      .arg(t.monthDay);
    }
    // 9:00 UTC is 18:00 at +9 hours, and 2:00 at -8 hours with one hour of summer time.
    EXPECT_EQ(cities, (QStringList{"Veldor 18:00 Thu 3/14", "Mar Tesa 2:00 Thu 3/14"}));

    // The calls are fetched before the daemon stops, because the record is kept in that process.
    const std::vector<Call> calls = NotifyCalls(own.Connection());
    StopDaemon(daemon);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args.at(3).toString(), QStringLiteral("in 15 minutes"));
    // The notice was sent a quarter of an hour early, yet it must name the start time, in the same
    // words as the band shows then.
    EXPECT_EQ(calls[0].args.at(4).toString(), cities.join(QStringLiteral(" \u00B7 ")));
}

}  // namespace
