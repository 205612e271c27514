/*
 * Implements the Crtc interface over Xlib RandR for the CRTC that shows the game, and wraps it in
 * CrtcDisplayModes. Every call builds a fresh GameCrtc, which silences X errors, reads the current
 * screen resources and picks the primary output's CRTC or else the first active one. GameCrtc
 * frees all of this when it goes out of scope. A mode switch grabs the server, widens the screen,
 * sets the CRTC, then shrinks the screen to fit every active CRTC.
 */
#include "x11displaymodes.h"

#include "crtcdisplaymodes.h"

#include <QGuiApplication>
#include <vector>

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

namespace {

// Returning zero tells Xlib the error is handled, so it is dropped.
int ignoreError(Display*, XErrorEvent*) { return 0; }

// Xlib's default error handler ends the process; a refused switch must not.
class QuietErrors {
  public:
    // XSetErrorHandler returns the handler it replaces, which the destructor puts back.
    QuietErrors() : previous_(XSetErrorHandler(ignoreError)) {}
    ~QuietErrors() { XSetErrorHandler(previous_); }
    QuietErrors(const QuietErrors&) = delete;
    QuietErrors& operator=(const QuietErrors&) = delete;

  private:
    int (*previous_)(Display*, XErrorEvent*);
};

// Holds resources from the Current variant, which reports the server's known state without probing
// outputs. res may be null.
struct Resources {
    explicit Resources(Display* display)
        : res(XRRGetScreenResourcesCurrent(display, DefaultRootWindow(display)))
    {
    }
    ~Resources()
    {
        if (res) {
            XRRFreeScreenResources(res);
        }
    }
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;
    XRRScreenResources* res;
};

// Searches the mode table for the id one by one. A CRTC that is off has mode 0, which finds
// nothing and gives null.
const XRRModeInfo* modeInfo(const XRRScreenResources* res, RRMode id)
{
    for (int i = 0; i < res->nmode; ++i) {
        if (res->modes[i].id == id) {
            return &res->modes[i];
        }
    }
    return nullptr;
}

// At 90 or 270 degrees the CRTC shows the mode with width and height swapped on the screen.
bool turned(const XRRCrtcInfo& info) { return info.rotation & (RR_Rotate_90 | RR_Rotate_270); }

// Keeps the mode's unrotated size; callers apply the rotation through sideways and setMode.
Crtc::Mode driven(const XRRModeInfo& info)
{
    return {info.id, static_cast<std::int32_t>(info.width), static_cast<std::int32_t>(info.height)};
}

// The CRTC of the primary output, else the first one that shows anything.
RRCrtc gameCrtc(Display* display, XRRScreenResources* res)
{
    // Zero when no output is primary. A primary output without a CRTC falls through to the search
    // below.
    if (RROutput primary = XRRGetOutputPrimary(display, DefaultRootWindow(display))) {
        if (XRROutputInfo* info = XRRGetOutputInfo(display, res, primary)) {
            const RRCrtc crtc = info->crtc;
            XRRFreeOutputInfo(info);
            if (crtc) {
                return crtc;
            }
        }
    }
    // Takes the first CRTC with a nonzero mode, in resource order.
    for (int i = 0; i < res->ncrtc; ++i) {
        XRRCrtcInfo* info = XRRGetCrtcInfo(display, res, res->crtcs[i]);
        const bool active = info && info->mode;
        if (info) {
            XRRFreeCrtcInfo(info);
        }
        if (active) {
            return res->crtcs[i];
        }
    }
    // Zero when nothing is shown; GameCrtc then leaves info null and every method does nothing or
    // returns empty.
    return 0;
}

// What RandR says now of the CRTC that shows the game; info is null when
// there is none. Errors are quiet while it lives.
struct GameCrtc {
    explicit GameCrtc(Display* display)
        : resources(display), id(resources.res ? gameCrtc(display, resources.res) : 0),
          info(id ? XRRGetCrtcInfo(display, resources.res, id) : nullptr)
    {
    }
    // info is freed here, before the members resources and then quiet are destroyed in reverse
    // order.
    ~GameCrtc()
    {
        if (info) {
            XRRFreeCrtcInfo(info);
        }
    }
    GameCrtc(const GameCrtc&) = delete;
    GameCrtc& operator=(const GameCrtc&) = delete;

    // Declaration order matters: quiet is built first and destroyed last, so errors stay quiet
    // over every request. resources is built before id and info read it.
    QuietErrors quiet;
    Resources resources;
    RRCrtc id;
    XRRCrtcInfo* info;
};

class X11Crtc : public Crtc {
  public:
    explicit X11Crtc(Display* display) : display_(display) {}

