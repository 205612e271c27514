/*
 * Turns the four termination signals into bytes on a non-blocking socket pair, so the handler only
 * writes and the event loop does the work. catchTerminationSignals must run first: until it has
 * made the pair, terminationPending is false and TerminationNotifier watches nothing. A byte
 * written before the notifier exists stays in the socket, so the notifier fires for it once the
 * loop runs. Each activation drains every waiting byte before calling the handler, so several
 * signals that arrive before the loop reaches them end in one call.
 */
#include "terminationsignals.h"

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Index 0 is read by the loop and index 1 written by the handler; both stay -1 when the pair
// cannot be made.
int signalPipe[2] = {-1, -1};

void notify(int)
{
    // The signal may come between a call and the read of its errno.
    const int saved = errno;
    const char byte = 1;
    // A full pipe already holds a request to end.
    [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
    errno = saved;
}

void drain()
{
    char bytes[16];
    while (::read(signalPipe[0], bytes, sizeof bytes) > 0) {
    }
}

} // namespace

void catchTerminationSignals()
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, signalPipe) != 0) {
        return;
    }
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        struct sigaction action = {};
        sigaction(signal, nullptr, &action);
        if (action.sa_handler == SIG_IGN) {
            continue;
        }
        action.sa_handler = notify;
        sigemptyset(&action.sa_mask);
        // SA_RESTART keeps system calls that the signal interrupts from failing with EINTR
        // elsewhere in the game.
        action.sa_flags = SA_RESTART;
        sigaction(signal, &action, nullptr);
    }
}

bool terminationPending()
{
    pollfd caught{signalPipe[0], POLLIN, 0};
    return signalPipe[0] >= 0 && ::poll(&caught, 1, 0) > 0;
}

TerminationNotifier::TerminationNotifier(std::function<void()> handler)
{
    if (signalPipe[0] < 0) {
        return;
    }
    notifier_ = std::make_unique<QSocketNotifier>(signalPipe[0], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(),
                     [handler = std::move(handler)] {
                         drain();
                         handler();
                     });
}

TerminationNotifier::~TerminationNotifier() = default;
