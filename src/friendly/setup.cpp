/*
 * Starts a friendly match from the menu. Once the roster passes its checks, the menu is swapped
 * for the match screen and every score, stake, tip and odds field is cleared. Two different teams
 * are then drawn, and their name, quality and logo fill the two sides. Roster lines are fetched by
 * team number, so team numbers 1 to 16 index both the files and the logos.
 */
#include "common/messagesink.h"
#include "controls/button.h"
#include "controls/label.h"
#include "controls/picture.h"
#include "controls/textbox.h"
#include "game/game.h"
#include "game/rosterguard.h"
#include "game/teampictures.h"
#include "handlers.h"
#include "rules/random.h"
#include "screens/menuscreen.h"
#include "screens/stage.h"
#include "screens/zapasscreen.h"

#include <cmath>

namespace {

void resetMatch(ZapasScreen& z)
{
    z.goly_d->setCaption(QStringLiteral("0"));
    z.goly_h->setCaption(QStringLiteral("0"));
    z.polocas_d->setCaption(QStringLiteral("-"));
    z.polocas_h->setCaption(QStringLiteral("-"));
    z.cas->setText(QStringLiteral("0"));
    z.sazka->setText(QStringLiteral("0"));
    z.sazka->setEnabled(true);
    z.tip->setCaption(QString());
    z.Command1->setEnabled(true);
    for (Label* outcome : z.outcomeLabels()) {
        outcome->setEnabled(true);
    }
    for (Label* odds : z.oddsLabels()) {
        odds->setCaption(QString());
    }
    z.strelci_d->setCaption(QString());
    z.strelci_h->setCaption(QString());
}

// random.next() times 16, floored, plus 1 gives 1 to 16 while next() stays below 1; for example
// 0.49 gives floor(7.84) + 1 = 8.
int drawTeam(Random& random) { return static_cast<int>(std::floor(random.next() * 16.0)) + 1; }

} // namespace

bool pratelak_Click(Game& game)
{
    // On a refused roster the back-to-menu handler has already run, so false means this function
    // changed no screen.
    if (rosterRefused(game, zapas_cmdZpet_Click)) {
        return false;
    }
    ZapasScreen& z = game.zapas;
    game.stage.hideScreen(&game.menu);
    game.stage.showScreen(&z);
    resetMatch(z);
    game.random.reseed();
    int home = drawTeam(game.random);
    const int away = drawTeam(game.random);
    // A clash moves home up by one, or down to 15 when both drew 16, so the two sides always
    // differ: 16 and 16 become 15 against 16, and 7 and 7 become 8 against 7.
    if (home == away) {
        home = home < 16 ? home + 1 : 15;
    }
    const roster::Files& files = game.roster;
    // A missing line leaves the caption empty instead of failing the set-up.
    z.tym_d->setCaption(roster::fetchLine(files.names, home).value_or(QString()));
    z.tym_h->setCaption(roster::fetchLine(files.names, away).value_or(QString()));
    z.kval_d->setCaption(roster::fetchLine(files.qualities, home).value_or(QString()));
    z.kval_h->setCaption(roster::fetchLine(files.qualities, away).value_or(QString()));
    z.logo_d->setPicture(roster::logo(z, home));
    z.logo_h->setPicture(roster::logo(z, away));
    return true;
}
