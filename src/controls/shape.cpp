#include "shape.h"

#include "ownpalette.h"

#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

Shape::Shape(QWidget* parent, const char* name, const QRect& place, std::optional<VbColor> fill,
             int borderWidth, VbColor borderColor, int cornerRadius)
    : QWidget(parent), fill_(fill), borderWidth_(borderWidth), borderColor_(borderColor),
      cornerRadius_(cornerRadius)
{
    setObjectName(QString::fromLatin1(name));
    // A wide border runs along the middle of the rectangle's edge, so half of
    // it lies outside: a thick frame stays visible around a picture box.
    const int outside = borderWidth / 2;
    setGeometry(place.adjusted(-outside, -outside, outside, outside));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, cornerRadius_ > 0);
    const qreal half = borderWidth_ / 2.0;
    const qreal outside = borderWidth_ / 2;
    const QRectF place = QRectF(rect()).adjusted(outside, outside, -outside, -outside);
    // Thin borders stay inside the rectangle, wide ones straddle its edge.
    const QRectF inside = borderWidth_ > 1 ? place : place.adjusted(half, half, -half, -half);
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
    // Both end points are drawn, whichever way the line runs.
    setGeometry(QRect(QPoint(std::min(from.x(), to.x()), std::min(from.y(), to.y())),
                      QPoint(std::max(from.x(), to.x()), std::max(from.y(), to.y()))));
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
    ownpalette::set(this, p);
    setMouseTracking(true);
}

bool Panel::focusNextPrevChild(bool next)
{
    QWidget* from = focusWidget();
    if (!from || !isAncestorOf(from)) {
        return QWidget::focusNextPrevChild(next);
    }
    // The window's focus chain is a ring: follow it to the next control of
    // this panel that Tab may reach.
    for (QWidget* w = from;;) {
        w = next ? w->nextInFocusChain() : w->previousInFocusChain();
        if (w == from) {
            return true;
        }
        if (isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() &&
            w->isVisible()) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
}

void Panel::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        emit escapePressed();
        return;
    }
    QWidget::keyPressEvent(event);
}
