#pragma once

// Without XDG_RUNTIME_DIR Qt warns at every look-up of the runtime folder,
// and both Qt (while it starts) and the game (for its lock) look it up: from
// here on the warning reaches the player once. Installed before anything of
// Qt runs; other messages pass unchanged.
void warnOnceOfNoRuntimeFolder();