    // The modes of the output that the CRTC drives.
    std::vector<Mode> modes() override
    {
        const GameCrtc crtc(display_);
        std::vector<Mode> offered;
        // A CRTC without outputs gives an empty list. Only the first output's modes are read, even
        // when the CRTC drives several.
        if (!crtc.info || crtc.info->noutput < 1) {
            return offered;
        }
        if (XRROutputInfo* out =
                XRRGetOutputInfo(display_, crtc.resources.res, crtc.info->outputs[0])) {
            for (int i = 0; i < out->nmode; ++i) {
                // Output modes that the resources do not list are skipped.
                if (const XRRModeInfo* info = modeInfo(crtc.resources.res, out->modes[i])) {
                    offered.push_back(driven(*info));
                }
            }
            XRRFreeOutputInfo(out);
        }
        return offered;
    }

    std::optional<Mode> current() override
    {
        const GameCrtc crtc(display_);
        const XRRModeInfo* mode =
            crtc.info ? modeInfo(crtc.resources.res, crtc.info->mode) : nullptr;
        // Empty when no CRTC shows the game or its mode is not in the table.
        return mode ? std::optional<Mode>(driven(*mode)) : std::nullopt;
    }

    bool sideways() override
    {
        const GameCrtc crtc(display_);
        return crtc.info && turned(*crtc.info);
    }

    void setMode(const Mode& mode) override
    {
        const GameCrtc crtc(display_);
        if (!crtc.info) {
            return;
        }
        const XRRCrtcInfo& info = *crtc.info;
        // On a turned CRTC the area on the screen is the mode swapped: a 1024x768 mode at 90
        // degrees covers 768 wide and 1024 high.
        const int width = turned(info) ? mode.height : mode.width;
        const int height = turned(info) ? mode.width : mode.height;
        // The CRTC keeps its position, so its new right and bottom edges are x and y plus that
        // area.
        const QSize screen =
            boundingSize(crtc.resources.res, crtc.id, info.x + width, info.y + height);
        const int oldWidth = DisplayWidth(display_, DefaultScreen(display_));
        const int oldHeight = DisplayHeight(display_, DefaultScreen(display_));
        // The grab keeps other clients from acting on the screen between the resize, the switch
        // and the second resize.
        XGrabServer(display_);
        // The screen must hold the CRTC at every moment: grow first, shrink after.
        resizeScreen(std::max(screen.width(), oldWidth), std::max(screen.height(), oldHeight));
        // Only the mode changes: position, rotation and outputs are passed back as they were.
        XRRSetCrtcConfig(display_, crtc.resources.res, crtc.id, CurrentTime, info.x, info.y,
                         mode.id, info.rotation, info.outputs, info.noutput);
        resizeScreen(screen.width(), screen.height());
        XUngrabServer(display_);
        // XSync waits until the server has processed the requests, so their errors arrive while
        // QuietErrors still drops them.
        XSync(display_, False);
    }

  private:
    // The smallest screen that holds every active CRTC, the game's one ending at (right, bottom).
    QSize boundingSize(XRRScreenResources* res, RRCrtc game, int right, int bottom) const
    {
        // Starts from the game's new corner and grows to cover the current extent of each other
        // active CRTC. The game's own current extent is skipped because it is about to change.
        QSize size(right, bottom);
        for (int i = 0; i < res->ncrtc; ++i) {
            if (res->crtcs[i] == game) {
                continue;
            }
            if (XRRCrtcInfo* other = XRRGetCrtcInfo(display_, res, res->crtcs[i])) {
                if (other->mode) {
                    size = size.expandedTo(QSize(other->x + static_cast<int>(other->width),
                                                 other->y + static_cast<int>(other->height)));
                }
                XRRFreeCrtcInfo(other);
            }
        }
        return size;
    }

    void resizeScreen(int width, int height)
    {
        const int screen = DefaultScreen(display_);
        // Keeps the current millimetres per pixel, taken from the width and used for both sides.
        // For example, 508 mm over 1920 px is about 0.265.
        const double mmPerPixel =
            DisplayWidthMM(display_, screen) / static_cast<double>(DisplayWidth(display_, screen));
        XRRSetScreenSize(display_, DefaultRootWindow(display_), width, height,
                         static_cast<int>(width * mmPerPixel),
                         static_cast<int>(height * mmPerPixel));
    }

    Display* display_;
};

} // namespace

std::unique_ptr<DisplayModes> X11DisplayModes::create()
{
    // qApp is null before the application object exists, and the X11 interface is null on other
    // platforms.
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (!display) {
        return nullptr;
    }
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    // RandR 1.2 introduced CRTCs. The version is folded as major*100+minor, so 1.2 gives 102 and
    // 1.1 gives 101, which is refused.
    if (!XRRQueryExtension(display, &eventBase, &errorBase) ||
        !XRRQueryVersion(display, &major, &minor) || major * 100 + minor < 102) {
        return nullptr;
    }
    return std::make_unique<CrtcDisplayModes>(std::make_unique<X11Crtc>(display));
}
