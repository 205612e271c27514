#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

// A control draws from its own colours in every state. Disabled, it keeps
// its background and shows its text greyed, halfway to that background, as
// the desktop the game comes from draws it: readable, yet plainly out of use.
namespace ownpalette {

QColor greyed(const QColor& text, const QColor& background);

// The palette with its disabled colours made from its active ones.
QPalette withOwnDisabledColours(QPalette palette);

// Sets the palette on the control, its disabled colours made from it.
void set(QWidget* control, const QPalette& palette);

} // namespace ownpalette
