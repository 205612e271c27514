#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <future>

// The picture in a file, read as its suffix names it: left to guess, Qt asks
// every image plugin in turn whether it can read the file, loading them all.
QImage readImage(const QString& file);
QPixmap readPixmap(const QString& file);

// A picture drawn from the top-left corner at its own size. Holders of the
// game's pictures are hidden and load their file only when first asked.
class Image : public QWidget {
    Q_OBJECT
  public:
    Image(QWidget* parent, const char* name, const QRect& place, const QString& resource = {});

    QPixmap picture() const;
    void setPicture(const QPixmap& picture);

    // Starts decoding the picture on a thread of its own, so that the
    // caller can do other work meanwhile; picture() then waits for it.
    // Without a thread to be had, picture() reads the file itself.
    void preload();

  signals:
    void doubleClicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // Pressed by keys, a link picture does what a double click does.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QString resource_;
    mutable QPixmap picture_;
    mutable std::future<QImage> decoding_;
};

// A windowed picture box: white or default background and a sunken border.
class PictureBox : public QWidget {
    Q_OBJECT
  public:
    PictureBox(QWidget* parent, const char* name, const QRect& place, bool whiteBackground);

    QPixmap picture() const { return picture_; }
    void setPicture(const QPixmap& picture);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPixmap picture_;
    bool white_;
};
