#pragma once

// Xlib and RandR for the display code. Xlib calls one of its types Screen, as
// the game calls its pages; it is renamed here so that the program holds one
// type of that name (link-time optimisation insists, and rightly so).
#define Screen XlibScreen
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>
#undef Screen
