#include "detachedstart.h"

#include "process/childwatch.h"

#include <QCoreApplication>
#include <QFile>
#include <csignal>
#include <spawn.h>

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
    if (QObject* app = QCoreApplication::instance()) {
        ChildWatch::reapWhenEnded(pid, app);
    }
    return true;
}
