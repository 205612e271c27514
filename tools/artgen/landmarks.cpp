/*
 * Paints a club's background landmark onto an existing painter. paintLandmark packs the painter,
 * width, ground line, scale, sky look and Rng into a Ctx and dispatches on the Scenery value to
 * one small builder; some builders reuse house, tower, smoke and water. Colours pass through
 * shaded with the sky look, sizes are scene units times s, and shapes stand on baseY. The painter
 * starts with no pen, and each builder that sets one puts NoPen back before drawing further fills
 * or returning.
 */
#include "landmarks.h"

#include "paintkit.h"
#include "rng.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

using scenery::shaded;
using scenery::SkyLook;

namespace {

// Holds references, so a Ctx must not outlive the painter, sky look or Rng it was built from.
struct Ctx {
    QPainter& p;
    double width, baseY, s; // s: pixels per scene unit
    const SkyLook& sky;
    Rng& rng;
};

// The roof overhangs by 8% of w on each side and peaks 0.7·h above the wall. Windows start at
// 0.18·w and step by 0.34·w while below 0.8·w, so every house gets exactly two, at 0.18·w and
// 0.52·w.
void house(Ctx& c, double x, double w, double h, const QColor& roof) {
    const QRectF body(x, c.baseY - h, w, h);
    c.p.fillRect(body, shaded(QColor(236, 226, 204), c.sky));
    QPolygonF r;
    r << QPointF(x - w * 0.08, body.top()) << QPointF(x + w / 2, body.top() - h * 0.7)
      << QPointF(x + w * 1.08, body.top());
    c.p.setBrush(shaded(roof, c.sky));
    c.p.drawPolygon(r);
    c.p.setBrush(shaded(QColor(70, 80, 100), c.sky));
    for (double wx = x + w * 0.18; wx < x + w - w * 0.2; wx += w * 0.34)
        c.p.drawRect(QRectF(wx, body.top() + h * 0.25, w * 0.15, h * 0.3));
}

void smoke(Ctx& c, QPointF from) {
    for (int i = 0; i < 5; ++i) {
        const double r = c.s * (1.5 + i * 0.9);
        const QPointF at = from + QPointF(c.s * i * 2.2, -c.s * i * 2.6);
        c.p.setBrush(shaded(QColor(220, 220, 224, 150 - i * 22), c.sky));
        c.p.drawEllipse(at, r, r * 0.8);
    }
}

void tower(Ctx& c, double x, double w, double h, const QColor& roof) {
    c.p.fillRect(QRectF(x, c.baseY - h, w, h), shaded(QColor(230, 224, 210), c.sky));
    QPolygonF spire;
    spire << QPointF(x - w * 0.1, c.baseY - h) << QPointF(x + w / 2, c.baseY - h - w * 2.2)
          << QPointF(x + w * 1.1, c.baseY - h);
    c.p.setBrush(shaded(roof, c.sky));
    c.p.drawPolygon(spire);
}

// Houses step 14–22 units apart but are only 9–13 units wide, which leaves gaps. The tower is
// drawn last so it sits in front of any house it overlaps.
void town(Ctx& c) {
    for (double x = c.width * 0.05; x < c.width * 0.95; x += c.s * c.rng.range(14, 22))
        house(c, x, c.s * c.rng.range(9, 13), c.s * c.rng.range(6, 9),
              c.rng.unit() < 0.6 ? QColor(178, 70, 50) : QColor(120, 70, 60));
    tower(c, c.width * 0.72, c.s * 6, c.s * 22, QColor(60, 110, 90));
}

// The spoil heap is drawn first so the headframe stands in front of it. Three legs and a crossbar
// at 40% of the height meet a wheel of radius 5 at the top, 34 units up.
void mine(Ctx& c) {
    const double x = c.width * 0.22, h = c.s * 34;
    QPainterPath heap;
    heap.moveTo(c.width * 0.5, c.baseY);
    heap.quadTo(c.width * 0.7, c.baseY - c.s * 30, c.width * 0.92, c.baseY);
    c.p.setBrush(shaded(QColor(70, 66, 64), c.sky));
    c.p.drawPath(heap);
    c.p.setPen(QPen(shaded(QColor(60, 40, 36), c.sky), c.s * 1.2));
    c.p.drawLine(QPointF(x - c.s * 8, c.baseY), QPointF(x, c.baseY - h));
    c.p.drawLine(QPointF(x + c.s * 8, c.baseY), QPointF(x, c.baseY - h));
    c.p.drawLine(QPointF(x + c.s * 16, c.baseY), QPointF(x, c.baseY - h));
    c.p.drawLine(QPointF(x - c.s * 5, c.baseY - h * 0.4), QPointF(x + c.s * 5, c.baseY - h * 0.4));
    c.p.setBrush(Qt::NoBrush);
    c.p.drawEllipse(QPointF(x, c.baseY - h), c.s * 5, c.s * 5);
    c.p.setPen(Qt::NoPen);
    house(c, x + c.s * 12, c.s * 16, c.s * 8, QColor(110, 60, 50));
}

// The chimney is painted before the house so the house hides its foot. The smoke starts 2 units
// above the chimney top, which is 18 units up.
void bakery(Ctx& c) {
    const double x = c.width * 0.66;
    c.p.fillRect(QRectF(x + c.s * 9, c.baseY - c.s * 18, c.s * 2.5, c.s * 8),
                 shaded(QColor(150, 70, 50), c.sky));
    house(c, x, c.s * 16, c.s * 9, QColor(190, 80, 50));
    smoke(c, QPointF(x + c.s * 10, c.baseY - c.s * 20));
}

void mill(Ctx& c) {
    const double x = c.width * 0.2;
    house(c, x, c.s * 18, c.s * 11, QColor(120, 80, 60));
    const QPointF hub(x + c.s * 22, c.baseY - c.s * 5);
    c.p.setPen(QPen(shaded(QColor(90, 60, 40), c.sky), c.s * 1.1));
    c.p.setBrush(Qt::NoBrush);
    c.p.drawEllipse(hub, c.s * 7, c.s * 7);
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        c.p.drawLine(hub, hub + QPointF(std::cos(a), std::sin(a)) * c.s * 7);
    }
    c.p.setPen(Qt::NoPen);
}

