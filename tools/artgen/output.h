#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

// Writes pictures under one root folder and remembers them for the resource file.
class Output {
  public:
    explicit Output(const QString& root);

    bool savePng(const QImage& image, const QString& relativePath);
    bool saveJpeg(const QImage& image, const QString& relativePath);
    bool writeQrc(const QString& relativePath) const;
    bool ok() const { return ok_; }

  private:
    bool save(const QImage& image, const QString& relativePath, const char* format, int quality);

    QString root_;
    QStringList written_;
    bool ok_ = true;
};
