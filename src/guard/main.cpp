// ventolo-guard: started by the game before it switches the display mode
// away from the one it found. It holds the read end of a pipe on its
// standard input whose write end only the game holds; however the game ends,
// the pipe closes and the guard puts the display back if the game's mode is
// still set.

#include "watch.h"

#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

[[noreturn]] int quitQuietly(Display*) { _exit(0); }

// The guard must outlive the game, whatever the terminal sends them both.
void ignoreTerminalSignals()
{
    sigset_t terminal;
    sigemptyset(&terminal);
    for (const int signal : randr::terminalSignals) {
        std::signal(signal, SIG_IGN);
        sigaddset(&terminal, signal);
    }
    sigprocmask(SIG_UNBLOCK, &terminal, nullptr);
}

} // namespace

int main(int argc, char* argv[])
{
    // The game starts it in a session of its own; started any other way it
    // leaves its parent's process group here, so that nothing sent to that
    // group ends it with the game.
    ::setsid();
    ignoreTerminalSignals();
    // Whatever else the game had open is not the guard's to keep alive.
    close_range(3, ~0U, 0);
    const auto args = randr::fromArguments({argv + 1, argv + argc});
    if (!args) {
        std::fputs("ventolo-guard: the game starts this program itself; it takes "
                   "DISPLAY CRTC MODE X Y ROTATION GAME-MODE OUTPUT... and the game's pipe on "
                   "standard input.\n",
                   stderr);
        return 2;
    }
    XSetIOErrorHandler(quitQuietly);
    Display* display = XOpenDisplay(args->display.c_str());
    if (!display) {
        return 1;
    }
    // Never change the display under a game that may still run.
    if (waitForGameToEnd(STDIN_FILENO, display)) {
        restoreIfStillGameMode(display, *args);
    }
    XCloseDisplay(display);
    return 0;
}
