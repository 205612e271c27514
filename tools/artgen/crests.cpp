/*
 * Paints one 110-pixel crest per club and saves each as a numbered PNG. paintCrest chooses a
 * layout from the row index, derives inks from the club's two colours, and builds the shield path
 * twice, the second time inset by 4 pixels. It paints a blurred shadow and fills the outer path
 * with the outline ink. Then, clipped to the inner path, it paints the field division, the emblem
 * and initials, and a gloss, and finally strokes a pale rim along the inner edge.
 */
#include "artgen.h"
#include "clubs.h"
#include "motifs.h"
#include "output.h"
#include "paintkit.h"
#include "shields.h"

#include <QLinearGradient>
#include <QPainter>

namespace {

const int crestSize = 110;

// Chosen by row index modulo 3, so consecutive clubs cycle through Medallion, MotifOnField and
// Chief.
enum class Layout { Medallion, MotifOnField, Chief };

struct Inks {
    QColor light, dark, outline;
};

// Weighted sum of the 0..1 channels with green weighted most; it is only used to rank and
// threshold colours.
double luminance(const QColor& c) {
    return 0.299 * c.redF() + 0.587 * c.greenF() + 0.114 * c.blueF();
}

// The brighter of the two club colours becomes light and the other becomes dark. For red
// (200,16,46) against white, luminance is about 0.29 against 1.0, so white is light and red is
// dark. For grey (109,118,128) against red (179,32,42), grey wins at about 0.46 but falls under
// 0.55, so light is replaced with off-white.
Inks inksFor(const Club& club) {
    const bool primaryLight = luminance(club.primary) >= luminance(club.secondary);
    Inks inks;
    inks.light = primaryLight ? club.primary : club.secondary;
    inks.dark = primaryLight ? club.secondary : club.primary;
    // A mid-tone "light" colour would blur into the field; letters and emblems go white then.
    if (luminance(inks.light) < 0.55)
        inks.light = QColor(252, 250, 244);
    inks.outline = kit::mix(inks.dark, QColor(10, 10, 14), 0.6);
    return inks;
}

QRectF shieldBox(ShieldShape shape) {
    if (shape == ShieldShape::Roundel)
        return {7, 7, 96, 96};
    if (shape == ShieldShape::Oval)
        return {13, 4, 84, 102};
    return {10, 4, 90, 102};
}

void drawMotif(QPainter& p, Motif motif, QPointF centre, double halfSize, const Inks& inks,
               double outlineWidth) {
    const MotifArt art = motifArt(motif);
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.scale(halfSize, halfSize);
    p.setPen(QPen(inks.outline, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(inks.light);
    p.drawPath(t.map(art.body));
    p.setPen(Qt::NoPen);
    p.setBrush(inks.outline);
    p.drawPath(t.map(art.detail));
}

void drawInitials(QPainter& p, const QString& text, const QRectF& box, const Inks& inks,
                  bool serif) {
    const QFont f = kit::font(serif ? "Liberation Serif" : "Liberation Sans", 64, true);
    const QPainterPath path = kit::fittedText(text, f, box);
    kit::embossedText(p, path, inks.light, inks.outline, 3.0);
}

// The edge lines reach 20 pixels past each side and sit 1 pixel inside the band's top and bottom;
// the shield clip trims the overhang.
void drawBand(QPainter& p, const QRectF& band, const Inks& inks) {
    p.setPen(Qt::NoPen);
    p.setBrush(inks.dark);
    p.drawRect(band);
    p.setPen(QPen(inks.light, 1.6));
    p.drawLine(band.topLeft() + QPointF(-20, 1), band.topRight() + QPointF(20, 1));
    p.drawLine(band.bottomLeft() - QPointF(20, 1), band.bottomRight() - QPointF(-20, 1));
}

void drawPlaque(QPainter& p, const QRectF& box, const Inks& inks) {
    p.setPen(QPen(inks.light, 1.6));
    p.setBrush(inks.dark);
    p.drawRoundedRect(box, 6, 6);
}

// Positions are fractions of the inner box height, taken through at(), so all three layouts scale
// with the shield. For an inner box running from y=8 to y=102, at(0.33) is about y=39.
void paintContent(QPainter& p, const Club& club, Layout layout, const QRectF& in,
                  const Inks& inks) {
    const double cx = in.center().x();
    const auto at = [&](double f) { return in.top() + f * in.height(); };
    switch (layout) {
    case Layout::Medallion: {
        const QPointF c(cx, at(0.33));
        p.setPen(QPen(inks.light, 2.2));
        p.setBrush(inks.dark);
        p.drawEllipse(c, 24, 24);
        drawMotif(p, club.motif, c, 18, inks, 1.4);
        drawBand(p, QRectF(in.left(), at(0.6), in.width(), 25), inks);
        drawInitials(p, club.initials, QRectF(cx - 30, at(0.6) + 3, 60, 19), inks, false);
        break;
    }
    case Layout::MotifOnField:
        drawMotif(p, club.motif, {cx, at(0.33)}, 25, inks, 2.4);
        drawPlaque(p, QRectF(cx - 28, at(0.62), 56, 26), inks);
        drawInitials(p, club.initials, QRectF(cx - 22, at(0.62) + 4, 44, 18), inks, false);
        break;
    case Layout::Chief:
        p.setPen(Qt::NoPen);
        p.setBrush(inks.dark);
        p.drawRect(QRectF(in.left(), in.top(), in.width(), at(0.33) - in.top()));
        p.setPen(QPen(inks.light, 1.6));
        p.drawLine(QPointF(in.left(), at(0.33)), QPointF(in.right(), at(0.33)));
        drawInitials(p, club.initials, QRectF(cx - 28, at(0.09), 56, 20), inks, true);
        drawMotif(p, club.motif, {cx, at(0.63)}, 21, inks, 2.2);
        break;
    }
}

void paintGloss(QPainter& p, const QRectF& box) {
    QLinearGradient g(box.topLeft(), box.bottomLeft());
    g.setColorAt(0.0, QColor(255, 255, 255, 90));
    g.setColorAt(0.45, QColor(255, 255, 255, 0));
    g.setColorAt(0.75, QColor(0, 0, 0, 0));
    g.setColorAt(1.0, QColor(0, 0, 0, 70));
    p.fillRect(box, g);
}

// The shadow is painted on a separate canvas so that the blur softens only the shadow.
void paintShadow(QPainter& p, const QPainterPath& shield) {
    QImage shadow = kit::canvas(crestSize, crestSize);
    QPainter sp(&shadow);
    sp.setRenderHint(QPainter::Antialiasing);
    sp.setPen(Qt::NoPen);
    sp.setBrush(QColor(0, 0, 0, 110));
    sp.drawPath(shield.translated(1.2, 2.2));
    sp.end();
    p.drawImage(0, 0, kit::blurred(shadow, 4));
}

QImage paintCrest(const Club& club, int index) {
    const Layout layout = Layout(index % 3);
    const Inks inks = inksFor(club);
    const QRectF box = shieldBox(club.shape);
    const QPainterPath outer = shieldPath(club.shape, box);
    const QRectF innerBox = box.adjusted(4, 4, -4, -4);
    const QPainterPath inner = shieldPath(club.shape, innerBox);

    QImage img = kit::canvas(crestSize, crestSize);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    paintShadow(p, outer);
    p.setPen(Qt::NoPen);
    p.setBrush(inks.outline);
    p.drawPath(outer);

    // save/restore limits the inner clip to the field painting, so the final rim stroke is not
    // clipped and can straddle the inner edge.
    p.save();
    p.setClipPath(inner);
    paintDivision(p, club.division, innerBox, club.primary, club.secondary, inner);
    paintContent(p, club, layout, innerBox, inks);
    paintGloss(p, innerBox);
    p.restore();

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 252, 240, 230), 1.5));
    p.drawPath(inner);
    return img;
}

} // namespace

// File numbers are the row index plus one, padded to two digits: row 0 becomes crests/crest01.png.
void writeCrests(Output& out) {
    const auto& table = clubs();
    for (int i = 0; i < int(table.size()); ++i)
        out.savePng(paintCrest(table[i], i),
                    QString("crests/crest%1.png").arg(i + 1, 2, 10, QChar('0')));
}
