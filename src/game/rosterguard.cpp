/*
 * Refuses a roster-dependent action when a roster file is foreign-owned or faulty, shows the first
 * reason found and sends the player back to the menu.
 */
#include "rosterguard.h"

#include "common/messagesink.h"
#include "game.h"
#include "process/ownedpath.h"

std::optional<QString> rosterNotOwned(const roster::Files& files)
{
    // Names, qualities and stadiums are checked in that order; the first foreign file gives the
    // message and later ones are not looked at.
    for (const QString& file : {files.names, files.qualities, files.stadiums}) {
        if (const OwnedPath checked = checkOwnership(file); !checked.owned()) {
            return checked.whyForeign() +
                   QStringLiteral(" Soubor soupisky %1 proto hra nečte.").arg(checked.path);
        }
    }
    return std::nullopt;
}

bool rosterRefused(Game& game, void (*backToMenu)(Game&))
{
    // Ownership is checked before content, so findFault never runs on a foreign file.
    auto fault = rosterNotOwned(game.roster);
    if (!fault) {
        fault = roster::findFault(game.roster);
    }
    if (!fault) {
        return false;
    }
    game.messages.show(*fault);
    backToMenu(game);
    return true;
}
