/*
 * Starts a new betting ticket. After the roster check, the ticket screen replaces the menu and its
 * stake controls and every row are reset. The roster is then loaded into the menu's team list, and
 * each row gets a home and an away team drawn from it. Home teams are drawn for all rows before
 * any away team, so the order of draws after the reseed is fixed.
 */
#include "controls/button.h"
#include "controls/combobox.h"
#include "controls/label.h"
#include "controls/textbox.h"
#include "game/game.h"
#include "game/rosterguard.h"
#include "game/rosterlists.h"
#include "handlers.h"
#include "rules/random.h"
#include "screens/menuscreen.h"
#include "screens/stage.h"
#include "screens/tiketyscreen.h"
#include "screens/tzapasscreen.h"

#include <cmath>

namespace {

constexpr int rows = TiketyScreen::rowCount;

// Returns the stake controls to their state before a stake: OK is shown, stake and count are
// enabled, play is hidden, and the counters read "0".
void resetTicket(Game& game)
{
    TiketyScreen& t = game.tikety;
    t.OK->setVisible(true);
    t.sazka->setEnabled(true);
    t.countv->setEnabled(true);
    t.hrat->setVisible(false);
    t.hrat->setEnabled(true);
    // Play takes OK's horizontal place, so it appears where OK was once a stake is accepted.
    t.hrat->move(t.OK->x(), t.hrat->y());
    t.m->setCaption(QStringLiteral("0"));
    t.lbltick->setCaption(QStringLiteral("0"));
    t.sazka->setText(QStringLiteral("0"));
    t.cmdDalsi->setEnabled(true);
    t.mvyhra->setCaption(QStringLiteral("0"));
    game.tzapas.j->setCaption(QStringLiteral("0"));
}

void resetRow(TiketyScreen& t, int row)
{
    t.count_tip[row]->setCaption(QStringLiteral("1"));
    // Index -1 leaves the row with no tip. The row's count goes back to "1", and the mark and the
    // bold odds are cleared.
    t.tip[row]->setListIndex(-1);
    t.tip[row]->setEnabled(true);
    t.tick[row]->setBackColor(vbcolor::white);
    t.tick[row]->setBorderStyle(0);
    for (Label* odds : t.oddsLabels(row)) {
        odds->setFontBold(false);
    }
}

roster::Team drawTeam(Game& game)
{
    const int count = game.menu.tymy->listCount();
    // Scales next() by the list count and rounds down: 0.37 with 20 teams picks position 7.
    const int position = static_cast<int>(std::floor(game.random.next() * count));
    return roster::take(game.menu, position);
}

} // namespace

bool tiket_Click(Game& game)
{
    if (rosterRefused(game, tikety_cmdZpet_Click)) {
        return false;
    }
    TiketyScreen& t = game.tikety;
    game.stage.hideScreen(&game.menu);
    game.stage.showScreen(&t);
    resetTicket(game);
    for (int row = 0; row < rows; ++row) {
        resetRow(t, row);
    }
    // The list is refilled and the generator reseeded for every new ticket, before any draw.
    roster::load(game.menu, game.roster);
    game.random.reseed();
    for (int row = 0; row < rows; ++row) {
        const roster::Team home = drawTeam(game);
        t.tym_d[row]->setCaption(home.name);
        t.kval_d[row]->setCaption(home.quality);
        t.stadionl[row]->setCaption(home.stadium);
        t.clogo[row]->setCaption(home.number);
    }
    for (int row = 0; row < rows; ++row) {
        const roster::Team away = drawTeam(game);
        t.tym_h[row]->setCaption(away.name);
        t.kval_h[row]->setCaption(away.quality);
        // The first rowCount stadium labels hold the home teams' stadiums, and the entries after
        // them hold the away teams'.
        t.stadionl[rows + row]->setCaption(away.stadium);
        t.vlogo[row]->setCaption(away.number);
    }
    return true;
}
