#include "controls/button.h"
#include "controls/combobox.h"
#include "controls/label.h"
#include "game/game.h"
#include "handlers.h"
#include "match/announcements.h"
#include "match/matchpanel.h"
#include "rules/numbertext.h"
#include "rules/outcome.h"
#include "screens/tiketyscreen.h"
#include "screens/tzapasscreen.h"

namespace {

QString withScore(const QString& name, int goals)
{
    return name + QStringLiteral("(%1)").arg(goals);
}

void markRow(TiketyScreen& t, int row, int home, int away)
{
    Label* mark = t.tick[row];
    // The tip is known by its text, so "02" is never taken for "2".
    const auto tip = outcome::fromText(t.tip[row]->text());
    if (!tip) {
        mark->setBackColor(vbcolor::white);
        return;
    }
    mark->setBorderStyle(1);
    mark->setBackColor(outcome::wins(*tip, home, away) ? vbcolor::green : vbcolor::red);
}

} // namespace

void tzapas_Timer1_Timer(Game& game)
{
    TzapasScreen& tz = game.tzapas;
    if (!playMatchMinute(tz, game.random)) {
        return;
    }
    TiketyScreen& t = game.tikety;
    const int k = static_cast<int>(numbertext::value(tz.j->caption()));
    const int home = homeGoals(tz);
    const int away = awayGoals(tz);
    t.tym_d[k]->setCaption(withScore(t.tym_d[k]->caption(), home));
    t.tym_h[k]->setCaption(withScore(t.tym_h[k]->caption(), away));
    markRow(t, k, home, away);
    announceTicketRow(t, k);
    // One Enter goes back to the ticket.
    tz.cmdZpet->setFocus(Qt::OtherFocusReason);
}
