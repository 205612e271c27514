#pragma once

#include "xlib.h"

#include <optional>
#include <vector>

namespace randr {

// What RandR sets on one CRTC. The game changes its mode and keeps the rest;
// the display guard puts the whole of it back.
struct CrtcConfig {
    RRCrtc crtc = 0;
    RRMode mode = 0;
    int x = 0;
    int y = 0;
    Rotation rotation = RR_Rotate_0;
    std::vector<RROutput> outputs;

    bool operator==(const CrtcConfig&) const = default;
};

// The screen resources of one query, freed with the object.
class Resources {
  public:
    explicit Resources(Display* display);
    ~Resources();
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;

    XRRScreenResources* get() const { return res_; }
    explicit operator bool() const { return res_ != nullptr; }

  private:
    XRRScreenResources* res_;
};

// Xlib's default handler ends the process on a protocol error; a refused
// switch must not.
class QuietErrors {
  public:
    QuietErrors();
    ~QuietErrors();
    QuietErrors(const QuietErrors&) = delete;
    QuietErrors& operator=(const QuietErrors&) = delete;

  private:
    int (*previous_)(Display*, XErrorEvent*);
};

const XRRModeInfo* modeInfo(const XRRScreenResources* res, RRMode id);

std::optional<CrtcConfig> readCrtc(Display* display, XRRScreenResources* res, RRCrtc crtc);

// Sets the CRTC as config says and fits the screen to every active CRTC,
// growing it first and shrinking it after, so that it holds them at every
// moment. The caller grabs the server around it.
void applyCrtc(Display* display, XRRScreenResources* res, const CrtcConfig& config);

} // namespace randr
