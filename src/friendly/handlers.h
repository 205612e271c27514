#pragma once

class Label;
struct Game;

// The friendly match.

// Set-up of a new match, from the menu or from "další ->". False when the
// roster cannot be read: the player is then back on the menu, as after
// "<- zpět".
bool pratelak_Click(Game& game);
void zapas_Form_Activate(Game& game);

void zapas_tip_Click(Game& game, Label* outcomeLabel);
void zapas_tip_MouseMove(Game& game, Label* outcomeLabel);
// Over an odds label or the screen's own surface.
void zapas_Form_MouseMove(Game& game);
void zapas_Command1_Click(Game& game);
void zapas_cmdZpet_Click(Game& game);
void zapas_cmdDalsi_Click(Game& game);
void zapas_Timer1_Timer(Game& game);

void connectFriendly(Game& game);
