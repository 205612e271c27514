/*
 * Connects the friendly match screen's controls to their handlers through the stage. Outcome
 * labels answer a click, a mouse move and keyboard focus, and focus runs the same handler as
 * hovering. Leaving focus, moving over an odds label or moving over the bare screen all run the
 * form's own mouse handler. Enter in the stake box and the timer's tick are routed here too.
 */
#include "controls/button.h"
#include "controls/label.h"
#include "controls/textbox.h"
#include "controls/timer.h"
#include "game/game.h"
#include "handlers.h"
#include "screens/stage.h"
#include "screens/zapasscreen.h"

void connectFriendly(Game& game)
{
    ZapasScreen& z = game.zapas;
    Stage& stage = game.stage;
    // Each lambda captures its own label pointer, so one handler serves every outcome label and
    // still knows which one was hit. The game is captured by reference and must outlive these
    // connections.
    for (Label* outcomeLabel : z.outcomeLabels()) {
        stage.on(outcomeLabel, &Label::clicked,
                 [&game, outcomeLabel] { zapas_tip_Click(game, outcomeLabel); });
        stage.on(outcomeLabel, &Label::mouseMoved,
                 [&game, outcomeLabel] { zapas_tip_MouseMove(game, outcomeLabel); });
        stage.on(outcomeLabel, &Label::keyFocused,
                 [&game, outcomeLabel] { zapas_tip_MouseMove(game, outcomeLabel); });
        stage.on(outcomeLabel, &Label::keyFocusLeft, [&game] { zapas_Form_MouseMove(game); });
    }
    for (Label* odds : z.oddsLabels()) {
        stage.on(odds, &Label::mouseMoved, [&game] { zapas_Form_MouseMove(game); });
    }
    stage.on(&z, &Page::mouseMoved, [&game] { zapas_Form_MouseMove(game); });
    stage.on(z.Command1, &Button::clicked, [&game] { zapas_Command1_Click(game); });
    // Enter in the stake box bets as "Hrát" does.
    stage.on(z.sazka, &TextBox::returnPressed, [&game] { zapas_Command1_Click(game); });
    stage.on(z.cmdZpet, &Button::clicked, [&game] { zapas_cmdZpet_Click(game); });
    stage.on(z.cmdDalsi, &Button::clicked, [&game] { zapas_cmdDalsi_Click(game); });
    // Each timeout plays one minute; the timer is disabled only at full time.
    stage.on(z.Timer1, &Timer::timeout, [&game] { zapas_Timer1_Timer(game); });
}
