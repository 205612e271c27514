#include "controls/button.h"
#include "controls/combobox.h"
#include "controls/textbox.h"
#include "controls/timer.h"
#include "game/game.h"
#include "handlers.h"
#include "screens/stage.h"
#include "screens/tiketyscreen.h"
#include "screens/tzapasscreen.h"

// Connects the ticket screen's controls, and the match screen's timer and back button, to the
// ticket handlers through stage.on. Each lambda holds the game by reference, and each per-row tip
// lambda also copies its row number.
void connectTicket(Game& game)
{
    TiketyScreen& t = game.tikety;
    Stage& stage = game.stage;
    for (int row = 0; row < TiketyScreen::rowCount; ++row) {
        // Every change of a row's current index runs the tip handler for that row.
        stage.on(t.tip[row], &ComboBox::currentIndexChanged,
                 [&game, row] { tikety_tip_Click(game, row); });
    }
    stage.on(t.countv, &Button::clicked, [&game] { tikety_countv_Click(game); });
    stage.on(t.OK, &Button::clicked, [&game] { tikety_OK_Click(game); });
    // Enter in the stake box confirms it as "OK" does.
    stage.on(t.sazka, &TextBox::returnPressed, [&game] { tikety_OK_Click(game); });
    stage.on(t.hrat, &Button::clicked, [&game] { tikety_hrat_Click(game); });
    stage.on(t.cmdDalsi, &Button::clicked, [&game] { tikety_cmdDalsi_Click(game); });
    stage.on(t.cmdZpet, &Button::clicked, [&game] { tikety_cmdZpet_Click(game); });
    // Each timer tick plays one match minute; the handler returns early until the match ends.
    stage.on(game.tzapas.Timer1, &Timer::timeout, [&game] { tzapas_Timer1_Timer(game); });
    stage.on(game.tzapas.cmdZpet, &Button::clicked, [&game] { tzapas_cmdZpet_Click(game); });
}
