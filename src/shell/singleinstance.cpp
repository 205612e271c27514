#include "singleinstance.h"

#include "doorbell.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>
#include <QWidget>

#include "randr/xlib.h"

namespace {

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
void askToComeToFront(const QString& serverPath)
{
    const QByteArray path = QFile::encodeName(serverPath);
    for (QDeadlineTimer deadline(2000); !deadline.hasExpired(); QThread::msleep(50)) {
        if (ringDoorbell(path)) {
            return;
        }
    }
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

void bringToFront(QWidget& window)
{
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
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
    std::unique_ptr<SingleInstance> instance(new SingleInstance);
    // A folder of the user's own, so that nobody else can take or answer it.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) {
        return instance; // no place for a lock: the game runs without the check
    }
    const QString platform = QGuiApplication::platformName();
    const QString base = folder + QLatin1Char('/') + instanceName(platform, displayName(platform));
    instance->serverPath_ = base + QStringLiteral(".socket");
    instance->lock_ = std::make_unique<QLockFile>(base + QStringLiteral(".lock"));
    // Held for the whole game, however long; only a dead holder frees it.
    instance->lock_->setStaleLockTime(0);
    if (instance->lock_->tryLock(0)) {
        return instance;
    }
    if (instance->lock_->error() == QLockFile::LockFailedError) {
        askToComeToFront(instance->serverPath_);
        return nullptr;
    }
    // No place for a lock at all: the game runs without the check.
    instance->lock_.reset();
    return instance;
}

SingleInstance::~SingleInstance() = default;

void SingleInstance::answerWith(QWidget& window)
{
    if (!lock_) {
        return;
    }
    // The lock is ours, so a socket left there belongs to a game that died.
    bell_ = std::make_unique<Doorbell>(QFile::encodeName(serverPath_),
                                       [&window] { bringToFront(window); });
}
