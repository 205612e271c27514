/*
 * Builds the roster of clubs from a folder's names file and qualities file, one club for each line
 * number from 1 to roster::teamCount. It also picks which folder to read. readClubs stops at the
 * first line that either file cannot give, or at the first quality text that roster::quality
 * rejects, and returns a RosterError naming the file. For a bad number the error also names the
 * line and its text. Otherwise the clubs come back in line order.
 */
#include "clubs.h"

#include "roster/rosterfiles.h"

#include <QDir>
#include <QFileInfo>

namespace lab {
namespace {

// fetchLine cannot tell a missing file from a short one; the message can.
QString unreadable(const QString& path)
{
    // An unreadable or absent file is reported as such; a readable one that gave no line can only
    // have run out before roster::teamCount lines.
    if (!QFileInfo(path).isReadable()) {
        return QStringLiteral("cannot read %1").arg(path);
    }
    return QStringLiteral("%1 has fewer than %2 lines").arg(path).arg(roster::teamCount);
}

} // namespace

std::variant<QVector<Club>, RosterError> readClubs(const QString& folder)
{
    const roster::Files files{folder + QStringLiteral("/tvh.tip"),
                              folder + QStringLiteral("/ktvh.tip"),
                              folder + QStringLiteral("/stvh.tip")};
    QVector<Club> clubs;
    for (int n = 1; n <= roster::teamCount; ++n) {
        const std::optional<QString> name = roster::fetchLine(files.names, n);
        if (!name) {
            return RosterError{unreadable(files.names)};
        }
        const std::optional<QString> text = roster::fetchLine(files.qualities, n);
        if (!text) {
            return RosterError{unreadable(files.qualities)};
        }
        const std::optional<int> q = roster::quality(*text);
        if (!q) {
            return RosterError{QStringLiteral("%1, line %2: \"%3\" is not a whole number")
                                   .arg(files.qualities)
                                   .arg(n)
                                   .arg(*text)};
        }
        clubs.append({*name, *q});
    }
    return clubs;
}

QString rosterFolder()
{
    const QString here = QStringLiteral("data");
    if (QFileInfo::exists(here + QStringLiteral("/tvh.tip"))) {
        return here;
    }
    // On Linux /proc/self/exe links to this program's own file, so the roster path is resolved
    // from the folder the program lives in, not the working directory.
    const QFileInfo program(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget());
    const QString installed =
        QDir(program.absolutePath()).filePath(QStringLiteral(VENTOLO_SIM_TO_ROSTER));
    if (QFileInfo::exists(installed + QStringLiteral("/tvh.tip"))) {
        return QDir::cleanPath(installed);
    }
    return here;
}

} // namespace lab
