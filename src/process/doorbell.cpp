/*
 * Implements both ends of the doorbell over a Unix stream socket. The constructor removes any old
 * socket file, then binds, restricts the file to the user, and listens. Any failure leaves fd_ at
 * -1, so listening() reports false. A notifier calls answer, which accepts and closes every
 * waiting caller and then calls rung_ once. ringDoorbell connects without blocking and reads the
 * outcome as Answered, Busy or Nobody.
 */
#include "doorbell.h"

#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <optional>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

std::optional<sockaddr_un> socketAddress(const QByteArray& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path must also hold a terminating zero byte, which the zeroed address supplies; with a
    // 108-byte sun_path, as on Linux, a path may have at most 107 bytes.
    if (path.isEmpty() || static_cast<std::size_t>(path.size()) >= sizeof(address.sun_path)) {
        return std::nullopt;
    }
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    return address;
}

const sockaddr* asSocketAddress(const sockaddr_un& address)
{
    return reinterpret_cast<const sockaddr*>(&address);
}

} // namespace

Doorbell::Doorbell(const QByteArray& path, std::function<void()> rung)
    : path_(path), rung_(std::move(rung))
{
    const auto address = socketAddress(path_);
    if (!address) {
        return;
    }
    ::unlink(path_.constData());
    fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd_ < 0) {
        return;
    }
    // bind creates the file, chmod then leaves it readable and writable by the user alone, and
    // only after that does listen take callers.
    if (::bind(fd_, asSocketAddress(*address), sizeof *address) != 0 ||
        ::chmod(path_.constData(), S_IRUSR | S_IWUSR) != 0 || ::listen(fd_, 8) != 0) {
        ::close(fd_);
        fd_ = -1;
        return;
    }
    notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
    // Using the notifier as the connection's context drops the lambda together with the notifier.
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(),
                     [this] { answer(); });
}

Doorbell::~Doorbell()
{
    if (fd_ < 0) {
        return;
    }
    // The notifier goes first, so it never watches a descriptor that is already closed.
    notifier_.reset();
    ::close(fd_);
    ::unlink(path_.constData());
}

void Doorbell::answer()
{
    bool rang = false;
    int caller;
    // Each caller is closed at once, because a ring carries no data; EINTR and ECONNABORTED retry,
    // and any other error ends the loop.
    while ((caller = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0 || errno == EINTR ||
           errno == ECONNABORTED) {
        if (caller >= 0) {
            ::close(caller);
            rang = true;
        }
    }
    // errno here is the error that ended the loop; EAGAIN means the queue is simply empty.
    if (errno != EAGAIN && errno != EWOULDBLOCK) {
        // No descriptor left for a caller (EMFILE, ENFILE, ENOBUFS): the
        // ring waits in the queue, and asking again at once would only
        // spin. The bell listens again a moment later.
        notifier_->setEnabled(false);
        // The timer is tied to the notifier, so if the bell is destroyed within the pause, the
        // re-enable never runs.
        QTimer::singleShot(pauseAfterFailure, notifier_.get(),
                           [this] { notifier_->setEnabled(true); });
    }
    if (rang) {
        // Several callers taken in one pass still give only one call to rung_.
        rung_();
    }
}

bool fitsDoorbell(const QByteArray& path) { return socketAddress(path).has_value(); }

Ring ringDoorbell(const QByteArray& path)
{
    const auto address = socketAddress(path);
    if (!address) {
        return Ring::Nobody;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        return Ring::Nobody;
    }
    Ring ring = Ring::Nobody;
    if (::connect(fd, asSocketAddress(*address), sizeof *address) == 0) {
        ring = Ring::Answered;
    } else if (errno == EAGAIN) {
        // Linux refuses at once when the listener's queue is full.
        ring = Ring::Busy;
    } else if (errno == EINPROGRESS || errno == EINTR) {
        // Elsewhere the connection may take its time: a short wait at most.
        pollfd waiting{fd, POLLOUT, 0};
        int error = 0;
        socklen_t size = sizeof error;
        // This waits at most 200 ms; a timeout or a poll error counts as Busy.
        if (::poll(&waiting, 1, 200) <= 0) {
            ring = Ring::Busy;
        } else if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0) {
            ring = Ring::Answered;
        }
    }
    ::close(fd);
    return ring;
}
