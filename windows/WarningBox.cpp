#include "windows/WarningBox.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QTextBoundaryFinder>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include "canvas/DrawingSurface.h"
#include "core/Warning.h"
#include "resources/Resources.h"
#include "windows/SettingsDialog.h"

namespace {

constexpr int kWidestWord = 360;         // pixels; a wider name or word is shortened in its middle
constexpr int kExposeDeadlineMs = 3000;  // held warnings show then even without the window
constexpr int kBoxExposeDeadlineMs = 3000;  // a box not on screen by then is taken to be lost
constexpr int kUnseenPollMs = 100;          // how often an unseen box looks whether it was written

enum class Route { Box, Held, StandardError };

struct Warning {
    std::string text;
    std::string detail;
    // Non-zero for a start-up warning taken for its box: which entry of BoxState::unseen.
    std::uint64_t unseenId = 0;
};

using SteadyClock = std::chrono::steady_clock;

struct BoxState {
    ~BoxState() {
        {
            const std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        if (watchdog.joinable()) watchdog.join();
    }

    QPointer<QWidget> parent;
    // route and held are read by the watchdog's thread too.
    std::mutex mutex;
    Route route = Route::Box;
    std::deque<Warning> held;
    SteadyClock::time_point heldSince;  // when held last became non-empty
    // Start-up warnings taken for their boxes and not yet seen: a box counts as seen once it
    // is exposed, or once it was answered. Until then the warning is not out, for a box can
    // be shown and never come on screen (a window manager that never maps it).
    std::deque<Warning> unseen;
    // When unseen goes to standard error: kBoxExposeDeadlineMs after the taking, and again
    // after each box of theirs opens; none while they wait behind a box that was seen.
    std::optional<SteadyClock::time_point> unseenDue;
    std::uint64_t lastUnseenId = 0;
    // Writes warnings still held kHeldWarningDeadlineMs after they were held, and unseen
    // ones when they are due, to standard error. Its own thread: the fallback timer needs
    // the event loop, and Qt can block the user-interface thread outright (a session bus
    // that never answers), so a warning left to the loop alone could be lost when the
    // program is then killed.
    std::thread watchdog;
    std::condition_variable wake;
    bool stopping = false;
    // Texts whose box is open right now. Without this, a failure that repeats faster than
    // the user can answer (a short record interval and an unwritable log) would stack boxes
    // without bound.
    std::set<std::string> openTexts;
    std::vector<QPointer<QMessageBox>> openBoxes;
};

BoxState& State() {
    static BoxState state;
    return state;
}

// Some warnings are sentences that start with a lower-case word, and the seam's texts stay
// as they are: they start with a capital where they are shown. Standard error has the
// English text, so its first letter is all there is to raise.
std::string Capitalised(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

void WriteToStandardError(const Warning& w) {
    std::string line = "orv: " + Capitalised(w.text);
    if (!w.detail.empty()) line += ": " + w.detail;
    line += '\n';
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
}

// With state.mutex held. Unseen warnings first: they were held before any still held.
void WriteKeptToStandardError(BoxState& state) {
    for (const Warning& w : state.unseen) WriteToStandardError(w);
    state.unseen.clear();
    state.unseenDue.reset();
    for (const Warning& w : state.held) WriteToStandardError(w);
    state.held.clear();
}

void WatchHeldWarnings() {
    BoxState& state = State();
    std::unique_lock lock(state.mutex);
    const auto deadline = std::chrono::milliseconds(kHeldWarningDeadlineMs);
    while (!state.stopping) {
        const auto now = SteadyClock::now();
        if (state.unseenDue && now >= *state.unseenDue) {
            // In order: whatever waits behind the lost box would wait behind it for ever.
            for (const Warning& w : state.unseen) WriteToStandardError(w);
            state.unseen.clear();
            state.unseenDue.reset();
            continue;
        }
        if (!state.held.empty() && now >= state.heldSince + deadline) {
            for (const Warning& w : state.held) WriteToStandardError(w);
            state.held.clear();
            continue;
        }
        std::optional<SteadyClock::time_point> next = state.unseenDue;
        if (!state.held.empty() && (!next || state.heldSince + deadline < *next))
            next = state.heldSince + deadline;
        if (next) {
            state.wake.wait_until(lock, *next);
        } else {
            state.wake.wait(lock);
        }
    }
}

// With state.mutex held.
bool IsUnseen(const BoxState& state, std::uint64_t id) {
    return std::any_of(state.unseen.begin(), state.unseen.end(),
                       [id](const Warning& w) { return w.unseenId == id; });
}

// The warning is out, in a box: the ones behind it wait for the person, with no deadline
// until their own box opens.
void MarkSeen(std::uint64_t id) {
    BoxState& state = State();
    const std::lock_guard lock(state.mutex);
    if (!IsUnseen(state, id)) return;
    std::erase_if(state.unseen, [id](const Warning& w) { return w.unseenId == id; });
    state.unseenDue.reset();
    state.wake.notify_all();
}

// With state.mutex held.
void Hold(BoxState& state, const Warning& w) {
    if (state.held.empty()) state.heldSince = SteadyClock::now();
    state.held.push_back(w);
    if (!state.watchdog.joinable()) state.watchdog = std::thread(&WatchHeldWarnings);
    state.wake.notify_all();
}

// The warnings are made in English below the windows, and go to standard error in English;
// the box shows the ones it knows in the user's language, with the names in them (a file, a
// zone, a city) as they are. Each text is matched whole, a placeholder standing for any run.
constexpr const char* kKnownTexts[] = {
    QT_TRANSLATE_NOOP("WarningBox", "Cannot open the file %1."),
    QT_TRANSLATE_NOOP("WarningBox", "Cannot save the file %1."),
    QT_TRANSLATE_NOOP("WarningBox", "time zone \"%1\" is unknown; \"%2\" uses its fixed offsets"),
    QT_TRANSLATE_NOOP("WarningBox",
                      "the text \"%1\" on the line of \"%2\" is not understood and is ignored"),
    QT_TRANSLATE_NOOP("WarningBox", "the settings file %1 can't be written"),
    QT_TRANSLATE_NOOP("WarningBox", "time simulation data can't be saved"),
    QT_TRANSLATE_NOOP("WarningBox", "Record Time File Error"),
    QT_TRANSLATE_NOOP("WarningBox", "internal error"),
    //: The detail below a warning: %1 is a file name.
    QT_TRANSLATE_NOOP("WarningBox", "%1: not a regular file"),
};

QRegularExpression PatternOf(const QString& english) {
    static const QRegularExpression placeholder(QStringLiteral("%[12]"));
    QString pattern;
    qsizetype from = 0;
    for (const QRegularExpressionMatch& m : placeholder.globalMatch(english)) {
        pattern += QRegularExpression::escape(english.mid(from, m.capturedStart() - from));
        pattern += QStringLiteral("(.*)");
        from = m.capturedEnd();
    }
    pattern += QRegularExpression::escape(english.mid(from));
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                              QRegularExpression::DotMatchesEverythingOption);
}

// A name from outside (a zone id, a path, text from a file) no wider than kWidestWord.
QString ShortenedName(const QString& name, const QFontMetrics& metrics) {
    if (metrics.horizontalAdvance(name) <= kWidestWord) return name;
    return metrics.elidedText(name, Qt::ElideMiddle, kWidestWord);
}

// Every run between two places where a line may break that is wider than kWidestWord keeps
// its two ends around an ellipsis. The places are those the box's word wrap uses: spaces,
// after a slash, and between any two characters of Chinese or Japanese, which have no
// spaces; so only a long path or id is ever shortened, never the words around it.
QString ElideLongWords(const QString& text, const QFontMetrics& metrics) {
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    QString result;
    qsizetype from = 0;
    while (from < text.size()) {
        qsizetype to = breaks.toNextBoundary();
        if (to < 0) to = text.size();
        result += ShortenedName(text.mid(from, to - from), metrics);
        from = to;
    }
    return result;
}

// The text in the user's language, a known one with each name in it shortened on its own.
QString Shown(const QString& text, const QFontMetrics& metrics) {
    for (const char* english : kKnownTexts) {
        const QRegularExpressionMatch m = PatternOf(QString::fromUtf8(english)).match(text);
        if (!m.hasMatch()) continue;
        const QString shown = QCoreApplication::translate("WarningBox", english);
        // One pass over both names, so a name holding "%2" stays as it is.
        if (m.lastCapturedIndex() == 2) {
            return shown.arg(ShortenedName(m.captured(1), metrics),
                             ShortenedName(m.captured(2), metrics));
        }
        if (m.lastCapturedIndex() == 1) return shown.arg(ShortenedName(m.captured(1), metrics));
        return shown;
    }
    return ElideLongWords(text, metrics);
}

// True when a known text's translation starts with its name (a file, a zone): the name is
// the user's, and keeps its case.
bool StartsWithName(const QString& text) {
    for (const char* english : kKnownTexts) {
        if (!PatternOf(QString::fromUtf8(english)).match(text).hasMatch()) continue;
        return QCoreApplication::translate("WarningBox", english).startsWith(u'%');
    }
    return false;
}

// A warning's text as its box shows it: starting with a capital, as the language writes one
// (Turkish "i" becomes "İ"). Languages without capitals are left as they are.
QString ShownWarning(const QString& text, const QFontMetrics& metrics) {
    QString shown = Shown(text, metrics);
    if (shown.isEmpty() || StartsWithName(text) || !shown.front().isLower()) return shown;
    return SettingsDialog::DialogLocale().toUpper(shown.left(1)) + shown.mid(1);
}

// A message box computes its final size only as it is shown, after its position was chosen
// for the size before: centred again once the size is final, before it is mapped.
class CentredBox : public QMessageBox {
  public:
    using QMessageBox::QMessageBox;

  protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        QWidget* over = parentWidget() ? parentWidget()->window() : nullptr;
        QScreen* screen = over ? over->screen() : this->screen();
        QRect r = frameGeometry();
        r.moveCenter(over ? over->frameGeometry().center() : screen->availableGeometry().center());
        // Whole on the screen, its top-left corner first.
        const QRect area = screen->availableGeometry();
        r.moveRight(std::min(r.right(), area.right()));
        r.moveBottom(std::min(r.bottom(), area.bottom()));
        r.moveLeft(std::max(r.left(), area.left()));
        r.moveTop(std::max(r.top(), area.top()));
        move(r.topLeft());
    }
};

// Follows the box of an unseen start-up warning: marks it seen at its first expose, and
// closes the box should the watchdog have written the warning to standard error first, so
// that it never also shows later.
class UnseenWatch : public QObject {
  public:
    UnseenWatch(QMessageBox& box, std::uint64_t id) : QObject(&box), box(box), id(id) {
        box.installEventFilter(this);  // its native window comes with its first show
        QObject::connect(&poll, &QTimer::timeout, this, &UnseenWatch::Poll);
        poll.start(kUnseenPollMs);
    }
    bool Seen() const { return seen; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched == &box) {
            Watch(box.windowHandle());
        } else if (event->type() == QEvent::Expose && watched == handle && handle->isExposed() &&
                   !seen) {
            BoxState& state = State();
            bool written = false;
            {
                const std::lock_guard lock(state.mutex);
                written = !IsUnseen(state, id);
            }
            if (written) {
                box.done(QMessageBox::Ok);
            } else {
                seen = true;
                MarkSeen(id);
            }
        }
        return false;
    }

