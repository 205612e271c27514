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

#include <optional>

namespace {

QString withScore(const QString& name, int goals)
{
    return name + QStringLiteral("(%1)").arg(goals);
}

// Whether the row's tip came out; nothing for a row without one.
std::optional<bool> markRow(TiketyScreen& t, int row, int home, int away)
{
    Label* mark = t.tick[row];
    // The tip is known by its text, so "02" is never taken for "2".
    const auto tip = outcome::fromText(t.tip[row]->text());
    if (!tip) {
        mark->setBackColor(vbcolor::white);
        return std::nullopt;
    }
    const bool right = outcome::wins(*tip, home, away);
    mark->setBorderStyle(1);
    mark->setBackColor(right ? vbcolor::green : vbcolor::red);
    return right;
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
    const std::optional<bool> right = markRow(t, k, home, away);
    announceTicketRow(t, k, right);
    // One Enter goes back to the ticket.
    tz.cmdZpet->setFocus(Qt::OtherFocusReason);
}
