#pragma once

#include <QString>
#include <optional>

struct Game;

// A roster file that went bad while the game runs refuses the action that
// needed it: a message, then the screen's own way back to the menu, which
// also starts its account again at 100. True when refused.
bool rosterRefused(Game& game, void (*backToMenu)(Game&));

namespace roster {
struct Files;
}

// Why the roster is not read when somebody but the player and root could
// change one of its files or a folder above them; nothing when it is the
// player's.
std::optional<QString> rosterNotOwned(const roster::Files& files);
