/*
 * Names the display the application is connected to. Under xcb it looks up the peer address of the
 * X connection's socket with getpeername. That address is a Unix socket path, with any abstract
 * marker removed, or "tcp:" with address and port. When the socket has no peer name, it uses the
 * display string the connection was opened with. Under Wayland it builds the socket path from
 * WAYLAND_DISPLAY and XDG_RUNTIME_DIR and resolves it with realpath, so different spellings of one
 * socket give one name.
 */
#include "connecteddisplay.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <arpa/inet.h>
#include <climits>
#include <cstdlib>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>

#include "randr/xlib.h"

namespace {

QString tcpPeer(const sockaddr_storage& address)
{
    // INET6_ADDRSTRLEN is large enough for the text form of either family; zeroing the buffer
    // keeps the text empty if inet_ntop fails.
    char text[INET6_ADDRSTRLEN] = {};
    in_port_t port = 0;
    if (address.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
        ::inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
        // The port arrives in network byte order: the bytes 0x17 0x70 become 6000.
        port = ntohs(v4.sin_port);
    } else {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
        ::inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
        port = ntohs(v6.sin6_port);
    }
    return QStringLiteral("tcp:%1:%2").arg(QLatin1String(text)).arg(port);
}

// The canonical path when it exists, else the path with its slashes tidied.
QString realPath(const QByteArray& path)
{
    char resolved[PATH_MAX];
    // realpath fails when the path does not exist or cannot be walked; cleanPath then only tidies
    // "//" and "." by the text alone.
    if (::realpath(path.constData(), resolved)) {
        return QFile::decodeName(resolved);
    }
    return QDir::cleanPath(QFile::decodeName(path));
}

} // namespace

QString socketPeer(int fd)
{
    sockaddr_storage address{};
    // getpeername overwrites size with the real length of the address, and for a Unix socket that
    // length bounds the name in sun_path.
    socklen_t size = sizeof address;
    if (fd < 0 || ::getpeername(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        return {};
    }
    if (address.ss_family == AF_INET || address.ss_family == AF_INET6) {
        return tcpPeer(address);
    }
    if (address.ss_family != AF_UNIX) {
        return {};
    }
    const auto& local = reinterpret_cast<const sockaddr_un&>(address);
    const std::size_t offset = offsetof(sockaddr_un, sun_path);
    if (size <= offset) {
        return {}; // a socket pair: no name at all
    }
    // sun_path need not end in a zero byte, so its length comes from the returned size, not from a
    // terminator.
    QByteArray path(local.sun_path, static_cast<qsizetype>(size - offset));
    if (path.startsWith('\0')) {
        // An abstract name starts with a zero byte and is otherwise kept whole; a path name is cut
        // at its first zero byte, since the length may count a terminator.
        path.remove(0, 1); // abstract
    } else if (const qsizetype end = path.indexOf('\0'); end >= 0) {
        path.truncate(end);
    }
    return path.isEmpty() ? QString() : QFile::decodeName(path);
}

QString waylandSocket(const QByteArray& waylandDisplay, const QByteArray& runtimeFolder)
{
    // As the Wayland client library finds it.
    const QByteArray name =
        waylandDisplay.isEmpty() ? QByteArrayLiteral("wayland-0") : waylandDisplay;
    // With WAYLAND_DISPLAY "wayland-1" and XDG_RUNTIME_DIR "/run/user/1000", this resolves
    // "/run/user/1000/wayland-1"; an absolute WAYLAND_DISPLAY is used as it stands.
    return realPath(name.startsWith('/') ? name : runtimeFolder + '/' + name);
}

QString connectedDisplay(const QString& platform)
{
    if (platform == QLatin1String("xcb")) {
        const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
        // The X11 interface, or its display, can be missing even under xcb, so both are checked
        // before any socket is asked.
        if (Display* display = x11 ? x11->display() : nullptr) {
            if (QString peer = socketPeer(ConnectionNumber(display)); !peer.isEmpty()) {
                return peer;
            }
            // This is the text the display was opened with, such as ":71", and it is not
            // normalised.
            return QString::fromLocal8Bit(DisplayString(display));
        }
    }
    if (platform.startsWith(QLatin1String("wayland"))) {
        return waylandSocket(qgetenv("WAYLAND_DISPLAY"), qgetenv("XDG_RUNTIME_DIR"));
    }
    return {};
}
