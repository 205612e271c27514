#pragma once

class Screen;
struct Game;

// A roster file that went bad while the game runs refuses the action that
// needed it: a message, and the player is back on the menu with both
// accounts as they were. True when refused.
bool rosterRefused(Game& game, Screen& leaving);
