/*
 * Paints a rounded green ring as a mouse-transparent child of the page. The ring is placed round
 * the ringed control and raised above its siblings.
 */
#include "focusring.h"

#include <QPainter>

const QColor FocusRing::colour(47, 189, 2);

FocusRing::FocusRing()
{
    setObjectName(QStringLiteral("focusRing"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void FocusRing::ring(QWidget* control, QWidget* page)
{
    control_ = control;
    if (parentWidget() != page) {
        setParent(page);
    }
    // Just outside the control, with a pixel of air between.
    const int out = width + 1;
    // The control's corner is mapped into page coordinates, since the ring is a child of the page.
    const QRect place(control->mapTo(page, QPoint(0, 0)), control->size());
    setGeometry(place.adjusted(-out, -out, out, out));
    raise();
    show();
    update();
}

void FocusRing::clear()
{
    control_ = nullptr;
    hide();
}

void FocusRing::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(colour, width);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    // The pen is centred on the path, so an inset of half its width keeps the whole stroke inside
    // the widget.
    const qreal half = width / 2.0;
    painter.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), 3, 3);
}
