#pragma once

#include <QColor>
#include <QRect>

class QPainter;

// Edge lines one page pixel wide, filled inside the rectangle. A stroked
// line lies on the rectangle's edge, half of it outside; drawn at more
// pixels than the page has (a filled screen), that half falls outside the
// control and the line is lost. A fill covers at least one device pixel.
namespace edges {

void top(QPainter& painter, const QRect& r, const QColor& colour);
void left(QPainter& painter, const QRect& r, const QColor& colour);
void bottom(QPainter& painter, const QRect& r, const QColor& colour);
void right(QPainter& painter, const QRect& r, const QColor& colour);
// All four.
void frame(QPainter& painter, const QRect& r, const QColor& colour);

} // namespace edges
