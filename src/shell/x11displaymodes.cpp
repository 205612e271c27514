#include "x11displaymodes.h"

#include <QGuiApplication>
#include <vector>

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

namespace {

int ignoreError(Display*, XErrorEvent*) { return 0; }

// Xlib's default error handler ends the process; a refused switch must not.
class QuietErrors {
  public:
    QuietErrors() : previous_(XSetErrorHandler(ignoreError)) {}
    ~QuietErrors() { XSetErrorHandler(previous_); }
    QuietErrors(const QuietErrors&) = delete;
    QuietErrors& operator=(const QuietErrors&) = delete;

  private:
    int (*previous_)(Display*, XErrorEvent*);
};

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

const XRRModeInfo* modeInfo(const XRRScreenResources* res, RRMode id)
{
    for (int i = 0; i < res->nmode; ++i) {
        if (res->modes[i].id == id) {
            return &res->modes[i];
        }
    }
    return nullptr;
}

} // namespace

struct X11DisplayModes::Connection {
    Display* display = nullptr;
    Window root = 0;
    std::vector<Mode> modes;

    // The CRTC of the primary output, else the first one that shows anything.
    RRCrtc gameCrtc(XRRScreenResources* res) const
    {
        if (RROutput primary = XRRGetOutputPrimary(display, root)) {
            if (XRROutputInfo* info = XRRGetOutputInfo(display, res, primary)) {
                const RRCrtc crtc = info->crtc;
                XRRFreeOutputInfo(info);
                if (crtc) {
                    return crtc;
                }
            }
        }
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
        return 0;
    }

    // The modes of the output that the CRTC drives.
    std::vector<std::pair<Mode, RRMode>> offeredModes(XRRScreenResources* res, RRCrtc crtc) const
    {
        std::vector<std::pair<Mode, RRMode>> offered;
        XRRCrtcInfo* crtcInfo = XRRGetCrtcInfo(display, res, crtc);
        if (!crtcInfo) {
            return offered;
        }
        if (crtcInfo->noutput > 0) {
            if (XRROutputInfo* out = XRRGetOutputInfo(display, res, crtcInfo->outputs[0])) {
                for (int i = 0; i < out->nmode; ++i) {
                    if (const XRRModeInfo* info = modeInfo(res, out->modes[i])) {
                        offered.push_back({{static_cast<std::int32_t>(info->width),
                                            static_cast<std::int32_t>(info->height)},
                                           info->id});
                    }
                }
                XRRFreeOutputInfo(out);
            }
        }
        XRRFreeCrtcInfo(crtcInfo);
        return offered;
    }

    void refreshModes()
    {
        modes.clear();
        Resources r(display);
        if (!r.res) {
            return;
        }
        if (const RRCrtc crtc = gameCrtc(r.res)) {
            for (const auto& [mode, id] : offeredModes(r.res, crtc)) {
                modes.push_back(mode);
            }
        }
    }

    void switchTo(const Mode& wanted)
    {
        Resources r(display);
        const RRCrtc crtc = r.res ? gameCrtc(r.res) : 0;
        if (!crtc) {
            return;
        }
        RRMode id = 0;
        for (const auto& [mode, modeId] : offeredModes(r.res, crtc)) {
            if (mode.width == wanted.width && mode.height == wanted.height) {
                id = modeId;
                break;
            }
        }
        XRRCrtcInfo* info = XRRGetCrtcInfo(display, r.res, crtc);
        if (!id || !info) {
            if (info) {
                XRRFreeCrtcInfo(info);
            }
            return;
        }
        const bool sideways = info->rotation & (RR_Rotate_90 | RR_Rotate_270);
        const int width = sideways ? wanted.height : wanted.width;
        const int height = sideways ? wanted.width : wanted.height;
        const QSize screen = boundingSize(r.res, crtc, info->x + width, info->y + height);
        const int oldWidth = DisplayWidth(display, DefaultScreen(display));
        const int oldHeight = DisplayHeight(display, DefaultScreen(display));
        XGrabServer(display);
        // The screen must hold the CRTC at every moment: grow first, shrink after.
        resizeScreen(std::max(screen.width(), oldWidth), std::max(screen.height(), oldHeight));
        XRRSetCrtcConfig(display, r.res, crtc, CurrentTime, info->x, info->y, id, info->rotation,
                         info->outputs, info->noutput);
        resizeScreen(screen.width(), screen.height());
        XUngrabServer(display);
        XSync(display, False);
        XRRFreeCrtcInfo(info);
    }

    // The smallest screen that holds every active CRTC, the game's one ending at (right, bottom).
    QSize boundingSize(XRRScreenResources* res, RRCrtc game, int right, int bottom) const
    {
        QSize size(right, bottom);
        for (int i = 0; i < res->ncrtc; ++i) {
            if (res->crtcs[i] == game) {
                continue;
            }
            if (XRRCrtcInfo* other = XRRGetCrtcInfo(display, res, res->crtcs[i])) {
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
        const int screen = DefaultScreen(display);
        const double mmPerPixel =
            DisplayWidthMM(display, screen) / static_cast<double>(DisplayWidth(display, screen));
        XRRSetScreenSize(display, root, width, height, static_cast<int>(width * mmPerPixel),
                         static_cast<int>(height * mmPerPixel));
    }

    QSize crtcSize()
    {
        Resources r(display);
        const RRCrtc crtc = r.res ? gameCrtc(r.res) : 0;
        if (!crtc) {
            return {};
        }
        QSize size;
        if (XRRCrtcInfo* info = XRRGetCrtcInfo(display, r.res, crtc)) {
            size = QSize(static_cast<int>(info->width), static_cast<int>(info->height));
            XRRFreeCrtcInfo(info);
        }
        return size;
    }
};

std::unique_ptr<DisplayModes> X11DisplayModes::create()
{
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return create(x11 ? x11->display() : nullptr);
}

std::unique_ptr<DisplayModes> X11DisplayModes::create(Display* display)
{
    if (!display) {
        return nullptr;
    }
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    if (!XRRQueryExtension(display, &eventBase, &errorBase) ||
        !XRRQueryVersion(display, &major, &minor) || major * 100 + minor < 102) {
        return nullptr;
    }
    auto connection = std::make_unique<Connection>();
    connection->display = display;
    connection->root = DefaultRootWindow(display);
    return std::unique_ptr<DisplayModes>(new X11DisplayModes(std::move(connection)));
}

X11DisplayModes::X11DisplayModes(std::unique_ptr<Connection> connection) : x_(std::move(connection))
{
}

X11DisplayModes::~X11DisplayModes() = default;

bool X11DisplayModes::listMode(std::int32_t index, Mode& mode)
{
    QuietErrors quiet;
    if (index == 0) {
        x_->refreshModes();
    }
    if (index < 0 || static_cast<std::size_t>(index) >= x_->modes.size()) {
        return false;
    }
    mode = x_->modes[static_cast<std::size_t>(index)];
    return true;
}

void X11DisplayModes::change(const Mode& mode)
{
    QuietErrors quiet;
    x_->switchTo(mode);
}

QSize X11DisplayModes::currentSize()
{
    QuietErrors quiet;
    return x_->crtcSize();
}
