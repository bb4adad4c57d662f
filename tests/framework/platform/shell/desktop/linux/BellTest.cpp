/*
 * Rings the bell and expects the test's own connection to the X display to be told.
 */
#include "framework/platform/shell/linux/Bell.h"

#include <gtest/gtest.h>

// Last, since its macros clash with GoogleTest's names.
#include <X11/XKBlib.h>

TEST(BellTest, TheDisplayHearsIt) {
    Display *display = XkbOpenDisplay(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(display, nullptr);
    XkbSelectEvents(display, XkbUseCoreKbd, XkbBellNotifyMask, XkbBellNotifyMask);
    // Throws away what is queued already, so that earlier events do not count.
    XSync(display, True);
    ringBell();
    XSync(display, False);
    EXPECT_GT(XPending(display), 0);
    XCloseDisplay(display);
}
