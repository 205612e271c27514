#include "textlines.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace roster {
namespace {

// Lines are read in pieces of this size, whatever their length.
constexpr qint64 chunkSize = 4096;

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

std::optional<Line> readLine(QIODevice& file, qint64 keep)
{
    if (file.atEnd()) {
        return std::nullopt;
    }
    Line line;
    qint64 length = 0;
    // One byte more than asked is held, so that a CR before the LF can go.
    for (QByteArray chunk = file.readLine(chunkSize); !chunk.isEmpty();
         chunk = file.readLine(chunkSize)) {
        const bool ends = chunk.endsWith('\n');
        if (ends) {
            chunk.chop(1);
        }
        line.start += chunk.left(std::max<qint64>(0, keep + 1 - line.start.size()));
        length += chunk.size();
        if (ends) {
            break;
        }
    }
    if (line.start.size() == length && line.start.endsWith('\r')) {
        line.start.chop(1);
        --length;
    }
    line.longer = length > keep;
    line.start.truncate(keep);
    return line;
}

} // namespace roster
