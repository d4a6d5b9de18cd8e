#include "platform/XFlush.h"

#include <dlfcn.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QGuiApplication>
#include <QPointer>

namespace {

// The few XCB calls the title needs, looked up in the process rather than linked, so that
// the program runs on any platform plugin; null when the X11 plugin is not loaded.
struct XcbCalls {
    decltype(&xcb_get_window_attributes) getAttributes = nullptr;
    decltype(&xcb_get_window_attributes_reply) attributesReply = nullptr;
    decltype(&xcb_change_window_attributes) changeAttributes = nullptr;
    decltype(&xcb_intern_atom) internAtom = nullptr;
    decltype(&xcb_intern_atom_reply) internAtomReply = nullptr;
    decltype(&xcb_send_event) sendEvent = nullptr;
    decltype(&xcb_flush) flush = nullptr;

    explicit operator bool() const {
        return getAttributes && attributesReply && changeAttributes && internAtom &&
               internAtomReply && sendEvent && flush;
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

    xcb_atom_t Atom(xcb_connection_t* connection, const char* name) const {
        xcb_intern_atom_reply_t* reply = internAtomReply(
            connection, internAtom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
            nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(reply);
        return atom;
    }

    // A property notification as the server would send it, to the client that made the
    // window alone (an empty event mask): Qt then reads the property again itself. The window
    // manager, which selects property changes on the window too, gets nothing.
    void TellChanged(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t atom) const {
        if (atom == XCB_ATOM_NONE) return;
        xcb_property_notify_event_t event{};
        event.response_type = XCB_PROPERTY_NOTIFY;
        event.window = window;
        event.atom = atom;
        event.time = XCB_CURRENT_TIME;
        event.state = XCB_PROPERTY_NEW_VALUE;
        // The protocol's events are 32 bytes, as xcb_send_event reads them.
        char bytes[32] = {};
        static_assert(sizeof event <= sizeof bytes);
        std::memcpy(bytes, &event, sizeof event);
        sendEvent(connection, 0, window, XCB_EVENT_MASK_NO_EVENT, bytes);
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
        c.internAtom =
            reinterpret_cast<decltype(c.internAtom)>(dlsym(RTLD_DEFAULT, "xcb_intern_atom"));
        c.internAtomReply = reinterpret_cast<decltype(c.internAtomReply)>(
            dlsym(RTLD_DEFAULT, "xcb_intern_atom_reply"));
        c.sendEvent =
            reinterpret_cast<decltype(c.sendEvent)>(dlsym(RTLD_DEFAULT, "xcb_send_event"));
        c.flush = reinterpret_cast<decltype(c.flush)>(dlsym(RTLD_DEFAULT, "xcb_flush"));
        return c;
    }();
    return calls;
}

// Qt's X11 interface while the program runs on an X server, else null (the offscreen
// platform answers too, with no display of its own).
const QNativeInterface::QX11Application* X11() {
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 && x11->display() ? x11 : nullptr;
}

xcb_connection_t* Connection() {
    const auto* x11 = X11();
    return x11 ? x11->connection() : nullptr;
}

// Gives a quiet window its property changes back at the first event of another kind, and has
// Qt read the window's state again. Runs on the main thread, where Qt hands over the events.
class PropertiesBack final : public QAbstractNativeEventFilter {
  public:
    xcb_connection_t* connection = nullptr;
    xcb_window_t window = 0;  // the window made quiet last
    uint32_t mask = 0;        // the events it selects when not quiet
    bool quiet = false;
    xcb_atom_t wmState = XCB_ATOM_NONE;
    xcb_atom_t frameExtents = XCB_ATOM_NONE;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (!quiet || type != "xcb_generic_event_t") return false;
        const auto kind = static_cast<const xcb_generic_event_t*>(message)->response_type & 0x7f;
        // Errors are no news from the manager; property changes are what stays unselected
        // (one still on its way when the selection was dropped, or another window's).
        if (kind == 0 || kind == XCB_PROPERTY_NOTIFY) return false;
        Listen();
        return false;
    }

    void Listen() {
        quiet = false;
        const XcbCalls& xcb = Xcb();
        xcb.SelectEvents(connection, window, mask);
        // In this order: a change after Qt's reading arrives as a notification again.
        xcb.TellChanged(connection, window, wmState);
        xcb.TellChanged(connection, window, frameExtents);
        xcb.flush(connection);
    }
};

// One for the process, installed on the application that runs now (a program or test that
// makes a new one has it installed again).
PropertiesBack& Back() {
    static PropertiesBack* back = new PropertiesBack;  // outlives every application's filters
    static QPointer<QCoreApplication> installedOn;     // null again once that one has gone
    if (installedOn != QCoreApplication::instance()) {
        installedOn = QCoreApplication::instance();
        installedOn->installNativeEventFilter(back);
        back->window = 0;  // a window of the application before is no longer there
        back->quiet = false;
    }
    return *back;
}

}  // namespace

void FlushXlib(bool roundTrip) {
    // Looked up rather than linked: the program itself never links Xlib.
    using XFlushFunction = int (*)(Display*);
    using XSyncFunction = int (*)(Display*, int);
    static const auto xFlush = reinterpret_cast<XFlushFunction>(dlsym(RTLD_DEFAULT, "XFlush"));
    static const auto xSync = reinterpret_cast<XSyncFunction>(dlsym(RTLD_DEFAULT, "XSync"));
    const auto* x11 = X11();
    if (!x11) return;
    Display* display = x11->display();
    if (roundTrip && xSync) {
        xSync(display, 0);  // flushes as well
    } else if (xFlush) {
        xFlush(display);
    }
}

void ChangeWithPropertiesQuiet(unsigned long long window, const std::function<void()>& change,
                               bool roundTrip) {
    xcb_connection_t* connection = Connection();
    const XcbCalls& xcb = Xcb();
    const auto id = static_cast<xcb_window_t>(connection && xcb ? window : 0);
    const uint32_t mask = id ? xcb.EventMask(connection, id) : 0;
    if (mask & XCB_EVENT_MASK_PROPERTY_CHANGE) {
        PropertiesBack& back = Back();
        if (back.window != id || back.connection != connection) {
            back.connection = connection;
            back.window = id;
            back.mask = mask;
            back.wmState = xcb.Atom(connection, "WM_STATE");
            back.frameExtents = xcb.Atom(connection, "_NET_FRAME_EXTENTS");
        }
        // Sent at every change, not only when it was selected: Qt may have given the window
        // its whole event mask again since.
        xcb.SelectEvents(connection, id, mask & ~XCB_EVENT_MASK_PROPERTY_CHANGE);
        back.quiet = true;
    }
    change();
    // Xlib hands its WM_NAME request over after the selection went: the order is kept.
    FlushXlib(roundTrip);
}
