#include "rosterfiles.h"

#include "windows1250.h"

#include <QFile>
#include <QRegularExpression>

namespace roster {
namespace {

constexpr qint64 longestLine = 4096;

QString quoted(const QString& text) { return QStringLiteral("„%1“").arg(text); }

std::optional<QString> lineCountFault(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return QStringLiteral("Soubor %1 chybí nebo ho nelze přečíst.").arg(quoted(path));
    }
    for (int n = 1; n <= teamCount; ++n) {
        if (file.atEnd()) {
            return QStringLiteral("Soubor %1 nemá řádek %2: hra potřebuje %3 týmů, jeden na řádek.")
                .arg(quoted(path))
                .arg(n)
                .arg(teamCount);
        }
        file.readLine(longestLine);
    }
    return std::nullopt;
}

bool isWholeNumber(const QString& text)
{
    static const QRegularExpression whole(QStringLiteral("^-?\\d{1,6}$"));
    return whole.match(text).hasMatch();
}

} // namespace

std::optional<QString> fetchLine(const QString& path, int n)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    QByteArray line;
    for (int i = 1; i <= n; ++i) {
        if (file.atEnd()) {
            return std::nullopt;
        }
        line = file.readLine(longestLine);
    }
    if (line.endsWith('\n')) {
        line.chop(1);
    }
    if (line.endsWith('\r')) {
        line.chop(1);
    }
    return decodeWindows1250(line);
}

std::optional<QString> findFault(const Files& files)
{
    for (const QString& path : {files.names, files.qualities, files.stadiums}) {
        if (auto fault = lineCountFault(path)) {
            return fault;
        }
    }
    for (int n = 1; n <= teamCount; ++n) {
        const QString quality = fetchLine(files.qualities, n).value_or(QString());
        if (!isWholeNumber(quality)) {
            return QStringLiteral("Soubor %1, řádek %2: %3 není celé číslo (kvalita týmu).")
                .arg(quoted(files.qualities))
                .arg(n)
                .arg(quoted(quality));
        }
    }
    return std::nullopt;
}

} // namespace roster
