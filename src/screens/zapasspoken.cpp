/*
 * Gives the friendly-match screen its spoken names and descriptions: title, shared panel, tip,
 * account, stake and buttons. Each outcome label becomes a radio button whose name includes its
 * odds and whose description is its meaning. A connection keeps the checked state in step with the
 * chosen tip.
 */
#include "controls/button.h"
#include "controls/label.h"
#include "controls/spoken.h"
#include "controls/textbox.h"
#include "spokenbet.h"
#include "spokennames.h"
#include "zapasscreen.h"

#include <array>

namespace {

// What each outcome means, in the order 1, 0, 2, 10, 02.
const std::array<QString, 5> meanings{
    QStringLiteral("výhra domácích"), QStringLiteral("remíza"), QStringLiteral("výhra hostů"),
    QStringLiteral("výhra domácích nebo remíza"), QStringLiteral("remíza nebo výhra hostů")};

} // namespace

void speakZapas(ZapasScreen& z)
{
    using spoken::name;
    z.setAccessibleName(QStringLiteral("Ventolo – přátelský zápas"));
    speakMatchPanel(z);
    // clang-format off
    name(z.tip,      [&z] { return z.tip->caption().isEmpty() ? QStringLiteral("Tip nezvolen") : QStringLiteral("Tip %1").arg(z.tip->caption()); }, {z.tip});
    name(z.Command1, QStringLiteral("Hrát"));
    // clang-format on
    z.Label3->setBuddy(z.tip);
    speakAccount(z.money);
    speakStake(z.sazka, z.Label4);
    z.Command1->setAccessibleDescription(QStringLiteral("Vsadit a začít zápas"));
    z.cmdDalsi->setAccessibleDescription(QStringLiteral("Další přátelský zápas"));
    z.cmdZpet->setAccessibleDescription(QStringLiteral("Zpět do hlavního menu"));

    const auto outcomes = z.outcomeLabels();
    const auto odds = z.oddsLabels();
    // One pass per outcome uses the same index in outcomes, odds and meanings, so all three must
    // keep the order 1, 0, 2, 10, 02.
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        Label* outcome = outcomes[i];
        Label* price = odds[i];
        // One of five: the chosen one is checked.
        spoken::role(outcome, QAccessible::RadioButton);
        // Every outcome starts unchecked; only the connection below checks one.
        spoken::setChecked(outcome, false);
        name(outcome, [outcome, price] { return withOdds(outcome->caption(), price->caption()); },
             {price});
        outcome->setAccessibleDescription(meanings[i]);
        // The odds label gets its own name as well, naming its outcome, so it can be told apart
        // when reached on its own.
        name(price,
             [outcome, price] {
                 return QStringLiteral("Kurz na %1: %2").arg(outcome->caption(), price->caption());
             },
             {price});
    }
    // Runs on each change of the tip's caption. The whole captions are compared: tip 10 checks
    // only tip10 and not tip1. An empty tip checks none of the five.
    QObject::connect(z.tip, &Label::captionChanged, &z, [&z] {
        for (Label* outcome : z.outcomeLabels()) {
            spoken::setChecked(outcome, outcome->caption() == z.tip->caption());
        }
    });
}
