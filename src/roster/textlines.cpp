#include "textlines.h"

#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace roster {
namespace {

// Lines are read in pieces of this size, whatever their length.
constexpr qint64 chunkSize = 4096;

// At most `most` bytes, fewer when a line end (kept) or the end of the file
// comes first.
QByteArray readUpTo(QIODevice& file, qint64 most)
{
    QByteArray bytes;
    char chunk[chunkSize + 1];
    while (bytes.size() < most && !bytes.endsWith('\n')) {
        const qint64 got = file.readLine(chunk, std::min(chunkSize, most - bytes.size()) + 1);
        if (got <= 0) {
            break;
        }
        bytes.append(chunk, got);
    }
    return bytes;
}

} // namespace

std::unique_ptr<QFile> openRegularFile(const QString& path)
{
    // Without O_NONBLOCK, opening a named pipe would wait for a writer. It
    // changes nothing for the regular file that is then read.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return nullptr;
    }
    struct stat info {};
    auto file = std::make_unique<QFile>();
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
        !file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return nullptr;
    }
    return file;
}

std::optional<Line> readLine(QIODevice& file, qint64 limit)
{
    if (file.atEnd()) {
        return std::nullopt;
    }
    QByteArray bytes = readUpTo(file, limit + 1);
    // A line of exactly the limit may still end in CR LF: one byte more
    // tells whether the CR ends it.
    if (bytes.size() == limit + 1 && bytes.endsWith('\r')) {
        bytes += readUpTo(file, 1);
    }
    const bool ended = bytes.endsWith('\n');
    if (ended) {
        bytes.chop(1);
    }
    if ((ended || file.atEnd()) && bytes.endsWith('\r')) {
        bytes.chop(1);
    }
    Line line;
    line.longer = bytes.size() > limit;
    bytes.truncate(limit);
    line.start = bytes;
    return line;
}

} // namespace roster
