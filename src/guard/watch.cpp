#include "watch.h"

#include <array>
#include <cerrno>
#include <poll.h>
#include <unistd.h>

bool waitForGameToEnd(int gamePipe, Display* display)
{
    std::array<pollfd, 2> watched{{{gamePipe, POLLIN, 0}, {ConnectionNumber(display), POLLIN, 0}}};
    for (;;) {
        if (::poll(watched.data(), watched.size(), -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        if (watched[0].revents) {
            char byte = 0;
            const auto got = ::read(gamePipe, &byte, 1);
            if (got == 0) {
                return true;
            }
            if (got < 0 && errno != EINTR && errno != EAGAIN) {
                return false;
            }
        }
        if (watched[1].revents) {
            // Reading the connection drains stray events (a keyboard mapping
            // change goes to every client); a closed one ends the process
            // through the I/O error handler.
            XEventsQueued(display, QueuedAfterReading);
            while (XPending(display)) {
                XEvent event;
                XNextEvent(display, &event);
            }
        }
    }
}

void restoreIfStillGameMode(Display* display, const randr::GuardArgs& args)
{
    randr::QuietErrors quiet;
    // Nobody may change the mode between the look and the change.
    XGrabServer(display);
    if (randr::Resources res(display); res) {
        const auto now = randr::readCrtc(display, res.get(), args.saved.crtc);
        if (now && now->mode == args.gameMode && args.saved.mode != args.gameMode) {
            randr::applyCrtc(display, res.get(), args.saved);
        }
    }
    XUngrabServer(display);
    XSync(display, False);
}
