/*
 * Each timer tick plays one minute of the friendly match. At the final whistle it enables "další
 * ->", settles the stake against the account and, when a tip was chosen, announces the result.
 * Settlement reads the tip code back from the tip_2 caption, so it uses whatever that label holds
 * at that moment.
 */
#include "controls/button.h"
#include "controls/label.h"
#include "controls/textbox.h"
#include "game/game.h"
#include "handlers.h"
#include "match/announcements.h"
#include "match/matchpanel.h"
#include "rules/numbertext.h"
#include "rules/outcome.h"
#include "rules/settlement.h"
#include "screens/zapasscreen.h"

namespace {

void settle(ZapasScreen& z)
{
    // A code that is not recognised gives no chosen outcome. The balance is then settled with won
    // false and odds 0, and nothing is announced.
    const auto chosen = outcome::fromCode(numbertext::value(z.tip_2->caption()));
    const bool won = chosen && outcome::wins(*chosen, homeGoals(z), awayGoals(z));
    // The odds label at the outcome's position supplies both the figure for the balance and the
    // text that is read out, so the two always agree.
    const QString odds = chosen ? z.oddsLabels()[outcome::position(*chosen)]->caption() : QString();
    const double balance =
        settledBalance(numbertext::value(z.money->caption()), numbertext::value(z.sazka->text()),
                       chosen ? numbertext::value(odds) : 0, won);
    z.money->setCaption(numbertext::format(balance));
    if (chosen) {
        announceFriendlyResult(z, *chosen, won, odds);
    }
}

} // namespace

void zapas_Timer1_Timer(Game& game)
{
    ZapasScreen& z = game.zapas;
    // playMatchMinute stops Timer1 itself at full time, so this settlement is reached once per
    // match.
    if (!playMatchMinute(z, game.random)) {
        return;
    }
    z.cmdDalsi->setEnabled(true);
    settle(z);
    // One Enter goes on to the next match.
    z.cmdDalsi->setFocus(Qt::OtherFocusReason);
}
