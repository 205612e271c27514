#pragma once

#include <functional>

class Label;
struct Game;
struct Shell;

// Start-up and the main menu.

// The start-up work; false when the program must end (after a message).
bool menu_Form_Load(Shell& shell);

// The mouse over one of the four items: it turns green, the others black.
void menu_item_MouseMove(Shell& shell, Label* item);
void menu_Form_MouseMove(Shell& shell);

void menu_autor_Click(Shell& shell);
void menu_cmdExit_Click(Shell& shell);
void menu_Image1_DblClick(Shell& shell);
void menu_Label1_Click(Shell& shell);
void menu_konec_Click(Shell& shell);

// "Přátelák" and "Tiket" ask wholeGame for the game, which builds the screens
// they lead to if they do not exist yet.
void connectMenu(Shell& shell, std::function<Game&()> wholeGame);
