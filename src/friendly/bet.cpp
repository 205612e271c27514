/*
 * Handles betting on the friendly match screen. Pointing at an outcome highlights it, and clicking
 * one writes its text and code. Command1 checks the tip and the stake against the balance; only
 * then does placeBet start the clock, deduct the stake and lock the betting controls. Going back
 * to the menu resets the balance to 100.
 */
#include "common/messagesink.h"
#include "controls/button.h"
#include "controls/label.h"
#include "controls/textbox.h"
#include "controls/timer.h"
#include "game/game.h"
#include "handlers.h"
#include "rules/numbertext.h"
#include "rules/outcome.h"
#include "rules/stake.h"
#include "screens/menuscreen.h"
#include "screens/stage.h"
#include "screens/zapasscreen.h"

namespace {

constexpr VbColor pointed = vbcolor::white;

void highlightOutcome(ZapasScreen& z, const Label* pointedLabel)
{
    // Every outcome label is repainted, so a nullptr clears all highlights.
    for (Label* outcome : z.outcomeLabels()) {
        outcome->setBackColor(outcome == pointedLabel ? pointed : vbcolor::buttonFace);
    }
}

Outcome outcomeOf(ZapasScreen& z, const Label* outcomeLabel)
{
    const auto labels = z.outcomeLabels();
    // A label's position in outcomeLabels selects its outcome in outcome::all, so both must list
    // the outcomes in the same order.
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (labels[i] == outcomeLabel) {
            return outcome::all[i];
        }
    }
    // A label outside the group falls back to Home.
    return Outcome::Home;
}

void placeBet(ZapasScreen& z)
{
    z.Timer1->setEnabled(true);
    z.sazka->setEnabled(false);
    const double balance = numbertext::value(z.money->caption());
    // The new balance is taken from the balance caption and the stake text at the moment the bet
    // is accepted.
    z.money->setCaption(
        numbertext::format(numbertext::difference(balance, numbertext::value(z.sazka->text()))));
    z.Command1->setEnabled(false);
    for (Label* outcome : z.outcomeLabels()) {
        outcome->setEnabled(false);
    }
    z.cmdZpet->setEnabled(false);
    z.cmdDalsi->setEnabled(false);
}

} // namespace

void zapas_tip_Click(Game& game, Label* outcomeLabel)
{
    const Outcome chosen = outcomeOf(game.zapas, outcomeLabel);
    game.zapas.tip->setCaption(outcome::text(chosen));
    game.zapas.tip_2->setCaption(QString::number(outcome::code(chosen)));
}

void zapas_tip_MouseMove(Game& game, Label* outcomeLabel)
{
    highlightOutcome(game.zapas, outcomeLabel);
}

void zapas_Form_MouseMove(Game& game) { highlightOutcome(game.zapas, nullptr); }

void zapas_Command1_Click(Game& game)
{
    ZapasScreen& z = game.zapas;
    // An empty tip caption means no outcome has been clicked yet.
    if (z.tip->caption().isEmpty()) {
        game.messages.show(stake::noTipMessage);
        return;
    }
    const stake::Verdict verdict =
        stake::check(z.sazka->text(), numbertext::value(z.money->caption()));
    // Any verdict other than Accepted only shows its message and leaves every control enabled.
    if (verdict != stake::Verdict::Accepted) {
        game.messages.show(stake::message(verdict));
        return;
    }
    placeBet(z);
}

void zapas_cmdZpet_Click(Game& game)
{
    game.stage.showScreen(&game.menu);
    game.stage.hideScreen(&game.zapas);
    // The balance is reset as the screen is left, so the next visit starts from 100.
    game.zapas.money->setCaption(QStringLiteral("100"));
}

void zapas_cmdDalsi_Click(Game& game)
{
    // The next match is prepared only when pratelak_Click reports success.
    if (pratelak_Click(game)) {
        zapas_Form_Activate(game);
        // The new match starts where the first one did: at the stake.
        game.zapas.sazka->setFocus(Qt::OtherFocusReason);
    }
}
