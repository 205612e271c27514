/*
 * Prepares a friendly match each time the match screen activates. It reseeds the random source,
 * draws goal minutes, and prices the odds from the two kval captions.
 */
#include "controls/label.h"
#include "game/game.h"
#include "handlers.h"
#include "match/matchpanel.h"
#include "match/oddslabels.h"
#include "rules/numbertext.h"
#include "rules/oddsbands.h"
#include "rules/random.h"
#include "screens/zapasscreen.h"

void zapas_Form_Activate(Game& game)
{
    ZapasScreen& z = game.zapas;
    game.random.reseed();
    drawGoalMinutes(z, game.random);
    const auto priced = oddsbands::apply(numbertext::value(z.kval_d->caption()),
                                         numbertext::value(z.kval_h->caption()), game.random, true);
    writeOdds(z.oddsLabels(), priced.odds);
    // Each minute is written only when apply returned one; otherwise that caption keeps its
    // earlier text.
    if (priced.homeMinute) {
        z.domaci->setCaption(numbertext::format(*priced.homeMinute));
    }
    if (priced.awayMinute) {
        z.hoste->setCaption(numbertext::format(*priced.awayMinute));
    }
}
