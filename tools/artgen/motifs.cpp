/*
 * Builds each crest emblem as Qt painter paths inside a [-1, 1] square, with y growing downward so
 * negative y is up. Small helpers turn polygons, circles and stroked lines into filled outlines,
 * so every part can be merged with united() into one body path and one detail path. One private
 * builder per shape assembles those parts, and motifArt() picks the builder for a Motif value,
 * passing a flag where two motifs share one shape. starPath() is the one shape builder offered
 * outside the file.
 */
#include "motifs.h"

#include <QPainterPathStroker>
#include <QPolygonF>
#include <QTransform>
#include <cmath>

namespace {

// Closes the polygon explicitly so later boolean operations always see a closed area.
QPainterPath poly(std::initializer_list<QPointF> points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

// Turns a line into the filled outline of a pen this wide, so strokes can be united with filled
// shapes and painted by the same brush; joins are always round, and caps are round unless another
// style is passed.
QPainterPath stroke(const QPainterPath& line, double width, Qt::PenCapStyle cap = Qt::RoundCap) {
    QPainterPathStroker s;
    s.setWidth(width);
    s.setCapStyle(cap);
    s.setJoinStyle(Qt::RoundJoin);
    return s.createStroke(line);
}

QPainterPath circle(QPointF c, double r) {
    QPainterPath p;
    p.addEllipse(c, r, r);
    return p;
}

// Unites a right-hand half with its reflection across the y axis, giving a shape symmetric about x
// = 0.
QPainterPath mirrored(const QPainterPath& half) {
    return half.united(QTransform::fromScale(-1, 1).map(half));
}

// One wing from the shoulder out to the tip, with stepped feathers on the trailing edge.
QPainterPath wing(QPointF tip, double lift) {
    // Starts at the shoulder and curves out to the tip; a larger lift pulls the control point
    // higher and arches the leading edge more.
    QPainterPath w;
    w.moveTo(0.05, -0.12);
    w.quadTo(0.45, -0.2 - lift, tip.x(), tip.y());
    const int feathers = 4;
    for (int i = 0; i < feathers; ++i) {
        const double t = double(i + 1) / feathers;
        // Each feather base slides from the tip toward (0.12, 0.12) as t runs 0.25, 0.5, 0.75, 1;
        // for the falcon tip (1.0, 0.05) the first base is (0.78, 0.0675). The out-and-back pair
        // of lines cuts one sawtooth notch.
        const QPointF base(tip.x() * (1 - t) + 0.12 * t, tip.y() * (1 - t) + 0.12 * t);
        w.lineTo(base + QPointF(0.06, 0.16));
        w.lineTo(base);
    }
    w.lineTo(0.05, 0.15);
    w.closeSubpath();
    return w;
}

// The eagle raises its wings to a tip at (0.95, -0.85) and gets a longer beak; the falcon's wings
// stay level with their tip at (1.0, 0.05). The eye is the only detail.
MotifArt bird(bool eagle) {
    const QPainterPath wings =
        mirrored(eagle ? wing({0.95, -0.85}, 0.45) : wing({1.0, 0.05}, 0.55));
    QPainterPath body;
    body.addEllipse(QPointF(0, 0.05), 0.16, 0.42);
    QPainterPath tail = poly({{-0.13, 0.3}, {0.13, 0.3}, {0.26, 0.85}, {-0.26, 0.85}});
    QPainterPath head = circle({0, -0.42}, 0.15);
    const QPainterPath beak = poly({{0.1, -0.48}, {eagle ? 0.34 : 0.26, -0.38}, {0.1, -0.33}});
    MotifArt art{wings.united(body).united(tail).united(head).united(beak), {}};
    art.detail = circle({0.05, -0.45}, 0.035);
    return art;
}

// Handle and head overlap, so winding fill plus simplified() merges them into one outline before
// copies are turned by +40 and -40 degrees about the origin to cross.
MotifArt hammers() {
    QPainterPath one;
    one.addRoundedRect(QRectF(-0.09, -0.75, 0.18, 1.65), 0.06, 0.06);
    one.addRoundedRect(QRectF(-0.4, -0.98, 0.8, 0.34), 0.07, 0.07);
    one.setFillRule(Qt::WindingFill);
    one = one.simplified();
    const QPainterPath a = QTransform().rotate(40).map(one);
    const QPainterPath b = QTransform().rotate(-40).map(one);
    return {a.united(b), {}};
}

// A second, smaller four-point star turned 45 degrees fills the gaps between the first one's
// points, giving eight points; the centre dot is cut as detail.
MotifArt spark() {
    QPainterPath p = starPath({0, 0}, 1.0, 0.22, 4);
    p = p.united(starPath({0, 0}, 0.6, 0.2, 4, 45));
    return {p, circle({0, 0}, 0.12)};
}

// The snow cap starts at the higher peak's apex (0.35, -0.75) and has a jagged lower edge; it is
// drawn as detail over the body.
MotifArt mountains() {
    const QPainterPath body =
        poly({{-1, 0.65}, {-0.35, -0.35}, {-0.05, 0.08}, {0.35, -0.75}, {1, 0.65}});
    const QPainterPath snow = poly(
        {{0.35, -0.75}, {0.52, -0.4}, {0.42, -0.47}, {0.33, -0.36}, {0.24, -0.48}, {0.17, -0.38}});
    return {body, snow};
}

MotifArt bolt() {
    return {poly({{0.3, -1},
                  {-0.45, 0.12},
                  {-0.02, 0.12},
                  {-0.3, 1},
                  {0.5, -0.18},
                  {0.06, -0.18},
                  {0.42, -1}}),
            {}};
}

MotifArt waves() {
    QPainterPath lines;
    for (int row = 0; row < 3; ++row) {
        QPainterPath w;
        // Rows sit at y = -0.5, 0 and 0.5; each row is three 0.6-wide periods from x = -0.9 to
        // 0.9, a crest then a trough in each period.
        const double y = -0.5 + row * 0.5;
        w.moveTo(-0.9, y);
        for (int k = 0; k < 3; ++k) {
            const double x = -0.9 + k * 0.6;
            w.cubicTo(x + 0.15, y - 0.25, x + 0.3, y - 0.25, x + 0.3, y);
            w.cubicTo(x + 0.45, y + 0.25, x + 0.6, y + 0.25, x + 0.6, y);
        }
        lines.addPath(stroke(w, 0.2));
    }
    // Winding fill with simplified() merges the three stroked rows into one outline.
    lines.setFillRule(Qt::WindingFill);
    return {lines.simplified(), {}};
}

// A fireball trailing a broad flame up to the right, streaked with soot.
MotifArt meteor() {
    const QPointF head(-0.35, 0.35);
    // across is a unit vector at 45 degrees, perpendicular to the flame's run from the head toward
    // (1, -1), so the flame's base spans 0.5 either side of the head and the 0.52 circle covers
    // that base.
    const QPointF across(0.7071, 0.7071);
    QPainterPath flame;
    flame.moveTo(head + across * 0.5);
    flame.quadTo(QPointF(0.45, 0.1), QPointF(1.0, -1.0));
    flame.quadTo(QPointF(-0.1, -0.45), head - across * 0.5);
    flame.closeSubpath();
    const QPainterPath body = flame.united(circle(head, 0.52));
    QPainterPath streaks;
    streaks.moveTo(0.0, 0.1);
    streaks.quadTo(0.35, -0.15, 0.7, -0.62);
    streaks.moveTo(-0.2, -0.12);
    streaks.quadTo(0.1, -0.4, 0.5, -0.7);
    QPainterPath craters = circle(head + QPointF(-0.12, 0.1), 0.12);
    craters.addPath(circle(head + QPointF(0.16, 0.2), 0.07));
    craters.addPath(circle(head + QPointF(0.06, -0.16), 0.06));
    // Craters and soot streaks together make up the detail.
    return {body, craters.united(stroke(streaks, 0.07))};
}

MotifArt comet() {
    // The head is a five-point star at lower left turned 20 degrees; three tails run to the upper
    // right, the middle one 0.2 wide and the outer two 0.14 (0.2 - 0.06).
    QPainterPath body = starPath({-0.42, 0.42}, 0.58, 0.25, 5, 20);
    for (int i = -1; i <= 1; ++i) {
        QPainterPath s;
        s.moveTo(-0.3 + i * 0.14, 0.3 - i * 0.14);
        s.quadTo(0.2 + i * 0.2, -0.05 - i * 0.1, 0.9 + i * 0.02, -0.7 - i * 0.2);
        body.addPath(stroke(s, 0.2 - std::abs(i) * 0.06));
    }
    body.setFillRule(Qt::WindingFill);
    return {body.simplified(), {}};
}

// Three rounded hills, the old heraldic sign for a hilltop village.
MotifArt threeHills() {
    QPainterPath hills;
    hills.moveTo(-1, 0.8);
    hills.lineTo(-1, 0.35);
    hills.cubicTo(-1, -0.05, -0.38, -0.05, -0.36, 0.2);
    // This curve peaks at y = (0.2 + 3 * -0.75 * 2 + 0.2) / 8, about -0.51, so the cross starting
    // at -0.5 overlaps the middle hill and joins the body.
    hills.cubicTo(-0.36, -0.75, 0.36, -0.75, 0.36, 0.2);
    hills.cubicTo(0.38, -0.05, 1, -0.05, 1, 0.35);
    hills.lineTo(1, 0.8);
    hills.closeSubpath();
    QPainterPath cross;
    cross.moveTo(0, -0.5);
    cross.lineTo(0, -0.98);
    cross.moveTo(-0.15, -0.82);
    cross.lineTo(0.15, -0.82);
    // Flat caps keep the cross's arm ends square.
    QPainterPath body = hills.united(stroke(cross, 0.12, Qt::FlatCap));
    // The seams drop from the two valleys to the base and are cut as detail to part the hills.
    QPainterPath seams;
    seams.moveTo(-0.36, 0.2);
    seams.lineTo(-0.36, 0.8);
    seams.moveTo(0.36, 0.2);
    seams.lineTo(0.36, 0.8);
    return {body, stroke(seams, 0.06)};
}

MotifArt oakLeaf() {
    QPainterPath leaf;
    leaf.addEllipse(QPointF(0, -0.05), 0.3, 0.8);
    // The three lobe pairs shrink down the leaf (radius 0.26, 0.24, 0.22); right lobes sit 0.05
    // lower, so the outline is not an exact mirror.
    for (int i = 0; i < 3; ++i) {
        const double y = -0.5 + i * 0.38;
        const double r = 0.26 - i * 0.02;
        leaf.addEllipse(QPointF(-0.32, y), r, r * 0.9);
        leaf.addEllipse(QPointF(0.32, y + 0.05), r, r * 0.9);
    }
    leaf.setFillRule(Qt::WindingFill);
    QPainterPath stem;
    stem.moveTo(0, -0.7);
    stem.quadTo(0.02, 0.4, -0.12, 0.98);
    QPainterPath veins;
    for (int i = 0; i < 3; ++i) {
        const double y = -0.45 + i * 0.38;
        veins.moveTo(0, y + 0.15);
        veins.lineTo(-0.3, y);
        veins.moveTo(0, y + 0.2);
        veins.lineTo(0.3, y + 0.05);
    }
    // The stem is stroked twice, 0.12 wide into the light body and 0.06 wide into the detail,
    // which leaves a dark midrib inside the light stem.
    return {leaf.simplified().united(stroke(stem, 0.12)),
            stroke(veins, 0.05).united(stroke(stem, 0.06))};
}

MotifArt stopwatch() {
    // Crown and neck overlap the dial, so winding fill and the later simplified() merge all three
    // into one outline.
    QPainterPath body = circle({0, 0.12}, 0.8);
    body.addRoundedRect(QRectF(-0.14, -0.98, 0.28, 0.26), 0.05, 0.05);
    body.addRect(QRectF(-0.06, -0.74, 0.12, 0.1));
    body.setFillRule(Qt::WindingFill);
    QPainterPath marks;
    // Twelve ticks 30 degrees apart, measured clockwise from the top (x from sin, y from -cos,
    // around the dial centre at y = 0.12); every third one, at 12, 3, 6 and 9 o'clock, is twice as
    // long.
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        const double len = (i % 3 == 0) ? 0.18 : 0.09;
        marks.moveTo(std::sin(a) * 0.66, 0.12 - std::cos(a) * 0.66);
        marks.lineTo(std::sin(a) * (0.66 - len), 0.12 - std::cos(a) * (0.66 - len));
    }
    QPainterPath hands;
    hands.moveTo(0, 0.12);
    hands.lineTo(0.3, -0.3);
    QPainterPath detail = stroke(marks, 0.06, Qt::FlatCap).united(stroke(hands, 0.09));
    detail = detail.united(circle({0, 0.12}, 0.08));
    return {body.simplified(), detail};
}

MotifArt torch() {
    QPainterPath flame;
    flame.moveTo(0, -1);
    flame.cubicTo(0.35, -0.6, 0.45, -0.35, 0.3, -0.2);
    flame.quadTo(0.15, -0.08, 0, -0.08);
    flame.quadTo(-0.28, -0.08, -0.35, -0.3);
    flame.cubicTo(-0.4, -0.5, -0.15, -0.55, 0, -1);
    flame.closeSubpath();
    // The cup narrows downward; its rings and the inner flame are cut as detail.
    const QPainterPath cup = poly({{-0.38, 0.0}, {0.38, 0.0}, {0.12, 0.95}, {-0.12, 0.95}});
    QPainterPath rings;
    rings.moveTo(-0.3, 0.2);
    rings.lineTo(0.3, 0.2);
    rings.moveTo(-0.22, 0.45);
    rings.lineTo(0.22, 0.45);
    QPainterPath inner;
    inner.moveTo(0, -0.6);
    inner.quadTo(0.18, -0.35, 0, -0.18);
    inner.quadTo(-0.18, -0.3, 0, -0.6);
    return {flame.united(cup), stroke(rings, 0.07, Qt::FlatCap).united(inner)};
}

MotifArt gear() {
    QPainterPath g;
    const int teeth = 10;
    // Forty vertices, four per tooth: i % 4 of 0 or 1 lie on the tip radius 0.98, 2 or 3 on the
    // root radius 0.74, spaced 9 degrees with a 4.5 degree start offset.
    for (int i = 0; i < teeth * 4; ++i) {
        const double a = i * 2 * M_PI / (teeth * 4) + M_PI / (teeth * 4);
        const double r = (i % 4 < 2) ? 0.98 : 0.74;
        const QPointF pt(std::cos(a) * r, std::sin(a) * r);
        if (i == 0)
            g.moveTo(pt);
        else
            g.lineTo(pt);
    }
    g.closeSubpath();
    QPainterPath hole = circle({0, 0}, 0.32);
    // The hole is subtracted, so it stays unpainted; the thin ring at radius 0.55 is detail.
    return {g.subtracted(hole), stroke(circle({0, 0}, 0.55), 0.06)};
}

MotifArt wheat() {
    QPainterPath stalk;
    stalk.moveTo(0.1, 1);
    stalk.quadTo(0, 0.2, 0, -0.85);
    QPainterPath body = stroke(stalk, 0.1);
    // Five grain pairs at y = 0.35, 0.08, -0.19, -0.46 and -0.73, each ellipse shifted 0.15
    // sideways and tilted 32 degrees away from the stalk.
    for (int i = 0; i < 5; ++i) {
        const double y = 0.35 - i * 0.27;
        for (int side = -1; side <= 1; side += 2) {
            QPainterPath grain;
            grain.addEllipse(QPointF(0, 0), 0.13, 0.25);
            QTransform t;
            t.translate(side * 0.15, y);
            t.rotate(side * 32);
            body.addPath(t.map(grain));
        }
    }
    QPainterPath top;
    top.addEllipse(QPointF(0, -0.92), 0.1, 0.2);
    body.addPath(top);
    body.setFillRule(Qt::WindingFill);
    QPainterPath awns;
    for (int i = 0; i < 5; ++i) {
        const double y = 0.2 - i * 0.27;
        awns.moveTo(-0.22, y);
        awns.lineTo(-0.55, y - 0.35);
        awns.moveTo(0.22, y);
        awns.lineTo(0.55, y - 0.35);
    }
    // The awns are united into the body, so wheat has no detail.
    return {body.simplified().united(stroke(awns, 0.04)), {}};
}

} // namespace

