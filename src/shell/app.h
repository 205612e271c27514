#pragma once

#include "common/messagesink.h"
#include "display/displaymodes.h"
#include "game/game.h"
#include "rules/random.h"

#include <memory>

class Stage;

// Builds the window with its four screens, wires the handlers and runs the
// start-up. Tests build it with recorders in place of the desktop.
class App {
  public:
    struct Parts {
        Services services;
        std::unique_ptr<DisplayModes> display;
        std::unique_ptr<MessageSink> messages;
        Random::SeedSource seeds;
        roster::Files roster;
    };

    explicit App(Parts parts);
    ~App();

    // The start-up work, then the menu shown. False when the program must end.
    bool start();

    Game& game() { return *game_; }
    Stage& stage() { return *stage_; }

  private:
    Parts parts_;
    Random random_;
    std::unique_ptr<Stage> stage_;
    std::unique_ptr<Game> game_;
};
