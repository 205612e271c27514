#pragma once

#include <QByteArray>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>

// The address of a Unix socket at `path`, which the caller keeps short enough.
inline sockaddr_un unixAddress(const QByteArray& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    return address;
}
