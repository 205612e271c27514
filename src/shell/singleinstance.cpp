#include "singleinstance.h"

#include "doorbell.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QStandardPaths>
#include <QThread>
#include <QWidget>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "randr/xlib.h"

namespace {

constexpr int heldElsewhere = -2;

QString displayName(const QString& platform)
{
    if (platform == QLatin1String("xcb")) {
        if (auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>()) {
            return QString::fromLocal8Bit(DisplayString(x11->display()));
        }
    }
    if (platform.startsWith(QLatin1String("wayland"))) {
        return qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
    }
    return {};
}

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
    QString where = withoutScreen(display);
    for (QChar& c : where) {
        if (!plainInFileName(c)) {
            c = QLatin1Char('_');
        }
    }
    return QStringLiteral("ventolo-%1-%2").arg(platform, where);
}

std::unique_ptr<SingleInstance> SingleInstance::claim()
{
    // A folder of the user's own, so that nobody else can take or answer it.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    const QString platform = QGuiApplication::platformName();
    return claimIn(folder, instanceName(platform, displayName(platform)));
}

std::unique_ptr<SingleInstance> SingleInstance::claimIn(const QString& folder, const QString& name)
{
    std::unique_ptr<SingleInstance> instance(new SingleInstance);
    if (folder.isEmpty()) {
        return instance; // no place for a lock: the game runs without the check
    }
    const QString base = folder + QLatin1Char('/') + name;
    instance->serverPath_ = base + QStringLiteral(".socket");
    // Held for the whole game, however long; only its end frees it.
    const int lock = takeLock(base + QStringLiteral(".lock"));
    if (lock == heldElsewhere) {
        if (!askToComeToFront(instance->serverPath_)) {
            std::fputs("Ventolo: hra už běží.\n", stderr);
        }
        return nullptr;
    }
    // No lock when the file cannot be had at all: the game runs without the
    // check then.
    instance->lock_ = lock;
    return instance;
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
