#pragma once

#include <QAccessibleInterface>
#include <QString>
#include <vector>

#include "bands/BandLayout.h"

class ClockAccessible;

// One element of the clock's accessible tree that is not a widget: a city's row, the
// calendar and its cells, the planner and its texts and figures. Reads the desk clock's
// models through the tree's root whenever it is asked, so it never shows stale values; what
// it last told assistive technology is kept beside it, to tell each change once.
class ClockPart : public QAccessibleInterface {
  public:
    ClockPart(ClockAccessible& root, QAccessibleInterface* parent, CanvasRect area);

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override { return up; }
    QAccessibleInterface* child(int index) const override;
    int childCount() const override { return static_cast<int>(children.size()); }
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::State state() const override;

    // The element's name and value as they stand now; an empty value when it has none.
    virtual QString Name() const = 0;
    virtual QString Value() const { return QString(); }
    // Sends the event for a changed value; oldValue is the one told before.
    virtual void TellValue(const QString& oldValue) { (void)oldValue; }

    void AddChild(ClockPart* part) { children.push_back(part); }
    const std::vector<ClockPart*>& Children() const { return children; }

    QString toldName;
    QString toldValue;

  protected:
    ClockAccessible& root;

  private:
    QAccessibleInterface* up;
    CanvasRect area;
    std::vector<ClockPart*> children;  // owned by Qt's accessibility cache
};
