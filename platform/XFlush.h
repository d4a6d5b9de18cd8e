#pragma once

// Sends what Xlib holds in its output buffer to the X server now. Xlib belongs to Qt's X11
// plugin and is in the process only when that plugin runs; on any other platform (Wayland,
// offscreen) there is nothing to flush and this does nothing. Needs a QGuiApplication.
void FlushXlib();
