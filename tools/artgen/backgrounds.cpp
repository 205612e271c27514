/*
 * Paints the six title-screen backgrounds at 800 x 600 and saves them as JPEGs through Output.
 * Each picture starts as a white canvas. One of six scene painters then draws on it, using an Rng
 * built for that picture alone. Every picture then gets the same white wash, and the "Ventolo"
 * title with a ball on top. The seed is 500 plus the index, so each scene has its own Rng and the
 * draws of one scene do not shift another's.
 */
#include "artgen.h"
#include "football.h"
#include "landmarks.h"
#include "output.h"
#include "paintkit.h"
#include "rng.h"
#include "scenery.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <functional>

using namespace scenery;

namespace {

// The canvas and every coordinate in the scenes below use this 800 x 600 frame.
const int width = 800;
const int height = 600;

// Neutral "league" colours, so no single club owns the title screens.
const QColor homeColour(40, 90, 170);
const QColor awayColour(245, 245, 240);

// The corners run far left, far right, near right, near left. The far edge at farY is a little
// wider than the canvas, and the near edge at y 1100, from x −1100 to 1900, lies well outside it,
// so only the far part of the pitch shows.
QTransform broadcastPitch(double farY) {
    return pitchTransform(QPolygonF({{-60, farY}, {860, farY}, {1900, 1100}, {-1100, 1100}}));
}

// Painted back to front: sky down to farY, then hills and trees behind the stand's top, the stand
// down to farY, two floodlights, and the pitch last from farY down.
void panorama(QPainter& p, TimeOfDay time, StandKind stand, double standTop, Rng& rng) {
    const SkyLook sky = skyLook(time);
    const double farY = 330;
    paintSky(p, QRectF(0, 0, width, farY), sky, rng, 5);
    paintHills(p, QRectF(0, standTop - 70, width, 90),
               kit::mix(QColor(96, 140, 96), sky.horizon, 0.5), 1.0, rng);
    paintTrees(p, standTop + 14, -10, width + 10, 34, shaded(QColor(60, 104, 54), sky), rng);
    const StandLook look{stand, homeColour, awayColour, QColor(210, 214, 220), 0.8};
    paintStand(p, QRectF(-20, standTop, width + 40, farY - standTop), look, sky, rng);
    // Floodlights are lit only for night and evening.
    const bool lit = time == TimeOfDay::Night || time == TimeOfDay::Evening;
    for (double x : {70.0, 730.0})
        paintFloodlight(p, QPointF(x, standTop + 2), 150, sky, lit);
    SkyLook turf = sky;
    // The pitch is painted at a daylight of at least 0.9 whatever the sky, so the grass stays
    // bright in the dark scenes.
    turf.daylight = std::max(sky.daylight, 0.9);
    paintPitch(p, broadcastPitch(farY), turf, 0.3);
}

void sceneNoon(QPainter& p, Rng& rng) {
    panorama(p, TimeOfDay::Noon, StandKind::Modern, 215, rng);
    drawFootball(p, QPointF(640, 520), 48);
}

void goalFrame(QPainter& p, const QRectF& mouth, double depth) {
    // The back of the net is the mouth pulled in by depth: with the mouth at (150, 150), 500 x
    // 300, and depth 70, it runs from (213, 192) to (587, 446.5).
    const QRectF back = mouth.adjusted(depth * 0.9, depth * 0.6, -depth * 0.9, -depth * 0.05);
    QPainterPath net;
    const int cells = 18;
    // i runs 0 to 18, giving 19 vertical and 19 horizontal lines on the back and 19 roof lines
    // from the crossbar to the back's top edge.
    for (int i = 0; i <= cells; ++i) {
        const double t = double(i) / cells;
        net.moveTo(back.left() + back.width() * t, back.top());
        net.lineTo(back.left() + back.width() * t, back.bottom());
        net.moveTo(back.left(), back.top() + back.height() * t);
        net.lineTo(back.right(), back.top() + back.height() * t);
        net.moveTo(mouth.left() + mouth.width() * t, mouth.top());
        net.lineTo(back.left() + back.width() * t, back.top());
    }
    // Side panels: ten lines per side, i from 0 to 9, each moving from the post toward the back
    // along both its ends.
    for (int i = 0; i <= cells / 2; ++i) {
        const double t = double(i) / (cells / 2);
        for (bool left : {true, false}) {
            const double fx = left ? mouth.left() : mouth.right();
            const double bx = left ? back.left() : back.right();
            net.moveTo(fx + (bx - fx) * t, mouth.top() + (back.top() - mouth.top()) * t);
            net.lineTo(fx + (bx - fx) * t, mouth.bottom() + (back.bottom() - mouth.bottom()) * t);
        }
    }
    // The net goes first so that the posts cover its ends.
    p.setPen(QPen(QColor(255, 255, 255, 170), 1.2));
    p.drawPath(net);
    QPainterPath frame;
    frame.moveTo(mouth.bottomLeft());
    frame.lineTo(mouth.topLeft());
    frame.lineTo(mouth.topRight());
    frame.lineTo(mouth.bottomRight());
    p.setPen(QPen(QColor(120, 120, 130, 120), 14, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    // A grey copy shifted by (4, 5) goes under the white posts as their shadow; FlatCap keeps the
    // posts flush with the mouth's bottom corners.
    p.drawPath(frame.translated(4, 5));
    p.setPen(QPen(QColor(250, 250, 252), 11, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawPath(frame);
}

void sceneGoal(QPainter& p, Rng& rng) {
    const SkyLook sky = skyLook(TimeOfDay::Afternoon);
    paintSky(p, QRectF(0, 0, width, 300), sky, rng, 4);
    paintHills(p, QRectF(0, 170, width, 120), QColor(140, 170, 130), 1.0, rng);
    paintTrees(p, 300, -10, width + 10, 50, QColor(70, 120, 60), rng);
    const QTransform pitch =
        pitchTransform(QPolygonF({{-400, 296}, {1200, 296}, {1400, 900}, {-600, 900}}));
    paintPitch(p, pitch, sky, 0.25);
    goalFrame(p, QRectF(150, 150, 500, 300), 70);
    drawFootball(p, QPointF(520, 410), 36);
}

void crowdSilhouettes(QPainter& p, double baseY, const QColor& colour, Rng& rng) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // x steps by a random 26 to 40 from −20 to past the right edge. Each body reaches 40 below
    // baseY, so with baseY at the canvas height the figures run off the bottom.
    for (double x = -20; x < width + 20; x += rng.range(26, 40)) {
        const double h = rng.range(60, 110);
        const double head = rng.range(14, 18);
        p.drawEllipse(QPointF(x, baseY - h), head, head * 1.15);
        p.drawRoundedRect(QRectF(x - 26, baseY - h + head, 52, h + 40), 18, 18);
        // An arm is raised when rng.unit() comes out below 0.3.
        if (rng.unit() < 0.3) {
            QPainterPath arm;
            arm.moveTo(x + 16, baseY - h + head * 1.5);
            arm.lineTo(x + 30, baseY - h - 40);
            // The pen is NoPen, so the arm line is turned into a stroke shape and filled with the
            // brush.
            QPainterPathStroker s;
            s.setWidth(11);
            s.setCapStyle(Qt::RoundCap);
            p.drawPath(s.createStroke(arm));
        }
    }
}

void sceneEvening(QPainter& p, Rng& rng) {
    panorama(p, TimeOfDay::Evening, StandKind::TwoTier, 200, rng);
    crowdSilhouettes(p, height, QColor(40, 36, 60), rng);
}

void sceneNight(QPainter& p, Rng& rng) {
    panorama(p, TimeOfDay::Night, StandKind::Cantilever, 220, rng);
    QRadialGradient glow(QPointF(400, 480), 420);
    glow.setColorAt(0.0, QColor(255, 255, 230, 80));
    glow.setColorAt(1.0, QColor(255, 255, 230, 0));
    // The glow fills only y 250 to 600, lighting the lower part where the pitch is.
    p.fillRect(QRect(0, 250, width, 350), glow);
    drawFootball(p, QPointF(170, 500), 40);
}

void sceneVillage(QPainter& p, Rng& rng) {
    const SkyLook sky = skyLook(TimeOfDay::Morning);
    paintSky(p, QRectF(0, 0, width, 330), sky, rng, 3);
    paintHills(p, QRectF(0, 160, width, 120), QColor(150, 176, 140), 0.6, rng);
    paintLandmark(p, Scenery::Town, width, 262, 2.6, sky, rng);
    paintTrees(p, 300, -10, width + 10, 44, QColor(70, 116, 60), rng);
    const StandLook look{StandKind::Wooden, QColor(170, 40, 40), awayColour, QColor(120, 80, 50),
                         0.5};
    paintStand(p, QRectF(250, 240, 300, 90), look, sky, rng);
    for (double x : {160.0, 640.0})
        paintFloodlight(p, QPointF(x, 330), 140, sky, false);
    paintPitch(p, broadcastPitch(330), sky, 0.3);
    QLinearGradient mist(0, 200, 0, 360);
    mist.setColorAt(0.0, QColor(255, 250, 240, 0));
    // The mist is thickest 70 % of the way down its band, at y 312, and fades out toward both y
    // 200 and y 360.
    mist.setColorAt(0.7, QColor(255, 250, 240, 150));
    mist.setColorAt(1.0, QColor(255, 250, 240, 0));
    p.fillRect(QRect(0, 200, width, 160), mist);
    drawFootball(p, QPointF(620, 500), 44);
}

void sceneFromAbove(QPainter& p, Rng& rng) {
    const SkyLook sky = skyLook(TimeOfDay::Noon);
    QTransform t;
    // Pitch point (52.5, 34) lands at canvas (400, 330), under the ball, and one pitch unit spans
    // 20 pixels.
    t.translate(400, 330);
    t.scale(20, 20);
    t.translate(-52.5, -34);
    paintPitch(p, t, sky, 0.14);
    // The shadow is set 18 right of and 16 below the ball's centre.
    QRadialGradient shadow(QPointF(418, 346), 46);
    shadow.setColorAt(0.0, QColor(0, 30, 0, 120));
    shadow.setColorAt(1.0, QColor(0, 30, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(QPointF(418, 346), 46, 40);
    BallStyle top;
    top.tiltDeg = 30;
    drawFootball(p, QPointF(400, 330), 34, top);
    (void)rng;
}

void washOut(QPainter& p) {
    // Menus and panels sit on the lower two thirds; keep it light and calm there.
    QLinearGradient wash(0, 0, 0, height);
    // Alpha climbs from 80 at the top to 190 by 36 % of the height (y 216), then stays near 196
    // down to the bottom.
    wash.setColorAt(0.0, QColor(255, 255, 255, 80));
    wash.setColorAt(0.2, QColor(255, 255, 255, 130));
    wash.setColorAt(0.36, QColor(255, 255, 255, 190));
    wash.setColorAt(1.0, QColor(255, 255, 255, 196));
    p.fillRect(QRect(0, 0, width, height), wash);
}

// The same text path is drawn four times: a white halo blurred on its own 800 x 160 canvas, a dark
// shadow offset by (3, 5), a dark 8-pixel outline, then the gold fill with no pen, which covers
// the outline's inner half and leaves its outer half as a rim.
void title(QPainter& p) {
    const QFont font = kit::font("Liberation Sans", 112, true, true);
    const QPainterPath text = kit::centredText("Ventolo", font, QPointF(380, 64));
    QImage glow = kit::canvas(width, 160);
    {
        QPainter g(&glow);
        g.setRenderHint(QPainter::Antialiasing);
        g.setPen(QPen(QColor(255, 255, 255, 230), 22, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        g.setBrush(Qt::white);
        g.drawPath(text);
    }
    p.drawImage(0, 0, kit::blurred(glow, 10));
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(10, 30, 70, 110), 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(text.translated(3, 5));
    p.setPen(QPen(QColor(12, 36, 84), 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(text);
    // The gradient spans the text's own bounding box; the step from 0.5 to 0.52 gives a sharp
    // change in colour across the middle.
    QLinearGradient fill(0, text.boundingRect().top(), 0, text.boundingRect().bottom());
    fill.setColorAt(0.0, QColor(255, 236, 140));
    fill.setColorAt(0.5, QColor(250, 196, 50));
    fill.setColorAt(0.52, QColor(236, 160, 20));
    fill.setColorAt(1.0, QColor(226, 110, 10));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(text);
    // The ball sits 42 pixels past the title's right edge.
    drawFootball(p, QPointF(text.boundingRect().right() + 42, 84), 30);
}

// index must be 0 to 5, the six entries of scenes.
QImage paintBackground(int index) {
    static const std::function<void(QPainter&, Rng&)> scenes[] = {
        sceneNoon, sceneGoal, sceneEvening, sceneNight, sceneVillage, sceneFromAbove};
    Rng rng(500 + index);
    QImage img = kit::canvas(width, height, Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    scenes[index](p, rng);
    // The wash comes after the scene and the title after the wash, so the title is drawn at full
    // strength.
    washOut(p);
    title(p);
    return img;
}

} // namespace

// Writes background0.jpg to background5.jpg, one for each scene.
void writeBackgrounds(Output& out) {
    for (int i = 0; i < 6; ++i)
        out.saveJpeg(paintBackground(i), QString("backgrounds/background%1.jpg").arg(i));
}
