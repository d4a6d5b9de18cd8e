#include "platform/XFlush.h"

#include <dlfcn.h>

#include <QGuiApplication>

void FlushXlib() {
    // Looked up rather than linked: the program itself never links Xlib.
    using XFlushFunction = int (*)(Display*);
    static const auto xFlush = reinterpret_cast<XFlushFunction>(dlsym(RTLD_DEFAULT, "XFlush"));
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    // The offscreen platform answers too, with no display of its own.
    Display* display = x11 ? x11->display() : nullptr;
    if (display && xFlush) xFlush(display);
}
