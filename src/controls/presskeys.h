#pragma once

#include <QKeyEvent>

// Space and Enter press the focused control, as on the desktop the game
// comes from; a held key does not press it again and again.
inline bool isPressKey(const QKeyEvent* event)
{
    if (event->isAutoRepeat() || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return false;
    }
    const int key = event->key();
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

inline bool isEnterKey(const QKeyEvent* event)
{
    return isPressKey(event) && event->key() != Qt::Key_Space;
}
