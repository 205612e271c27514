/*
 * Measures text line by line and shrinks a font's pixel size one step at a time until the widest
 * line fits. Empty lines are ignored.
 */
#include "fittext.h"

#include <QFontMetricsF>
#include <QStringList>
#include <algorithm>

namespace fittext {

qreal width(const QFont& font, const QString& text)
{
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    for (const QString& line : text.split(u'\n')) {
        if (line.isEmpty()) {
            continue;
        }
        const QRectF ink = metrics.boundingRect(line);
        const qreal right = std::max(metrics.horizontalAdvance(line), ink.right());
        // Ink left of the origin (a negative left) widens the line by that overhang.
        widest = std::max(widest, right - std::min<qreal>(0, ink.left()));
    }
    return widest;
}

QFont fitted(const QFont& font, const QString& text, qreal room, int smallest)
{
    QFont f = font;
    // Stops at smallest even when the text is still too wide.
    for (int size = f.pixelSize(); size > smallest && width(f, text) > room;) {
        f.setPixelSize(--size);
    }
    return f;
}

} // namespace fittext
