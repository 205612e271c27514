/*
 * Builds crest outlines and paints the field patterns that fill them. shieldPath picks one outline
 * builder by ShieldShape, and each builder places its points at fixed fractions of the box's width
 * and height, so the outline runs from the box's top edge to its bottom. paintDivision fills the
 * whole box with the primary colour and then draws one secondary-colour figure over it. Slanted
 * bars come from band, which turns a line into a filled strip. The shield path passed in is used
 * only for the Bordure border; clipping to the shield is left to the caller.
 */
#include "shields.h"

#include <QPainter>
#include <QPainterPathStroker>
#include <QPolygonF>

namespace {

// Closing the subpath joins the last point back to the first; the octagon, pennant and hexagon
// outlines and the Diagonal division are built with this.
QPainterPath polygon(std::initializer_list<QPointF> points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

// The sides run straight down to 42% of the height, then two mirrored cubic curves meet at the
// bottom centre in a rounded point.
QPainterPath heater(const QRectF& b) {
    const double l = b.left(), r = b.right(), t = b.top(), h = b.height(), cx = b.center().x();
    QPainterPath p;
    p.moveTo(l, t);
    p.lineTo(r, t);
    p.lineTo(r, t + 0.42 * h);
    p.cubicTo(r, t + 0.78 * h, cx + 0.22 * b.width(), t + 0.92 * h, cx, b.bottom());
    p.cubicTo(cx - 0.22 * b.width(), t + 0.92 * h, l, t + 0.78 * h, l, t + 0.42 * h);
    p.closeSubpath();
    return p;
}

// The top corners sit 10% of the height down and curve up to a peak at the top centre; the sides
// are straight to half height, then quadratic curves meet at the bottom point.
QPainterPath pointed(const QRectF& b) {
    const double l = b.left(), r = b.right(), t = b.top(), h = b.height(), cx = b.center().x();
    QPainterPath p;
    p.moveTo(l, t + 0.1 * h);
    p.quadTo(cx - 0.25 * b.width(), t + 0.1 * h, cx, t);
    p.quadTo(cx + 0.25 * b.width(), t + 0.1 * h, r, t + 0.1 * h);
    p.lineTo(r, t + 0.5 * h);
    p.quadTo(r, t + 0.82 * h, cx, b.bottom());
    p.quadTo(l, t + 0.82 * h, l, t + 0.5 * h);
    p.closeSubpath();
    return p;
}

QPainterPath spanish(const QRectF& b) {
    const double l = b.left(), r = b.right(), t = b.top(), h = b.height();
    QPainterPath p;
    p.moveTo(l, t);
    p.lineTo(r, t);
    p.lineTo(r, t + 0.55 * h);
    // The arc's rectangle spans from 0.1h down to the bottom, so its widest line sits at 0.55h,
    // where the right side stops. A sweep of -180 from the 3 o'clock end passes through the bottom
    // on screen and ends at the left side. closeSubpath then draws the left edge back up.
    p.arcTo(QRectF(l, t + 0.1 * h, b.width(), 0.9 * h), 0, -180);
    p.closeSubpath();
    return p;
}

// The top edge sags towards a control point 0.14h down, so its middle sits 0.07h below the
// corners.
QPainterPath swiss(const QRectF& b) {
    const double l = b.left(), r = b.right(), t = b.top(), h = b.height(), cx = b.center().x();
    QPainterPath p;
    p.moveTo(l, t);
    p.quadTo(cx, t + 0.14 * h, r, t);
    p.lineTo(r, t + 0.5 * h);
    p.cubicTo(r, t + 0.8 * h, cx + 0.18 * b.width(), t + 0.94 * h, cx, b.bottom());
    p.cubicTo(cx - 0.18 * b.width(), t + 0.94 * h, l, t + 0.8 * h, l, t + 0.5 * h);
    p.closeSubpath();
    return p;
}

QPainterPath octagon(const QRectF& b) {
    // The same cut is used on both axes, so each corner is clipped at 45 degrees. In a box 100
    // wide, 29 comes off each end of every edge, leaving a top edge 42 long.
    const double c = 0.29 * b.width();
    return polygon({{b.left() + c, b.top()},
                    {b.right() - c, b.top()},
                    {b.right(), b.top() + c},
                    {b.right(), b.bottom() - c},
                    {b.right() - c, b.bottom()},
                    {b.left() + c, b.bottom()},
                    {b.left(), b.bottom() - c},
                    {b.left(), b.top() + c}});
}

// The sides run straight to 68% of the height, then slope in to a point at the bottom centre.
QPainterPath pennant(const QRectF& b) {
    const double h = b.height();
    return polygon({b.topLeft(),
                    b.topRight(),
                    {b.right(), b.top() + 0.68 * h},
                    {b.center().x(), b.bottom()},
                    {b.left(), b.top() + 0.68 * h}});
}

// The points are at the top and bottom centre, and the vertical sides run between 24% and 76% of
// the height.
QPainterPath hexagon(const QRectF& b) {
    const double h = b.height(), cx = b.center().x();
    return polygon({{cx, b.top()},
                    {b.right(), b.top() + 0.24 * h},
                    {b.right(), b.top() + 0.76 * h},
                    {cx, b.bottom()},
                    {b.left(), b.top() + 0.76 * h},
                    {b.left(), b.top() + 0.24 * h}});
}

// A flat cap makes the stroked strip end exactly at a and b rather than running past them.
QPainterPath band(QPointF a, QPointF b, double width) {
    QPainterPath line;
    line.moveTo(a);
    line.lineTo(b);
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::FlatCap);
    return stroker.createStroke(line);
}

} // namespace

