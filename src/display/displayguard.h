#pragma once

#include "randr/guardargs.h"

#include <memory>
#include <string>
#include <sys/types.h>

class ChildWatch;

// The game's side of the display guard: a child process that waits for the
// game to end, however it ends, and puts the saved CRTC back if the game's
// mode is still set. The game holds the only write end of the guard's pipe;
// it closes when the game ends or drops this object. A guard that ends
// while the game runs (it could not open the display) is reaped at once, and
// the player told on standard error that the display is unguarded.
class DisplayGuard {
  public:
    // Null when the guard cannot be started; the game then runs unguarded.
    static std::unique_ptr<DisplayGuard> start(const std::string& program,
                                               const randr::GuardArgs& args);

    ~DisplayGuard();
    DisplayGuard(const DisplayGuard&) = delete;
    DisplayGuard& operator=(const DisplayGuard&) = delete;

  private:
    DisplayGuard(int pipe, pid_t pid);

    int pipe_;
    // Reaps the guard once it ends, and then tells the player.
    std::unique_ptr<ChildWatch> watch_;
};