void dam(Ctx& c) {
    QPolygonF wall;
    wall << QPointF(c.width * 0.1, c.baseY) << QPointF(c.width * 0.16, c.baseY - c.s * 20)
         << QPointF(c.width * 0.84, c.baseY - c.s * 20) << QPointF(c.width * 0.9, c.baseY);
    c.p.setBrush(shaded(QColor(196, 192, 182), c.sky));
    c.p.drawPolygon(wall);
    c.p.setPen(QPen(shaded(QColor(150, 146, 138), c.sky), c.s * 0.6));
    for (double x = c.width * 0.2; x < c.width * 0.82; x += c.s * 12)
        c.p.drawLine(QPointF(x, c.baseY - c.s * 20), QPointF(x, c.baseY));
    c.p.setPen(Qt::NoPen);
    c.p.fillRect(QRectF(c.width * 0.16, c.baseY - c.s * 21.5, c.width * 0.68, c.s * 1.6),
                 shaded(QColor(120, 124, 130), c.sky));
}

// Trees sit at the centres of count equal slots, each shifted by rng.range(-8, 8) units. Trunks
// are 0.9·size tall and 2.4 units wide.
void bigTrees(Ctx& c, int count, double size) {
    for (int i = 0; i < count; ++i) {
        const double x = c.width * (i + 0.5) / count + c.rng.range(-8, 8) * c.s;
        c.p.fillRect(QRectF(x - c.s * 1.2, c.baseY - size * 0.9, c.s * 2.4, size * 0.9),
                     shaded(QColor(90, 64, 44), c.sky));
        scenery::paintTrees(c.p, c.baseY - size * 0.55, x - size * 0.5, x + size * 0.5, size * 0.8,
                            shaded(QColor(60, 110, 50), c.sky), c.rng);
    }
}

// Ridge points span 10% to 70% of the width at heights of 22 + 20·sin(0.6·i) units plus
// rng.range(0, 8). At i=3 the sine term is about 19.5, giving roughly 41.5 units before the random
// part. The path starts at x=0 and closes at 80% of the width, which gives sloped flanks.
void rocks(Ctx& c) {
    QPainterPath cliff;
    cliff.moveTo(0, c.baseY);
    const int n = 12;
    for (int i = 0; i <= n; ++i) {
        const double x = c.width * (0.1 + 0.6 * i / n);
        const double h = c.s * (22 + 20 * std::sin(i * 0.6)) + c.rng.range(0, 8) * c.s;
        cliff.lineTo(x, c.baseY - h);
    }
    cliff.lineTo(c.width * 0.8, c.baseY);
    cliff.closeSubpath();
    c.p.setBrush(shaded(QColor(150, 140, 128), c.sky));
    c.p.drawPath(cliff);
    c.p.setPen(QPen(shaded(QColor(110, 100, 92), c.sky), c.s * 0.7));
    for (int i = 0; i < 10; ++i) {
        const double x = c.width * c.rng.range(0.15, 0.7);
        c.p.drawLine(QPointF(x, c.baseY - c.s * 4), QPointF(x + c.s * 3, c.baseY - c.s * 20));
    }
    c.p.setPen(Qt::NoPen);
}

