#pragma once

#include <cstdint>

// Looks at the desktop before the toolkit starts.

// Whether the game will run on a plain X11 desktop: no other platform asked
// for, no Wayland session.
bool x11Desktop();

// Whether the X display lists width x height on the output that will show the
// game, the mode the game switches to at start-up.
bool gameOutputLists(std::int16_t width, std::int16_t height);
