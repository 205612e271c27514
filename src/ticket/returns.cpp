/*
 * Settles each match on the ticket and leads back from the ticket. Returning from a match counts
 * the row as kept when its mark is white or green, then moves to the next row. After the last row,
 * the account is paid only when all eight rows were kept.
 */
#include "controls/button.h"
#include "controls/label.h"
#include "controls/textbox.h"
#include "game/game.h"
#include "handlers.h"
#include "match/announcements.h"
#include "rules/numbertext.h"
#include "rules/settlement.h"
#include "screens/menuscreen.h"
#include "screens/stage.h"
#include "screens/tiketyscreen.h"
#include "screens/tzapasscreen.h"

namespace {

// Counters live as label text, so each step reads the number, adds one and writes it back: "3"
// becomes "4".
QString plusOne(const QString& text) { return numbertext::format(numbertext::value(text) + 1); }

void payOut(TiketyScreen& t)
{
    const double account =
        settledBalance(numbertext::value(t.konto->caption()), numbertext::value(t.sazka->text()),
                       numbertext::value(t.mvyhra->caption()), true);
    t.konto->setCaption(numbertext::format(account));
}

} // namespace

void tzapas_cmdZpet_Click(Game& game)
{
    TiketyScreen& t = game.tikety;
    TzapasScreen& tz = game.tzapas;
    const int row = static_cast<int>(numbertext::value(tz.j->caption()));
    const VbColor mark = t.tick[row]->backColor();
    // A white mark is a row without a tip and does not spoil the ticket; only red does.
    if (mark == vbcolor::white || mark == vbcolor::green) {
        t.lbltick->setCaption(plusOne(t.lbltick->caption()));
    }
    tz.j->setCaption(plusOne(tz.j->caption()));
    // After the last row, the match counter goes back to "0" and the next-ticket button is enabled
    // again.
    if (numbertext::value(tz.j->caption()) == TiketyScreen::rowCount) {
        t.cmdDalsi->setEnabled(true);
        tz.j->setCaption(QStringLiteral("0"));
        const bool paid = t.lbltick->caption() == QLatin1String("8");
        if (paid) {
            payOut(t);
        }
        announceTicketSettlement(t, paid);
    }
    game.stage.hideScreen(&tz);
    game.stage.showScreen(&t);
}

void tikety_cmdDalsi_Click(Game& game)
{
    if (tiket_Click(game)) {
        tikety_Form_Activate(game);
    }
}

void tikety_cmdZpet_Click(Game& game)
{
    game.stage.hideScreen(&game.tikety);
    game.stage.showScreen(&game.menu);
    // Leaving to the menu sets the account back to 100 for the next ticket.
    game.tikety.konto->setCaption(QStringLiteral("100"));
}
