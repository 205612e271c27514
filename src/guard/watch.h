#pragma once

#include "randr/guardargs.h"

#include "randr/xlib.h"

// Sleeps until the game's end of the pipe closes, whatever ended the game;
// false when the pipe cannot be watched, so the game may still run. Ends the
// process quietly if the X server goes away first.
bool waitForGameToEnd(int gamePipe, Display* display);

// Puts the saved CRTC back if it still shows the game's mode; a mode that
// the player or the game's own "Konec" set meanwhile stays.
void restoreIfStillGameMode(Display* display, const randr::GuardArgs& args);
