/*
 * Builds the application: the stage, window and menu at construction, the three game screens only
 * when game() is first called. start() loads the menu through the stage and stops on failure. It
 * then shows the menu and builds the game after the first frame, so the menu appears before the
 * other screens exist. Shell and Game hold references to the stage's screens and to the App's own
 * random generator and parts.
 */
#include "app.h"

#include "friendly/handlers.h"
#include "menu/handlers.h"
#include "screens/menuscreen.h"
#include "screens/stage.h"
#include "screens/tiketyscreen.h"
#include "screens/tzapasscreen.h"
#include "screens/zapasscreen.h"
#include "ticket/handlers.h"
#include "window/gamewindow.h"

// Without a seed source the generator seeds from the clock.
App::App(Parts parts)
    : parts_(std::move(parts)), random_(parts_.seeds ? parts_.seeds : &Random::clockSeed),
      stage_(new Stage), window_(std::make_unique<GameWindow>(*stage_))
{
    auto* menu = new MenuScreen;
    // Shell refers to members of this App, so it must not outlive them.
    shell_ =
        std::make_unique<Shell>(Shell{*stage_, *menu, random_, *parts_.messages, *parts_.display,
                                      parts_.services, parts_.roster, parts_.outsideProgram});
    stage_->addScreen(menu);
    // The menu gets a function that builds the game on demand, not the game itself.
    connectMenu(*shell_, [this]() -> Game& { return game(); });
    // Closing the window runs the same handler as the menu's menu_konec_Click.
    stage_->on(window_.get(), &GameWindow::closeRequested, [this] { menu_konec_Click(*shell_); });
}

// The window goes first: closing it moves the focus, and the handlers that
// follow the focus still need the shell and the game.
App::~App() { window_.reset(); }

Game& App::game()
{
    // Later calls return the game built first; the screens are built only once.
    if (game_) {
        return *game_;
    }
    shell_->menu.addRosterLists();
    auto* zapas = new ZapasScreen;
    auto* tikety = new TiketyScreen;
    auto* tzapas = new TzapasScreen;
    game_ = std::make_unique<Game>(Game{*shell_, *zapas, *tikety, *tzapas});
    Game& game = *game_;
    // The activation callbacks keep a reference to the Game held by game_, whose address stays
    // fixed while game_ owns it.
    stage_->addScreen(zapas, [&game] { zapas_Form_Activate(game); });
    stage_->addScreen(tikety, [&game] { tikety_Form_Activate(game); });
    stage_->addScreen(tzapas, [&game] { tzapas_Form_Activate(game); });
    connectFriendly(game);
    connectTicket(game);
    return game;
}

GameWindow::Showing App::firstShowing()
{
    // A windowed start never switches the display.
    if (parts_.windowed) {
        return GameWindow::Showing::Window;
    }
    // Start-up has switched the display to 800 x 600 wherever it is offered;
    // elsewhere the window fills the output by scaling.
    return listsMode(*parts_.display, 800, 600) ? GameWindow::Showing::Switched
                                                : GameWindow::Showing::Filled;
}

bool App::start()
{
    bool ready = false;
    // Start-up work runs through the stage's dispatch. A false result ends start() before anything
    // is shown.
    stage_->dispatch([this, &ready] { ready = menu_Form_Load(*shell_); });
    if (!ready) {
        return false;
    }
    stage_->dispatch([this] { stage_->showScreen(&shell_->menu); });
    // Building the other screens waits until the menu has drawn once.
    stage_->afterFirstFrame([this] { game(); });
    window_->showAs(firstShowing());
    return true;
}