// The cubic's two inner control points sit 32 units up, so its peak is 0.75·32 = 24 units.
// Lowering baseY by 23 stands the chapel 1 unit below the hilltop so its foot is buried. baseY is
// then restored so the Ctx stays as the caller built it.
void chapelHill(Ctx& c) {
    QPainterPath hill;
    hill.moveTo(c.width * 0.3, c.baseY);
    hill.cubicTo(c.width * 0.42, c.baseY - c.s * 32, c.width * 0.58, c.baseY - c.s * 32,
                 c.width * 0.75, c.baseY);
    c.p.setBrush(shaded(QColor(110, 150, 80), c.sky));
    c.p.drawPath(hill);
    const double saved = c.baseY;
    c.baseY -= c.s * 23;
    tower(c, c.width * 0.515, c.s * 4, c.s * 7, QColor(150, 70, 50));
    c.baseY = saved;
}

// Ripple starts are drawn no further right than x1 minus 8 units, so each 8-unit stroke ends
// inside the strip.
void water(Ctx& c, double x0, double x1) {
    c.p.fillRect(QRectF(x0, c.baseY - c.s * 4, x1 - x0, c.s * 4),
                 shaded(QColor(120, 170, 200), c.sky));
    c.p.setPen(QPen(shaded(QColor(220, 240, 250), c.sky), c.s * 0.5));
    for (int i = 0; i < 6; ++i) {
        const double x = c.rng.range(x0, x1 - c.s * 8);
        c.p.drawLine(QPointF(x, c.baseY - c.s * 2), QPointF(x + c.s * 8, c.baseY - c.s * 2));
    }
    c.p.setPen(Qt::NoPen);
}

void poplars(Ctx& c) {
    for (double x = c.width * 0.55; x < c.width * 0.95; x += c.s * 8) {
        c.p.setBrush(shaded(QColor(70, 110, 60), c.sky));
        c.p.drawEllipse(QPointF(x, c.baseY - c.s * 14), c.s * 3, c.s * 14);
    }
    water(c, c.width * 0.05, c.width * 0.5);
}

// Each strip has a base one sixth of the width and a top edge from x + width/30 to x + width/5, 14
// units up. Neighbouring strips therefore share a slanted edge and tile without gaps; the colours
// cycle through four.
void fields(Ctx& c) {
    const QColor crops[] = {{200, 180, 90}, {150, 170, 80}, {210, 200, 120}, {120, 150, 70}};
    for (int i = 0; i < 6; ++i) {
        QPolygonF f;
        const double x = c.width * i / 6.0;
        f << QPointF(x, c.baseY) << QPointF(x + c.width / 6.0, c.baseY)
          << QPointF(x + c.width / 5.0, c.baseY - c.s * 14)
          << QPointF(x + c.width / 30.0, c.baseY - c.s * 14);
        c.p.setBrush(shaded(crops[i % 4], c.sky));
        c.p.drawPolygon(f);
    }
}

// The deck spans 30% to 70% of the width, and each pier is a third of that. Each pier has an
// ellipse subtracted that reaches 6 units below the ground, so the arch opens onto the water.
// WindingFill keeps the 1-unit overlap of deck and piers solid, where odd-even filling would leave
// it empty.
void bridge(Ctx& c) {
    water(c, 0, c.width);
    QPainterPath b;
    b.addRect(QRectF(c.width * 0.3, c.baseY - c.s * 12, c.width * 0.4, c.s * 3));
    for (int i = 0; i < 3; ++i) {
        const double x = c.width * (0.3 + 0.4 * i / 3.0);
        QPainterPath pier;
        pier.addRect(QRectF(x, c.baseY - c.s * 10, c.width * 0.4 / 3.0, c.s * 10));
        QPainterPath arch;
        arch.addEllipse(
            QRectF(x + c.s * 2, c.baseY - c.s * 8, c.width * 0.4 / 3.0 - c.s * 4, c.s * 14));
        b.addPath(pier.subtracted(arch));
    }
    b.setFillRule(Qt::WindingFill);
    c.p.setBrush(shaded(QColor(180, 160, 130), c.sky));
    c.p.drawPath(b);
}

