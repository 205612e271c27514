#pragma once

#include "displaymodes.h"

// Where the display cannot be switched (Wayland, offscreen): no modes.
class NullDisplayModes : public DisplayModes {
  public:
    bool listMode(std::int32_t, Mode&) override { return false; }
    void change(const Mode&) override {}
    QSize currentSize() override;
};
