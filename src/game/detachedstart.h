#pragma once

#include <QString>

// Starts a program by path with no arguments and no shell, in a session of
// its own, without waiting for it. False when it cannot be started (missing,
// not executable). The program is never contacted again; once it ends, a
// small thread collects its exit status so that it leaves no zombie behind.
bool startDetached(const QString& program);
