/*
 * Handles the ticket's choices before play. A tip bolds the chosen odds in its row and copies them
 * into the row's count, and the count button combines all counts into the total through totalOdds.
 * OK checks the stake against the account. An accepted stake is taken off the account and locks
 * the ticket for play.
 */
#include "common/messagesink.h"
#include "controls/button.h"
#include "controls/combobox.h"
#include "controls/label.h"
#include "controls/textbox.h"
#include "game/game.h"
#include "handlers.h"
#include "rules/numbertext.h"
#include "rules/stake.h"
#include "rules/totalodds.h"
#include "screens/tiketyscreen.h"

namespace {

// After acceptance, stake, OK, count and every tip are locked and only play is offered. Next
// ticket stays disabled until the ticket is settled.
void acceptStake(TiketyScreen& t)
{
    t.OK->setVisible(false);
    t.countv->setEnabled(false);
    t.sazka->setEnabled(false);
    const double account = numbertext::value(t.konto->caption());
    t.konto->setCaption(
        numbertext::format(numbertext::difference(account, numbertext::value(t.sazka->text()))));
    t.hrat->setVisible(true);
    t.cmdDalsi->setEnabled(false);
    for (ComboBox* tip : t.tip) {
        tip->setEnabled(false);
    }
}

} // namespace

void tikety_tip_Click(Game& game, int row)
{
    TiketyScreen& t = game.tikety;
    const int chosen = t.tip[row]->listIndex();
    const auto labels = t.oddsLabels(row);
    // Ignores -1, which reset leaves, and any index beyond the row's odds labels.
    if (chosen < 0 || chosen >= static_cast<int>(labels.size())) {
        return;
    }
    for (std::size_t i = 0; i < labels.size(); ++i) {
        labels[i]->setFontBold(static_cast<int>(i) == chosen);
    }
    // The row's count takes the chosen odds label's caption as text.
    t.count_tip[row]->setCaption(labels[static_cast<std::size_t>(chosen)]->caption());
}

void tikety_countv_Click(Game& game)
{
    QStringList tipOdds;
    // Rows without a tip still give "1", as reset leaves it.
    for (Label* odds : game.tikety.count_tip) {
        tipOdds.append(odds->caption());
    }
    game.tikety.mvyhra->setCaption(totalOdds(tipOdds));
}

void tikety_OK_Click(Game& game)
{
    TiketyScreen& t = game.tikety;
    const stake::Verdict verdict =
        stake::check(t.sazka->text(), numbertext::value(t.konto->caption()));
    if (verdict == stake::Verdict::Accepted) {
        acceptStake(t);
    } else {
        game.messages.show(stake::message(verdict));
    }
    // The total is recomputed whether the stake was accepted or refused.
    tikety_countv_Click(game);
}
