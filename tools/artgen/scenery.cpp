/*
 * Paints the scenery shared by the stadium pictures: sky, clouds, hills, trees, a perspective
 * pitch, stands with crowds, and floodlights. skyLook() picks colours and light for a time of day,
 * and almost every colour then passes through shaded(), so one SkyLook darkens grass, seats and
 * steel alike. Every random choice comes from the caller's Rng, so the order of draws fixes the
 * result; adding or moving a draw changes everything painted after it. The pitch is laid out in
 * flat 105 by 68 units and mapped to the screen by pitchTransform().
 */
#include "scenery.h"

#include "paintkit.h"
#include "rng.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

namespace scenery {

// Each look is an aggregate initialised in SkyLook's declaration order.
SkyLook skyLook(TimeOfDay time) {
    switch (time) {
    case TimeOfDay::Noon:
        return {{64, 132, 214},  {196, 224, 246},
                {255, 252, 230}, {255, 255, 255},
                {0.8, 0.15},     0.06,
                false,           1.0};
    case TimeOfDay::Afternoon:
        return {{86, 146, 210},  {232, 230, 212},
                {255, 246, 210}, {255, 252, 245},
                {0.2, 0.3},      0.06,
                false,           0.95};
    case TimeOfDay::Evening:
        return {{66, 86, 156},   {252, 186, 112},
                {255, 226, 150}, {255, 214, 190},
                {0.72, 0.78},    0.08,
                false,           0.75};
    case TimeOfDay::Dusk:
        return {
            {30, 34, 86}, {226, 118, 92}, {255, 170, 110}, {200, 120, 140}, {0.3, 0.92}, 0.07, true,
            0.55};
    case TimeOfDay::Night:
        return {{8, 12, 34}, {34, 52, 92}, {240, 240, 255}, {60, 70, 100}, {0.85, 0.18}, 0.035,
                true,        0.42};
    case TimeOfDay::Overcast:
        return {{132, 142, 156}, {206, 210, 214},
                {230, 232, 236}, {236, 238, 242},
                {0.5, 0.3},      0.0,
                false,           0.82};
    case TimeOfDay::Morning:
        // Morning breaks out of the switch, so the final return serves both it and any value
        // outside the listed cases.
        break;
    }
    return {{118, 168, 222}, {252, 226, 192},
            {255, 240, 200}, {255, 246, 236},
            {0.15, 0.7},     0.07,
            false,           0.9};
}

// Blends from a fixed night blue toward the colour with weight 0.25 + 0.75 * daylight: daylight 1
// leaves it unchanged, Night's 0.42 keeps about 56 percent of it, and even 0 keeps a quarter.
QColor shaded(const QColor& c, const SkyLook& sky) {
    const QColor night(14, 20, 44);
    return kit::mix(night, c, 0.25 + 0.75 * sky.daylight);
}

void paintCloud(QPainter& p, QPointF centre, double width, const QColor& colour, Rng& rng) {
    p.save();
    p.setPen(Qt::NoPen);
    // Five to eight puffs, so the divisor puffs - 1 is at least 4 and t runs from -0.5 to 0.5.
    const int puffs = 5 + rng.below(4);
    for (int i = 0; i < puffs; ++i) {
        const double t = double(i) / (puffs - 1) - 0.5;
        // Middle puffs are largest: the width factor is 0.32 at t = 0 and about 0.21 at the ends,
        // before the random 0.8 to 1.15 scale.
        const double r = width * (0.18 + 0.14 * (1 - std::abs(t) * 1.6)) * rng.range(0.8, 1.15);
        // Raising each puff by 0.35 of its radius lifts the big middle puffs most and gives the
        // cloud a domed top.
        const QPointF c = centre + QPointF(t * width * 0.8, -r * 0.35 + rng.range(-2, 2));
        QRadialGradient g(c, r);
        g.setColorAt(0.0, kit::withAlpha(colour, 200));
        g.setColorAt(0.6, kit::withAlpha(colour, 150));
        g.setColorAt(1.0, kit::withAlpha(colour, 0));
        p.setBrush(g);
        p.drawEllipse(c, r, r * 0.8);
    }
    p.restore();
}

void paintSky(QPainter& p, const QRectF& rect, const SkyLook& sky, Rng& rng, int clouds) {
    QLinearGradient g(rect.topLeft(), rect.bottomLeft());
    g.setColorAt(0.0, sky.top);
    g.setColorAt(1.0, sky.horizon);
    p.fillRect(rect, g);
    p.save();
    p.setPen(Qt::NoPen);
    if (sky.stars) {
        // One star per 900 square pixels; multiplying two uniform numbers crowds the stars toward
        // the top of the sky.
        for (int i = 0; i < int(rect.width() * rect.height() / 900); ++i) {
            const QPointF s(rect.left() + rng.unit() * rect.width(),
                            rect.top() + rng.unit() * rng.unit() * rect.height());
            p.setBrush(QColor(255, 255, 240, 60 + rng.below(150)));
            p.drawEllipse(s, 0.6, 0.6);
        }
    }
    // A zero sunRadius skips the sun; the glow, five times the disc radius, is drawn before the
    // disc so the disc stays solid.
    if (sky.sunRadius > 0) {
        const QPointF sun(rect.left() + sky.sunAt.x() * rect.width(),
                          rect.top() + sky.sunAt.y() * rect.height());
        const double r = sky.sunRadius * rect.width();
        QRadialGradient glow(sun, r * 5);
        glow.setColorAt(0.0, kit::withAlpha(sky.sun, 150));
        glow.setColorAt(1.0, kit::withAlpha(sky.sun, 0));
        p.setBrush(glow);
        p.drawEllipse(sun, r * 5, r * 5);
        p.setBrush(sky.sun);
        p.drawEllipse(sun, r, r);
    }
    for (int i = 0; i < clouds; ++i) {
        const QPointF c(rect.left() + rng.unit() * rect.width(),
                        rect.top() + rect.height() * rng.range(0.12, 0.7));
        paintCloud(p, c, rect.width() * rng.range(0.12, 0.26), sky.cloud, rng);
    }
    p.restore();
}

void paintHills(QPainter& p, const QRectF& band, const QColor& colour, double roughness, Rng& rng) {
    QPainterPath hills;
    hills.moveTo(band.bottomLeft());
    const int steps = 24;
    // A random phase makes each ridge differ; the wave stays within 0.5 plus or minus 0.3 plus or
    // minus 0.2 * roughness of the band height above its bottom, so roughness 1 can span the whole
    // band.
    const double phase = rng.range(0, 6.28);
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        const double wave = 0.5 + 0.3 * std::sin(t * 5.3 + phase) +
                            0.2 * std::sin(t * 13.1 + phase * 2) * roughness;
        hills.lineTo(band.left() + t * band.width(), band.bottom() - wave * band.height());
    }
    hills.lineTo(band.bottomRight());
    hills.closeSubpath();
    QLinearGradient g(band.topLeft(), band.bottomLeft());
    g.setColorAt(0.0, colour);
    g.setColorAt(1.0, colour.darker(115));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(hills);
    p.restore();
}

