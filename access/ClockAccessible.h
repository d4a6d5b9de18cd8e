#pragma once

#include <QAccessibleWidget>
#include <QRect>
#include <QString>
#include <vector>

#include "access/ClockAccessHost.h"
#include "access/ClockPart.h"
#include "bands/BandLayout.h"
#include "bands/DeskClock.h"

// The accessible tree of the clock's view, built from the desk clock's models (never from
// pixels): both cities' rows, the calendar as a table of two weeks with its weekday headers,
// and the planner with its texts and its editable figures. Qt's platform bridge (AT-SPI on
// Linux) reads it as a screen reader asks.
//
// The view tells it when something was shown anew (TellChanges) and when the keyboard focus
// moved between the planner's figures (TellFocus); the view calls them only while someone
// listens (Listening()), and nothing is built before an assistive technology asks.
class ClockAccessible : public QAccessibleWidget {
  public:
    ClockAccessible(QWidget* view, ClockAccessHost& host);
    ~ClockAccessible() override;

    // Makes Qt build this tree for every widget that is a ClockAccessHost; once is enough,
    // more calls change nothing.
    static void Install();
    // Each element whose name or value differs from what it last told sends one event. Only
    // where the view's tree exists; call it only while QAccessible::isActive().
    static void TellChanges(const QWidget* view);
    // The accessible focus follows the view's focused figure (or the view itself).
    static void TellFocus(const QWidget* view);
    // The view is going: the tree answers nothing more. Its destructor calls this.
    static void Detach(const QWidget* view);

    // True while an assistive technology listens (QAccessible::isActive()) or a test's
    // listener is installed.
    static bool Listening();
    // Where the tree's events go: Qt's accessibility by default. Qt passes events on only
    // while a platform bridge is active, and the offscreen platform has none, so tests
    // install a listener of their own; null puts Qt's back. Gives the previous one.
    using Listener = void (*)(QAccessibleEvent* event);
    static Listener SetListener(Listener listener);
    static void Send(QAccessibleEvent* event);

    bool isValid() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    QString text(QAccessible::Text t) const override;

    const DeskClock& Clock() const { return host.Clock(); }
    ClockAccessHost& Host() const { return host; }
    // A canvas rectangle on the screen, as the view shows it.
    QRect ScreenRect(const CanvasRect& area) const;
    bool Invisible() const;
    QString CityName(int city) const;
    // The planner's figures in the layout's reading order.
    const std::vector<ClockPart*>& Figures() const { return figures; }
    bool FigureFocused(int figure) const;

  private:
    void SendChanges();
    void SendFocus();
    void Snapshot();

    ClockAccessHost& host;
    bool detached = false;
    std::vector<ClockPart*> top;      // city 0, city 1, calendar, planner, day strip
    std::vector<ClockPart*> all;      // every part, each before its children
    std::vector<ClockPart*> figures;  // owned, like every part, by Qt's accessibility cache
    // The parts' ids in the cache. Deleting by id is safe also where the cache went first
    // (at the application's end); a pointer it already deleted would be registered anew.
    std::vector<QAccessible::Id> ids;
};
