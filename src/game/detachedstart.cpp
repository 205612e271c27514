#include "detachedstart.h"

#include <QCoreApplication>
#include <QFile>
#include <QSocketNotifier>
#include <QTimer>

#include <csignal>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// Spawn attributes that give the program a clean start: its own session, no
// blocked signals and every signal at its default action.
class CleanStart {
  public:
    CleanStart()
    {
        posix_spawnattr_init(&attributes_);
        sigset_t none;
        sigemptyset(&none);
        sigset_t all;
        sigfillset(&all);
        posix_spawnattr_setsigmask(&attributes_, &none);
        posix_spawnattr_setsigdefault(&attributes_, &all);
        posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK |
                                                   POSIX_SPAWN_SETSIGDEF);
    }
    ~CleanStart() { posix_spawnattr_destroy(&attributes_); }
    CleanStart(const CleanStart&) = delete;
    CleanStart& operator=(const CleanStart&) = delete;

    const posix_spawnattr_t* get() const { return &attributes_; }

  private:
    posix_spawnattr_t attributes_;
};

// Collects a child's exit status on the event loop once it has ended, then
// goes. The kernel reports the end on a pidfd; where it has none, the child
// is asked after once a second.
class Reaper : public QObject {
  public:
    Reaper(pid_t pid, QObject* parent) : QObject(parent), pid_(pid)
    {
        pidfd_ = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
        if (pidfd_ >= 0) {
            auto* ended = new QSocketNotifier(pidfd_, QSocketNotifier::Read, this);
            connect(ended, &QSocketNotifier::activated, this, &Reaper::reap);
        } else {
            auto* ask = new QTimer(this);
            connect(ask, &QTimer::timeout, this, &Reaper::reap);
            ask->start(1000);
        }
    }
    ~Reaper() override
    {
        if (pidfd_ >= 0) {
            ::close(pidfd_);
        }
    }
    Reaper(const Reaper&) = delete;
    Reaper& operator=(const Reaper&) = delete;

  private:
    void reap()
    {
        // Zero while it runs; its pid, or an error when somebody else took
        // its status, once it has ended.
        if (done_ || ::waitpid(pid_, nullptr, WNOHANG) == 0) {
            return;
        }
        done_ = true;
        if (auto* ended = findChild<QSocketNotifier*>()) {
            ended->setEnabled(false);
        }
        if (auto* ask = findChild<QTimer*>()) {
            ask->stop();
        }
        deleteLater();
    }

    pid_t pid_;
    int pidfd_ = -1;
    bool done_ = false;
};

} // namespace

bool startDetached(const QString& program)
{
    // posix_spawn returns only once the program has been executed or has
    // failed to be, without copying the game's memory as a fork would.
    const QByteArray path = QFile::encodeName(program);
    char* const arguments[] = {const_cast<char*>(path.constData()), nullptr};
    const CleanStart start;
    pid_t pid = 0;
    if (posix_spawn(&pid, path.constData(), nullptr, start.get(), arguments, environ) != 0) {
        return false;
    }
    // Without an event loop nothing can collect it; the game that ends
    // leaves it to init.
    if (QCoreApplication::instance()) {
        new Reaper(pid, QCoreApplication::instance());
    }
    return true;
}
