#pragma once

#include "clubs.h"
#include "scenery.h"

class QPainter;
class Rng;

// What a ground's neighbourhood adds behind the stands; baseY is where the land meets them.
void paintLandmark(QPainter& p, Scenery kind, double width, double baseY, double scale,
                   const scenery::SkyLook& sky, Rng& rng);
