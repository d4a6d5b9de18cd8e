/* Logs each change of a window's title as the X server reports it: one line per
 * PropertyNotify of _NET_WM_NAME, the wall clock's microseconds since 1970 when the event
 * arrived. One hop from the server, so the lateness it shows is the program's and the
 * server's, not a shell's.
 *   TitleWatch <window id> */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <xcb/xcb.h>

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: TitleWatch <window id>\n");
        return 2;
    }
    const xcb_window_t window = (xcb_window_t)strtoul(argv[1], NULL, 0);
    xcb_connection_t* x = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(x)) {
        fprintf(stderr, "TitleWatch: cannot connect to the X server\n");
        return 1;
    }
    const char name[] = "_NET_WM_NAME";
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, strlen(name), name), NULL);
    if (!atom) return 1;
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_void_cookie_t selected =
        xcb_change_window_attributes_checked(x, window, XCB_CW_EVENT_MASK, &mask);
    xcb_generic_error_t* error = xcb_request_check(x, selected);
    if (error) {
        fprintf(stderr, "TitleWatch: no window 0x%x\n", window);
        return 1;
    }
    setvbuf(stdout, NULL, _IOLBF, 0);
    for (xcb_generic_event_t* event; (event = xcb_wait_for_event(x)) != NULL; free(event)) {
        struct timespec now;
        clock_gettime(CLOCK_REALTIME, &now);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) continue;
        const xcb_property_notify_event_t* change = (const xcb_property_notify_event_t*)event;
        if (change->atom != atom->atom || change->state != XCB_PROPERTY_NEW_VALUE) continue;
        printf("%lld\n", (long long)now.tv_sec * 1000000 + now.tv_nsec / 1000);
    }
    return 0;
}
