/*
 * Returns the folder path without a trailing slash, so callers append "/name".
 */
#include "datafolder.h"

#include <QCoreApplication>

QString dataFolder() { return QCoreApplication::applicationDirPath() + QStringLiteral("/data"); }
