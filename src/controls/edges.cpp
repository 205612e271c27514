/*
 * Draws one-pixel edges as rectangles filled along a QRect's sides. frame() draws all four, so
 * each corner pixel is covered twice.
 */
#include "edges.h"

#include <QPainter>

namespace edges {

void top(QPainter& painter, const QRect& r, const QColor& colour)
{
    painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), colour);
}

void left(QPainter& painter, const QRect& r, const QColor& colour)
{
    painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), colour);
}

void bottom(QPainter& painter, const QRect& r, const QColor& colour)
{
    // QRect::bottom() is top + height - 1, so the line lies on the last row inside: top 0 and
    // height 10 fill row 9.
    painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), colour);
}

void right(QPainter& painter, const QRect& r, const QColor& colour)
{
    painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), colour);
}

void frame(QPainter& painter, const QRect& r, const QColor& colour)
{
    top(painter, r, colour);
    left(painter, r, colour);
    bottom(painter, r, colour);
    right(painter, r, colour);
}

} // namespace edges
