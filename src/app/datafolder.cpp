/*
 * Finds the folder of the running binary once, from /proc/self/exe or else from AT_EXECFN, with
 * links resolved by realpath. It keeps the result in a function-local static that the getters
 * read.
 */
#include "datafolder.h"

#include <QFile>
#include <QFileInfo>
#include <climits>
#include <cstdlib>
#include <sys/auxv.h>

namespace {

QString& remembered()
{
    static QString folder;
    return folder;
}

QString realPath(const char* path)
{
    char real[PATH_MAX];
    return path && ::realpath(path, real) ? QFile::decodeName(real) : QString();
}

} // namespace

void rememberProgramFolder()
{
    QString binary = realPath("/proc/self/exe");
    if (binary.isEmpty()) {
        binary = realPath(reinterpret_cast<const char*>(::getauxval(AT_EXECFN)));
    }
    const QString folder = binary.isEmpty() ? QString() : QFileInfo(binary).path();
    // A binary at the root gives an empty folder, so dataFolder() can never become /data.
    remembered() = folder == QLatin1String("/") ? QString() : folder;
}

QString programFolder() { return remembered(); }

QString dataFolder() { return programFolder() + QStringLiteral("/data"); }
