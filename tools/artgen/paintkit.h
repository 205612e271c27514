#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QString>

class QPainter;

// Small painting helpers shared by every picture family.
namespace kit {

QColor mix(const QColor& a, const QColor& b, double t);
QColor withAlpha(const QColor& c, int alpha);

QImage canvas(int width, int height, const QColor& fill = Qt::transparent);

QFont font(const QString& family, int pixelSize, bool bold = true, bool italic = false);

// Outline of the text with its ink box centred on the given point.
QPainterPath centredText(const QString& text, const QFont& font, QPointF centre);

// Same, but shrunk (never grown) so its ink fits inside the box.
QPainterPath fittedText(const QString& text, const QFont& font, const QRectF& box);

// Text outline laid along a circle arc, centred at angle (degrees, 90 = top).
QPainterPath arcText(const QString& text, const QFont& font, QPointF centre, double radius,
                     double angleDeg, bool topSide);

// Fills a path with a dark rim and a soft drop shadow underneath it.
void embossedText(QPainter& p, const QPainterPath& path, const QColor& fill, const QColor& rim,
                  double rimWidth, QPointF shadowOffset = {1.0, 1.2});

// Gaussian-ish blur (three box passes), used for shadows, glow and haze.
QImage blurred(const QImage& image, int radius);

} // namespace kit
