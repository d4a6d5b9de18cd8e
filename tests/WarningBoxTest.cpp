#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QWindow>
#include <chrono>
#include <functional>
#include <string>

#include "app/Translations.h"
#include "core/Warning.h"
#include "tests/support/FrameTest.h"
#include "tests/support/TestSupport.h"
#include "windows/CLUNView.h"
#include "windows/WarningBox.h"

namespace {

// Months count from 0, so this is 14 March 2024, 10:20:12 UTC.
const TimeValue kStart = MakeUtc(2024, 2, 14, 10, 20, 12);
constexpr int kDeadlineMs = 10000;

// Gives the first visible message box, or null when none is up. With nested boxes either may come
// first, so a caller that wants them all gone has to repeat the call.
QMessageBox* OpenBox() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) return box;
    }
    return nullptr;
}

// Looks for an open warning box every few milliseconds, from whichever event loop runs, and
// hands each one it finds to check; then closes it, so a failed check never hangs the test.
class BoxWatcher {
  public:
    // The timer fires only while an event loop runs, so nothing is looked at until the test waits
    // or a box runs its own loop.
    explicit BoxWatcher(std::function<void(QMessageBox&)> check) : check(std::move(check)) {
        QObject::connect(&timer, &QTimer::timeout, [this] { Look(); });
        timer.start(5);
    }
    // For boxes that open from the event loop rather than inside a ShowWarning call of the test.
    // False means that fewer boxes were seen within 10 s.
    bool WaitFor(int boxes) {
        return QTest::qWaitFor([&] { return seen >= boxes; }, kDeadlineMs);
    }
    int seen = 0;

  private:
    void Look() {
        QMessageBox* box = OpenBox();
        // Boxes one after the other may share an address: each is marked once it is seen.
        if (!box || box->property("seen").toBool()) return;
        box->setProperty("seen", true);
        ++seen;
        check(*box);
        // check may already have closed the box. Otherwise done() ends the box's event loop, which
        // lets the blocked ShowWarning return.
        if (box->isVisible()) box->done(QMessageBox::Ok);
    }

    std::function<void(QMessageBox&)> check;
    QTimer timer;
};

// Standard error into a pipe for as long as it lives; Read waits for what is written without
// running the event loop, as a user-interface thread that Qt blocks would.
class StandardErrorPipe {
  public:
    StandardErrorPipe() {
        std::fflush(stderr);
        saved = ::dup(STDERR_FILENO);
        if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) == 0) ::dup2(ends[1], STDERR_FILENO);
    }
    ~StandardErrorPipe() {
        std::fflush(stderr);
        ::dup2(saved, STDERR_FILENO);
        for (const int fd : {saved, ends[0], ends[1]}) ::close(fd);
    }
    // Everything written so far, once `until` holds of it or the deadline has passed.
    std::string Read(const std::function<bool(const std::string&)>& until, int deadlineMs) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(deadlineMs);
        do {
            pollfd p{ends[0], POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0) continue;
            char buffer[512];
            const ssize_t n = ::read(ends[0], buffer, sizeof buffer);
            if (n > 0) text.append(buffer, static_cast<std::size_t>(n));
        } while (!until(text) && std::chrono::steady_clock::now() < end);
        return text;
    }
    std::string ReadNow() {
        return Read([](const std::string&) { return false; }, 0);
    }

  private:
    int saved = -1;
    int ends[2] = {-1, -1};
    std::string text;
};

std::size_t Count(const std::string& in, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = in.find(what); at != std::string::npos; at = in.find(what, at + 1)) ++n;
    return n;
}

class WarningBoxTest : public FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        InstallWarningBox(frame.get());
    }
    // The handler goes before the frame is torn down, so a warning raised during the tear-down
    // can't reach a handler tied to that frame.
    void TearDown() override {
        SetWarningHandler(nullptr);
        FrameTest::TearDown();
    }
    FakeClock clock{kStart};
};

