/*
 * Draws a truncated-icosahedron football from real 3D geometry. ballCorners generates 60 corner
 * points on the unit sphere, and ballFaces, built once, groups them into 12 pentagons and 20
 * hexagons around known face-centre directions. For each drawing, every face's edges are sampled,
 * rotated into the style's pose and projected orthographically onto the disc. Faces with any
 * sample facing the viewer are filled, then all their seams are stroked, and finally shading and a
 * rim outline are added.
 */
#include "football.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

struct Vec {
    double x, y, z;
    Vec operator+(const Vec& o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec operator*(double s) const { return {x * s, y * s, z * s}; }
    double dot(const Vec& o) const { return x * o.x + y * o.y + z * o.z; }
    Vec cross(const Vec& o) const {
        return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x};
    }
    Vec unit() const { return *this * (1.0 / std::sqrt(dot(*this))); }
};

struct Face {
    std::vector<Vec> corners; // on the unit sphere, in order around the face
    bool pentagon;
};

const double phi = (1.0 + std::sqrt(5.0)) / 2.0;

// Even (cyclic) permutations of (a, b, c) with every sign combination.
void addCyclic(std::vector<Vec>& out, double a, double b, double c) {
    for (int s = 0; s < 8; ++s) {
        const double x = (s & 1) ? -a : a, y = (s & 2) ? -b : b, z = (s & 4) ? -c : c;
        if ((a == 0 && (s & 1)) || (b == 0 && (s & 2)) || (c == 0 && (s & 4)))
            continue;
        out.push_back(Vec{x, y, z}.unit());
        out.push_back(Vec{y, z, x}.unit());
        out.push_back(Vec{z, x, y}.unit());
    }
}

std::vector<Vec> ballCorners() {
    std::vector<Vec> v;
    addCyclic(v, 0, 1, 3 * phi);
    addCyclic(v, 1, 2 + phi, 2 * phi);
    addCyclic(v, phi, 2, phi * phi * phi);
    return v;
}

// The corners of a face are the ones closest to its centre direction.
Face faceAround(const Vec& centre, int count, const std::vector<Vec>& corners) {
    std::vector<Vec> sorted = corners;
    std::partial_sort(sorted.begin(), sorted.begin() + count, sorted.end(),
                      [&](const Vec& a, const Vec& b) { return a.dot(centre) > b.dot(centre); });
    sorted.resize(count);
    // u and w span the plane across the centre direction. The helper axis switches to y when the
    // centre lies near x, so the cross product never collapses toward zero. Sorting by angle in
    // that plane puts the chosen corners in order around the face.
    const Vec u = (std::abs(centre.x) < 0.9 ? Vec{1, 0, 0} : Vec{0, 1, 0}).cross(centre).unit();
    const Vec w = centre.cross(u);
    std::sort(sorted.begin(), sorted.end(), [&](const Vec& a, const Vec& b) {
        return std::atan2(a.dot(w), a.dot(u)) < std::atan2(b.dot(w), b.dot(u));
    });
    return {sorted, count == 5};
}

const std::vector<Face>& ballFaces() {
    static const std::vector<Face> faces = [] {
        const std::vector<Vec> corners = ballCorners();
        std::vector<Vec> pentagons, hexagons;
        // Face centres are the icosahedron directions (0, ±1, ±φ) for the 12 pentagons, and (0,
        // ±φ, ±1/φ) plus the 8 cube corners for the 20 hexagons, 32 panels in all.
        addCyclic(pentagons, 0, 1, phi);
        addCyclic(hexagons, 0, phi, 1 / phi);
        for (int s = 0; s < 8; ++s)
            hexagons.push_back(
                Vec{(s & 1) ? -1.0 : 1.0, (s & 2) ? -1.0 : 1.0, (s & 4) ? -1.0 : 1.0}.unit());
        std::vector<Face> out;
        for (const Vec& c : pentagons)
            out.push_back(faceAround(c.unit(), 5, corners));
        for (const Vec& c : hexagons)
            out.push_back(faceAround(c.unit(), 6, corners));
        return out;
    }();
    return faces;
}

