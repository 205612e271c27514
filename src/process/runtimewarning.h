#pragma once

// Without XDG_RUNTIME_DIR, or with one that is not the player's own, Qt warns
// at every look-up of the runtime folder, and Qt looks it up more than once
// while it starts: from here on each such warning reaches the player once. Installed before
// anything of Qt runs; other messages pass unchanged.
void warnOnceOfNoRuntimeFolder();
