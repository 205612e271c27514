/*
 * Renders one stadium picture per club and writes each one as a JPEG. paintStadium paints back to
 * front: sky, hills, trees and landmark, an optional grassy bank, floodlights, the main stand, the
 * pitch in perspective, side stands and a warm glow when the lights are on. Club capacity drives
 * the layout. A larger capacity raises the stand's top edge, small grounds get a short stand with
 * a bank, and the largest get side stands. The single Rng is consumed in painting order, so
 * reordering or adding calls changes what the later steps draw.
 */
#include "artgen.h"
#include "clubs.h"
#include "landmarks.h"
#include "output.h"
#include "paintkit.h"
#include "rng.h"
#include "scenery.h"

#include <QLinearGradient>
#include <QPainter>

using namespace scenery;

namespace {

// The canvas size is in pixels. farTouchline is the y where the far edge of the pitch meets the
// bottom of the stand.
const int width = 265;
const int height = 165;
const double farTouchline = 112;

bool isLit(TimeOfDay t) {
    return t == TimeOfDay::Night || t == TimeOfDay::Dusk || t == TimeOfDay::Evening;
}

void paintBackdrop(QPainter& p, const Club& club, const SkyLook& sky, double standTop, Rng& rng) {
    // Starry skies get one cloud and others get three.
    paintSky(p, QRectF(0, 0, width, farTouchline), sky, rng, sky.stars ? 1 : 3);
    const QColor far = shaded(kit::mix(QColor(96, 140, 96), sky.horizon, 0.45), sky);
    const bool valley = club.scenery == Scenery::Valley;
    // A valley sets its hills in a taller band that starts higher, 50 above the stand top against
    // 26, with a smoother outline.
    paintHills(p, QRectF(0, standTop - (valley ? 50 : 26), width, valley ? 60 : 34), far,
               valley ? 0.4 : 1.0, rng);
    paintTrees(p, standTop + 10, -5, width + 5, 12, shaded(QColor(58, 100, 52), sky), rng);
    paintLandmark(p, club.scenery, width, standTop + 6, 0.9, sky, rng);
}

// Small grounds have one short main stand and a grassy bank; big ones are enclosed.
QRectF standRect(const Club& club, double standTop) {
    // Capacity 2 gives standTop 74 and a stand from x 58.3 to 206.7, 38 tall. Bigger grounds
    // overhang each canvas edge by 10, so the stand's ends are never seen.
    if (club.capacity <= 2)
        return QRectF(width * 0.22, standTop, width * 0.56, farTouchline - standTop);
    return QRectF(-10, standTop, width + 20, farTouchline - standTop);
}

void paintBank(QPainter& p, double top, const SkyLook& sky) {
    QLinearGradient g(0, top, 0, farTouchline);
    g.setColorAt(0.0, shaded(QColor(110, 160, 80), sky));
    g.setColorAt(1.0, shaded(QColor(80, 130, 60), sky));
    p.fillRect(QRectF(0, top, width, farTouchline - top), g);
}

void paintSideStand(QPainter& p, bool left, const Club& club, const SkyLook& sky, Rng& rng) {
    // A stand running towards the viewer along the goal end, seen at a steep angle.
    QPolygonF side;
    const double x = left ? 0 : width;
    const double d = left ? 1 : -1;
    // d mirrors every x offset, so the right-hand stand is the left one reflected.
    side << QPointF(x - d * 10, farTouchline - 50) << QPointF(x + d * 30, farTouchline - 4)
         << QPointF(x + d * 6, height) << QPointF(x - d * 10, height);
    QLinearGradient g(side[0], side[2]);
    g.setColorAt(0.0, shaded(club.primary, sky).darker(110));
    g.setColorAt(1.0, shaded(club.primary, sky).darker(170));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPolygon(side);
    p.setPen(QPen(shaded(club.secondary, sky), 1.0));
    // Each of the eight lines joins matching points on the back and front edges, drawing seat rows
    // across the stand.
    for (int i = 1; i < 9; ++i) {
        const double t = i / 9.0;
        const QPointF a = side[0] + (side[3] - side[0]) * t;
        const QPointF b = side[1] + (side[2] - side[1]) * t;
        p.drawLine(a, b);
    }
    p.setPen(Qt::NoPen);
    (void)rng;
}

void paintLights(QPainter& p, const Club& club, const SkyLook& sky, double standTop) {
    const bool lit = isLit(club.stadiumTime);
    // Capacity 3 gives standTop 66, so the mast is 46 + 34 + 12 = 92 tall.
    const double mastHeight = farTouchline - standTop + 34 + club.capacity * 4;
    // Roof lights go at x 20, 65, 110, 155, 200 and 245. The return skips the two corner masts.
    if (club.stand == StandKind::Modern || club.stand == StandKind::Bowl) {
        // Lights ride along the roof edge instead of on masts.
        for (double x = 20; x < width; x += 45)
            paintFloodlight(p, QPointF(x, standTop - 1), 10, sky, lit);
        return;
    }
    const double inset = club.capacity <= 2 ? 30 : 14;
    paintFloodlight(p, QPointF(inset, farTouchline - 1), mastHeight, sky, lit);
    paintFloodlight(p, QPointF(width - inset, farTouchline - 1), mastHeight, sky, lit);
}

void paintNightGlow(QPainter& p, const SkyLook& sky) {
    QLinearGradient g(0, farTouchline - 10, 0, height);
    // The glow is at most alpha 40 when daylight is 0 and fades to transparent at the bottom.
    g.setColorAt(0.0, QColor(255, 250, 220, int(40 * (1 - sky.daylight))));
    g.setColorAt(1.0, QColor(255, 250, 220, 0));
    p.fillRect(QRectF(0, farTouchline - 10, width, height), g);
}

QImage paintStadium(const Club& club, int index) {
    // Seeding from the club index gives each club its own scene and the same one on every run.
    Rng rng(1000 + index);
    const SkyLook sky = skyLook(club.stadiumTime);
    // Each capacity step raises the stand top by 8 pixels from 90.
    const double standTop = farTouchline - 22 - club.capacity * 8.0;
    QImage img = kit::canvas(width, height, Qt::black);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    paintBackdrop(p, club, sky, standTop, rng);
    if (club.capacity <= 2)
        paintBank(p, standTop + 12, sky);
    // This runs before the stand so masts stand behind it. Modern and Bowl roof lights are painted
    // again afterwards so they sit on top of the roof.
    paintLights(p, club, sky, standTop);
    // The roof is the primary colour mixed 40% towards light grey. Crowd density grows by 0.12 per
    // capacity step, so capacity 5 gives 0.95.
    const StandLook look{club.stand, club.primary, club.secondary,
                         kit::mix(club.primary, QColor(200, 200, 205), 0.4),
                         0.35 + 0.12 * club.capacity};
    paintStand(p, standRect(club, standTop), look, sky, rng);
    if (club.stand == StandKind::Modern || club.stand == StandKind::Bowl)
        paintLights(p, club, sky, standTop);
    // The near corners sit at y 250, below the 165-high canvas, and far outside it sideways, so
    // only the far part of the pitch shows, widening towards the viewer.
    const QTransform pitch = pitchTransform(
        QPolygonF({{-30, farTouchline}, {295, farTouchline}, {520, 250}, {-255, 250}}));
    // Floodlit grass keeps its colour even when the sky has gone dark.
    SkyLook turf = sky;
    if (isLit(club.stadiumTime))
        turf.daylight = std::max(sky.daylight, 0.85);
    paintPitch(p, pitch, turf, 0.35);
    // The side stands are drawn after the pitch so they cover its near edges.
    if (club.capacity >= 4) {
        paintSideStand(p, true, club, sky, rng);
        paintSideStand(p, false, club, sky, rng);
    }
    if (isLit(club.stadiumTime))
        paintNightGlow(p, sky);
    return img;
}

} // namespace

void writeStadiums(Output& out) {
    const auto& table = clubs();
    // The file numbers start at 1 and are padded to two digits, so index 0 is written to
    // stadium01.jpg.
    for (int i = 0; i < int(table.size()); ++i)
        out.saveJpeg(paintStadium(table[i], i),
                     QString("stadiums/stadium%1.jpg").arg(i + 1, 2, 10, QChar('0')));
}
