#include "ownedpath.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <grp.h>
#include <map>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool othersListed(const char* const* members, const char* user)
{
    for (; members && *members; ++members) {
        if (std::strcmp(*members, user) != 0) {
            return true; // somebody else is in it
        }
    }
    return false;
}

// Whether a user other than the player has the group: as a listed member
// or as the group of their account.
bool groupHasOthers(gid_t gid, uid_t player)
{
    static std::map<gid_t, bool> known;
    if (const auto it = known.find(gid); it != known.end()) {
        return it->second;
    }
    const passwd* me = ::getpwuid(player);
    const std::string name = me ? me->pw_name : std::string();
    bool others = true;
    if (const group* g = ::getgrgid(gid)) {
        others = me == nullptr || othersListed(g->gr_mem, name.c_str());
        ::setpwent();
        while (!others) {
            const passwd* account = ::getpwent();
            if (!account) {
                break;
            }
            others = account->pw_gid == gid && account->pw_uid != player;
        }
        ::endpwent();
    }
    known.emplace(gid, others);
    return others;
}

bool sticky(const struct stat& entry)
{
    return S_ISDIR(entry.st_mode) && (entry.st_mode & S_ISVTX);
}

// Whether somebody but the player and root could write to this entry.
bool writableByOthers(const struct stat& entry, uid_t player)
{
    return (entry.st_mode & S_IWOTH) ||
           ((entry.st_mode & S_IWGRP) && groupHasOthers(entry.st_gid, player));
}

// Whether somebody but the player and root could change this entry (for a
// folder: replace what is in it). Others may add to a sticky folder, but
// never replace another's entry.
bool foreign(const struct stat& entry, uid_t player)
{
    if (entry.st_uid != player && entry.st_uid != 0) {
        return true;
    }
    return !sticky(entry) && writableByOthers(entry, player);
}

// The path with its links resolved as far as it exists; a missing end is
// kept as written.
QString resolved(const QString& path)
{
    QString done =
        QDir::cleanPath(QDir::isAbsolutePath(path) ? path : QDir::current().absoluteFilePath(path));
    QString missing;
    for (;;) {
        char real[PATH_MAX];
        if (::realpath(QFile::encodeName(done).constData(), real)) {
            const QString base = QFile::decodeName(real);
            return missing.isEmpty() ? base : QDir::cleanPath(base + QLatin1Char('/') + missing);
        }
        const qsizetype slash = done.lastIndexOf(QLatin1Char('/'));
        if (slash <= 0) {
            return QDir::cleanPath(path);
        }
        missing =
            done.mid(slash + 1) + (missing.isEmpty() ? QString() : QLatin1Char('/') + missing);
        done = done.left(slash);
    }
}

} // namespace

OwnedPath checkOwnership(const QString& path)
{
    OwnedPath result{resolved(path), {}, false};
    const uid_t player = ::geteuid();
    const QStringList parts = result.path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString walked;
    bool othersMayAdd = false;
    for (qsizetype i = -1; i < parts.size(); ++i) {
        const QString above = walked;
        walked =
            i < 0 ? QStringLiteral("/") : QDir::cleanPath(walked + QLatin1Char('/') + parts[i]);
        struct stat entry {};
        if (::lstat(QFile::encodeName(walked).constData(), &entry) != 0) {
            // What is missing can be made by whoever may write the folder
            // above it: in a sticky folder, that is anybody.
            if (othersMayAdd) {
                result.foreign = above;
                result.foreignIsFolder = true;
            }
            break;
        }
        if (foreign(entry, player)) {
            result.foreign = walked;
            result.foreignIsFolder = S_ISDIR(entry.st_mode);
            break;
        }
        othersMayAdd = writableByOthers(entry, player);
    }
    return result;
}

QString OwnedPath::whyForeign() const
{
    return foreignIsFolder
               ? QStringLiteral("Složka %1 není jen tvoje: mohou ji měnit i jiní uživatelé.")
                     .arg(foreign)
               : QStringLiteral("Soubor %1 není jen tvůj: mohou ho měnit i jiní uživatelé.")
                     .arg(foreign);
}
