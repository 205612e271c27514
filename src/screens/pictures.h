/*
 * Builds the Qt resource paths of the pictures compiled into the program.
 */
#pragma once

#include <QString>

// Where the compiled-in pictures live.
namespace pictures {

inline QString background(int index)
{
    // The index is used as given: 3 gives background3.jpg.
    return QStringLiteral(":/backgrounds/background%1.jpg").arg(index);
}
inline QString crest(int index)
{
    // The index is zero-based and the file number one-based, padded to two digits: 0 gives
    // crest01.png and 9 gives crest10.png.
    return QStringLiteral(":/crests/crest%1.png").arg(index + 1, 2, 10, QLatin1Char('0'));
}
inline QString stadium(int index)
{
    return QStringLiteral(":/stadiums/stadium%1.jpg").arg(index + 1, 2, 10, QLatin1Char('0'));
}
inline QString leagueEmblem() { return QStringLiteral(":/emblems/league.png"); }
inline QString authorsEmblem() { return QStringLiteral(":/emblems/authors.jpg"); }
inline QString penCursor() { return QStringLiteral(":/cursors/pen.png"); }

} // namespace pictures
