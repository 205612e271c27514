#pragma once

#include "clubs.h"

#include <QPainterPath>

// A crest emblem in a [-1, 1] square: the body takes the club's light colour,
// the detail is cut in the dark outline colour on top of it.
struct MotifArt {
    QPainterPath body;
    QPainterPath detail;
};

MotifArt motifArt(Motif motif);

QPainterPath starPath(QPointF centre, double outer, double inner, int points, double turnDeg = 0);
