#include "x11displaymodes.h"

// Qt before Xlib, whose macros clash with Qt's names.
#include <QGuiApplication>
#include <vector>

#include "displayguard.h"
#include "randr/crtcconfig.h"

struct X11DisplayModes::Connection {
    Display* display = nullptr;
    Window root = 0;
    std::string guardProgram;
    std::unique_ptr<DisplayGuard> guard;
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
            const auto config = randr::readCrtc(display, res, res->crtcs[i]);
            if (config && config->mode) {
                return res->crtcs[i];
            }
        }
        return 0;
    }

    // The modes of the output that the CRTC drives.
    std::vector<std::pair<Mode, RRMode>> offeredModes(XRRScreenResources* res,
                                                      const randr::CrtcConfig& crtc) const
    {
        std::vector<std::pair<Mode, RRMode>> offered;
        if (crtc.outputs.empty()) {
            return offered;
        }
        if (XRROutputInfo* out = XRRGetOutputInfo(display, res, crtc.outputs.front())) {
            for (int i = 0; i < out->nmode; ++i) {
                if (const XRRModeInfo* info = randr::modeInfo(res, out->modes[i])) {
                    offered.push_back({{static_cast<std::int32_t>(info->width),
                                        static_cast<std::int32_t>(info->height)},
                                       info->id});
                }
            }
            XRRFreeOutputInfo(out);
        }
        return offered;
    }

    std::optional<randr::CrtcConfig> gameCrtcConfig(XRRScreenResources* res) const
    {
        const RRCrtc crtc = gameCrtc(res);
        return crtc ? randr::readCrtc(display, res, crtc) : std::nullopt;
    }

    void refreshModes()
    {
        modes.clear();
        randr::Resources res(display);
        const auto crtc = res ? gameCrtcConfig(res.get()) : std::nullopt;
        if (crtc) {
            for (const auto& [mode, id] : offeredModes(res.get(), *crtc)) {
                modes.push_back(mode);
            }
        }
    }

    void switchTo(const Mode& wanted)
    {
        randr::Resources res(display);
        const auto crtc = res ? gameCrtcConfig(res.get()) : std::nullopt;
        if (!crtc) {
            return;
        }
        randr::CrtcConfig changed = *crtc;
        changed.mode = 0;
        for (const auto& [mode, id] : offeredModes(res.get(), *crtc)) {
            if (mode.width == wanted.width && mode.height == wanted.height) {
                changed.mode = id;
                break;
            }
        }
        if (!changed.mode) {
            return;
        }
        guardBeforeFirstChange(*crtc, changed.mode);
        XGrabServer(display);
        randr::applyCrtc(display, res.get(), changed);
        XUngrabServer(display);
        XSync(display, False);
    }

    // However the game ends from here on, its guard puts this CRTC back.
    void guardBeforeFirstChange(const randr::CrtcConfig& saved, RRMode gameMode)
    {
        if (guard || guardProgram.empty() || saved.mode == gameMode) {
            return;
        }
        guard = DisplayGuard::start(guardProgram, {DisplayString(display), saved, gameMode});
    }

    QSize crtcSize()
    {
        randr::Resources res(display);
        const auto crtc = res ? gameCrtcConfig(res.get()) : std::nullopt;
        const XRRModeInfo* mode = crtc ? randr::modeInfo(res.get(), crtc->mode) : nullptr;
        if (!mode) {
            return {};
        }
        const bool sideways = crtc->rotation & (RR_Rotate_90 | RR_Rotate_270);
        return sideways ? QSize(static_cast<int>(mode->height), static_cast<int>(mode->width))
                        : QSize(static_cast<int>(mode->width), static_cast<int>(mode->height));
    }
};

std::unique_ptr<DisplayModes> X11DisplayModes::create(const std::string& guardProgram)
{
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return create(x11 ? x11->display() : nullptr, guardProgram);
}

std::unique_ptr<DisplayModes> X11DisplayModes::create(Display* display,
                                                      const std::string& guardProgram)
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
    connection->guardProgram = guardProgram;
    return std::unique_ptr<DisplayModes>(new X11DisplayModes(std::move(connection)));
}

X11DisplayModes::X11DisplayModes(std::unique_ptr<Connection> connection) : x_(std::move(connection))
{
}

X11DisplayModes::~X11DisplayModes() = default;

bool X11DisplayModes::listMode(std::int32_t index, Mode& mode)
{
    randr::QuietErrors quiet;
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
    randr::QuietErrors quiet;
    x_->switchTo(mode);
}

QSize X11DisplayModes::currentSize()
{
    randr::QuietErrors quiet;
    return x_->crtcSize();
}
