#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <memory>
#include <optional>

// Reading the roster files line by line, with bounded memory whatever they hold.
namespace roster {

// The file at path opened for reading, or null when it cannot be opened or is
// not a regular file: a named pipe or a device would stall the game or never end.
std::unique_ptr<QFile> openRegularFile(const QString& path);

// One line without its end (LF, or CR LF), or the start of one longer than
// the limit.
struct Line {
    QByteArray start;    // at most the limit's bytes
    bool longer = false; // the line goes on past the limit
};

// The next line, or nothing at the end of the file. At most limit + 1 bytes
// of it are read (and the LF after a CR there), however long it is: a file
// of one endless line costs no more than a short one. The rest of a longer
// line stays unread, so the lines after it cannot be found.
std::optional<Line> readLine(QIODevice& file, qint64 limit);

} // namespace roster
