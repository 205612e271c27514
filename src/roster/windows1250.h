#pragma once

#include <QByteArray>
#include <QString>

// Roster files are 8-bit Central European text.
QString decodeWindows1250(const QByteArray& bytes);