// Roundel, and any value the switch does not return for, falls through to a circle whose diameter
// is the box's shorter side, centred in the box. An 80 × 100 box gives an 80-wide circle starting
// 10 below the top. Oval instead stretches to fill the box.
QPainterPath shieldPath(ShieldShape shape, const QRectF& box) {
    switch (shape) {
    case ShieldShape::Heater:
        return heater(box);
    case ShieldShape::Pointed:
        return pointed(box);
    case ShieldShape::Spanish:
        return spanish(box);
    case ShieldShape::Swiss:
        return swiss(box);
    case ShieldShape::Octagon:
        return octagon(box);
    case ShieldShape::Pennant:
        return pennant(box);
    case ShieldShape::Hexagon:
        return hexagon(box);
    case ShieldShape::Oval: {
        QPainterPath p;
        p.addEllipse(box);
        return p;
    }
    case ShieldShape::Roundel:
        break;
    }
    QPainterPath p;
    const double d = std::min(box.width(), box.height());
    p.addEllipse(QRectF(0, 0, d, d).translated(box.center() - QPointF(d / 2, d / 2)));
    return p;
}

namespace {

// Only the odd-numbered strips are drawn. With 5 strips, strips 1 and 3 get the brush, so the
// primary background stays at both outer edges.
void stripes(QPainter& p, const QRectF& b, int count, bool vertical) {
    for (int i = 1; i < count; i += 2) {
        if (vertical)
            p.drawRect(
                QRectF(b.left() + b.width() * i / count, b.top(), b.width() / count, b.height()));
        else
            p.drawRect(
                QRectF(b.left(), b.top() + b.height() * i / count, b.width(), b.height() / count));
    }
}

} // namespace

void paintDivision(QPainter& p, Division division, const QRectF& b, const QColor& primary,
                   const QColor& secondary, const QPainterPath& shield) {
    // save and restore keep the pen and brush changes from reaching the caller's painter. fillRect
    // ignores the brush, and every later draw uses the secondary brush.
    p.save();
    p.setPen(Qt::NoPen);
    p.fillRect(b, primary);
    p.setBrush(secondary);
    const double w = b.width(), h = b.height();
    const QPointF c = b.center();
    switch (division) {
    case Division::Plain:
        break;
    case Division::VerticalStripes:
        stripes(p, b, 5, true);
        break;
    case Division::Hoops:
        // Seven strips leave three secondary hoops between primary ones at the top and bottom.
        stripes(p, b, 7, false);
        break;
    case Division::HorizontalHalves:
        p.drawRect(QRectF(b.left(), c.y(), w, h / 2));
        break;
    case Division::Diagonal:
        // The triangle lies below the diagonal from the top-right corner to the bottom-left
        // corner.
        p.drawPath(polygon({b.topRight(), b.bottomRight(), b.bottomLeft()}));
        break;
    case Division::Chevron:
        // The two strips meet at an apex 0.05h above the centre and reach the sides 0.42h below
        // it.
        p.drawPath(
            band({b.left(), c.y() + 0.42 * h}, {c.x(), c.y() - 0.05 * h}, 0.2 * w)
                .united(band({c.x(), c.y() - 0.05 * h}, {b.right(), c.y() + 0.42 * h}, 0.2 * w)));
        break;
    case Division::CentreBand:
        // The band runs from 0.1h above the centre to 0.16h below it.
        p.drawRect(QRectF(b.left(), c.y() - 0.1 * h, w, 0.26 * h));
        break;
    case Division::Pale:
        p.drawRect(QRectF(c.x() - 0.17 * w, b.top(), 0.34 * w, h));
        break;
    case Division::Quartered:
        // The top-right and bottom-left quarters take the secondary colour.
        p.drawRect(QRectF(c.x(), b.top(), w / 2, h / 2));
        p.drawRect(QRectF(b.left(), c.y(), w / 2, h / 2));
        break;
    case Division::Saltire:
        p.drawPath(band(b.topLeft(), b.bottomRight(), 0.17 * w)
                       .united(band(b.topRight(), b.bottomLeft(), 0.17 * w)));
        break;
    case Division::Sash:
        p.drawPath(band(b.topLeft(), b.bottomRight(), 0.3 * w));
        break;
    case Division::Bordure: {
        QPainterPathStroker stroker;
        stroker.setWidth(0.2 * w);
        // The stroke straddles the outline, so once the caller clips to the shield only its inner
        // half, 0.1 of the width, shows.
        p.drawPath(stroker.createStroke(shield));
        break;
    }
    }
    p.restore();
}
