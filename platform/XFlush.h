#pragma once

#include <functional>

// Sends what Xlib holds in its output buffer to the X server now. Xlib belongs to Qt's X11
// plugin and is in the process only when that plugin runs; on any other platform (Wayland,
// offscreen) there is nothing to flush and this does nothing. Needs a QGuiApplication.
//
// With roundTrip, waits for the server to answer as well (XSync, the events staying queued
// for Qt). Xlib, with XCB owning the event queue, keeps a note of every request it sends
// until a reply makes it look at them, and nothing in Qt ever asks it for one: an occasional
// round trip lets it drop them.
void FlushXlib(bool roundTrip = false);

// Runs change, which sets the window's title, so that the server does not echo the title's
// properties back: Qt selects property changes on its own window (it follows the window
// manager's WM_STATE and _NET_WM_STATE there), and each title property would otherwise wake
// the X connection's thread and then the main thread for nothing. The selection is switched
// off only for those requests; they leave in more than one write, so the server is held
// meanwhile and no change another client makes to the window (the manager minimizing it)
// falls between them unseen. Xlib is flushed after change as FlushXlib(roundTrip) does.
// window is the native window id, 0 while the window is not made (the title then goes out
// with it and nothing echoes); without the X11 plugin change simply runs.
void ChangeWithoutPropertyEchoes(unsigned long long window, const std::function<void()>& change,
                                 bool roundTrip);
