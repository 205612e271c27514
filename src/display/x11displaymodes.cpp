#include "x11displaymodes.h"

// Qt before Xlib, whose macros clash with Qt's names.
#include <QGuiApplication>
#include <string_view>
#include <vector>

#include "crtcdisplaymodes.h"
#include "displayguard.h"
#include "randr/crtcconfig.h"

namespace {

bool turned(const randr::CrtcConfig& config)
{
    return config.rotation & (RR_Rotate_90 | RR_Rotate_270);
}

Crtc::Mode driven(const XRRModeInfo& info)
{
    return {info.id, static_cast<std::int32_t>(info.width), static_cast<std::int32_t>(info.height)};
}

// The CRTC of the primary output, else the first one that shows anything.
RRCrtc gameCrtc(Display* display, XRRScreenResources* res)
{
    if (RROutput primary = XRRGetOutputPrimary(display, DefaultRootWindow(display))) {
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

// What RandR says now of the CRTC that shows the game; config is empty when
// there is none. Errors are quiet while it lives.
struct GameCrtc {
    explicit GameCrtc(Display* display) : resources(display)
    {
        if (const RRCrtc id = resources ? gameCrtc(display, resources.get()) : 0) {
            config = randr::readCrtc(display, resources.get(), id);
        }
    }

    randr::QuietErrors quiet;
    randr::Resources resources;
    std::optional<randr::CrtcConfig> config;
};

// Xwayland lists modes that it only emulates for a client: the compositor
// stretches that client's full-screen picture as a bitmap. The game scales
// its own drawing there instead, as it does on Wayland itself.
bool xwayland(Display* display)
{
    const randr::QuietErrors quiet;
    const randr::Resources resources(display);
    if (!resources) {
        return false;
    }
    XRRScreenResources* res = resources.get();
    bool found = false;
    for (int i = 0; i < res->noutput && !found; ++i) {
        if (XRROutputInfo* info = XRRGetOutputInfo(display, res, res->outputs[i])) {
            found = std::string_view(info->name, static_cast<std::size_t>(info->nameLen))
                        .starts_with("XWAYLAND");
            XRRFreeOutputInfo(info);
        }
    }
    return found;
}

class X11Crtc : public Crtc {
  public:
    X11Crtc(Display* display, std::string guardProgram)
        : display_(display), guardProgram_(std::move(guardProgram))
    {
    }

    State read() override
    {
        const GameCrtc crtc(display_);
        State state;
        if (!crtc.config) {
            return state;
        }
        XRRScreenResources* res = crtc.resources.get();
        state.sideways = turned(*crtc.config);
        if (const XRRModeInfo* mode = randr::modeInfo(res, crtc.config->mode)) {
            state.current = driven(*mode);
        }
        if (!crtc.config->outputs.empty()) {
            state.modes = outputModes(res, crtc.config->outputs.front());
        }
        return state;
    }

    void setMode(const Mode& mode) override
    {
        const GameCrtc crtc(display_);
        if (!crtc.config) {
            return;
        }
        randr::CrtcConfig changed = *crtc.config;
        changed.mode = mode.id;
        XGrabServer(display_);
        randr::applyCrtc(display_, crtc.resources.get(), changed);
        XUngrabServer(display_);
        XSync(display_, False);
    }

    // However the game ends from here on, its guard puts this CRTC back.
    void guard(const Mode& gameMode) override
    {
        const GameCrtc crtc(display_);
        if (guard_ || guardProgram_.empty() || !crtc.config || crtc.config->mode == gameMode.id) {
            return;
        }
        guard_ = DisplayGuard::start(guardProgram_,
                                     {DisplayString(display_), *crtc.config, gameMode.id});
    }

  private:
    // The modes of an output that the CRTC drives.
    std::vector<Mode> outputModes(XRRScreenResources* res, RROutput output)
    {
        std::vector<Mode> offered;
        if (XRROutputInfo* out = XRRGetOutputInfo(display_, res, output)) {
            for (int i = 0; i < out->nmode; ++i) {
                if (const XRRModeInfo* info = randr::modeInfo(res, out->modes[i])) {
                    offered.push_back(driven(*info));
                }
            }
            XRRFreeOutputInfo(out);
        }
        return offered;
    }

    Display* display_;
    std::string guardProgram_;
    std::unique_ptr<DisplayGuard> guard_;
};

} // namespace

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
        !XRRQueryVersion(display, &major, &minor) || major * 100 + minor < 102 ||
        xwayland(display)) {
        return nullptr;
    }
    return std::make_unique<CrtcDisplayModes>(std::make_unique<X11Crtc>(display, guardProgram));
}
