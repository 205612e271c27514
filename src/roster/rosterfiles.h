#pragma once

#include <QString>
#include <optional>

// The three roster files: line N describes team N.
namespace roster {

constexpr int teamCount = 16;

struct Files {
    QString names;
    QString qualities;
    QString stadiums;

    // The game's own three files in a data folder.
    static Files in(const QString& dataFolder);
};

// Line n (from 1) of a Windows-1250 file: opened, read from the start and
// closed on every call, so an edited file counts at the next fetch. Only the
// start of an overlong line is given. Empty when the file cannot be read, is
// not a regular file, is shorter, or an overlong line comes before line n.
std::optional<QString> fetchLine(const QString& path, int n);

// A quality line's number: a whole number of at most six digits.
std::optional<int> quality(const QString& line);

// Whether the game can play from these files; otherwise a Czech message that
// names the file and the line at fault (a line too long for a name counts).
std::optional<QString> findFault(const Files& files);

} // namespace roster
