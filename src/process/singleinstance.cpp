#include "singleinstance.h"

#include "connecteddisplay.h"
#include "doorbell.h"
#include "ownedpath.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>
#include <QWidget>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int heldElsewhere = -2;

// The running game may be a moment away from listening: it locks first.
// False when it does not answer.
bool askToComeToFront(const QString& serverPath)
{
    const QByteArray path = QFile::encodeName(serverPath);
    if (!fitsDoorbell(path)) {
        return false;
    }
    for (QDeadlineTimer deadline(2000); !deadline.hasExpired(); QThread::msleep(50)) {
        switch (ringDoorbell(path)) {
        case Ring::Answered: return true;
        case Ring::Busy:
            std::fputs("Ventolo: hra už běží, ale je zaneprázdněná.\n", stderr);
            return true;
        case Ring::Nobody: break;
        }
    }
    return false;
}

// ":0.1" and ":0" are the same display: the screen number goes.
QString withoutScreen(const QString& display)
{
    const qsizetype colon = display.lastIndexOf(QLatin1Char(':'));
    const qsizetype dot = display.lastIndexOf(QLatin1Char('.'));
    if (colon < 0 || dot < colon + 2 || dot == display.size() - 1) {
        return display;
    }
    for (qsizetype i = colon + 1; i < display.size(); ++i) {
        if (i != dot && !display[i].isDigit()) {
            return display;
        }
    }
    return display.left(dot);
}

bool plainInFileName(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
           (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('_') ||
           c == QLatin1Char('-');
}

// A window that was never shown stays hidden: the game is still being built,
// or tells the player why it cannot start.
void bringToFront(QWidget& window)
{
    if (window.isVisible()) {
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
        window.raise();
        window.activateWindow();
    }
    // A message box holds the game: it goes over the window.
    if (QWidget* box = QApplication::activeModalWidget(); box && box->isVisible()) {
        box->raise();
        box->activateWindow();
    }
}

// A folder where nobody but the player can make, replace or take away an
// entry: theirs, writable by nobody else, on a way from the root that only
// they and root can change. Its path with links resolved, or empty.
QString onlyThePlayers(const QString& folder)
{
    if (folder.isEmpty()) {
        return {};
    }
    const OwnedPath checked = checkOwnership(folder);
    struct stat entry {};
    const bool theirs = checked.owned() &&
                        ::stat(QFile::encodeName(checked.path).constData(), &entry) == 0 &&
                        S_ISDIR(entry.st_mode) && entry.st_uid == ::geteuid() &&
                        (entry.st_mode & (S_IWGRP | S_IWOTH)) == 0;
    return theirs ? checked.path : QString();
}

// Taken by whoever holds the file's flock, whatever the file holds: a game
// that died, however it died, held it no longer. The file stays: deleting it
// would let two games lock two different files of one name.
int takeLock(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd < 0) {
        return -1;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        return error == EWOULDBLOCK ? heldElsewhere : -1;
    }
    // Only for whoever looks: which process holds it.
    const QByteArray holder = QByteArray::number(QCoreApplication::applicationPid()) + '\n';
    if (::ftruncate(fd, 0) == 0) {
        [[maybe_unused]] const auto written =
            ::write(fd, holder.constData(), static_cast<std::size_t>(holder.size()));
    }
    return fd;
}

} // namespace

QString instanceName(const QString& platform, const QString& display)
{
    const QString where = withoutScreen(display);
    // The end of the name, for whoever looks into the folder: the socket's
    // own name ("X71", "wayland-1").
    QString tail = where.mid(where.lastIndexOf(QLatin1Char('/')) + 1).right(24);
    QString kind = platform.left(16);
    for (QString* part : {&tail, &kind}) {
        for (QChar& c : *part) {
            if (!plainInFileName(c)) {
                c = QLatin1Char('_');
            }
        }
    }
    // The whole of it, however long, in a fixed length: two displays whose
    // names differ only where they were cut or tidied still get two names.
    const QByteArray whole = platform.toUtf8() + '\0' + where.toUtf8();
    const QByteArray hash =
        QCryptographicHash::hash(whole, QCryptographicHash::Sha256).toHex().left(16);
    return QStringLiteral("ventolo-%1-%2-%3").arg(kind, tail, QLatin1String(hash));
}

QStringList lockFolders()
{
    const uid_t player = ::geteuid();
    QStringList folders;
    if (const QString session = qEnvironmentVariable("XDG_RUNTIME_DIR"); !session.isEmpty()) {
        folders << session;
    }
    folders << QStringLiteral("/run/user/%1").arg(player);
    const passwd* account = ::getpwuid(player);
    const QString fallback =
        QDir::tempPath() + QStringLiteral("/runtime-") +
        (account ? QFile::decodeName(account->pw_name) : QString::number(player));
    folders << fallback;
    folders.removeDuplicates();
    return folders;
}

QString noLockMessage()
{
    return QStringLiteral("Hra nemůže zajistit, že poběží jen jednou: svůj zámek nemůže založit v "
                          "žádné složce, která patří jen tobě (XDG_RUNTIME_DIR, /run/user, "
                          "/tmp/runtime-…). Hra proto končí.");
}

std::unique_ptr<SingleInstance> SingleInstance::claim(int* status)
{
    const QString platform = QGuiApplication::platformName();
    return claimIn(lockFolders(), instanceName(platform, connectedDisplay(platform)), status);
}

std::unique_ptr<SingleInstance> SingleInstance::claimIn(const QString& folder, const QString& name,
                                                        int* status)
{
    return claimIn(QStringList{folder}, name, status);
}

std::unique_ptr<SingleInstance> SingleInstance::claimIn(const QStringList& folders,
                                                        const QString& name, int* status)
{
    if (status) {
        *status = 0;
    }
    for (const QString& given : folders) {
        // The last resort is made when missing, as Qt makes it; one that
        // somebody else made is passed over.
        if (given == folders.last()) {
            ::mkdir(QFile::encodeName(given).constData(), 0700);
        }
        const QString folder = onlyThePlayers(given);
        if (folder.isEmpty()) {
            continue;
        }
        const QString base = folder + QLatin1Char('/') + name;
        // Held for the whole game, however long; only its end frees it.
        const int lock = takeLock(base + QStringLiteral(".lock"));
        if (lock == heldElsewhere) {
            if (!askToComeToFront(base + QStringLiteral(".socket"))) {
                std::fputs("Ventolo: hra už běží.\n", stderr);
            }
            return nullptr;
        }
        if (lock >= 0) {
            std::unique_ptr<SingleInstance> instance(new SingleInstance);
            instance->lock_ = lock;
            instance->serverPath_ = base + QStringLiteral(".socket");
            return instance;
        }
        // Something else has the lock's place (a folder, a link, a file the
        // player cannot open): the next folder is tried.
    }
    // Never a game without the lock: it would take the display from under
    // another one.
    std::fprintf(stderr, "Ventolo: %s\n", noLockMessage().toUtf8().constData());
    if (status) {
        *status = 1;
    }
    return nullptr;
}

SingleInstance::~SingleInstance()
{
    // The doorbell goes before the lock: whoever takes the lock next finds
    // no socket of ours to ring.
    bell_.reset();
    if (lock_ >= 0) {
        ::close(lock_);
    }
}

void SingleInstance::answerWith(QWidget& window)
{
    if (lock_ < 0) {
        return;
    }
    // The lock is ours, so a socket left there belongs to a game that died.
    bell_ = std::make_unique<Doorbell>(QFile::encodeName(serverPath_),
                                       [&window] { bringToFront(window); });
}
