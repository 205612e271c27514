#pragma once

#include <QByteArray>
#include <functional>
#include <memory>

class QSocketNotifier;

// A Unix socket on which a later start of the game rings: a plain socket of
// the C library, because Qt's local sockets would load the network module
// and its Kerberos and proxy libraries into every start.
class Doorbell {
  public:
    // Listens at path, which must lie in a folder only the user can enter;
    // a socket left there is replaced. Each ring calls rung.
    Doorbell(const QByteArray& path, std::function<void()> rung);
    ~Doorbell();
    Doorbell(const Doorbell&) = delete;
    Doorbell& operator=(const Doorbell&) = delete;

    bool listening() const { return fd_ >= 0; }

    // How long the bell stops listening when it cannot take a caller.
    static constexpr int pauseAfterFailure = 500; // ms

  private:
    void answer();

    QByteArray path_;
    std::function<void()> rung_;
    int fd_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
};

enum class Ring {
    Answered,
    // Somebody listens but has a queue of rings it does not take: a game
    // that is stopped or hung.
    Busy,
    // Nobody listens there, or no socket can be there.
    Nobody,
};

// Rings once and never waits for a game that does not take the ring.
Ring ringDoorbell(const QByteArray& path);

// Whether a socket can have this path at all: Unix socket addresses are short.
bool fitsDoorbell(const QByteArray& path);
