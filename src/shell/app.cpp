/*
 * Builds the program's window. The constructor creates the stage and the menu screen and wires the
 * menu. The three game screens and the Game that joins them are built only by game(), which
 * start() schedules after the first frame is drawn.
 */
#include "app.h"

#include "friendly/handlers.h"
#include "menuhandlers.h"
#include "screens/menuscreen.h"
#include "screens/stage.h"
#include "screens/tiketyscreen.h"
#include "screens/tzapasscreen.h"
#include "screens/zapasscreen.h"
#include "ticket/handlers.h"

App::App(Parts parts)
    : parts_(std::move(parts)), random_(parts_.seeds ? parts_.seeds : &Random::clockSeed),
      stage_(std::make_unique<Stage>())
{
    auto* menu = new MenuScreen;
    shell_ = std::make_unique<Shell>(Shell{*stage_, *menu, random_, *parts_.messages,
                                           *parts_.display, parts_.services, parts_.roster});
    stage_->addScreen(menu);
    connectMenu(*shell_, [this]() -> Game& { return game(); });
}

App::~App() = default;

Game& App::game()
{
    // Only the first call builds; every later call returns the same Game.
    if (game_) {
        return *game_;
    }
    // Fills the menu's roster lists before the game screens are built.
    shell_->menu.addRosterLists();
    auto* zapas = new ZapasScreen;
    auto* tikety = new TiketyScreen;
    auto* tzapas = new TzapasScreen;
    game_ = std::make_unique<Game>(Game{*shell_, *zapas, *tikety, *tzapas});
    Game& game = *game_;
    // Each screen's activation handler holds a reference to the Game. game_ owns that object for
    // the App's whole life, so the reference stays valid.
    stage_->addScreen(zapas, [&game] { zapas_Form_Activate(game); });
    stage_->addScreen(tikety, [&game] { tikety_Form_Activate(game); });
    stage_->addScreen(tzapas, [&game] { tzapas_Form_Activate(game); });
    connectFriendly(game);
    connectTicket(game);
    return game;
}

bool App::start()
{
    bool ready = false;
    // ready stays false unless the load handler returns true, so the menu is shown only after a
    // successful start-up.
    stage_->dispatch([this, &ready] { ready = menu_Form_Load(*shell_); });
    if (!ready) {
        return false;
    }
    stage_->dispatch([this] { stage_->showScreen(&shell_->menu); });
    // Builds the game screens after the first frame is drawn, so the menu appears before that work
    // is done.
    stage_->afterFirstFrame([this] { game(); });
    stage_->show();
    return true;
}
