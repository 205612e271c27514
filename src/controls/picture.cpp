/*
 * readImage reads a file in the format its suffix names, with detection off. Image holds either a
 * pixmap set directly or a file path read lazily; preload starts a background decode that
 * picture() collects and caches. PictureBox fills its rectangle, draws its pixmap inside a
 * two-pixel sunken edge.
 */
#include "picture.h"

#include "edges.h"
#include "keyclickable.h"
#include "ownpalette.h"
#include "presskeys.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <system_error>

QImage readImage(const QString& file)
{
    // A file whose content does not match its suffix is not read; the result is then a null image.
    QImageReader reader(file, QFileInfo(file).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QPixmap readPixmap(const QString& file) { return QPixmap::fromImage(readImage(file)); }

Image::Image(QWidget* parent, const char* name, const QRect& place, const QString& resource)
    : QWidget(parent), resource_(resource)
{
    setObjectName(QString::fromLatin1(name));
    setGeometry(place);
    setMouseTracking(true);
}

QPixmap Image::picture() const
{
    // get() waits for the decode if it is still running; after it the future is no longer valid,
    // so later calls return the cached pixmap.
    if (decoding_.valid()) {
        picture_ = QPixmap::fromImage(decoding_.get());
    } else if (picture_.isNull() && !resource_.isEmpty()) {
        picture_ = readPixmap(resource_);
    }
    return picture_;
}

void Image::setPicture(const QPixmap& picture)
{
    // Dropping a future made by std::async waits for its decode to finish.
    decoding_ = {};
    picture_ = picture;
    // Clearing the path keeps picture() from reading the file again when the given pixmap is null.
    resource_.clear();
    update();
}

void Image::preload()
{
    // Starts nothing when a picture is held, there is no path, or a decode is already under way.
    if (picture_.isNull() && !resource_.isEmpty() && !decoding_.valid()) {
        try {
            decoding_ = std::async(std::launch::async,
                                   [resource = resource_] { return readImage(resource); });
        } catch (const std::system_error&) {
            // No thread to be had: picture() reads the file when asked.
        }
    }
}

void Image::paintEvent(QPaintEvent*) { QPainter(this).drawPixmap(0, 0, picture()); }

// A picture is a control of its own: the mouse over it is not over the screen.
void Image::mouseMoveEvent(QMouseEvent*) {}

void Image::mouseDoubleClickEvent(QMouseEvent*) { emit doubleClicked(); }

void Image::keyPressEvent(QKeyEvent* event)
{
    if (isKeyClickable(this) && isPressKey(event)) {
        emit doubleClicked();
        return;
    }
    QWidget::keyPressEvent(event);
}

PictureBox::PictureBox(QWidget* parent, const char* name, const QRect& place, bool whiteBackground)
    : QWidget(parent), white_(whiteBackground)
{
    setObjectName(QString::fromLatin1(name));
    setGeometry(place);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QString::fromLatin1(name));
    ownpalette::set(this, palette());
}

void PictureBox::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    constexpr int border = 2;
    QPainter painter(this);
    painter.fillRect(rect(), white_ ? QColor(Qt::white) : palette().color(QPalette::Button));
    // Drawn at its own size from inside the edge; the edge lines painted after it lie over
    // anything that reaches them.
    painter.drawPixmap(border, border, picture_);
    // A sunken edge, dark above and left, light below and right.
    const QRect outer = rect();
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    // The outer ring first, mid grey and white, then the inner ring, darker and light grey.
    edges::top(painter, outer, QColor(128, 128, 128));
    edges::left(painter, outer, QColor(128, 128, 128));
    edges::bottom(painter, outer, Qt::white);
    edges::right(painter, outer, Qt::white);
    edges::top(painter, inner, QColor(64, 64, 64));
    edges::left(painter, inner, QColor(64, 64, 64));
    edges::bottom(painter, inner, QColor(212, 208, 200));
    edges::right(painter, inner, QColor(212, 208, 200));
}
