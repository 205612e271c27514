#pragma once

#include <QColor>
#include <QPointF>

class QPainter;

// The classic 32-panel ball, drawn from its real geometry so it stays crisp at any size.
struct BallStyle {
    QColor light = QColor(250, 250, 248);
    QColor dark = QColor(24, 24, 28);
    QColor seam = QColor(60, 60, 66);
    double seamWidth = 0.025; // fraction of the radius
    double outlineWidth = 0.04;
    double spinDeg = 12.0;  // turn about the view axis
    double tiltDeg = -10.0; // nods the front pentagon up or down
    double yawDeg = -9.0;   // turns it left or right
    bool shaded = true;
};

void drawFootball(QPainter& p, QPointF centre, double radius, const BallStyle& style = {});
