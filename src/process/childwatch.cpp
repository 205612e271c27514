#include "childwatch.h"

#include <QSocketNotifier>
#include <QTimer>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

ChildWatch::ChildWatch(pid_t pid, std::function<void()> ended, QObject* parent)
    : QObject(parent), pid_(pid), ended_(std::move(ended))
{
    // Through syscall, as this C library's header declares pidfd_open
    // without C linkage.
    pidfd_ = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
    if (pidfd_ >= 0) {
        auto* end = new QSocketNotifier(pidfd_, QSocketNotifier::Read, this);
        connect(end, &QSocketNotifier::activated, this, &ChildWatch::check);
    } else {
        auto* ask = new QTimer(this);
        connect(ask, &QTimer::timeout, this, &ChildWatch::check);
        ask->start(1000);
    }
}

ChildWatch::~ChildWatch()
{
    // The notifier goes before the descriptor it watches.
    delete findChild<QSocketNotifier*>();
    if (pidfd_ >= 0) {
        ::close(pidfd_);
    }
    // One that is done already is reaped now; its number is never waited
    // for twice, as it may belong to another process by then.
    if (!reaped_) {
        ::waitpid(pid_, nullptr, WNOHANG);
    }
}

void ChildWatch::reapWhenEnded(pid_t pid, QObject* owner)
{
    auto* watch = new ChildWatch(pid, {}, owner);
    watch->ended_ = [watch] { watch->deleteLater(); };
}

void ChildWatch::check()
{
    // Zero while it runs; its pid, or an error when somebody else took its
    // status, once it has ended.
    if (reaped_ || ::waitpid(pid_, nullptr, WNOHANG) == 0) {
        return;
    }
    reaped_ = true;
    if (auto* end = findChild<QSocketNotifier*>()) {
        end->setEnabled(false);
    }
    if (auto* ask = findChild<QTimer*>()) {
        ask->stop();
    }
    if (ended_) {
        ended_();
    }
}
