#pragma once

struct Game;

// A roster file that went bad while the game runs refuses the action that
// needed it: a message, then the screen's own way back to the menu, which
// also starts its account again at 100. True when refused.
bool rosterRefused(Game& game, void (*backToMenu)(Game&));
