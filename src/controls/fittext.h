#pragma once

#include <QFont>
#include <QString>

// Text that the player must read whole: a figure, a name, a minute line.
namespace fittext {

// The width the widest line of the text takes when drawn: its advance, or
// its ink where a glyph reaches past the advance.
qreal width(const QFont& font, const QString& text);

// The font at the largest pixel size, from its own down to `smallest`, at
// which every line of the text takes at most `room` pixels. Text that fits
// keeps the font as it is.
QFont fitted(const QFont& font, const QString& text, qreal room, int smallest = 6);

} // namespace fittext
