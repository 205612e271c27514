#pragma once

#include "clubs.h"

#include <QColor>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QTransform>

class QPainter;
class Rng;

// Pieces of an outdoor football scene shared by the stadium views and the backgrounds.
namespace scenery {

struct SkyLook {
    QColor top, horizon, sun, cloud;
    QPointF sunAt; // fraction of the sky rectangle
    double sunRadius;
    bool stars;
    double daylight; // 1 at noon, small at night; darkens everything on the ground
};

SkyLook skyLook(TimeOfDay time);
QColor shaded(const QColor& c, const SkyLook& sky);

void paintSky(QPainter& p, const QRectF& rect, const SkyLook& sky, Rng& rng, int clouds);
void paintCloud(QPainter& p, QPointF centre, double width, const QColor& colour, Rng& rng);
void paintHills(QPainter& p, const QRectF& band, const QColor& colour, double roughness, Rng& rng);
void paintTrees(QPainter& p, double baseY, double x0, double x1, double size, const QColor& colour,
                Rng& rng);

// Maps the 105 × 68 m pitch onto a screen quadrilateral: far-left, far-right, near-right,
// near-left.
QTransform pitchTransform(const QPolygonF& quad);
void paintPitch(QPainter& p, const QTransform& pitch, const SkyLook& sky, double lineWidth,
                bool linesOnly = false);

struct StandLook {
    StandKind kind;
    QColor seatA, seatB, roof;
    double crowd; // 0 empty … 1 full
};
void paintStand(QPainter& p, const QRectF& rect, const StandLook& look, const SkyLook& sky,
                Rng& rng);
void paintCrowd(QPainter& p, const QRectF& rect, double rowHeight, double density,
                const QColor& home, const QColor& away, const SkyLook& sky, Rng& rng);

void paintFloodlight(QPainter& p, QPointF foot, double height, const SkyLook& sky, bool lit);

} // namespace scenery
