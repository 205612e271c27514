#pragma once

#include <QString>

// The folder of the game's own binary, with links resolved: from /proc, or,
// where /proc cannot be read, from the path the binary was started by
// (AT_EXECFN), resolved against the working directory of the start. Call
// rememberProgramFolder() first in main, before anything changes that
// directory. Empty when neither can be read, and never the root: a game
// that cannot tell where it lies must not look for data/ at /data.
void rememberProgramFolder();
QString programFolder();

// The folder data/ beside the game's own binary, which holds the roster and
// the outside program. It is never looked for through the working directory:
// started from a folder that somebody else filled, the game would run that
// person's data/res.exe as the player.
QString dataFolder();