void paintTrees(QPainter& p, double baseY, double x0, double x1, double size, const QColor& colour,
                Rng& rng) {
    p.save();
    p.setPen(Qt::NoPen);
    // Steps of 0.45 to 0.8 of size make neighbouring crowns overlap; each crown's highlight sits
    // up and to the left of its centre.
    for (double x = x0; x < x1; x += size * rng.range(0.45, 0.8)) {
        const double r = size * rng.range(0.4, 0.6);
        const QPointF c(x, baseY - r * rng.range(0.7, 1.3));
        QRadialGradient g(c - QPointF(r * 0.3, r * 0.4), r * 1.4);
        const QColor leaf = kit::mix(colour, QColor(120, 140, 40), rng.range(0, 0.25));
        g.setColorAt(0.0, leaf.lighter(125));
        g.setColorAt(1.0, leaf.darker(135));
        p.setBrush(g);
        p.drawEllipse(c, r, r * 1.1);
    }
    p.restore();
}

QTransform pitchTransform(const QPolygonF& quad) {
    QTransform t;
    // Maps the flat 105 by 68 pitch rectangle onto the given quadrilateral, so far lines and
    // stripes shrink in perspective.
    QTransform::quadToQuad(QPolygonF({{0, 0}, {105, 0}, {105, 68}, {0, 68}}), quad, t);
    return t;
}

