#pragma once

struct Game;

// The betting ticket.

// A new ticket, from the menu or from "další ->". False when the roster
// cannot be read: the player is then back on the menu, as after "<- zpět".
bool tiket_Click(Game& game);
void tikety_Form_Activate(Game& game);
void tzapas_Form_Activate(Game& game);

void tikety_tip_Click(Game& game, int row);
void tikety_countv_Click(Game& game);
void tikety_OK_Click(Game& game);
void tikety_hrat_Click(Game& game);
void tzapas_Timer1_Timer(Game& game);
void tzapas_cmdZpet_Click(Game& game);
void tikety_cmdDalsi_Click(Game& game);
void tikety_cmdZpet_Click(Game& game);

void connectTicket(Game& game);