Vec rotated(Vec v, const BallStyle& s) {
    // Bring the pentagon at (0, 1, phi) to face the viewer, then apply the style's pose.
    auto aboutX = [](Vec a, double deg) {
        const double r = deg * M_PI / 180, c = std::cos(r), n = std::sin(r);
        return Vec{a.x, a.y * c - a.z * n, a.y * n + a.z * c};
    };
    auto aboutY = [](Vec a, double deg) {
        const double r = deg * M_PI / 180, c = std::cos(r), n = std::sin(r);
        return Vec{a.x * c + a.z * n, a.y, -a.x * n + a.z * c};
    };
    auto aboutZ = [](Vec a, double deg) {
        const double r = deg * M_PI / 180, c = std::cos(r), n = std::sin(r);
        return Vec{a.x * c - a.y * n, a.x * n + a.y * c, a.z};
    };
    // Turning about x by atan(1/φ), about 31.7 degrees, takes (0, 1, φ) onto +z, the viewer's
    // axis. The new y is y·cos − z·sin, which is zero when the tangent equals 1/φ.
    v = aboutX(v, std::atan(1.0 / phi) * 180 / M_PI);
    v = aboutZ(v, s.spinDeg);
    v = aboutX(v, s.tiltDeg);
    return aboutY(v, s.yawDeg);
}

// Great-circle point between two unit vectors.
Vec slerp(const Vec& a, const Vec& b, double t) {
    // A normalised linear blend: it stays on the great circle through a and b, but its points are
    // not evenly spaced in angle.
    return (a * (1 - t) + b * t).unit();
}

QPainterPath faceOutline(const Face& face, const BallStyle& s, QPointF c, double r, bool& seen) {
    QPainterPath path;
    seen = false;
    const int n = int(face.corners.size());
    const int steps = 8;
    for (int i = 0; i < n; ++i) {
        for (int k = 0; k < steps; ++k) {
            Vec v =
                rotated(slerp(face.corners[i], face.corners[(i + 1) % n], double(k) / steps), s);
            if (v.z > 0) {
                seen = true;
            } else {
                // Behind the limb: pin to the silhouette so the visible part is clipped cleanly.
                const double len = std::hypot(v.x, v.y);
                v = {v.x / len, v.y / len, 0};
            }
            const QPointF pt(c.x() + v.x * r, c.y() - v.y * r);
            if (i == 0 && k == 0)
                path.moveTo(pt);
            else
                path.lineTo(pt);
        }
    }
    path.closeSubpath();
    return path;
}

void shade(QPainter& p, QPointF c, double r) {
    QRadialGradient body(c - QPointF(r * 0.35, r * 0.4), r * 1.45);
    body.setColorAt(0.0, QColor(255, 255, 255, 0));
    body.setColorAt(0.55, QColor(0, 0, 20, 18));
    body.setColorAt(0.85, QColor(0, 0, 20, 80));
    body.setColorAt(1.0, QColor(0, 0, 20, 130));
    p.setBrush(body);
    p.drawEllipse(c, r, r);

    QRadialGradient gloss(c - QPointF(r * 0.38, r * 0.42), r * 0.45);
    gloss.setColorAt(0.0, QColor(255, 255, 255, 170));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(gloss);
    p.drawEllipse(c - QPointF(r * 0.38, r * 0.42), r * 0.45, r * 0.45);
}

} // namespace

void drawFootball(QPainter& p, QPointF centre, double radius, const BallStyle& style) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath disc;
    disc.addEllipse(centre, radius, radius);
    // IntersectClip keeps any clip the caller already set, so the ball stays inside that clip as
    // well as its own disc.
    p.setClipPath(disc, Qt::IntersectClip);

    p.setPen(Qt::NoPen);
    p.setBrush(style.light);
    p.drawEllipse(centre, radius, radius);
    const QPen seamPen(style.seam, std::max(0.5, style.seamWidth * radius), Qt::SolidLine,
                       Qt::RoundCap, Qt::RoundJoin);
    // Faces are collected first so that every fill is done before any seam is stroked;
    // interleaving the two would let a later fill cover part of an earlier seam.
    std::vector<std::pair<QPainterPath, bool>> visible;
    for (const Face& face : ballFaces()) {
        bool seen = false;
        QPainterPath outline = faceOutline(face, style, centre, radius, seen);
        if (seen)
            visible.emplace_back(outline, face.pentagon);
    }
    for (const auto& [outline, pentagon] : visible) {
        p.setBrush(pentagon ? style.dark : style.light);
        p.drawPath(outline);
    }
    p.setPen(seamPen);
    p.setBrush(Qt::NoBrush);
    for (const auto& [outline, pentagon] : visible)
        p.drawPath(outline);
    p.setPen(Qt::NoPen);
    if (style.shaded)
        shade(p, centre, radius);
    // Clipping is switched off so that the rim stroke is not cut in half; restore() brings back
    // the caller's clip.
    p.setClipping(false);

    // With the default fractions, radius 40 gives an outline of 1.6 and seams of 1.0. The circle
    // is shrunk by half the pen width so the stroke ends at the radius.
    const double ow = std::max(0.8, style.outlineWidth * radius);
    p.setPen(QPen(style.seam.darker(160), ow));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, radius - ow / 2, radius - ow / 2);
    p.restore();
}
