#pragma once

// Opens /dev/null onto each of fd 0, 1 and 2 that is closed. Started with one
// of them closed, the game's own files would take its number: the X
// connection on fd 2 would get every warning written into it, and the game
// would hang with no window. Called first in main, before anything opens a file.
void openClosedStandardStreams();
