/*
 * Checks the roster before an action that needs it. On a fault it shows the message and replaces
 * the leaving screen with the menu.
 */
#include "rosterguard.h"

#include "common/messagesink.h"
#include "game.h"
#include "screens/menuscreen.h"
#include "screens/stage.h"

bool rosterRefused(Game& game, Screen& leaving)
{
    const auto fault = roster::findFault(game.roster);
    if (!fault) {
        return false;
    }
    game.messages.show(*fault);
    game.stage.hideScreen(&leaving);
    game.stage.showScreen(&game.menu);
    return true;
}