namespace {

QPainterPath pitchMarkings(double lw) {
    QPainterPath m;
    m.addRect(0, 0, 105, 68);
    m.moveTo(52.5, 0);
    m.lineTo(52.5, 68);
    m.addEllipse(QPointF(52.5, 34), 9.15, 9.15);
    for (double end : {0.0, 105.0}) {
        const double dir = end == 0 ? 1 : -1;
        // normalized() is needed at the far end, where dir = -1 gives a negative width; both areas
        // are centred on y = 34, spanning 34 plus or minus 20.16 and 34 plus or minus 9.16.
        m.addRect(QRectF(QPointF(end, 13.84), QPointF(end + dir * 16.5, 54.16)).normalized());
        m.addRect(QRectF(QPointF(end, 24.84), QPointF(end + dir * 5.5, 43.16)).normalized());
        // The penalty spot is a small circle of radius lw, which the stroker turns into a ring.
        m.addEllipse(QPointF(end + dir * 11, 34), lw, lw);
    }
    QPainterPathStroker s;
    s.setWidth(lw);
    // Stroking before mapping gives filled outlines that the pitch transform then thins with
    // distance; the centre spot is added after stroking so it stays a solid dot.
    QPainterPath out = s.createStroke(m);
    out.addEllipse(QPointF(52.5, 34), lw * 1.2, lw * 1.2);
    return out;
}

} // namespace

void paintPitch(QPainter& p, const QTransform& pitch, const SkyLook& sky, double lineWidth,
                bool linesOnly) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    if (!linesOnly) {
        const QColor light = shaded(QColor(104, 170, 72), sky);
        const QColor dark = shaded(QColor(80, 146, 56), sky);
        QPainterPath surround;
        // The darker surround runs past every line of the pitch, and the stripes reach 4 units
        // beyond each touchline.
        surround.addRect(-20, -6, 145, 90);
        p.setBrush(dark.darker(108));
        p.drawPath(pitch.map(surround));
        // Fourteen mowing stripes 7.5 units wide alternate light and dark along the length.
        const int bands = 14;
        for (int i = 0; i < bands; ++i) {
            QPainterPath band;
            band.addRect(QRectF(105.0 * i / bands, -4, 105.0 / bands, 76));
            p.setBrush(i % 2 ? dark : light);
            p.drawPath(pitch.map(band));
        }
    }
    // With linesOnly the grass is skipped and only the markings go over whatever is already
    // painted.
    p.setBrush(kit::withAlpha(shaded(QColor(250, 252, 246), sky), 230));
    p.drawPath(pitch.map(pitchMarkings(lineWidth)));
    p.restore();
}

void paintCrowd(QPainter& p, const QRectF& rect, double rowHeight, double density,
                const QColor& home, const QColor& away, const SkyLook& sky, Rng& rng) {
    p.save();
    p.setPen(Qt::NoPen);
    const double step = rowHeight * 0.55;
    for (double y = rect.top() + rowHeight * 0.5; y < rect.bottom(); y += rowHeight) {
        // Each row starts at a random offset so heads do not line up in columns; each slot draws
        // one number against density to decide whether it is filled.
        for (double x = rect.left() + rng.range(0, step); x < rect.right(); x += step) {
            if (rng.unit() > density)
                continue;
            // Shirts are 45 percent home, 15 away, 15 dark grey and 25 a random hue.
            const double roll = rng.unit();
            const QColor shirt = roll < 0.45   ? home
                                 : roll < 0.6  ? away
                                 : roll < 0.75 ? QColor(60, 60, 70)
                                               : QColor::fromHsv(rng.below(360), 90, 200);
            const double s = rowHeight * rng.range(0.36, 0.46);
            p.setBrush(shaded(shirt, sky));
            p.drawRoundedRect(QRectF(x - s * 0.55, y - s * 0.1, s * 1.1, s * 1.0), s * 0.3,
                              s * 0.3);
            p.setBrush(shaded(QColor::fromHsv(25, 90 + rng.below(80), 140 + rng.below(90)), sky));
            p.drawEllipse(QPointF(x, y - s * 0.35), s * 0.32, s * 0.34);
        }
    }
    p.restore();
}

