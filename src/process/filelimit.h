#pragma once

// The files the game may have open at once: the soft limit is raised to the
// hard one, as the game never hands a descriptor to select(). False, after a
// line on standard error, when even that is too few for the game (its X
// connection, fonts, the roster, the doorbell and its callers): it then ends
// before any window, rather than hang in the middle of its start.
bool enoughOpenFiles();

// The least the game starts with.
inline constexpr int neededOpenFiles = 64;
