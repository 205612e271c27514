#pragma once

class Label;
struct Game;

// Start-up and the main menu.

// The start-up work; false when the program must end (after a message).
bool menu_Form_Load(Game& game);

// The mouse over one of the four items: it turns green, the others black.
void menu_item_MouseMove(Game& game, Label* item);
void menu_Form_MouseMove(Game& game);

void menu_autor_Click(Game& game);
void menu_cmdExit_Click(Game& game);
void menu_Image1_DblClick(Game& game);
void menu_Label1_Click(Game& game);
void menu_konec_Click(Game& game);

void connectMenu(Game& game);
