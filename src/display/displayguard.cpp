// Qt before Xlib, whose macros clash with Qt's names.
#include "process/childwatch.h"

#include "displayguard.h"

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// Both ends close on exec: the outside program and the browser never hold
// the write end, which would keep the guard waiting after the game is gone.
bool openPipe(int (&ends)[2])
{
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        return false;
    }
    // The read end becomes the guard's standard input; dup2 onto itself
    // would keep close-on-exec set.
    if (ends[0] == STDIN_FILENO) {
        const int moved = ::fcntl(ends[0], F_DUPFD_CLOEXEC, 3);
        ::close(ends[0]);
        ends[0] = moved;
        if (moved < 0) {
            ::close(ends[1]);
            return false;
        }
    }
    return true;
}

pid_t spawn(const std::string& program, const std::vector<std::string>& arguments, int input)
{
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, input, STDIN_FILENO);
    // Blocked until the guard ignores them: a Ctrl+C at this moment must not
    // end it before the game.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t terminal;
    sigemptyset(&terminal);
    for (const int signal : randr::terminalSignals) {
        sigaddset(&terminal, signal);
    }
    posix_spawnattr_setsigmask(&attributes, &terminal);
    // A session and process group of its own: a signal to the game's group
    // (a job killed in the shell, `timeout`, a terminal's hang-up) never
    // reaches it, and the pipe is its only tie to the game.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSID);

    pid_t pid = 0;
    const int failed =
        ::posix_spawn(&pid, program.c_str(), &files, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    return failed ? -1 : pid;
}

} // namespace

std::unique_ptr<DisplayGuard> DisplayGuard::start(const std::string& program,
                                                  const randr::GuardArgs& args)
{
    int ends[2] = {-1, -1};
    if (!openPipe(ends)) {
        return nullptr;
    }
    const pid_t pid = spawn(program, randr::toArguments(args), ends[0]);
    ::close(ends[0]);
    if (pid < 0) {
        ::close(ends[1]);
        return nullptr;
    }
    return std::unique_ptr<DisplayGuard>(new DisplayGuard(ends[1], pid));
}

DisplayGuard::DisplayGuard(int pipe, pid_t pid)
    : pipe_(pipe), watch_(std::make_unique<ChildWatch>(pid, [] {
          std::fputs("Ventolo: hlídač displeje skončil, displej není hlídán.\n", stderr);
      }))
{
}

// A guard still looking at the display goes on alone and ends by itself.
DisplayGuard::~DisplayGuard() { ::close(pipe_); }
