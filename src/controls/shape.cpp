#include "shape.h"

#include <QPainter>

Shape::Shape(QWidget* parent, const char* name, const QRect& place, std::optional<VbColor> fill,
             int borderWidth, VbColor borderColor, int cornerRadius)
    : QWidget(parent), fill_(fill), borderWidth_(borderWidth), borderColor_(borderColor),
      cornerRadius_(cornerRadius)
{
    setObjectName(QString::fromLatin1(name));
    setGeometry(place);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, cornerRadius_ > 0);
    const qreal half = borderWidth_ / 2.0;
    const QRectF inside = QRectF(rect()).adjusted(half, half, -half, -half);
    painter.setBrush(fill_ ? QBrush(vbcolor::toQColor(*fill_)) : QBrush(Qt::NoBrush));
    QPen pen(vbcolor::toQColor(borderColor_), borderWidth_);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(borderWidth_ > 0 ? pen : QPen(Qt::NoPen));
    painter.drawRoundedRect(inside, cornerRadius_, cornerRadius_);
}

Line::Line(QWidget* parent, const char* name, QPoint from, QPoint to, VbColor color)
    : QWidget(parent), color_(color)
{
    setObjectName(QString::fromLatin1(name));
    setGeometry(QRect(from, to).normalized().adjusted(0, 0, 1, 1));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Line::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), vbcolor::toQColor(color_)); }

Panel::Panel(QWidget* parent, const char* name, const QRect& place, VbColor background)
    : QWidget(parent)
{
    setObjectName(QString::fromLatin1(name));
    setGeometry(place);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, vbcolor::toQColor(background));
    setPalette(p);
    setMouseTracking(true);
}
