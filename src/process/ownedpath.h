#pragma once

#include <QString>

// Whether anybody but the player and root could change what a path names: a
// program the game runs, or a file it reads, is trusted only when every
// folder on its way from the root, and the file itself, belongs to the
// player or root and is writable by nobody else. A folder with the sticky
// bit (such as /tmp) may be writable by all: nobody can replace another's
// entry in it. A group that nobody but the player is in counts as the
// player's own, as with a user's private group under umask 002.
struct OwnedPath {
    // With its links resolved: the path to use from here on, so that a link
    // changed after the look cannot lead elsewhere.
    QString path;
    // Empty when the path is the player's; else the first folder or file,
    // from the root down, that somebody else could change.
    QString foreign;
    bool foreignIsFolder = false;

    bool owned() const { return foreign.isEmpty(); }
    // For the player: "Složka /x není jen tvoje: mohou ji měnit i jiní
    // uživatelé." (or the same of a file).
    QString whyForeign() const;
};

OwnedPath checkOwnership(const QString& path);
