/*
 * Inspects environment variables and opens a short-lived X connection, so the game can judge the
 * desktop before Qt starts.
 */
#include "desktopprobe.h"

#include "x11displaymodes.h"

#include <cstdlib>
#include <string_view>

#include "randr/xlib.h"

namespace {

bool otherPlatformAsked()
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    // An unset or empty variable asks for nothing; any value that does not begin with "xcb" counts
    // as another platform.
    return platform && *platform && std::string_view(platform).substr(0, 3) != "xcb";
}

} // namespace

bool x11Desktop()
{
    const char* session = std::getenv("XDG_SESSION_TYPE");
    return !otherPlatformAsked() && !std::getenv("WAYLAND_DISPLAY") &&
           !(session && std::string_view(session) == "wayland");
}

bool gameOutputLists(std::int16_t width, std::int16_t height)
{
    // The connection is closed here, after the modes object built on it has gone out of scope at
    // the end of the try block.
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        return false;
    }
    bool listed = false;
    // Any exception while reading the display leaves the result false.
    try {
        if (const auto modes = X11DisplayModes::create(display)) {
            listed = listsMode(*modes, width, height);
        }
    } catch (...) {
        // A display that cannot be read offers nothing.
    }
    XCloseDisplay(display);
    return listed;
}
