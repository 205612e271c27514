/*
 * Reads and writes one RandR CRTC setting and resizes the X screen around it. Resources frees one
 * screen-resources query; QuietErrors swaps in a handler that ignores every error and puts the
 * previous one back. applyCrtc looks up the mode's size, swaps it for a sideways rotation, grows
 * the screen to hold both the old screen and the new CRTC, sets the CRTC, then shrinks the screen
 * to the box around every active CRTC.
 */
#include "crtcconfig.h"

#include <algorithm>

namespace randr {

namespace {

int ignoreError(Display*, XErrorEvent*) { return 0; }

struct Size {
    int width = 0;
    int height = 0;
};

// The smallest screen that holds every active CRTC, the one being set
// covering (right, bottom).
Size boundingSize(Display* display, XRRScreenResources* res, RRCrtc setting, int right, int bottom)
{
    // Starting from the new CRTC's far corner keeps the result from being smaller than it: a
    // 1920x1080 mode at (1280, 0) starts the size at 3200x1080.
    Size size{right, bottom};
    for (int i = 0; i < res->ncrtc; ++i) {
        if (res->crtcs[i] == setting) {
            continue;
        }
        if (XRRCrtcInfo* other = XRRGetCrtcInfo(display, res, res->crtcs[i])) {
            // A CRTC with mode 0 is off and takes no room.
            if (other->mode) {
                size.width = std::max(size.width, other->x + static_cast<int>(other->width));
                size.height = std::max(size.height, other->y + static_cast<int>(other->height));
            }
            XRRFreeCrtcInfo(other);
        }
    }
    return size;
}

// Xlib keeps the size it was told at connection time; the root window's
// geometry is what the server has now.
Size currentScreenSize(Display* display, Window root)
{
    Window ignoredRoot = 0;
    int x = 0;
    int y = 0;
    unsigned width = 0;
    unsigned height = 0;
    unsigned border = 0;
    unsigned depth = 0;
    if (!XGetGeometry(display, root, &ignoredRoot, &x, &y, &width, &height, &border, &depth)) {
        // A failed query gives 0x0, so applyCrtc then grows the screen to the bounding size alone.
        return {};
    }
    return {static_cast<int>(width), static_cast<int>(height)};
}

void resizeScreen(Display* display, Window root, Size size)
{
    const int screen = DefaultScreen(display);
    // The physical size keeps the density the server started with.
    const double mmPerPixel =
        DisplayWidthMM(display, screen) / static_cast<double>(DisplayWidth(display, screen));
    XRRSetScreenSize(display, root, size.width, size.height,
                     static_cast<int>(size.width * mmPerPixel),
                     static_cast<int>(size.height * mmPerPixel));
}

} // namespace

Resources::Resources(Display* display)
    : res_(XRRGetScreenResourcesCurrent(display, DefaultRootWindow(display)))
{
}

Resources::~Resources()
{
    if (res_) {
        XRRFreeScreenResources(res_);
    }
}

QuietErrors::QuietErrors() : previous_(XSetErrorHandler(ignoreError)) {}

QuietErrors::~QuietErrors() { XSetErrorHandler(previous_); }

const XRRModeInfo* modeInfo(const XRRScreenResources* res, RRMode id)
{
    for (int i = 0; i < res->nmode; ++i) {
        if (res->modes[i].id == id) {
            return &res->modes[i];
        }
    }
    return nullptr;
}

std::optional<CrtcConfig> readCrtc(Display* display, XRRScreenResources* res, RRCrtc crtc)
{
    XRRCrtcInfo* info = XRRGetCrtcInfo(display, res, crtc);
    if (!info) {
        return std::nullopt;
    }
    CrtcConfig config{
        crtc,           info->mode,
        info->x,        info->y,
        info->rotation, std::vector<RROutput>(info->outputs, info->outputs + info->noutput)};
    XRRFreeCrtcInfo(info);
    return config;
}

void applyCrtc(Display* display, XRRScreenResources* res, const CrtcConfig& config)
{
    const XRRModeInfo* mode = modeInfo(res, config.mode);
    if (!mode) {
        return;
    }
    // A rotation by 90 or 270 degrees swaps the mode's sides on the screen: 1920x1080 turned takes
    // 1080 wide and 1920 high.
    const bool sideways = config.rotation & (RR_Rotate_90 | RR_Rotate_270);
    const int width = static_cast<int>(sideways ? mode->height : mode->width);
    const int height = static_cast<int>(sideways ? mode->width : mode->height);
    const Window root = DefaultRootWindow(display);
    const Size fitting =
        boundingSize(display, res, config.crtc, config.x + width, config.y + height);
    const Size now = currentScreenSize(display, root);
    // Growing to the larger of both sizes first keeps the old screen and the new CRTC inside it
    // while the CRTC changes.
    resizeScreen(display, root,
                 {std::max(fitting.width, now.width), std::max(fitting.height, now.height)});
    // XRRSetCrtcConfig takes a non-const output array, so the list is copied.
    auto outputs = config.outputs;
    XRRSetCrtcConfig(display, res, config.crtc, CurrentTime, config.x, config.y, config.mode,
                     config.rotation, outputs.data(), static_cast<int>(outputs.size()));
    // Only with the CRTC set can the screen shrink to what the CRTCs now cover.
    resizeScreen(display, root, fitting);
}

} // namespace randr
