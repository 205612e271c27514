#include "label.h"

#include <QMouseEvent>
#include <QPainter>

Label::Label(QWidget* parent, const char* name, const QRect& place, const QString& caption,
             const QFont& font, int looks)
    : QLabel(parent), opaque_(looks & Opaque)
{
    setObjectName(QString::fromLatin1(name));
    setGeometry(place);
    setFont(font);
    setTextFormat(Qt::PlainText);
    setMouseTracking(true);
    setWordWrap(looks & Wrapped);
    Qt::Alignment horizontal = Qt::AlignLeft;
    if (looks & Centred) {
        horizontal = Qt::AlignHCenter;
    } else if (looks & RightAligned) {
        horizontal = Qt::AlignRight;
    }
    setAlignment(horizontal | Qt::AlignTop);
    setBorderStyle(looks & Bordered ? 1 : 0);
    setForeColor(foreColor_);
    setCaption(caption);
}

void Label::setCaption(const QString& caption)
{
    caption_ = caption;
    // Scorer lists end their lines with CR LF; the screen only needs the breaks.
    QString shown = caption;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    setText(shown);
}

void Label::setForeColor(VbColor color)
{
    foreColor_ = color;
    QPalette p = palette();
    p.setColor(QPalette::WindowText, vbcolor::toQColor(color));
    setPalette(p);
}

void Label::setBackColor(VbColor color)
{
    backColor_ = color;
    update();
}

void Label::setBorderStyle(int style)
{
    borderStyle_ = style;
    setContentsMargins(style, style, style, style);
    update();
}

void Label::setFontBold(bool bold)
{
    QFont f = font();
    f.setBold(bold);
    setFont(f);
}

void Label::paintEvent(QPaintEvent* event)
{
    if (opaque_) {
        QPainter(this).fillRect(rect(), vbcolor::toQColor(backColor_));
    }
    QLabel::paintEvent(event);
    if (borderStyle_ != 0) {
        QPainter painter(this);
        painter.setPen(QColor(64, 64, 64));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void Label::mouseMoveEvent(QMouseEvent*) { emit mouseMoved(); }

void Label::mousePressEvent(QMouseEvent* event) { pressed_ = event->button() == Qt::LeftButton; }

void Label::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed_ && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) {
        emit clicked();
    }
}

void Label::mouseDoubleClickEvent(QMouseEvent*) { emit doubleClicked(); }
