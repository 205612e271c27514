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

// One line of any length, read to its end (LF, or CR LF) or to the end of
// the file: at most `keep` bytes of it are held, without the line end.
struct Line {
    QByteArray start;
    bool longer = false; // the line had more than `keep` bytes
};

// The next line, or nothing at the end of the file.
std::optional<Line> readLine(QIODevice& file, qint64 keep);

} // namespace roster
