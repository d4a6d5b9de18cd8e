/*
 * Serves the accessible tree of a clock view and reports its changes. When Qt asks Factory for an
 * interface, the constructor builds the parts at once, records their present names and values, and
 * enters the tree in Trees(). TellChanges and TellFocus look the tree up there by its view and do
 * nothing when none was built; their events leave through Send. After Detach, isValid() is false,
 * and the methods that check it no longer reach the view.
 */
#include "access/ClockAccessible.h"

#include <QAccessibleEvent>
#include <QCoreApplication>
#include <QHash>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "access/ClockParts.h"
#include "canvas/DrawingSurface.h"

namespace {

// The trees that stand, by their view: found without making one where none was asked for.
QHash<const QWidget*, ClockAccessible*>& Trees() {
    static QHash<const QWidget*, ClockAccessible*> trees;
    return trees;
}

ClockAccessible::Listener listener = nullptr;

QAccessibleInterface* Factory(const QString&, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    // A view being destroyed is no longer a host, so it gets Qt's own interface.
    auto* host = dynamic_cast<ClockAccessHost*>(object);
    return host ? new ClockAccessible(static_cast<QWidget*>(object), *host) : nullptr;
}

}  // namespace

ClockAccessible::ClockAccessible(QWidget* view, ClockAccessHost& host)
    : QAccessibleWidget(view, QAccessible::Pane), host(host) {
    ClockParts parts = BuildClockParts(*this);
    top = std::move(parts.top);
    all = std::move(parts.all);
    figures = std::move(parts.figures);
    ids = std::move(parts.ids);
    Snapshot();
    Trees().insert(view, this);
}

ClockAccessible::~ClockAccessible() {
    // Searches by tree rather than by view, so it needs no live widget and leaves alone an entry
    // that by now belongs to another tree.
    for (auto it = Trees().begin(); it != Trees().end();) {
        it = it.value() == this ? Trees().erase(it) : std::next(it);
    }
    for (QAccessible::Id id : ids) QAccessible::deleteAccessibleInterface(id);
}

void ClockAccessible::Install() {
    QAccessible::installFactory(&Factory);
}

void ClockAccessible::TellChanges(const QWidget* view) {
    if (ClockAccessible* tree = Trees().value(view); tree && tree->isValid()) tree->SendChanges();
}

void ClockAccessible::TellFocus(const QWidget* view) {
    if (ClockAccessible* tree = Trees().value(view); tree && tree->isValid()) tree->SendFocus();
}

void ClockAccessible::Detach(const QWidget* view) {
    if (ClockAccessible* tree = Trees().value(view)) tree->detached = true;
    Trees().remove(view);
}

bool ClockAccessible::Listening() {
    return listener || QAccessible::isActive();
}

ClockAccessible::Listener ClockAccessible::SetListener(Listener l) {
    return std::exchange(listener, l);
}

void ClockAccessible::Send(QAccessibleEvent* event) {
    if (listener) {
        listener(event);
    } else {
        QAccessible::updateAccessibility(event);
    }
}

bool ClockAccessible::isValid() const {
    return !detached && QAccessibleWidget::isValid();
}

// The day strip's part is listed only while the strip is shown.
int ClockAccessible::childCount() const {
    if (!isValid()) return 0;
    const int parts = static_cast<int>(top.size());
    // The strip is the last entry of top, so its index 4 is also the number of parts before it:
    // five children with the strip on, four with it off.
    return Clock().Settings().showDayStrip ? parts : std::min(parts, kDayStripPart);
}

QAccessibleInterface* ClockAccessible::child(int index) const {
    return index >= 0 && index < childCount() ? top[index] : nullptr;
}

int ClockAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const auto shown = top.begin() + childCount();
    // Searches only the listed children, so a hidden strip gives -1, as does everything in an
    // invalid tree, where the range is empty.
    const auto found = std::find(top.begin(), shown, child);
    return found == shown ? -1 : static_cast<int>(found - top.begin());
}

QAccessibleInterface* ClockAccessible::childAt(int x, int y) const {
    for (int i = 0; i < childCount(); ++i) {
        if (top[i]->rect().contains(x, y)) return top[i];
    }
    return nullptr;
}

QAccessibleInterface* ClockAccessible::focusChild() const {
    if (!isValid()) return nullptr;
    const int figure = host.FocusedFigure();
    // A remembered figure counts only while the view itself has the keyboard focus. FigureFocused
    // applies the same test, so a figure's focused state and this answer agree.
    return figure >= 0 && figure < static_cast<int>(figures.size()) && widget()->hasFocus()
               ? figures[figure]
               : nullptr;
}

QString ClockAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Name) return QCoreApplication::translate("ClockAccessible", "clock");
    return QAccessibleWidget::text(t);
}

QRect ClockAccessible::ScreenRect(const CanvasRect& area) const {
    if (!isValid()) return QRect();
    const QWidget* view = widget();
    const QRect client = view->contentsRect();
    // Clipped to the contents area. With contents at (2, 2) sized 100 x 50, an area at (90, 10)
    // sized 20 x 10 starts at x = 92 and keeps a width of 10. An area wholly outside ends up
    // empty, so childAt finds nothing there.
    const QRect shown =
        QRect(client.topLeft() + QPoint(area.left, area.top), QSize(area.width, area.height)) &
        client;
    return QRect(view->mapToGlobal(shown.topLeft()), shown.size());
}

bool ClockAccessible::Invisible() const {
    return !widget()->isVisible();
}

QString ClockAccessible::CityName(int city) const {
    return ShownText(FieldText(Clock().Settings().city[city].name));
}

bool ClockAccessible::FigureFocused(int figure) const {
    return isValid() && host.FocusedFigure() == figure && widget()->hasFocus();
}

void ClockAccessible::Snapshot() {
    // The baseline for SendChanges: without it the first call would report each part that has a
    // name or value as changed.
    for (ClockPart* part : all) {
        part->toldName = part->Name();
        part->toldValue = part->Value();
    }
}

void ClockAccessible::SendChanges() {
    for (ClockPart* part : all) {
        if (QString name = part->Name(); name != part->toldName) {
            part->toldName = std::move(name);
            QAccessibleEvent event(part, QAccessible::NameChanged);
            Send(&event);
        }
        if (QString value = part->Value(); value != part->toldValue) {
            // toldValue holds the new text before the event goes out, so a listener that causes
            // another SendChanges does not hear the same change twice.
            const QString old = std::exchange(part->toldValue, std::move(value));
            part->TellValue(old);
        }
    }
}

void ClockAccessible::SendFocus() {
    if (QAccessibleInterface* figure = focusChild()) {
        QAccessibleEvent event(figure, QAccessible::Focus);
        Send(&event);
    } else {
        QAccessibleEvent event(widget(), QAccessible::Focus);
        Send(&event);
    }
}
