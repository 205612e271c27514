/*
 * Draws the 32-pixel pen cursor: a pencil built along +x in its own units, then placed by
 * translating to the hotspot pixel's centre and rotating by 45 degrees. The outline is first
 * stroked wide, the parts are then filled clipped to it, and the outline is stroked again thinly.
 * The wide stroke's outer half survives as a dark rim, and the thin pass puts a crisp edge back
 * over the fills.
 */
#include "artgen.h"
#include "output.h"
#include "paintkit.h"

#include <QLinearGradient>
#include <QPainter>

namespace {

// The pencil is drawn lying along +x with its point at the origin, then turned
// 45° so the point lands on the hotspot pixel (4, 5) and the body runs down-right.
QPainterPath pencilOutline() {
    QPainterPath path;
    path.moveTo(0, 0);
    path.lineTo(8, -3.6);
    path.lineTo(27, -3.6);
    path.quadTo(31, -3.6, 31, 0);
    path.quadTo(31, 3.6, 27, 3.6);
    path.lineTo(8, 3.6);
    path.closeSubpath();
    return path;
}

// Parts are drawn in the order body, wood, graphite, ferrule, eraser, each over the last. They
// rely on the caller's clip to the outline for their edges; the body rectangle, for example, has
// square ends.
void pencilParts(QPainter& p) {
    QLinearGradient body(0, -3.6, 0, 3.6);
    body.setColorAt(0.0, QColor(255, 224, 110));
    body.setColorAt(0.5, QColor(246, 186, 30));
    body.setColorAt(1.0, QColor(196, 130, 10));
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawRect(QRectF(8, -3.6, 15, 7.2));
    p.setBrush(QColor(214, 170, 120)); // bare wood of the sharpened end
    p.drawPolygon(QPolygonF({{1.5, -0.7}, {8, -3.6}, {8, 3.6}, {1.5, 0.7}}));
    p.setBrush(QColor(40, 40, 46)); // graphite
    p.drawPolygon(QPolygonF({{0, 0}, {3, -1.35}, {3, 1.35}}));
    QLinearGradient metal(0, -3.6, 0, 3.6);
    metal.setColorAt(0.0, QColor(240, 240, 244));
    metal.setColorAt(1.0, QColor(130, 134, 146));
    p.setBrush(metal);
    p.drawRect(QRectF(23, -3.6, 3.5, 7.2));
    p.setBrush(QColor(236, 120, 140)); // eraser
    QPainterPath eraser;
    eraser.moveTo(26.5, -3.6);
    eraser.lineTo(27, -3.6);
    eraser.quadTo(31, -3.6, 31, 0);
    eraser.quadTo(31, 3.6, 27, 3.6);
    eraser.lineTo(26.5, 3.6);
    eraser.closeSubpath();
    p.drawPath(eraser);
    p.setPen(QPen(QColor(150, 96, 10), 0.5));
    p.drawLine(QPointF(8, 0.2), QPointF(23, 0.2));
}

} // namespace

void writeCursor(Output& out) {
    QImage img = kit::canvas(32, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel offsets aim at the centre of pixel (4, 5). 31 units at 45 degrees span about
    // 22 pixels on each axis, so the eraser ends near (26, 27), inside the canvas.
    p.translate(4.5, 5.5);
    p.rotate(45);
    const QPainterPath outline = pencilOutline();
    p.setPen(QPen(QColor(20, 20, 24), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);
    p.save();
    p.setClipPath(outline);
    pencilParts(p);
    p.restore();
    p.setPen(QPen(QColor(20, 20, 24), 0.7));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);
    p.end();
    out.savePng(img, "cursors/pen.png");
}
