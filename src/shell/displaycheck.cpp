/*
 * Decides whether a display can be reached. A non-xcb platform, or a Wayland-only session, is
 * accepted without a probe; otherwise it opens an X connection and closes it again.
 */
#include "displaycheck.h"

#include <cstdlib>
#include <string_view>

#include <X11/Xlib.h>

bool displayReachable()
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    // A prefix test, so a value such as xcb with options still counts as xcb and is probed.
    if (platform && *platform && std::string_view(platform).substr(0, 3) != "xcb") {
        return true;
    }
    if (std::getenv("WAYLAND_DISPLAY") && !std::getenv("DISPLAY")) {
        return true;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        return false;
    }
    XCloseDisplay(display);
    return true;
}
