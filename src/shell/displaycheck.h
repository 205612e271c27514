#pragma once

// Whether the toolkit will find a display; without one Qt would abort with a
// message of its own, and the game says it plainly instead.
bool displayReachable();
