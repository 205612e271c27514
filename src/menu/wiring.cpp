/*
 * Connects the main menu's controls to their handlers on the stage. Each of the four menu items is
 * highlighted both when the mouse moves over it and when it gets keyboard focus. Losing focus, or
 * moving over the page itself, resets the colours through menu_Form_MouseMove. The lambdas hold
 * shell by reference, so shell must outlive these connections.
 */
#include "controls/button.h"
#include "controls/label.h"
#include "controls/picture.h"
#include "controls/shape.h"
#include "friendly/handlers.h"
#include "game/game.h"
#include "handlers.h"
#include "screens/menuscreen.h"
#include "screens/stage.h"
#include "ticket/handlers.h"

void connectMenu(Shell& shell, std::function<Game&()> wholeGame)
{
    MenuScreen& menu = shell.menu;
    Stage& stage = shell.stage;
    // The focus signals mirror the mouse ones, so the keyboard highlights the same item the mouse
    // would.
    for (Label* item : {menu.tiket, menu.pratelak, menu.autor, menu.konec}) {
        stage.on(item, &Label::mouseMoved, [&shell, item] { menu_item_MouseMove(shell, item); });
        stage.on(item, &Label::keyFocused, [&shell, item] { menu_item_MouseMove(shell, item); });
        stage.on(item, &Label::keyFocusLeft, [&shell] { menu_Form_MouseMove(shell); });
    }
    stage.on(&menu, &Page::mouseMoved, [&shell] { menu_Form_MouseMove(shell); });
    // wholeGame is called only when the item is clicked, so the game and its screens are not built
    // while the menu is merely wired.
    stage.on(menu.tiket, &Label::clicked, [wholeGame] { tiket_Click(wholeGame()); });
    stage.on(menu.pratelak, &Label::clicked, [wholeGame] { pratelak_Click(wholeGame()); });
    stage.on(menu.autor, &Label::clicked, [&shell] { menu_autor_Click(shell); });
    stage.on(menu.cmdExit, &Button::clicked, [&shell] { menu_cmdExit_Click(shell); });
    // Escape in Frame1 leads to the same handler as the exit button.
    stage.on(menu.Frame1, &Panel::escapePressed, [&shell] { menu_cmdExit_Click(shell); });
    stage.on(menu.Image1, &Image::doubleClicked, [&shell] { menu_Image1_DblClick(shell); });
    stage.on(menu.Label1, &Label::clicked, [&shell] { menu_Label1_Click(shell); });
    stage.on(menu.konec, &Label::clicked, [&shell] { menu_konec_Click(shell); });
}
