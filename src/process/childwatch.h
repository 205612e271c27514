#pragma once

#include <QObject>
#include <functional>
#include <sys/types.h>

// Learns on the event loop that a child process has ended, collects its exit
// status then, so that it leaves no zombie, and calls `ended`. The kernel
// reports the end on a pidfd; where it has none, the child is asked after
// once a second. A child still running when the watch goes is left to go on
// alone. No thread is made for it.
class ChildWatch : public QObject {
  public:
    ChildWatch(pid_t pid, std::function<void()> ended, QObject* parent = nullptr);
    ~ChildWatch() override;
    // A watch of its own that only reaps the child and then goes.
    static void reapWhenEnded(pid_t pid, QObject* owner);
    ChildWatch(const ChildWatch&) = delete;
    ChildWatch& operator=(const ChildWatch&) = delete;

  private:
    void check();

    pid_t pid_;
    std::function<void()> ended_;
    int pidfd_ = -1;
    bool reaped_ = false;
};
