/*
 * Accessible text shared by the betting screens.
 */
#include "spokenbet.h"

#include "controls/label.h"
#include "controls/spoken.h"
#include "controls/textbox.h"

QString withOdds(const QString& tip, const QString& odds)
{
    // With empty odds only the tip is read.
    return odds.isEmpty() ? tip : QStringLiteral("%1, kurz %2").arg(tip, odds);
}

void speakAccount(Label* account)
{
    spoken::name(account,
                 [account] { return QStringLiteral("Konto %1 Kč").arg(account->caption()); },
                 {account});
}

void speakStake(TextBox* stake, Label* caption)
{
    spoken::name(stake, QStringLiteral("Sázka"));
    // The caption label is tied to the box, so the caption names it.
    caption->setBuddy(stake);
    stake->setAccessibleDescription(QStringLiteral("v korunách, nejméně 10 Kč"));
}
