/*
 * Rings the X bell over a brief connection, whose closing sends the request.
 */
#include "framework/platform/shell/linux/Bell.h"

#include <X11/Xlib.h>

void ringBell() {
    if (Display *display = XOpenDisplay(nullptr)) {
        XBell(display, 0);
        XCloseDisplay(display);
    }
}
