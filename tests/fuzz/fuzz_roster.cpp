// The roster reader on a folder of fuzzed files. The input holds the three
// files one after another, parted by NUL bytes (names, qualities, stadiums;
// anything after a third NUL is left out); a file the input does not reach
// is missing from the folder.

#include "fuzzsupport.h"
#include "roster/rosterfiles.h"
#include "rules/numbertext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

QString folder;

// The items of a file read without the code under test: each line up to LF,
// less one CR before it; the last line needs no line end, and a CR that ends
// the file is taken for a line end cut short.
std::vector<QByteArray> itemsOf(const QByteArray& file)
{
    std::vector<QByteArray> items;
    qsizetype start = 0;
    while (start < file.size()) {
        qsizetype end = file.indexOf('\n', start);
        const qsizetype next = end < 0 ? file.size() : end + 1;
        if (end < 0) {
            end = file.size();
        }
        QByteArray item = file.mid(start, end - start);
        if (item.endsWith('\r')) {
            item.chop(1);
        }
        items.push_back(item);
        start = next;
    }
    return items;
}

struct RosterFile {
    QString path;
    bool present = false;
    std::vector<QByteArray> items;
};

RosterFile place(const QString& name, const QByteArray* content)
{
    RosterFile file{folder + u'/' + name};
    QFile::remove(file.path);
    if (content) {
        QFile out(file.path);
        promise(out.open(QIODevice::WriteOnly) && out.write(*content) == content->size(),
                "the fuzz folder takes the roster file", file.path);
        file.present = true;
        file.items = itemsOf(*content);
    }
    return file;
}

void checkFetches(const RosterFile& file)
{
    const int count = int(file.items.size());
    for (int n = 1; n <= std::min(count, 40) + 1; ++n) {
        const std::optional<QString> fetched = roster::fetchLine(file.path, n);
        const QString where = QStringLiteral("%1, line %2").arg(file.path).arg(n);
        if (!file.present || n > count) {
            promise(!fetched, "no line past the end, none in a missing file", where);
            continue;
        }
        promise(fetched.has_value(), "every line of the file is there", where);
        const QString expected = windows1250ByIcu(file.items[std::size_t(n - 1)]);
        promise(*fetched == expected, "a line is one whole item, decoded",
                where + QStringLiteral(": %1 characters, expected %2")
                            .arg(fetched->size())
                            .arg(expected.size()));
    }
}

bool isSmallWholeNumber(const QByteArray& item)
{
    const QByteArray digits = item.startsWith('-') ? item.mid(1) : item;
    if (digits.isEmpty() || digits.size() > 3) {
        return false;
    }
    for (char c : digits) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

void checkFault(const std::vector<RosterFile>& files)
{
    const std::optional<QString> fault =
        roster::findFault(roster::Files{files[0].path, files[1].path, files[2].path});
    bool complete = true;
    for (const RosterFile& file : files) {
        complete = complete && file.present && file.items.size() >= std::size_t(roster::teamCount);
    }
    if (fault) {
        bool namesAFile = false;
        for (const RosterFile& file : files) {
            namesAFile = namesAFile || fault->contains(file.path);
        }
        promise(namesAFile, "a fault names its file", *fault);
        promise(fault->size() <= 400, "a fault message fits a message box",
                QStringLiteral("%1 characters").arg(fault->size()));
    }
    if (!complete) {
        QStringList lines;
        for (const RosterFile& file : files) {
            lines.append(file.present ? QString::number(file.items.size())
                                      : QStringLiteral("none"));
        }
        promise(fault.has_value(), "a missing or short file is a fault",
                QStringLiteral("lines: ") + lines.join(QStringLiteral(", ")));
        return;
    }
    bool plainQualities = true;
    for (int n = 0; n < roster::teamCount; ++n) {
        const QByteArray& quality = files[1].items[std::size_t(n)];
        plainQualities = plainQualities && isSmallWholeNumber(quality);
        if (!fault) {
            const auto value = numbertext::parse(windows1250ByIcu(quality));
            promise(value && std::nearbyint(*value) == *value,
                    "a roster without a fault has whole quality numbers",
                    QString::fromLatin1(quality));
        }
    }
    promise(!plainQualities || !fault, "sixteen plain whole qualities are no fault",
            fault.value_or(QString()));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // A folder of this process's own under the working directory, so that
    // parallel fuzzing jobs do not share their files.
    folder =
        QDir::currentPath() + QStringLiteral("/roster-%1").arg(QCoreApplication::applicationPid());
    QDir().mkpath(folder);
    return takeSessionLocale();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QList<QByteArray> parts =
        QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)).split('\0');
    const QList<QByteArray> contents = parts.mid(0, 3);
    std::vector<RosterFile> files;
    const char* names[] = {"tvh.tip", "ktvh.tip", "stvh.tip"};
    for (int i = 0; i < 3; ++i) {
        files.push_back(
            place(QLatin1String(names[i]), i < contents.size() ? &contents[i] : nullptr));
    }
    checkFault(files);
    for (const RosterFile& file : files) {
        checkFetches(file);
    }
    return 0;
}
