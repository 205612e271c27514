/*
 * Writes the application's ball icon at several sizes, plus one 32-pixel copy under its own name.
 */
#include "artgen.h"
#include "football.h"
#include "output.h"
#include "paintkit.h"

#include <QPainter>

namespace {

// Small icons need relatively heavier lines or the seams vanish into grey.
QImage ballIcon(int size) {
    QImage img = kit::canvas(size, size);
    QPainter p(&img);
    BallStyle style;
    // Leaves a margin of at least half a pixel for the rim: size 16 gives r = 7.5, and size 256
    // gives r = 124.
    const double r = size / 2.0 - std::max(0.5, size / 64.0);
    // Sizes 48 and up keep the default line fractions.
    if (size <= 16) {
        style.seamWidth = 0.06;
        style.outlineWidth = 0.09;
    } else if (size <= 32) {
        style.seamWidth = 0.045;
        style.outlineWidth = 0.06;
    }
    drawFootball(p, QPointF(size / 2.0, size / 2.0), r, style);
    return img;
}

} // namespace

void writeIcons(Output& out) {
    out.savePng(ballIcon(32), "icons/football.png");
    for (int size : {16, 32, 48, 64, 128, 256})
        out.savePng(ballIcon(size), QString("icons/hicolor/%1/ventolo.png").arg(size));
}
