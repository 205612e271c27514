/*
 * Tells whether an X11 window manager runs. It looks up the _NET_SUPPORTING_WM_CHECK atom and
 * reads that property on the first screen's root window.
 */
#include "windowmanager.h"

#include <QGuiApplication>
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

bool windowManagerRuns()
{
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) {
        // With no X connection (another platform, or no application yet) the answer is yes.
        return true;
    }
    const auto freed = [](void* reply) { std::free(reply); };
    static constexpr char name[] = "_NET_SUPPORTING_WM_CHECK";
    // only_if_exists is set, so an atom that no client ever created comes back as none: no window
    // manager has announced itself.
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(freed)> atom(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, sizeof name - 1, name),
                              nullptr),
        freed);
    if (!atom || atom->atom == XCB_ATOM_NONE) {
        return false;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::unique_ptr<xcb_get_property_reply_t, decltype(freed)> property(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, root, atom->atom, XCB_ATOM_WINDOW, 0, 1),
            nullptr),
        freed);
    return property && xcb_get_property_value_length(property.get()) > 0;
}