TEST_F(WarningBoxTest, TextAndDetailShowAsPlainText) {
    // A text that starts in lower case starts with a capital in its box; the detail, which
    // starts with a file's name, stays as it is.
    const struct {
        const char* text;
        const char* detail;
        const char* shown;
    } cases[] = {
        {"time zone \"<b>BOLD</b>\" is unknown; \"Ve\" uses its fixed offsets", "",
         "Time zone \"<b>BOLD</b>\" is unknown; \"Ve\" uses its fixed offsets"},
        {"Record Time File Error", "<i>ORV122</i>-record.txt: Permission denied",
         "Record Time File Error"},
        {"Cannot open the file a&amp;b.lun.", "a&amp;b.lun: No such file or directory",
         "Cannot open the file a&amp;b.lun."},
        {"internal error", "orv.ini: gone", "Internal error"},
    };
    for (const auto& c : cases) {
        BoxWatcher watcher([&](QMessageBox& box) {
            EXPECT_EQ(box.windowTitle(), "ORV");
            EXPECT_EQ(box.text(), QString::fromUtf8(c.shown));
            EXPECT_EQ(box.informativeText(), QString::fromUtf8(c.detail));
            int labelsWithText = 0;
            for (QLabel* label : box.findChildren<QLabel*>()) {
                if (label->text().isEmpty()) continue;  // the icon
                ++labelsWithText;
                EXPECT_EQ(label->textFormat(), Qt::PlainText) << c.text << ": " << c.detail;
            }
            EXPECT_EQ(labelsWithText, *c.detail ? 2 : 1) << c.text;
        });
        ShowWarning(c.text, c.detail);
        EXPECT_EQ(watcher.seen, 1) << c.text;
    }
}

TEST_F(WarningBoxTest, LongWordsAreShortenedWithAnEllipsis) {
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    const std::string zone = "Area/" + std::string(295, 'x');
    const std::string text = "time zone \"" + zone + "\" is unknown; \"Ve\" uses its fixed offsets";
    const std::string path = "/tmp/" + std::string(300, 'd') + "/notes.lun";
    {
        BoxWatcher watcher([&](QMessageBox& box) {
            const QString shown = box.text();
            EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
            EXPECT_TRUE(shown.startsWith("Time zone \"Area/xxx")) << shown.toStdString();
            EXPECT_TRUE(shown.endsWith("xxx\" is unknown; \"Ve\" uses its fixed offsets"));
            EXPECT_LT(shown.size(), 150);
            const QString detail = box.informativeText();
            EXPECT_TRUE(detail.contains(QChar(0x2026))) << detail.toStdString();
            EXPECT_TRUE(detail.startsWith("/tmp/ddd"));
            EXPECT_TRUE(detail.endsWith("/notes.lun: No such file or directory"));
            // The whole box on the screen, and of a box's usual width.
            const QRect screen = box.screen()->availableGeometry();
            EXPECT_TRUE(screen.contains(box.frameGeometry())) << box.width();
            EXPECT_LE(box.width(), 560);
        });
        ShowWarning(text, path + ": No such file or directory");
        EXPECT_EQ(watcher.seen, 1);
    }

    // Short words are left exactly as they are.
    BoxWatcher plain([](QMessageBox& box) {
        EXPECT_EQ(box.text(), "Time simulation data can't be saved");
        EXPECT_EQ(box.informativeText(), "ORV122-time-sim.txt: Is a directory");
    });
    ShowWarning("time simulation data can't be saved", "ORV122-time-sim.txt: Is a directory");
    EXPECT_EQ(plain.seen, 1);
}

TEST_F(WarningBoxTest, StartUpWarningsWaitForTheWindowAndShowCentredOverIt) {
    // The last field of each city line is its time zone. Neither name exists, so loading the file
    // raises one warning per city, in file order.
    WriteFile("ORV122-setting.ini",
              "  1.22\nNORMAL  0  0  600  128  \n\"Veldor\"  \"Ve\"  9.0  0.0  No/Such_Zone\n"
              "\"Mar Tesa\"  \"MT\"  -8.0  1.0  Also/Unknown\n");
    std::vector<QString> texts;
    {
        BoxWatcher watcher([&](QMessageBox& box) {
            texts.push_back(box.text());
            EXPECT_TRUE(frame->isVisible());
            EXPECT_TRUE(frame->windowHandle() && frame->windowHandle()->isExposed());
            EXPECT_EQ(box.parentWidget(), frame.get());
            const QPoint offset = box.frameGeometry().center() - frame->frameGeometry().center();
            // Centres are rounded to whole pixels, so each axis may be off by one: 1 + 1 = 2.
            EXPECT_LE(offset.manhattanLength(), 2) << offset.x() << ", " << offset.y();
            // The clock runs behind the box.
            EXPECT_TRUE(view->Clock().Started());
            EXPECT_TRUE(view->TimerActive(CLUNView::kClockTickTimer));
        });
        // Holding has to start before the settings are read, or the zone warnings would open boxes
        // with no window behind them.
        HoldWarnings();
        ASSERT_TRUE(frame->OnFileNew());  // both zones are unknown: two warnings, held
        ShowHeldWarningsWhenShown(frame.get());
        // Gives a box that fails to wait for the window its chance to open while the frame is
        // still hidden.
        QApplication::processEvents();
        EXPECT_EQ(watcher.seen, 0) << "a box before the window";
        frame->show();
        ASSERT_TRUE(watcher.WaitFor(2));
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_TRUE(texts[0].contains("No/Such_Zone"));
        EXPECT_TRUE(texts[1].contains("Also/Unknown"));
    }

    // Later warnings show at once.
    BoxWatcher later([](QMessageBox&) {});
    ShowWarning("Record Time File Error");
    EXPECT_EQ(later.seen, 1);
}

