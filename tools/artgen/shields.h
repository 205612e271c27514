#pragma once

#include "clubs.h"

#include <QPainterPath>
#include <QRectF>

class QPainter;

// Outline of a crest's body inside the given box.
QPainterPath shieldPath(ShieldShape shape, const QRectF& box);

// Paints the field pattern over the whole box; the caller clips it to the shield.
void paintDivision(QPainter& p, Division division, const QRectF& box, const QColor& primary,
                   const QColor& secondary, const QPainterPath& shield);