namespace {

void paintSeatRows(QPainter& p, const QRectF& rect, const StandLook& look, const SkyLook& sky,
                   Rng& rng) {
    // Rows grow a little with the stand's width so the big backgrounds are not just noise.
    const double rowPx = std::clamp(rect.width() / 110.0, 4.5, 8.0);
    const int rows = std::max(3, int(rect.height() / rowPx));
    const double rh = rect.height() / rows;
    for (int r = 0; r < rows; ++r) {
        const QRectF row(rect.left(), rect.top() + r * rh, rect.width(), rh);
        QLinearGradient g(row.topLeft(), row.bottomLeft());
        // (r / 2) % 2 switches colour every two rows: B, B, A, A, B, B.
        const QColor base = shaded((r / 2) % 2 ? look.seatA : look.seatB, sky);
        g.setColorAt(0.0, base.lighter(112));
        g.setColorAt(1.0, base.darker(125));
        p.fillRect(row, g);
    }
    // The crowd wears seatA as the home colour and seatB as the away colour.
    paintCrowd(p, rect, rh, look.crowd, look.seatA, look.seatB, sky, rng);
}

void paintRoof(QPainter& p, const QRectF& rect, const StandLook& look, const SkyLook& sky) {
    // Depth is at least 3 pixels; the shadow is painted before the slab, so the slab covers its
    // top edge.
    const double depth = std::max(3.0, rect.height() * 0.16);
    const QColor roof = shaded(look.roof, sky);
    // Shadow the roof throws on the back rows.
    QLinearGradient shade(rect.topLeft(), rect.topLeft() + QPointF(0, rect.height() * 0.5));
    shade.setColorAt(0.0, QColor(0, 0, 10, 150));
    shade.setColorAt(1.0, QColor(0, 0, 10, 0));
    p.fillRect(QRectF(rect.left(), rect.top(), rect.width(), rect.height() * 0.5), shade);
    QPolygonF slab;
    // Cantilever roofs overhang 1.4 depths and others 0.6; the slab's top edge is wider than its
    // bottom.
    const double overhang = look.kind == StandKind::Cantilever ? depth * 1.4 : depth * 0.6;
    slab << QPointF(rect.left() - overhang, rect.top() - depth * 0.4)
         << QPointF(rect.right() + overhang, rect.top() - depth * 0.4)
         << QPointF(rect.right() + overhang * 0.6, rect.top() + depth * 0.7)
         << QPointF(rect.left() - overhang * 0.6, rect.top() + depth * 0.7);
    QLinearGradient g(slab[0], slab[3]);
    g.setColorAt(0.0, roof.lighter(125));
    g.setColorAt(1.0, roof.darker(130));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPolygon(slab);
    // Cantilevers get a zigzag truss every three depths, bowls get no supports, and every other
    // kind gets evenly spaced vertical pillars.
    if (look.kind == StandKind::Cantilever) {
        p.setPen(QPen(roof.darker(150), std::max(0.6, depth * 0.12)));
        for (double x = rect.left(); x <= rect.right(); x += depth * 3) {
            p.drawLine(QPointF(x, rect.top() + depth * 0.7), QPointF(x + depth, slab[0].y()));
            p.drawLine(QPointF(x + depth, slab[0].y()), QPointF(x + depth * 2, slab[3].y()));
        }
    } else if (look.kind != StandKind::Bowl) {
        p.setPen(QPen(roof.darker(140), std::max(0.7, depth * 0.18)));
        // At least two spans; width 300 with depth 5 gives int(300 / 30) = 10 spans of 30, with
        // pillars from x = 15.
        const double span = rect.width() / std::max(2, int(rect.width() / (depth * 6)));
        for (double x = rect.left() + span / 2; x < rect.right(); x += span)
            p.drawLine(QPointF(x, rect.top() + depth * 0.7), QPointF(x, rect.bottom()));
    }
}

void paintBoards(QPainter& p, const QRectF& rect, const SkyLook& sky, Rng& rng) {
    const double h = std::max(2.0, rect.height() * 0.1);
    const QRectF strip(rect.left(), rect.bottom() - h, rect.width(), h);
    const QColor colours[] = {{230, 60, 40},  {30, 90, 170}, {250, 250, 250},
                              {250, 200, 30}, {40, 140, 70}, {20, 20, 30}};
    double x = strip.left();
    // Boards are 5 to 9 strip heights wide, so the last one may run past the right edge.
    while (x < strip.right()) {
        const double w = h * rng.range(5, 9);
        p.fillRect(QRectF(x, strip.top(), w, h), shaded(colours[rng.below(6)], sky));
        x += w;
    }
    p.fillRect(QRectF(strip.left(), strip.top(), strip.width(), h * 0.2), QColor(0, 0, 0, 60));
}

} // namespace