TEST_F(WarningBoxTest, WhileEndingWarningsGoToStandardErrorAndNothingWaits) {
    HoldWarnings();
    ShowWarning("time zone \"X\" is unknown; \"Ve\" uses its fixed offsets");  // held
    BoxWatcher watcher([](QMessageBox&) {});
    testing::internal::CaptureStderr();
    SendWarningsToStandardError();
    ShowWarning("time simulation data can't be saved",
                "ORV122-time-sim.txt: No such device or address");
    ShowWarning("Record Time File Error");
    const std::string written = testing::internal::GetCapturedStderr();
    EXPECT_EQ(written,
              "orv: Time zone \"X\" is unknown; \"Ve\" uses its fixed offsets\n"
              "orv: Time simulation data can't be saved: ORV122-time-sim.txt: No such device or "
              "address\n"
              "orv: Record Time File Error\n");
    QApplication::processEvents();
    EXPECT_EQ(watcher.seen, 0);
}

// What a termination request does while boxes are open, one inside the other: each closes,
// and a warning that comes while they unwind goes to standard error at once.
TEST_F(WarningBoxTest, ClosingTheBoxesEndsEveryOpenOne) {
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    int opened = 0;
    std::string written;
    bool innerReturned = false;
    QTimer::singleShot(0, [&] {
        ++opened;
        QTimer::singleShot(0, [&] {
            ++opened;
            testing::internal::CaptureStderr();
            SendWarningsToStandardError();
            CloseWarningBoxes();
        });
        ShowWarning("Record Time File Error");  // a second box, inside the first
        innerReturned = true;
        ShowWarning("time simulation data can't be saved");
        written = testing::internal::GetCapturedStderr();
    });
    bool closedInTime = true;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        closedInTime = false;
        while (QMessageBox* box = OpenBox()) box->done(QMessageBox::Ok);
    });
    guard.start(kDeadlineMs);
    ShowWarning("internal error");
    EXPECT_TRUE(closedInTime);
    EXPECT_EQ(opened, 2);
    EXPECT_TRUE(innerReturned);
    EXPECT_EQ(written, "orv: Time simulation data can't be saved\n");
    EXPECT_EQ(OpenBox(), nullptr);
}

}  // namespace

