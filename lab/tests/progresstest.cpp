/*
 * Tests progress reporting: progressText's wording and figures for given counts and elapsed time,
 * and ProgressLine's drawing. A pseudo-terminal from openpty stands in for the screen. The test
 * reads back the exact bytes written, carriage returns and erase codes included. A file from
 * tmpfile checks that isTerminal refuses anything that is no terminal.
 */
#include "progress.h"

#include <QTest>
#include <fcntl.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// A terminal of the given width: the line is written to its slave side and
// read back from its master side.
struct Terminal {
    int master = -1;
    std::FILE* stream = nullptr;

    explicit Terminal(unsigned short columns)
    {
        int slave = -1;
        winsize size{};
        size.ws_row = 24;
        size.ws_col = columns;
        // On failure stream stays null, which each test checks before using the terminal.
        if (openpty(&master, &slave, nullptr, nullptr, &size) == 0) {
            stream = fdopen(slave, "w");
            // Non-blocking, so read() stops once the output is drained instead of waiting for
            // more.
            fcntl(master, F_SETFL, O_NONBLOCK);
        }
    }

    ~Terminal()
    {
        if (stream) {
            // Closing the stream also closes the slave descriptor it was made from.
            std::fclose(stream);
        }
        if (master >= 0) {
            close(master);
        }
    }

    QByteArray read() const
    {
        QByteArray all;
        char buffer[4096];
        // The loop ends when read returns 0, or -1 once nothing is left to read.
        for (ssize_t n; (n = ::read(master, buffer, sizeof buffer)) > 0;) {
            all.append(buffer, n);
        }
        return all;
    }
};

} // namespace

class ProgressTest : public QObject {
    Q_OBJECT

  private slots:
    void text_data()
    {
        QTest::addColumn<qulonglong>("done");
        QTest::addColumn<qulonglong>("total");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("expected");

        QTest::newRow("nothing done yet")
            << 0ull << 240000000ull << 1.0 << QStringLiteral("0 of 240 000 000 matches (0 %)");
        // 12 345 678 / 2.5 s gives 4 938 271 a second. The remaining 227 654 322 then take about
        // 46.1 s, shown as 0:47, so partial seconds round up. 5.14 % shows as 5 %.
        QTest::newRow("minutes left") << 12345678ull << 240000000ull << 2.5
                                      << QStringLiteral("12 345 678 of 240 000 000 matches (5 %), "
                                                        "4 938 271 a second, 0:47 left");
        // 9 999 000 000 left at 1 000 000 a second is 9999 s, which is 2:46:39.
        QTest::newRow("hours left") << 1000000ull << 10000000000ull << 1.0
                                    << QStringLiteral("1 000 000 of 10 000 000 000 matches (0 %), "
                                                      "1 000 000 a second, 2:46:39 left");
        QTest::newRow("all done") << 1500000ull << 1500000ull << 3.0
                                  << QStringLiteral("1 500 000 of 1 500 000 matches (100 %), "
                                                    "500 000 a second, 0:00 left");
    }

    void text()
    {
        QFETCH(qulonglong, done);
        QFETCH(qulonglong, total);
        QFETCH(double, seconds);
        QFETCH(QString, expected);
        QCOMPARE(lab::progressText(done, total, std::chrono::duration<double>(seconds)), expected);
    }

    void aLongRunRedrawsOneLineAndErasesIt()
    {
        Terminal terminal(40);
        QVERIFY(terminal.stream);
        QVERIFY(lab::isTerminal(terminal.stream));
        {
            // Ten steps of 50 000 over about 100 ms reach half the total.
            lab::ProgressLine line(1000000, terminal.stream, {0ms, 5ms});
            for (int i = 0; i < 10; ++i) {
                line.played() += 50000;
                std::this_thread::sleep_for(10ms);
            }
        }
        const QByteArray shown = terminal.read();
        // Leaving the scope must end the output with a carriage return and the
        // erase-to-end-of-line code.
        QVERIFY2(shown.endsWith("\r\033[K"), shown.constData());
        // chopped(4) drops that final "\r\033[K". Since the output starts with '\r', the first
        // piece is empty, and each later piece is one draw.
        const QList<QByteArray> draws = shown.chopped(4).split('\r');
        QVERIFY(draws.size() > 2);
        QVERIFY(draws.first().isEmpty());
        for (const QByteArray& draw : draws.mid(1)) {
            QVERIFY2(draw.endsWith("\033[K"), draw.constData());
            // Cut to the terminal's width, so that it never wraps.
            QVERIFY2(draw.size() - 3 <= 39, draw.constData());
            QVERIFY2(draw.contains(" of 1 000 000 matches ("), draw.constData());
        }
    }

    void aShortRunDrawsNothing()
    {
        Terminal terminal(80);
        QVERIFY(terminal.stream);
        {
            lab::ProgressLine line(1000, terminal.stream, {1000ms, 5ms});
            // The whole run ends at once, so not even the erase code may reach the terminal.
            line.played() += 1000;
        }
        QCOMPARE(terminal.read(), QByteArray());
    }

    void aFileIsNoTerminal()
    {
        std::FILE* file = std::tmpfile();
        QVERIFY(file);
        QVERIFY(!lab::isTerminal(file));
        std::fclose(file);
    }
};

QTEST_GUILESS_MAIN(ProgressTest)
#include "progresstest.moc"
