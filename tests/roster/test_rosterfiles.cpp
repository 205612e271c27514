/*
 * Exercises the roster readers: fetchLine returns one Windows-1250 line of a file by number,
 * readLine takes a line from a device up to a byte limit and flags anything longer, and findFault
 * checks the names, qualities and stadiums files and names the file and line at fault. All files
 * live in one temporary directory that init empties before each row. Fault tests start from
 * writeGoodFiles and spoil or remove one file. EndlessLine, a device with no end, bounds how far
 * readLine reads past its limit.
 */
#include "roster/rosterfiles.h"
#include "roster/textlines.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

namespace {

// Sixteen CR LF lines; the last one ends without CR LF unless asked.
QByteArray sixteenLines(const QByteArray& prefix, bool finalLineEnd = true)
{
    QByteArray bytes;
    for (int n = 1; n <= roster::teamCount; ++n) {
        bytes += prefix + QByteArray::number(n);
        if (n < roster::teamCount || finalLineEnd) {
            bytes += "\r\n";
        }
    }
    return bytes;
}

QByteArray linesUpTo(int count, const QByteArray& prefix)
{
    QByteArray bytes;
    for (int n = 1; n <= count; ++n) {
        bytes += prefix + QByteArray::number(n) + "\r\n";
    }
    return bytes;
}

QByteArray qualitiesWithLine(int line, const QByteArray& text)
{
    QByteArray bytes;
    for (int n = 1; n <= roster::teamCount; ++n) {
        bytes += (n == line ? text : QByteArray::number(10 + n)) + "\r\n";
    }
    return bytes;
}

// A device that serves some bytes, then one byte over and over, and counts
// what it has served.
class EndlessLine : public QIODevice {
  public:
    EndlessLine(QByteArray before, char filler) : before_(std::move(before)), filler_(filler) {}

    bool isSequential() const override { return true; }
    // Claims 2^30 bytes more than the base class buffers, so a caller checking availability always
    // finds data waiting.
    qint64 bytesAvailable() const override { return QIODevice::bytesAvailable() + (1 << 30); }
    qint64 served() const { return served_; }

  protected:
    // Fills every requested byte from before_, then from filler_, and never signals end of data;
    // served_ counts every byte handed out.
    qint64 readData(char* data, qint64 most) override
    {
        for (qint64 i = 0; i < most; ++i) {
            data[i] = served_ < before_.size() ? before_[served_] : filler_;
            ++served_;
        }
        return most;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

  private:
    QByteArray before_;
    char filler_;
    qint64 served_ = 0;
};

class RosterFilesTest : public QObject {
    Q_OBJECT

  private:
    // One directory for the lifetime of the test object, shared by every slot; init empties it
    // rather than recreating it.
    QTemporaryDir dir_;

    QString path(const QString& name) const { return dir_.filePath(name); }

    QString write(const QString& name, const QByteArray& bytes)
    {
        QFile file(path(name));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            return {};
        }
        file.write(bytes);
        return file.fileName();
    }

    // The three temporary paths, aggregate-initialized in the member order of roster::Files, so
    // jmena.tip stays first and stadiony.tip last.
    roster::Files files() const
    {
        return {path(QStringLiteral("jmena.tip")), path(QStringLiteral("kvality.tip")),
                path(QStringLiteral("stadiony.tip"))};
    }

    // A set with no fault: sixteen names, sixteen qualities from 11 to 26, and sixteen stadiums
    // whose last line has no CR LF.
    void writeGoodFiles()
    {
        write(QStringLiteral("jmena.tip"), sixteenLines("Sokol \xD8\xED\xE8ky "));
        write(QStringLiteral("kvality.tip"), qualitiesWithLine(0, {}));
        write(QStringLiteral("stadiony.tip"), sixteenLines("Na Hr\xE1zi ", false));
    }

  private slots:
    // Runs before every test function and data row; QDir::System also lists the fifos and symlinks
    // left by the refusal tests, and a symlink is removed as a link, never followed.
    void init()
    {
        QVERIFY(dir_.isValid());
        const QDir dir(dir_.path());
        for (const QFileInfo& entry :
             dir.entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
            if (entry.isDir() && !entry.isSymLink()) {
                QDir(entry.filePath()).removeRecursively();
            } else {
                QFile::remove(entry.filePath());
            }
        }
    }

    void decodesWindows1250_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");

