#include "platform/XFlush.h"

#include <dlfcn.h>

#include <QGuiApplication>

void FlushXlib(bool roundTrip) {
    // Looked up rather than linked: the program itself never links Xlib.
    using XFlushFunction = int (*)(Display*);
    using XSyncFunction = int (*)(Display*, int);
    static const auto xFlush = reinterpret_cast<XFlushFunction>(dlsym(RTLD_DEFAULT, "XFlush"));
    static const auto xSync = reinterpret_cast<XSyncFunction>(dlsym(RTLD_DEFAULT, "XSync"));
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    // The offscreen platform answers too, with no display of its own.
    Display* display = x11 ? x11->display() : nullptr;
    if (!display) return;
    if (roundTrip && xSync) {
        xSync(display, 0);  // flushes as well
    } else if (xFlush) {
        xFlush(display);
    }
}
