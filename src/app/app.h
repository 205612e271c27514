#pragma once

#include "common/messagesink.h"
#include "display/displaymodes.h"
#include "fontwarmup.h"
#include "game/game.h"
#include "rules/random.h"
#include "window/gamewindow.h"

#include <memory>

class Stage;

// Builds the window with the menu, wires the handlers and runs the start-up.
// The three other screens are built once the menu is on screen, or sooner
// when something needs them. Tests build it with recorders in place of the
// desktop.
class App {
  public:
    struct Parts {
        Services services;
        std::unique_ptr<DisplayModes> display;
        std::unique_ptr<MessageSink> messages;
        Random::SeedSource seeds;
        roster::Files roster;
        QString outsideProgram;
        // The player asked for a window: it never fills the screen at start.
        bool windowed = false;
    };

    explicit App(Parts parts);
    ~App();

    // The start-up work, then the menu shown. False when the program must end.
    bool start();

    // The whole game: the screens that do not exist yet are built first.
    Game& game();
    // The window, the menu and what every screen shares; builds nothing.
    Shell& shell() { return *shell_; }
    Stage& stage() { return *stage_; }
    // The top-level window that holds the stage.
    GameWindow& window() { return *window_; }

  private:
    GameWindow::Showing firstShowing();

    Parts parts_;
    FontWarmUp fonts_;
    Random random_;
    Stage* stage_;
    std::unique_ptr<GameWindow> window_;
    std::unique_ptr<Shell> shell_;
    std::unique_ptr<Game> game_;
};
