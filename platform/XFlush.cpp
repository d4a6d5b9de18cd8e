#include "platform/XFlush.h"

#include <dlfcn.h>
#include <xcb/xcb.h>

#include <cstdlib>

#include <QGuiApplication>

namespace {

// The few XCB calls the title needs, looked up in the process rather than linked, so that
// the program runs on any platform plugin; null when the X11 plugin is not loaded.
struct XcbCalls {
    decltype(&xcb_get_window_attributes) getAttributes = nullptr;
    decltype(&xcb_get_window_attributes_reply) attributesReply = nullptr;
    decltype(&xcb_change_window_attributes) changeAttributes = nullptr;
    decltype(&xcb_grab_server) grabServer = nullptr;
    decltype(&xcb_ungrab_server) ungrabServer = nullptr;
    decltype(&xcb_flush) flush = nullptr;

    explicit operator bool() const {
        return getAttributes && attributesReply && changeAttributes && grabServer && ungrabServer &&
               flush;
    }

    // The events the window selects, asked of the server once per window: Qt sets them when
    // it makes the window and gives it the same again when its flags change.
    uint32_t EventMask(xcb_connection_t* connection, xcb_window_t window) const {
        static xcb_window_t asked = 0;
        static uint32_t mask = 0;
        if (window == asked) return mask;
        xcb_get_window_attributes_reply_t* reply =
            attributesReply(connection, getAttributes(connection, window), nullptr);
        asked = window;
        mask = reply ? reply->your_event_mask : 0;
        std::free(reply);
        return mask;
    }

    void SelectEvents(xcb_connection_t* connection, xcb_window_t window, uint32_t mask) const {
        changeAttributes(connection, window, XCB_CW_EVENT_MASK, &mask);
    }
};

const XcbCalls& Xcb() {
    static const XcbCalls calls = [] {
        XcbCalls c;
        c.getAttributes = reinterpret_cast<decltype(c.getAttributes)>(
            dlsym(RTLD_DEFAULT, "xcb_get_window_attributes"));
        c.attributesReply = reinterpret_cast<decltype(c.attributesReply)>(
            dlsym(RTLD_DEFAULT, "xcb_get_window_attributes_reply"));
        c.changeAttributes = reinterpret_cast<decltype(c.changeAttributes)>(
            dlsym(RTLD_DEFAULT, "xcb_change_window_attributes"));
        c.grabServer =
            reinterpret_cast<decltype(c.grabServer)>(dlsym(RTLD_DEFAULT, "xcb_grab_server"));
        c.ungrabServer =
            reinterpret_cast<decltype(c.ungrabServer)>(dlsym(RTLD_DEFAULT, "xcb_ungrab_server"));
        c.flush = reinterpret_cast<decltype(c.flush)>(dlsym(RTLD_DEFAULT, "xcb_flush"));
        return c;
    }();
    return calls;
}

}  // namespace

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

void ChangeWithoutPropertyEchoes(unsigned long long window, const std::function<void()>& change,
                                 bool roundTrip) {
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    // The offscreen platform answers too, with no display of its own.
    Display* display = x11 ? x11->display() : nullptr;
    xcb_connection_t* connection = display ? x11->connection() : nullptr;
    const XcbCalls& xcb = Xcb();
    const auto id = static_cast<xcb_window_t>(connection && xcb ? window : 0);
    const uint32_t mask = id ? xcb.EventMask(connection, id) : 0;
    const bool quiet = mask & XCB_EVENT_MASK_PROPERTY_CHANGE;
    if (quiet) {
        xcb.grabServer(connection);
        xcb.SelectEvents(connection, id, mask & ~XCB_EVENT_MASK_PROPERTY_CHANGE);
    }
    change();
    FlushXlib(roundTrip);
    // Xlib hands its WM_NAME request over before this one goes out: the order is kept.
    if (!quiet) return;
    xcb.SelectEvents(connection, id, mask);
    xcb.ungrabServer(connection);
    xcb.flush(connection);
}
