/*
 * Saves images under one root folder and keeps the list of paths that were saved, which writeQrc()
 * then turns into a Qt resource file. A picture only appears in that file if it was saved before
 * writeQrc() is called.
 */
#include "output.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QTextStream>
#include <cstdio>

Output::Output(const QString& root) : root_(root) {}

bool Output::savePng(const QImage& image, const QString& relativePath) {
    return save(image, relativePath, "PNG", -1);
}

bool Output::saveJpeg(const QImage& image, const QString& relativePath) {
    // JPEG has no alpha; flatten onto white so transparent corners do not turn black.
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter p(&flat);
    p.drawImage(0, 0, image);
    p.end();
    return save(flat, relativePath, "JPEG", 88);
}

// Parent folders are created first; a failed save clears ok_ for good and is left off the list,
// and quality -1 lets the PNG writer use its default.
bool Output::save(const QImage& image, const QString& relativePath, const char* format,
                  int quality) {
    const QString path = root_ + "/" + relativePath;
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!image.save(path, format, quality)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        ok_ = false;
        return false;
    }
    written_ << relativePath;
    return true;
}

bool Output::writeQrc(const QString& relativePath) const {
    QFile file(root_ + "/" + relativePath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    // Sorting a copy makes the resource file independent of save order; entries stay relative to
    // the root, where the file itself is written.
    QStringList files = written_;
    files.sort();
    QTextStream out(&file);
    out << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
    for (const QString& f : files)
        out << "    <file>" << f << "</file>\n";
    out << "</qresource>\n</RCC>\n";
    return true;
}