  private:
    void Watch(QWindow* window) {
        if (!window || window == handle) return;
        handle = window;
        handle->installEventFilter(this);
    }
    void Poll() {
        if (seen) return;
        BoxState& state = State();
        bool written = false;
        {
            const std::lock_guard lock(state.mutex);
            written = !IsUnseen(state, id);
        }
        if (written) box.done(QMessageBox::Ok);  // without the lock: closing runs handlers
    }

    QMessageBox& box;
    const std::uint64_t id;
    QPointer<QWindow> handle;
    QTimer poll;
    bool seen = false;
};

void RunBox(const Warning& w) {
    BoxState& state = State();
    // Over the window when it is on screen, else in the middle of the screen.
    QWidget* parent = state.parent && state.parent->isVisible() ? state.parent.data() : nullptr;
    CentredBox box(QMessageBox::Warning, QString::fromLatin1(LoadString(kIdsAppTitle)), QString(),
                   QMessageBox::Ok, parent);
    // Texts can hold file data (a zone id, a path): never read as markup.
    box.setTextFormat(Qt::PlainText);
    const QFontMetrics metrics(box.font());
    box.setText(ShownWarning(ShownText(w.text), metrics));
    if (!w.detail.empty()) box.setInformativeText(Shown(ShownText(w.detail), metrics));
    for (QLabel* label : box.findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);
    if (w.unseenId) {
        // From now on the box has its few seconds to come on screen.
        const std::lock_guard lock(state.mutex);
        if (!IsUnseen(state, w.unseenId)) return;  // written while the box was made
        state.unseenDue = SteadyClock::now() + std::chrono::milliseconds(kBoxExposeDeadlineMs);
        state.wake.notify_all();
    }
    if (w.unseenId) new UnseenWatch(box, w.unseenId);  // a child of box: it goes with it
    state.openBoxes.emplace_back(&box);
    box.exec();
    // Answered, as nothing else closes a box that has not been written: a person saw it.
    if (w.unseenId) MarkSeen(w.unseenId);
    std::erase_if(state.openBoxes, [&box](const QPointer<QMessageBox>& b) {
        return b.isNull() || b.data() == &box;
    });
}