void paintStand(QPainter& p, const QRectF& rect, const StandLook& look, const SkyLook& sky,
                Rng& rng) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QColor concrete = shaded(QColor(176, 172, 164), sky);
    if (look.kind == StandKind::Terrace) {
        // Open terracing cut into a grass bank, with crash barriers.
        p.fillRect(rect, shaded(QColor(150, 148, 140), sky));
        const int rows = std::max(3, int(rect.height() / 4));
        for (int r = 0; r < rows; ++r)
            p.fillRect(
                QRectF(rect.left(), rect.top() + rect.height() * r / rows, rect.width(), 0.8),
                concrete.darker(130));
        paintCrowd(p, rect, rect.height() / rows, look.crowd * 0.7, look.seatA, look.seatB, sky,
                   rng);
        // The club's colours painted on the back wall of the terrace.
        const double wall = rect.height() * 0.16;
        // The wall is painted above rect.top(), outside the rectangle the caller passed.
        p.fillRect(QRectF(rect.left(), rect.top() - wall, rect.width(), wall),
                   shaded(look.seatA, sky));
        p.fillRect(QRectF(rect.left(), rect.top() - wall * 0.55, rect.width(), wall * 0.3),
                   shaded(look.seatB, sky));
        p.setPen(QPen(shaded(QColor(60, 64, 70), sky), 0.8));
        // Crash barriers are 12-pixel bars every 18 pixels at 55 percent of the height.
        for (double x = rect.left() + 6; x < rect.right(); x += 18)
            p.drawLine(QPointF(x, rect.top() + rect.height() * 0.55),
                       QPointF(x + 12, rect.top() + rect.height() * 0.55));
    } else {
        p.fillRect(rect, concrete.darker(160));
        // Seats are inset 8 percent from the top and 10 percent from the bottom.
        QRectF seats = rect.adjusted(0, rect.height() * 0.08, 0, -rect.height() * 0.1);
        // Each tier takes 45 percent of the seats, with a roof-coloured band in the 10 percent gap
        // between them.
        if (look.kind == StandKind::TwoTier) {
            const QRectF upper(seats.left(), seats.top(), seats.width(), seats.height() * 0.45);
            const QRectF lower(seats.left(), seats.top() + seats.height() * 0.55, seats.width(),
                               seats.height() * 0.45);
            paintSeatRows(p, upper, look, sky, rng);
            p.fillRect(
                QRectF(seats.left(), upper.bottom(), seats.width(), lower.top() - upper.bottom()),
                shaded(look.roof, sky));
            paintSeatRows(p, lower, look, sky, rng);
        } else {
            paintSeatRows(p, seats, look, sky, rng);
        }
        if (look.kind == StandKind::Wooden) {
            p.fillRect(QRectF(rect.left(), rect.bottom() - rect.height() * 0.12, rect.width(),
                              rect.height() * 0.12),
                       shaded(QColor(120, 78, 44), sky));
        }
        // The roof comes after the seats so its shadow falls over the crowd.
        paintRoof(p, rect, look, sky);
    }
    // Every stand kind, terrace included, gets advertising boards along its bottom.
    paintBoards(p, rect, sky, rng);
    p.restore();
}

void paintFloodlight(QPainter& p, QPointF foot, double height, const SkyLook& sky, bool lit) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QColor steel = shaded(QColor(120, 124, 132), sky);
    // The mast's half-width is at least 1.2 and tapers to 0.4 of that at the top.
    const double w = std::max(1.2, height * 0.035);
    const QPointF top = foot - QPointF(0, height);
    QPolygonF mast;
    mast << foot + QPointF(-w, 0) << foot + QPointF(w, 0) << top + QPointF(w * 0.4, 0)
         << top + QPointF(-w * 0.4, 0);
    p.setPen(Qt::NoPen);
    p.setBrush(steel);
    p.drawPolygon(mast);
    // The head is 0.26 of the height wide, centred on the mast top and rising 0.1 of the height
    // above it.
    const QRectF head(top.x() - height * 0.13, top.y() - height * 0.1, height * 0.26,
                      height * 0.12);
    p.setBrush(steel.darker(130));
    p.drawRect(head);
    // Lit lamps use a fixed warm colour that shaded() does not darken.
    const QColor lamp = lit ? QColor(255, 250, 220) : shaded(QColor(210, 214, 220), sky);
    p.setBrush(lamp);
    // Two rows of four lamps, each 70 percent of its column wide.
    const int cols = 4;
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < cols; ++c)
            p.drawRect(QRectF(head.left() + head.width() * (c + 0.15) / cols,
                              head.top() + head.height() * (r * 0.5 + 0.1),
                              head.width() * 0.7 / cols, head.height() * 0.35));
    if (lit) {
        // The glow reaches 0.6 of the mast height around the head.
        QRadialGradient glow(head.center(), height * 0.6);
        glow.setColorAt(0.0, QColor(255, 248, 220, 200));
        glow.setColorAt(0.25, QColor(255, 240, 200, 70));
        glow.setColorAt(1.0, QColor(255, 240, 200, 0));
        p.setBrush(glow);
        p.drawEllipse(head.center(), height * 0.6, height * 0.6);
    }
    p.restore();
}

} // namespace scenery
