/*
 * Renders two fixed emblems: a 60-pixel round league badge saved as PNG and a wide dark banner
 * saved as JPEG. Both are built from gradients, the shared football painter and text that the
 * paint kit turns into paths; they differ in layout and colours.
 */
#include "artgen.h"
#include "football.h"
#include "output.h"
#include "paintkit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace {

const QColor navy(16, 38, 92);
const QColor gold(238, 190, 70);

QImage leagueEmblem() {
    QImage img = kit::canvas(60, 60);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(30, 30);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawEllipse(c + QPointF(0.6, 1.0), 28.5, 28.5);
    // The gradient centre sits up and to the left of the disc centre, so the badge looks lit from
    // that side.
    QRadialGradient disc(c - QPointF(8, 10), 40);
    disc.setColorAt(0.0, navy.lighter(170));
    disc.setColorAt(1.0, navy);
    p.setPen(QPen(gold, 2.4));
    p.setBrush(disc);
    p.drawEllipse(c, 27.5, 27.5);
    p.setPen(QPen(QColor(255, 255, 255, 150), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 24.5, 24.5);

    // At radius 9.5, the 0.05 seam fraction gives 0.475 and the 0.07 outline fraction gives 0.665.
    // drawFootball raises these to its minimums of 0.5 and 0.8.
    BallStyle ball;
    ball.seamWidth = 0.05;
    ball.outlineWidth = 0.07;
    drawFootball(p, QPointF(30, 18), 9.5, ball);

    const QPainterPath liga =
        kit::fittedText("LIGA", kit::font("Liberation Sans", 15, true), QRectF(12, 29, 36, 11));
    kit::embossedText(p, liga, Qt::white, navy.darker(150), 0, {0.5, 0.8});

    // Ribbon across the lower edge carries the full name.
    const QRectF ribbon(5, 42, 50, 10);
    p.setPen(QPen(navy.darker(160), 0.8));
    p.setBrush(gold);
    p.drawRoundedRect(ribbon, 2, 2);
    const QPainterPath name = kit::fittedText("VENTOLO", kit::font("Liberation Sans", 9, true),
                                              ribbon.adjusted(3, 1.6, -3, -1.6));
    p.setPen(Qt::NoPen);
    p.setBrush(navy.darker(130));
    p.drawPath(name);
    return img;
}

QImage authorsEmblem() {
    // JPEG keeps no alpha, so the canvas starts opaque black and the radial gradient then covers
    // every pixel.
    QImage img = kit::canvas(299, 121, Qt::black);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient bg(QPointF(150, 60), 170);
    bg.setColorAt(0.0, QColor(26, 34, 52));
    bg.setColorAt(1.0, QColor(0, 0, 0));
    p.fillRect(img.rect(), bg);

    const QPointF ballAt(64, 60);
    QRadialGradient halo(ballAt, 60);
    halo.setColorAt(0.0, QColor(120, 170, 255, 90));
    halo.setColorAt(1.0, QColor(120, 170, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(ballAt, 60, 60);
    drawFootball(p, ballAt, 40);

    const QPainterPath word = kit::fittedText(
        "Ventolo", kit::font("Liberation Serif", 52, true, true), QRectF(118, 22, 168, 50));
    QLinearGradient silver(0, 22, 0, 72);
    silver.setColorAt(0.0, QColor(255, 255, 255));
    silver.setColorAt(1.0, QColor(176, 192, 214));
    p.setBrush(silver);
    p.drawPath(word);

    QFont small = kit::font("Liberation Sans", 17, false);
    small.setLetterSpacing(QFont::AbsoluteSpacing, 7);
    const QPainterPath studio = kit::centredText("studio", small, QPointF(207, 91));
    p.setBrush(gold);
    p.drawPath(studio);
    // The rules run from x=124 to 8 pixels before the word, and from 8 pixels after it out to
    // x=286, level with the word's anchor at y=91.
    p.setPen(QPen(kit::withAlpha(gold, 200), 1.2));
    const QRectF s = studio.boundingRect();
    p.drawLine(QPointF(124, 91), QPointF(s.left() - 8, 91));
    p.drawLine(QPointF(s.right() + 8, 91), QPointF(286, 91));
    return img;
}

} // namespace

void writeEmblems(Output& out) {
    out.savePng(leagueEmblem(), "emblems/league.png");
    out.saveJpeg(authorsEmblem(), "emblems/authors.jpg");
}
