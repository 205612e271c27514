#include "rosterguard.h"

#include "common/messagesink.h"
#include "game.h"

bool rosterRefused(Game& game, void (*backToMenu)(Game&))
{
    const auto fault = roster::findFault(game.roster);
    if (!fault) {
        return false;
    }
    game.messages.show(*fault);
    backToMenu(game);
    return true;
}
