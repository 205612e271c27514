#pragma once

#include "displaymodes.h"

#include <memory>
#include <string>

typedef struct _XDisplay Display;

// The X11 RandR backend: the modes of the output that shows the game, and a
// switch of that CRTC alone, so other monitors are left as they are.
class X11DisplayModes {
  public:
    // Null when the platform is not X11, the server lacks RandR 1.2 or it is
    // Xwayland, whose modes are only emulated. The
    // guard program is started before the game's own switch, never for the
    // way back; none when empty.
    static std::unique_ptr<DisplayModes> create(const std::string& guardProgram);
    // The same over a connection of the caller's own, which must outlive it;
    // this lets the game look at the display before Qt starts.
    static std::unique_ptr<DisplayModes> create(Display* display,
                                                const std::string& guardProgram = {});
};