namespace {

// Each language's translation of a known warning, cut at its placeholders: the words that
// must stay whole around the names.
// The words a known warning's translation has around its names, the first starting with a
// capital as the box shows it.
QStringList WordsAround(const char* english) {
    static const QRegularExpression placeholder(QStringLiteral("%[12]"));
    const QString translated = QCoreApplication::translate("WarningBox", english);
    QStringList words = translated.split(placeholder, Qt::SkipEmptyParts);
    if (!translated.startsWith(u'%') && !words.isEmpty())
        words.front() = words.front().left(1).toUpper() + words.front().mid(1);
    return words;
}

// True when the label's text, wrapped at its width, fits inside it: nothing is cut off.
bool FitsItsLabel(const QLabel& label) {
    const QRect room = label.contentsRect();
    const QRect need = label.fontMetrics().boundingRect(QRect(0, 0, room.width(), 1 << 20),
                                                        Qt::TextWordWrap, label.text());
    return need.width() <= room.width() && need.height() <= room.height();
}

struct LongNameCase {
    const char* name;
    const char* english;  // the known warning, as the program makes it
    std::string text;
    std::string longName;
    std::string keptName;  // a short name beside it, shown whole
};

TEST_F(WarningBoxTest, OnlyTheLongNameIsShortenedAndTheTextWrapsInEveryLanguage) {
    const std::string zone = "Mars/Olympus_Mons_" + std::string(120, 'x') + "_Caldera";
    const std::string ignored = "garbage " + std::string(150, 'g') + " and more";
    const LongNameCase messages[] = {
        {"long zone id", "time zone \"%1\" is unknown; \"%2\" uses its fixed offsets",
         "time zone \"" + zone + "\" is unknown; \"Veldor\" uses its fixed offsets", zone,
         "Veldor"},
        {"long ignored text",
         "the text \"%1\" on the line of \"%2\" is not understood and is ignored",
         "the text \"" + ignored + "\" on the line of \"Veldor\" is not understood and is ignored",
         ignored, "Veldor"},
    };
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    for (const char* language :
         {"en", "de", "ja", "zh_CN", "it", "pt_BR", "nl", "ko", "zh_TW", "ar", "pl", "ru", "tr"}) {
        QList<QTranslator*> installed;
        if (std::string(language) != "en")
            installed = InstallLanguage(*QCoreApplication::instance(), language);
        for (const LongNameCase& m : messages) {
            const std::string where = std::string(language) + ", " + m.name;
            BoxWatcher watcher([&](QMessageBox& box) {
                const QString shown = box.text();
                for (const QString& words : WordsAround(m.english))
                    EXPECT_TRUE(shown.contains(words)) << where << ": " << shown.toStdString();
                EXPECT_TRUE(shown.contains(QChar(0x2026))) << where;
                EXPECT_FALSE(shown.contains(QString::fromStdString(m.longName))) << where;
                EXPECT_TRUE(shown.contains(QString::fromStdString(m.keptName))) << where;
                QLabel* label = nullptr;
                for (QLabel* l : box.findChildren<QLabel*>())
                    if (l->text() == shown) label = l;
                ASSERT_NE(label, nullptr) << where;
                EXPECT_TRUE(FitsItsLabel(*label)) << where << ": " << label->width();
                const QRect screen = box.screen()->availableGeometry();
                EXPECT_TRUE(screen.contains(box.frameGeometry())) << where << ": " << box.width();
            });
            ShowWarning(m.text);
            EXPECT_EQ(watcher.seen, 1) << where;
        }
        for (QTranslator* t : installed) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    }
}

// Qt can hold the user-interface thread outright (a session bus that accepts and never
// answers blocks it inside Qt's own calls); the window's fallback timer then never fires, and
// a held warning must still come out, on standard error, once, and never in a box later.
TEST_F(WarningBoxTest, HeldWarningReachesStandardErrorWhileTheEventLoopIsBlocked) {
    const std::string line =
        "orv: Time zone \"No/Zone\" is unknown; \"Veldor\" uses its fixed offsets\n";
    StandardErrorPipe standardError;
    HoldWarnings();
    ShowWarning("time zone \"No/Zone\" is unknown; \"Veldor\" uses its fixed offsets");
    ShowHeldWarningsWhenShown(frame.get());
    frame->show();
    // No event is handled until the line has come: the thread is blocked here.
    const std::string written =
        standardError.Read([&](const std::string& t) { return t.find(line) != std::string::npos; },
                           kHeldWarningDeadlineMs + kDeadlineMs);
    EXPECT_EQ(Count(written, line), 1u) << written;
    // Unblocked: the window comes, its fallback too, and nothing shows a second time.
    BoxWatcher watcher([](QMessageBox&) {});
    QTest::qWait(3000 + 1000);  // past the window's fallback, to see that nothing comes
    EXPECT_EQ(watcher.seen, 0);
    EXPECT_EQ(Count(standardError.ReadNow(), line), 1u);
}

// A window that is never exposed: the fallback shows the box, and the warning is not also
// written to standard error once the watchdog's deadline has passed.
TEST_F(WarningBoxTest, HeldWarningShowsOnceWhenTheExposeNeverComes) {
    StandardErrorPipe standardError;
    const auto start = std::chrono::steady_clock::now();
    HoldWarnings();
    ShowWarning("time simulation data can't be saved");
    ShowHeldWarningsWhenShown(frame.get());  // never shown
    BoxWatcher watcher(
        [&](QMessageBox& box) { EXPECT_EQ(box.text(), "Time simulation data can't be saved"); });
    ASSERT_TRUE(watcher.WaitFor(1));
    const auto pastDeadline = start + std::chrono::milliseconds(kHeldWarningDeadlineMs + 1000);
    QTest::qWaitFor([&] { return std::chrono::steady_clock::now() >= pastDeadline; },
                    kHeldWarningDeadlineMs + kDeadlineMs);
    EXPECT_EQ(watcher.seen, 1);
    EXPECT_EQ(Count(standardError.ReadNow(), "orv: "), 0u);
}

}  // namespace
