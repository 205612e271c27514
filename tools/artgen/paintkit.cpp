/*
 * Colour, canvas, font, text-outline and blur helpers shared by the picture painters. The text
 * helpers return painter paths instead of drawing, so callers can place, fit or emboss them;
 * blurred() is built from a private box pass over premultiplied pixels.
 */
#include "paintkit.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <vector>

namespace kit {

// Interpolates every channel, alpha included, in floating point: t = 0 gives a, t = 1 gives b, and
// t = 0.25 goes a quarter of the way toward b.
QColor mix(const QColor& a, const QColor& b, double t) {
    const double s = 1.0 - t;
    return QColor::fromRgbF(
        float(a.redF() * s + b.redF() * t), float(a.greenF() * s + b.greenF() * t),
        float(a.blueF() * s + b.blueF() * t), float(a.alphaF() * s + b.alphaF() * t));
}

QColor withAlpha(const QColor& c, int alpha) {
    QColor out = c;
    out.setAlpha(alpha);
    return out;
}

QImage canvas(int width, int height, const QColor& fill) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    return image;
}

QFont font(const QString& family, int pixelSize, bool bold, bool italic) {
    QFont f(family);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setItalic(italic);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// Centring uses the ink bounding box rather than the advance metrics, so side bearings do not push
// the text off centre.
QPainterPath centredText(const QString& text, const QFont& font, QPointF centre) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF ink = path.boundingRect();
    return path.translated(centre - ink.center());
}

QPainterPath fittedText(const QString& text, const QFont& font, const QRectF& box) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF ink = path.boundingRect();
    // Example: ink 200 wide and 40 high in a 100 by 100 box gives scale 0.5; ink smaller than the
    // box keeps scale 1.
    const double scale = std::min({1.0, box.width() / ink.width(), box.height() / ink.height()});
    // The steps apply last-first: the ink centre moves to the origin, is scaled, then moves to the
    // box centre.
    QTransform t;
    t.translate(box.center().x(), box.center().y());
    t.scale(scale, scale);
    t.translate(-ink.center().x(), -ink.center().y());
    return t.map(path);
}

QPainterPath arcText(const QString& text, const QFont& font, QPointF centre, double radius,
                     double angleDeg, bool topSide) {
    const QFontMetricsF fm(font);
    const double total = fm.horizontalAdvance(text);
    // Arc length over radius gives the sweep; starting half a sweep back from the centre angle
    // centres the text on it. On the top side dir is -1, so angles fall and letters run left to
    // right.
    const double sweep = total / radius; // radians
    const double dir = topSide ? -1.0 : 1.0;
    double angle = angleDeg * M_PI / 180.0 - dir * sweep / 2.0;
    QPainterPath out;
    for (const QChar ch : text) {
        const double w = fm.horizontalAdvance(ch);
        const double mid = angle + dir * (w / 2.0) / radius;
        QPainterPath glyph;
        glyph.addText(-w / 2.0, 0, font, QString(ch));
        // Bottom-side glyphs are turned a further 180 degrees and moved out by 0.75 of the ascent
        // so they read upright.
        const double baseline = topSide ? radius : radius + fm.ascent() * 0.75;
        QTransform t;
        // Screen y grows downward, hence the minus on the sine; at mid = 90 degrees the rotation
        // is 0 and the glyph stands upright at the top.
        t.translate(centre.x() + std::cos(mid) * baseline, centre.y() - std::sin(mid) * baseline);
        t.rotate(90.0 - mid * 180.0 / M_PI + (topSide ? 0.0 : 180.0));
        out.addPath(t.map(glyph));
        angle += dir * w / radius;
    }
    return out;
}

void embossedText(QPainter& p, const QPainterPath& path, const QColor& fill, const QColor& rim,
                  double rimWidth, QPointF shadowOffset) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(Qt::black, 90));
    // Order matters: shadow, then rim, then fill, which covers the inner half of the rim stroke so
    // only its outer half shows.
    p.drawPath(path.translated(shadowOffset));
    if (rimWidth > 0) {
        p.setPen(QPen(rim, rimWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
    p.restore();
}

namespace {

// One horizontal box pass over premultiplied ARGB, written transposed so that
// calling it twice blurs both directions.
QImage boxPassTransposed(const QImage& src, int radius) {
    const int w = src.width();
    const int h = src.height();
    QImage dst(h, w, QImage::Format_ARGB32_Premultiplied);
    const int span = 2 * radius + 1;
    for (int y = 0; y < h; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        // Columns outside the image repeat the nearest edge pixel.
        auto px = [&](int x) { return line[std::clamp(x, 0, w - 1)]; };
        int a = 0, r = 0, g = 0, b = 0;
        for (int x = -radius; x <= radius; ++x) {
            const QRgb c = px(x);
            a += qAlpha(c), r += qRed(c), g += qGreen(c), b += qBlue(c);
        }
        // Running sum: each output averages span pixels, then one pixel enters on the right and
        // one leaves on the left. Writing to row x, column y swaps the axes.
        for (int x = 0; x < w; ++x) {
            reinterpret_cast<QRgb*>(dst.scanLine(x))[y] =
                qRgba(r / span, g / span, b / span, a / span);
            const QRgb in = px(x + radius + 1);
            const QRgb out = px(x - radius);
            a += qAlpha(in) - qAlpha(out), r += qRed(in) - qRed(out);
            g += qGreen(in) - qGreen(out), b += qBlue(in) - qBlue(out);
        }
    }
    return dst;
}

} // namespace

QImage blurred(const QImage& image, int radius) {
    QImage img = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Radius 7 gives pass radius 3, a 7-pixel window; each round transposes twice, so the image
    // returns to its own orientation, and three rounds of box passes approximate a gaussian.
    const int passRadius = std::max(1, radius / 2);
    for (int i = 0; i < 3; ++i)
        img = boxPassTransposed(boxPassTransposed(img, passRadius), passRadius);
    return img;
}

} // namespace kit