// Four sawtooth teeth of 8.5 units exactly cover the 34-unit roof. The 40-unit chimney stands left
// of the hall, and its smoke starts 3 units above its top.
void forge(Ctx& c) {
    const double x = c.width * 0.6;
    c.p.fillRect(QRectF(x, c.baseY - c.s * 12, c.s * 34, c.s * 12),
                 shaded(QColor(150, 90, 70), c.sky));
    for (int i = 0; i < 4; ++i) {
        QPolygonF saw;
        saw << QPointF(x + i * c.s * 8.5, c.baseY - c.s * 12)
            << QPointF(x + i * c.s * 8.5, c.baseY - c.s * 17)
            << QPointF(x + (i + 1) * c.s * 8.5, c.baseY - c.s * 12);
        c.p.setBrush(shaded(QColor(110, 110, 116), c.sky));
        c.p.drawPolygon(saw);
    }
    c.p.fillRect(QRectF(x - c.s * 6, c.baseY - c.s * 40, c.s * 3.5, c.s * 40),
                 shaded(QColor(140, 70, 56), c.sky));
    smoke(c, QPointF(x - c.s * 4, c.baseY - c.s * 43));
}

// Posts start at x=2 pixels, unscaled, then step by 7 units. Each of the five cows gets a light
// body and two dark ellipses at a height drawn from rng.range(7, 12).
void pasture(Ctx& c) {
    c.p.setPen(QPen(shaded(QColor(120, 90, 60), c.sky), c.s * 0.6));
    c.p.drawLine(QPointF(0, c.baseY - c.s * 3), QPointF(c.width, c.baseY - c.s * 3));
    for (double x = 2; x < c.width; x += c.s * 7)
        c.p.drawLine(QPointF(x, c.baseY), QPointF(x, c.baseY - c.s * 4.5));
    c.p.setPen(Qt::NoPen);
    for (int i = 0; i < 5; ++i) {
        const QPointF at(c.width * c.rng.range(0.1, 0.9), c.baseY - c.s * c.rng.range(7, 12));
        c.p.setBrush(shaded(QColor(250, 250, 245), c.sky));
        c.p.drawRoundedRect(QRectF(at.x(), at.y(), c.s * 5, c.s * 2.6), c.s, c.s);
        c.p.setBrush(shaded(QColor(40, 36, 34), c.sky));
        c.p.drawEllipse(at + QPointF(c.s * 2.4, c.s * 1.2), c.s * 1.1, c.s * 0.8);
        c.p.drawEllipse(at + QPointF(c.s * 5.4, c.s * 0.8), c.s * 1.0, c.s * 0.8);
    }
}

} // namespace

// save/restore keeps antialiasing and the NoPen setting within the landmark. Sandpit is a single
// filled mound drawn inline, and Trees and Valley share one call.
void paintLandmark(QPainter& p, Scenery kind, double width, double baseY, double scale,
                   const SkyLook& sky, Rng& rng) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    Ctx c{p, width, baseY, scale, sky, rng};
    switch (kind) {
    case Scenery::Town:
        town(c);
        break;
    case Scenery::Mine:
        mine(c);
        break;
    case Scenery::Trees:
    case Scenery::Valley:
        bigTrees(c, 7, scale * 20);
        break;
    case Scenery::Bakery:
        bakery(c);
        break;
    case Scenery::Mill:
        mill(c);
        break;
    case Scenery::Dam:
        dam(c);
        break;
    case Scenery::Oaks:
        bigTrees(c, 3, scale * 34);
        break;
    case Scenery::Sandpit: {
        QPainterPath sand;
        sand.moveTo(width * 0.05, baseY);
        sand.quadTo(width * 0.3, baseY - scale * 26, width * 0.6, baseY);
        p.setBrush(shaded(QColor(222, 196, 140), sky));
        p.drawPath(sand);
        break;
    }
    case Scenery::Rocks:
        rocks(c);
        break;
    case Scenery::Hill:
        chapelHill(c);
        break;
    case Scenery::Pond:
        poplars(c);
        break;
    case Scenery::Fields:
        fields(c);
        break;
    case Scenery::River:
        bridge(c);
        break;
    case Scenery::Forge:
        forge(c);
        break;
    case Scenery::Pasture:
        pasture(c);
        break;
    }
    p.restore();
}
