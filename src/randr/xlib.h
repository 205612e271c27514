#pragma once

// Xlib and RandR for the display code.
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>
