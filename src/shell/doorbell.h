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

  private:
    void answer();

    QByteArray path_;
    std::function<void()> rung_;
    int fd_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
};

// True once somebody listens at path and has been rung.
bool ringDoorbell(const QByteArray& path);
