#include "singleinstance.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QRegularExpression>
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
    QDeadlineTimer deadline(2000);
    QLocalSocket socket;
    while (!deadline.hasExpired()) {
        socket.connectToServer(serverPath);
        if (socket.waitForConnected(200)) {
            socket.write("front\n");
            socket.waitForBytesWritten(500);
            socket.disconnectFromServer();
            return;
        }
        QThread::msleep(50);
    }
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
    QString where = display;
    // "host:0.1" and "host:0" are the same display.
    static const QRegularExpression screen(QStringLiteral("(:\\d+)\\.\\d+$"));
    where.replace(screen, QStringLiteral("\\1"));
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9_-]"));
    where.replace(unsafe, QStringLiteral("_"));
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
    QLocalServer::removeServer(serverPath_);
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(), [this, &window] {
        while (QLocalSocket* asking = server_->nextPendingConnection()) {
            asking->disconnectFromServer();
            asking->deleteLater();
            bringToFront(window);
        }
    });
    server_->listen(serverPath_);
}
