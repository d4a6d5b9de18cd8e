/*
 * Gives the tree's non-widget elements their shared behaviour. Validity, window and visibility
 * come from the root, and the canvas area is turned into screen coordinates on each request, so it
 * follows a moved view. Names and values come from the derived classes.
 */
#include "access/ClockPart.h"

#include <QWidget>
#include <algorithm>

#include "access/ClockAccessible.h"

ClockPart::ClockPart(ClockAccessible& root, QAccessibleInterface* parent, CanvasRect area)
    : root(root), up(parent), area(area) {}

bool ClockPart::isValid() const {
    return root.isValid();
}

QWindow* ClockPart::window() const {
    return root.window();
}

QAccessibleInterface* ClockPart::child(int index) const {
    return index >= 0 && index < childCount() ? children[index] : nullptr;
}

int ClockPart::indexOfChild(const QAccessibleInterface* child) const {
    const auto found = std::find(children.begin(), children.end(), child);
    return found == children.end() ? -1 : static_cast<int>(found - children.begin());
}

QAccessibleInterface* ClockPart::childAt(int x, int y) const {
    for (ClockPart* part : children) {
        if (part->rect().contains(x, y)) return part;
    }
    return nullptr;
}

QString ClockPart::text(QAccessible::Text t) const {
    if (!isValid()) return QString();
    if (t == QAccessible::Name) return Name();
    if (t == QAccessible::Value) return Value();
    return QString();
}

QRect ClockPart::rect() const {
    return root.ScreenRect(area);
}

QAccessible::State ClockPart::state() const {
    QAccessible::State s;
    s.readOnly = true;
    // The order matters: Invisible() uses the widget directly, so it may be asked only once the
    // tree is known to be valid.
    if (!isValid() || root.Invisible()) s.invisible = true;
    return s;
}
