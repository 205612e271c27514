/*
 * Checks and reads the three roster files, teamCount lines each. findFault first passes every file
 * through lineFault, which needs only that each line exists and fits in longestItem bytes, then
 * fetches each quality line and requires a number in it; the first problem found becomes a Czech
 * message. fetchLine reopens the file and reads from its start on every call, so checking the
 * qualities reads that file once per line.
 */
#include "rosterfiles.h"

#include "textlines.h"
#include "windows1250.h"

#include <QRegularExpression>

namespace roster {
namespace {

// Far more than a name needs, little enough to hold and to draw.
constexpr qint64 longestItem = 65536;
// A bad line is quoted only by its start, so the message fits the screen.
constexpr qsizetype quotedLength = 40;

QString quoted(const QString& text) { return QStringLiteral("„%1“").arg(text); }

// A 100-character line shows as its first 40 characters and an ellipsis, inside the Czech quotes.
QString quotedStart(const QString& line)
{
    return quoted(line.size() > quotedLength ? line.left(quotedLength) + QStringLiteral("…")
                                             : line);
}

QString unreadable(const QString& path)
{
    return QStringLiteral("Soubor %1 chybí nebo ho nelze přečíst.").arg(quoted(path));
}

std::optional<QString> lineFault(const QString& path)
{
    const std::unique_ptr<QFile> file = openRegularFile(path);
    if (!file) {
        return unreadable(path);
    }
    // Lines after line teamCount are never read, so extra lines are no fault.
    for (int n = 1; n <= teamCount; ++n) {
        const std::optional<Line> line = readLine(*file, longestItem);
        if (!line) {
            return QStringLiteral("Soubor %1 nemá řádek %2: hra potřebuje %3 týmů, jeden na řádek.")
                .arg(quoted(path))
                .arg(n)
                .arg(teamCount);
        }
        if (line->longer) {
            return QStringLiteral("Soubor %1, řádek %2 je příliš dlouhý: nejvýš %3 znaků.")
                .arg(quoted(path))
                .arg(n)
                .arg(longestItem);
        }
    }
    return std::nullopt;
}

} // namespace

Files Files::in(const QString& dataFolder)
{
    const QString folder = dataFolder + QLatin1Char('/');
    return {folder + QStringLiteral("tvh.tip"), folder + QStringLiteral("ktvh.tip"),
            folder + QStringLiteral("stvh.tip")};
}

std::optional<int> quality(const QString& line)
{
    // At most six digits with an optional minus, so -999999 to 999999 always fits an int and toInt
    // cannot fail; a plus sign or spaces fail the match.
    static const QRegularExpression whole(QStringLiteral("^-?\\d{1,6}$"));
    return whole.match(line).hasMatch() ? std::optional<int>(line.toInt()) : std::nullopt;
}

std::optional<QString> fetchLine(const QString& path, int n)
{
    const std::unique_ptr<QFile> file = openRegularFile(path);
    if (!file) {
        return std::nullopt;
    }
    std::optional<Line> line;
    for (int i = 1; i <= n; ++i) {
        line = readLine(*file, longestItem);
        // Past a line over the limit the file is not read on: its end may
        // be gigabytes away.
        if (!line || (i < n && line->longer)) {
            return std::nullopt;
        }
    }
    // For an overlong line n, its first longestItem bytes are decoded and given.
    return line ? std::optional<QString>(decodeWindows1250(line->start)) : std::nullopt;
}

std::optional<QString> findFault(const Files& files)
{
    for (const QString& path : {files.names, files.qualities, files.stadiums}) {
        if (auto fault = lineFault(path)) {
            return fault;
        }
    }
    for (int n = 1; n <= teamCount; ++n) {
        // An unreadable line becomes an empty string, which fails quality() and is reported like
        // any non-number.
        const QString line = fetchLine(files.qualities, n).value_or(QString());
        if (!quality(line)) {
            return QStringLiteral("Soubor %1, řádek %2: %3 není celé číslo (kvalita týmu).")
                .arg(quoted(files.qualities))
                .arg(n)
                .arg(quotedStart(line));
        }
    }
    return std::nullopt;
}

} // namespace roster
