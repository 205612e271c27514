#pragma once

#include "displaymodes.h"

#include <memory>

// The X11 RandR backend: the modes of the output that shows the game, and a
// switch of that CRTC alone, so other monitors are left as they are.
class X11DisplayModes {
  public:
    // Null when the platform is not X11 or the server lacks RandR 1.2.
    static std::unique_ptr<DisplayModes> create();
};