// Vertices alternate between outer and inner radius, pi/points apart; starting at turnDeg - 90
// degrees puts the first point straight up when turnDeg is 0. Five points give ten vertices 36
// degrees apart.
QPainterPath starPath(QPointF centre, double outer, double inner, int points, double turnDeg) {
    QPainterPath p;
    for (int i = 0; i < points * 2; ++i) {
        const double a = (turnDeg - 90) * M_PI / 180 + i * M_PI / points;
        const double r = (i % 2 == 0) ? outer : inner;
        const QPointF pt = centre + QPointF(std::cos(a) * r, std::sin(a) * r);
        if (i == 0)
            p.moveTo(pt);
        else
            p.lineTo(pt);
    }
    p.closeSubpath();
    return p;
}

// Peak uses the three-hills shape and Star is built inline, lowered 0.08; a value outside the
// listed cases falls through to an empty body and detail.
MotifArt motifArt(Motif motif) {
    switch (motif) {
    case Motif::Falcon:
        return bird(false);
    case Motif::Eagle:
        return bird(true);
    case Motif::Hammers:
        return hammers();
    case Motif::Spark:
        return spark();
    case Motif::Mountains:
        return mountains();
    case Motif::Bolt:
        return bolt();
    case Motif::Waves:
        return waves();
    case Motif::Meteor:
        return meteor();
    case Motif::Star:
        return {starPath({0, 0.08}, 1.0, 0.42, 5), {}};
    case Motif::Peak:
        return threeHills();
    case Motif::Comet:
        return comet();
    case Motif::OakLeaf:
        return oakLeaf();
    case Motif::Stopwatch:
        return stopwatch();
    case Motif::Torch:
        return torch();
    case Motif::Gear:
        return gear();
    case Motif::Wheat:
        return wheat();
    }
    return {};
}
