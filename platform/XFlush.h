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

// Runs change, which sets the window's title, with the window's property changes deselected,
// and leaves them deselected until anything else comes from the X server. Qt selects property
// changes on its own window to follow the window manager's WM_STATE and _NET_WM_STATE (whether
// the window is minimized) and _NET_FRAME_EXTENTS; but every title change also brings back the
// server's echo of the title's own properties and the manager's answer to it (openbox writes
// _NET_WM_VISIBLE_NAME and _NET_WM_VISIBLE_ICON_NAME after each), each waking the X connection's
// thread and then the main thread, twelve times a minute, for nothing the clock uses.
//
// The manager changes the window's state on its own only together with something else the
// window still hears of: it unmaps a window it minimizes and maps it again when it is restored,
// it reparents, moves and focuses it. So at the first event of any other kind after a quiet
// title change the selection is given back, and Qt is told to read WM_STATE and
// _NET_FRAME_EXTENTS again (an event sent to this client alone), so that a change the manager
// made meanwhile is not missed. Xlib is flushed after change as FlushXlib(roundTrip) does.
// window is the native window id, 0 while the window is not made (the title then goes out
// with it and nothing echoes); without the X11 plugin change simply runs.
void ChangeWithPropertiesQuiet(unsigned long long window, const std::function<void()>& change,
                               bool roundTrip);