void Show(const Warning& w) {
    BoxState& state = State();
    {
        const std::lock_guard lock(state.mutex);
        // An unseen one written meanwhile (the watchdog, or the program's end) is out.
        if (w.unseenId && !IsUnseen(state, w.unseenId)) return;
        if (state.route == Route::StandardError) {
            WriteToStandardError(w);
            return;
        }
        if (state.route == Route::Held) {
            Hold(state, w);
            return;
        }
    }
    if (!state.openTexts.insert(w.text).second) {
        if (w.unseenId) MarkSeen(w.unseenId);  // the same text is on screen right now
        return;
    }
    RunBox(w);
    state.openTexts.erase(w.text);
}

// Waits for the window's first expose, then lets the held warnings show from the event loop:
// never from inside the expose handling, and only once the window has been placed, so the
// box centres over it.
class ExposeWatch : public QObject {
  public:
    explicit ExposeWatch(QWidget* window) : QObject(window) {
        window->installEventFilter(this);  // its native window comes with its first show
        Watch(window->windowHandle());
        QTimer::singleShot(kExposeDeadlineMs, this, &ExposeWatch::Release);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched == parent()) {
            Watch(static_cast<QWidget*>(parent())->windowHandle());
        } else if (event->type() == QEvent::Expose && watched == handle && handle->isExposed()) {
            Release();
        }
        return false;
    }

  private:
    void Watch(QWindow* window) {
        if (!window || window == handle) return;
        handle = window;
        handle->installEventFilter(this);
        if (handle->isExposed()) Release();
    }
    void Release() {
        if (released) return;
        released = true;
        QTimer::singleShot(0, parent(), &ShowHeldWarnings);
        deleteLater();
    }

    QPointer<QWindow> handle;
    bool released = false;
};

}  // namespace

void InstallWarningBox(QWidget* parent) {
    BoxState& state = State();
    state.parent = parent;
    {
        const std::lock_guard lock(state.mutex);
        state.route = Route::Box;
        state.held.clear();
        state.unseen.clear();
        state.unseenDue.reset();
    }
    SetWarningHandler(&ShowWarningBox);
}

void HoldWarnings() {
    BoxState& state = State();
    const std::lock_guard lock(state.mutex);
    state.route = Route::Held;
}

void ShowHeldWarningsWhenShown(QWidget* window) {
    new ExposeWatch(window);  // a child of window: it goes with it
}

void ShowHeldWarnings() {
    BoxState& state = State();
    std::deque<Warning> taken;
    {
        // All at once: those still waiting behind an open box must not be taken by the
        // watchdog while the person reads the first.
        const std::lock_guard lock(state.mutex);
        if (state.route == Route::Held) state.route = Route::Box;
        taken.swap(state.held);
        for (Warning& w : taken) {
            w.unseenId = ++state.lastUnseenId;
            state.unseen.push_back(w);
        }
        if (!taken.empty()) {
            state.unseenDue = SteadyClock::now() + std::chrono::milliseconds(kBoxExposeDeadlineMs);
            state.wake.notify_all();
        }
    }
    // One at a time: a box's nested event loop may end the program, and then the rest go to
    // standard error.
    for (const Warning& w : taken) Show(w);
}

void SendWarningsToStandardError() {
    BoxState& state = State();
    const std::lock_guard lock(state.mutex);
    state.route = Route::StandardError;
    WriteKeptToStandardError(state);
}

void CloseWarningBoxes() {
    // A copy: closing a box ends its event loop only once this returns, but be safe anyway.
    const std::vector<QPointer<QMessageBox>> boxes = State().openBoxes;
    for (const QPointer<QMessageBox>& box : boxes) {
        if (box) box->done(QMessageBox::Ok);
    }
}

void ShowWarningBox(const std::string& text, const std::string& detail) {
    Show({text, detail});
}
