#pragma once

// Whether a window manager looks after the X display's windows (one that
// says so on the root window, as the desktop's do). Off X11 the compositor
// always does.
bool windowManagerRuns();
