#pragma once

#include <functional>
#include <memory>

class QSocketNotifier;

// SIGINT, SIGTERM, SIGHUP and SIGQUIT end the game as "Konec" does. They are
// caught from the first line of main(), so that one arriving while the game
// starts waits for the event loop instead of leaving the display switched.
// A signal the game was started with ignored (nohup) stays ignored.
void catchTerminationSignals();

// Whether a caught signal has not been handled yet.
bool terminationPending();

// Runs the handler on the event loop for every signal caught, those caught
// before it existed included.
class TerminationNotifier {
  public:
    explicit TerminationNotifier(std::function<void()> handler);
    ~TerminationNotifier();
    TerminationNotifier(const TerminationNotifier&) = delete;
    TerminationNotifier& operator=(const TerminationNotifier&) = delete;

  private:
    std::unique_ptr<QSocketNotifier> notifier_;
};
