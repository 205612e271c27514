/*
 * Connects the menu's labels, exit button and picture, and the stage's close request, to their
 * handlers through stage.on. Each lambda holds the game by reference, so the game must outlive
 * these connections.
 */
#include "controls/button.h"
#include "controls/label.h"
#include "controls/picture.h"
#include "friendly/handlers.h"
#include "game/game.h"
#include "menuhandlers.h"
#include "screens/menuscreen.h"
#include "screens/stage.h"
#include "ticket/handlers.h"

void connectMenu(Game& game)
{
    MenuScreen& menu = game.menu;
    Stage& stage = game.stage;
    // All four labels report mouse movement to one handler, which is told which label moved.
    // Movement over the rest of the screen has its own handler.
    for (Label* item : {menu.tiket, menu.pratelak, menu.autor, menu.konec}) {
        stage.on(item, &Label::mouseMoved, [&game, item] { menu_item_MouseMove(game, item); });
    }
    stage.on(&menu, &Screen::mouseMoved, [&game] { menu_Form_MouseMove(game); });
    stage.on(menu.tiket, &Label::clicked, [&game] { tiket_Click(game); });
    stage.on(menu.pratelak, &Label::clicked, [&game] { pratelak_Click(game); });
    stage.on(menu.autor, &Label::clicked, [&game] { menu_autor_Click(game); });
    stage.on(menu.cmdExit, &Button::clicked, [&game] { menu_cmdExit_Click(game); });
    stage.on(menu.Image1, &Image::doubleClicked, [&game] { menu_Image1_DblClick(game); });
    stage.on(menu.Label1, &Label::clicked, [&game] { menu_Label1_Click(game); });
    stage.on(menu.konec, &Label::clicked, [&game] { menu_konec_Click(game); });
    // Closing the window runs the same handler as the konec label, so both ways out take one path.
    stage.on(&stage, &Stage::closeRequested, [&game] { menu_konec_Click(game); });
}