        QTest::newRow("ř š č") << QByteArray("\xF8\x9A\xE8") << QStringLiteral("řšč");
        QTest::newRow("capitals") << QByteArray("\xD8\x8A\xC8\x8E\xDA") << QStringLiteral("ŘŠČŽÚ");
        QTest::newRow("ý á í é ě ů ž ť ď ň")
            << QByteArray("\xFD\xE1\xED\xE9\xEC\xF9\x9E\x9D\xEF\xF2")
            << QStringLiteral("ýáíéěůžťďň");
        QTest::newRow("club name")
            << QByteArray("Agro \xD8\xED\xE8ky") << QStringLiteral("Agro Říčky");
        // Bytes that have no character in Windows-1250 must come back as the code point of the
        // same value, not be dropped or replaced.
        QTest::newRow("the five undefined bytes")
            << QByteArray("a\x81"
                          "b\x83"
                          "c\x88"
                          "d\x90"
                          "e\x98")
            << QStringLiteral("a\u0081b\u0083c\u0088d\u0090e\u0098");
    }
    void decodesWindows1250()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        const QString file = write(QStringLiteral("jmena.tip"), "Prvn\xED\r\n" + bytes + "\r\n");
        QCOMPARE(roster::fetchLine(file, 2), std::optional<QString>(text));
    }

    void fetchLine_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("text");

        QTest::newRow("first") << sixteenLines("T\xFDm ") << 1 << QStringLiteral("Tým 1");
        QTest::newRow("sixteenth with CR LF")
            << sixteenLines("T\xFDm ") << 16 << QStringLiteral("Tým 16");
        QTest::newRow("sixteenth without CR LF")
            << sixteenLines("T\xFDm ", false) << 16 << QStringLiteral("Tým 16");
        // An empty line yields an empty but present string, which differs from the nullopt given
        // for a line that does not exist.
        QTest::newRow("empty line") << QByteArray("a\r\n\r\nc\r\n") << 2 << QString();
        QTest::newRow("spaces kept")
            << QByteArray(" Union  Chlum \r\n") << 1 << QStringLiteral(" Union  Chlum ");
        QTest::newRow("lines after the sixteenth") << sixteenLines("T\xFDm ") + "navic\r\n"
                                                   << 16 << QStringLiteral("Tým 16");
        // 5000 bytes is under the limit, so the line comes back whole, and the next row shows
        // reading resumes at the line after it.
        const QByteArray longName(5000, 'x');
        QTest::newRow("a long line whole") << "T1\r\n" + longName + "\r\nT3\r\n"
                                           << 2 << QString::fromLatin1(longName);
        QTest::newRow("the line after a long one") << "T1\r\n" + longName + "\r\nT3\r\n"
                                                   << 3 << QStringLiteral("T3");
        // 300000 bytes exceed the limit, so only the first 65536 characters come back.
        QTest::newRow("the start of a very long one")
            << "T1\r\n" + QByteArray(300000, 'x') + "\r\nT3\r\n"
            << 2 << QString(65536, QLatin1Char('x'));
    }
    void fetchLine()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, line);
        QFETCH(QString, text);
        const QString file = write(QStringLiteral("jmena.tip"), bytes);
        QCOMPARE(roster::fetchLine(file, line), std::optional<QString>(text));
    }

    // A line over the limit is not read to its end, so nothing after it
    // can be found: its end may be gigabytes away.
    void nothingPastAVeryLongLine()
    {
        const QString file =
            write(QStringLiteral("jmena.tip"), "T1\r\n" + QByteArray(300000, 'x') + "\r\nT3\r\n");
        QVERIFY(!roster::fetchLine(file, 3));
    }

    // A line with no end at all: read to the limit and one byte more, then
    // reported as too long. The CR of a line that fills the limit needs one
    // byte more to tell whether an LF follows.
    void anEndlessLineIsReadOnlyPastItsLimit_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<char>("filler");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<qint64>("mostRead");

        // Limit 0: a single byte read is enough to see that the line is longer.
        QTest::newRow("no line allowed") << QByteArray() << 'x' << qint64(0) << qint64(1);
        QTest::newRow("a name's limit") << QByteArray() << 'x' << qint64(65536) << qint64(65537);
        // The 7-byte first line is read whole, then the endless line takes the limit of 100 plus
        // one byte: 7 + 101.
        QTest::newRow("after a whole line")
            << QByteArray("Prvn\xED\r\n") << 'x' << qint64(100) << qint64(7 + 101);
        // Ten CRs fill the limit and are kept as content; the eleventh might end the line, so one
        // more byte looks for an LF: 10 + 2 = 12.
        QTest::newRow("endless CRs") << QByteArray() << '\r' << qint64(10) << qint64(12);
    }
    void anEndlessLineIsReadOnlyPastItsLimit()
    {
        QFETCH(QByteArray, before);
        QFETCH(char, filler);
        QFETCH(qint64, limit);
        QFETCH(qint64, mostRead);

        EndlessLine device(before, filler);
        // Unbuffered, so QIODevice does not read ahead into its own buffer and served() counts
        // only what readLine asked for.
        QVERIFY(device.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
        if (!before.isEmpty()) {
            // The whole first line is consumed first, so the bound includes its bytes and shows
            // reading resumes cleanly after it.
            const std::optional<roster::Line> first = roster::readLine(device, limit);
            QVERIFY(first && !first->longer);
            QCOMPARE(first->start, before.chopped(2));
        }
        const std::optional<roster::Line> line = roster::readLine(device, limit);
        QVERIFY(line);
        QVERIFY(line->longer);
        QCOMPARE(line->start, QByteArray(limit, filler));
        QVERIFY2(device.served() <= mostRead, QByteArray::number(device.served()));
    }

    // The lines that fill the limit exactly are whole, with any line end.
    void aLineOfExactlyTheLimitIsWhole_data()
    {
        QTest::addColumn<QByteArray>("ending");
        QTest::newRow("CR LF") << QByteArray("\r\nT2\r\n");
        QTest::newRow("LF") << QByteArray("\nT2\r\n");
        // A CR at the end of the file ends the line like CR LF does, so ten x's and a CR is a
        // whole line of ten.
        QTest::newRow("CR at the end of the file") << QByteArray("\r");
        QTest::newRow("the end of the file") << QByteArray();
    }
    void aLineOfExactlyTheLimitIsWhole()
    {
        QFETCH(QByteArray, ending);
        QBuffer buffer;
        buffer.setData(QByteArray(10, 'x') + ending);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        const std::optional<roster::Line> line = roster::readLine(buffer, 10);
        QVERIFY(line);
        QVERIFY(!line->longer);
        QCOMPARE(line->start, QByteArray(10, 'x'));
    }

    void nothingPastTheEndOrWithoutFile()
    {
        const QString file = write(QStringLiteral("jmena.tip"), linesUpTo(3, "T"));
        QVERIFY(!roster::fetchLine(file, 4));
        QVERIFY(!roster::fetchLine(path(QStringLiteral("chybi.tip")), 1));
    }

    // Each fetch sees the file as it is now: a rewrite, a cut to two lines and a removal each show
    // at the very next call.
    void editedFileCountsAtNextFetch()
    {
        const QString file = write(QStringLiteral("jmena.tip"), linesUpTo(16, "Star\xFD "));
        QCOMPARE(roster::fetchLine(file, 3), std::optional<QString>(QStringLiteral("Starý 3")));

        write(QStringLiteral("jmena.tip"), linesUpTo(16, "Nov\xFD "));
        QCOMPARE(roster::fetchLine(file, 3), std::optional<QString>(QStringLiteral("Nový 3")));

        write(QStringLiteral("jmena.tip"), linesUpTo(2, "Nov\xFD "));
        QVERIFY(!roster::fetchLine(file, 3));

        QVERIFY(QFile::remove(file));
        QVERIFY(!roster::fetchLine(file, 1));
    }

    // One file is spoilt at a time; the message must name it and, where a
    // line is at fault, that line.
    void findFault_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("missing");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("line");

        QTest::newRow("names missing") << "jmena.tip" << true << QByteArray() << 0;
        QTest::newRow("qualities missing") << "kvality.tip" << true << QByteArray() << 0;
        QTest::newRow("stadiums missing") << "stadiony.tip" << true << QByteArray() << 0;

        QTest::newRow("names empty") << "jmena.tip" << false << QByteArray() << 1;
        QTest::newRow("names with 15 lines") << "jmena.tip" << false << linesUpTo(15, "T") << 16;
        QTest::newRow("qualities with 12 lines")
            << "kvality.tip" << false << linesUpTo(12, "") << 13;
        QTest::newRow("stadiums with 1 line") << "stadiony.tip" << false << linesUpTo(1, "S") << 2;

        QTest::newRow("quality with letters")
            << "kvality.tip" << false << qualitiesWithLine(5, "abc") << 5;
        QTest::newRow("quality with decimals")
            << "kvality.tip" << false << qualitiesWithLine(7, "12,5") << 7;
        QTest::newRow("quality empty") << "kvality.tip" << false << qualitiesWithLine(9, "") << 9;
        QTest::newRow("last quality not a number")
            << "kvality.tip" << false << qualitiesWithLine(16, "x") << 16;

        QTest::newRow("a name too long to be one")
            << "jmena.tip" << false << linesUpTo(2, "T") + QByteArray(100000, 'x') + "\r\n"
            << 3;
        // Once read in pieces of 4 095 bytes, this passed as sixteen clubs.
        QTest::newRow("megabytes without a line end")
            << "stadiony.tip" << false << QByteArray(8 << 20, 's') << 1;
        QTest::newRow("a long line shifts no club")
            << "jmena.tip" << false << QByteArray(5000, 'x') + "\r\n" + linesUpTo(14, "T") << 16;
    }
    void findFault()
    {
        QFETCH(QString, fileName);
        QFETCH(bool, missing);
        QFETCH(QByteArray, bytes);
        QFETCH(int, line);

        writeGoodFiles();
        if (missing) {
            QVERIFY(QFile::remove(path(fileName)));
        } else {
            write(fileName, bytes);
        }

        const std::optional<QString> fault = roster::findFault(files());
        QVERIFY(fault);
        QVERIFY2(fault->contains(fileName), qPrintable(*fault));
        if (line > 0) {
            const QRegularExpression namesLine(QStringLiteral("řád\\w*\\s+%1\\b").arg(line));
            QVERIFY2(namesLine.match(*fault).hasMatch(), qPrintable(*fault));
        }
    }

    // The fault names the line and quotes only its start: the message box
    // must fit on the screen.
    void aBadLineIsQuotedByItsStart()
    {
        writeGoodFiles();
        write(QStringLiteral("kvality.tip"), qualitiesWithLine(4, "12" + QByteArray(5000, 'x')));
        const std::optional<QString> fault = roster::findFault(files());
        QVERIFY(fault);
        QVERIFY2(fault->contains(QStringLiteral("řádek 4")), qPrintable(*fault));
        QVERIFY2(fault->contains(QStringLiteral("„12xxxxxxxx")), qPrintable(*fault));
        QVERIFY2(fault->contains(QStringLiteral("…“")), qPrintable(*fault));
        // The message may exceed the path by under 160 characters, too few to quote the 5000-byte
        // line whole.
        QVERIFY2(fault->size() < files().qualities.size() + 160, qPrintable(*fault));
    }

    // A named pipe would wait for a writer and a device never ends: both are
    // refused at once, like a missing file.
    void whatIsNotARegularFileIsRefused_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("kind");
        QTest::newRow("names are a named pipe") << "jmena.tip"
                                                << "pipe";
        QTest::newRow("qualities are a device") << "kvality.tip"
                                                << "device";
        QTest::newRow("stadiums are a folder") << "stadiony.tip"
                                               << "folder";
    }
    void whatIsNotARegularFileIsRefused()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, kind);

        writeGoodFiles();
        QVERIFY(QFile::remove(path(fileName)));
        const QString target = path(fileName);
        if (kind == QLatin1String("pipe")) {
            // Creates a named pipe in place of the file, readable and writable by the owner only.
            QCOMPARE(::mkfifo(QFile::encodeName(target).constData(), 0600), 0);
        } else if (kind == QLatin1String("device")) {
            // A symlink to /dev/zero, so the path exists and resolves to a character device.
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), target));
        } else {
            QVERIFY(QDir().mkdir(target));
        }

        const std::optional<QString> fault = roster::findFault(files());
        QVERIFY(fault);
        QVERIFY2(fault->contains(fileName), qPrintable(*fault));
        QVERIFY(!roster::fetchLine(target, 1));
    }

    void noFault_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("bytes");

        QTest::newRow("as written") << "jmena.tip" << sixteenLines("Sokol ");
        QTest::newRow("last quality without CR LF")
            << "kvality.tip" << qualitiesWithLine(0, {}).chopped(2);
        // Lines after the sixteenth quality are not checked, so text, an empty line and a decimal
        // there raise no fault.
        QTest::newRow("garbage after the sixteenth quality")
            << "kvality.tip" << qualitiesWithLine(0, {}) + "abc\r\n\r\n12,5\r\n";
        QTest::newRow("extra name lines") << "jmena.tip" << sixteenLines("T") + "T17\r\nT18\r\n";
        QTest::newRow("a long name")
            << "jmena.tip" << QByteArray(5000, 'x') + "\r\n" + sixteenLines("T");
        // An 8 MiB line with no end after the sixteenth stadium is ignored.
        QTest::newRow("a gigantic line after the sixteenth")
            << "stadiony.tip" << sixteenLines("S") + QByteArray(8 << 20, 's');
    }
    void noFault()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, bytes);

        writeGoodFiles();
        write(fileName, bytes);
        const std::optional<QString> fault = roster::findFault(files());
        QVERIFY2(!fault, qPrintable(fault.value_or(QString())));
    }

    void shippedFilesHaveNoFault()
    {
        // VENTOLO_DATA_DIR is a string-literal macro given at build time; the shipped files use
        // other names than the temporary ones.
        const QString data = QStringLiteral(VENTOLO_DATA_DIR);
        const roster::Files shipped{data + QStringLiteral("/tvh.tip"),
                                    data + QStringLiteral("/ktvh.tip"),
                                    data + QStringLiteral("/stvh.tip")};
        const std::optional<QString> fault = roster::findFault(shipped);
        QVERIFY2(!fault, qPrintable(fault.value_or(QString())));
    }
};

} // namespace

QTEST_APPLESS_MAIN(RosterFilesTest)

#include "test_rosterfiles.moc"
