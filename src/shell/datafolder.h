#pragma once

#include <QString>

// The folder data/ beside the game's own binary, which holds the roster and
// the outside program. It is never looked for through the working directory:
// started from a folder that somebody else filled, the game would run that
// person's data/res.exe as the player. Needs the application object.
QString dataFolder();
