#pragma once

#include <QString>

// Starts a program by path with no arguments and no shell, in a session of
// its own, without waiting for it. False when it cannot be started (missing,
// not executable). The program is never contacted again; once it ends, the
// event loop collects its exit status, so that it leaves no zombie behind.
// No thread is made for it: a player at the limit of processes loses no
// game to the outside program.
bool startDetached(const QString& program);
