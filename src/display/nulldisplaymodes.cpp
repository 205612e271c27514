/*
 * Reports the primary screen's size, or an empty size when there is none.
 */
#include "nulldisplaymodes.h"

#include <QGuiApplication>
#include <QScreen>

QSize NullDisplayModes::currentSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize();
}
