#pragma once

#include <QByteArray>
#include <QString>

// What the game is connected to, named so that every spelling of one display
// gives one name: ":71", ":071", "unix/:71" and "/tmp/.X11-unix/X71" all reach
// the same X server socket, and "wayland-1", "$XDG_RUNTIME_DIR/wayland-1" and
// "$XDG_RUNTIME_DIR//wayland-1" the same compositor. Needs the application
// object; empty on a platform with no display (offscreen).
QString connectedDisplay(const QString& platform);

// The address the socket fd is connected to, as the other end bound it: the
// path of a Unix socket (an abstract one without its leading zero byte, as
// the X server binds the same path both ways), or "tcp:" with the address
// and port. Empty when the fd is no connected socket.
QString socketPeer(int fd);

// The socket a Wayland client connects to for this WAYLAND_DISPLAY and
// XDG_RUNTIME_DIR, with links, "." and doubled slashes resolved.
QString waylandSocket(const QByteArray& waylandDisplay, const QByteArray& runtimeFolder);
