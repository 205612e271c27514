/*
 * Runs when the two ticket screens come up. The ticket prices every row's odds from the qualities
 * of its two teams. The match screen reseeds the generator and draws its goal minutes.
 */
#include "controls/label.h"
#include "game/game.h"
#include "handlers.h"
#include "match/matchpanel.h"
#include "match/oddslabels.h"
#include "rules/numbertext.h"
#include "rules/random.h"
#include "screens/tiketyscreen.h"
#include "screens/tzapasscreen.h"

void tikety_Form_Activate(Game& game)
{
    TiketyScreen& t = game.tikety;
    for (int row = 0; row < TiketyScreen::rowCount; ++row) {
        const auto priced =
            oddsbands::apply(numbertext::value(t.kval_d[row]->caption()),
                             numbertext::value(t.kval_h[row]->caption()), game.random, false);
        writeOdds(t.oddsLabels(row), priced.odds);
    }
}

void tzapas_Form_Activate(Game& game)
{
    game.random.reseed();
    drawGoalMinutes(game.tzapas, game.random);
}
