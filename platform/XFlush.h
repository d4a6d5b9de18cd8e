#pragma once

// Sends what Xlib holds in its output buffer to the X server now. Xlib belongs to Qt's X11
// plugin and is in the process only when that plugin runs; on any other platform (Wayland,
// offscreen) there is nothing to flush and this does nothing. Needs a QGuiApplication.
//
// With roundTrip, waits for the server to answer as well (XSync, the events staying queued
// for Qt). Xlib, with XCB owning the event queue, keeps a note of every request it sends
// until a reply makes it look at them, and nothing in Qt ever asks it for one: an occasional
// round trip lets it drop them.
void FlushXlib(bool roundTrip = false);
