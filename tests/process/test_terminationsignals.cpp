#include "process/terminationsignals.h"

#include <QTest>
#include <cerrno>
#include <csignal>

// The catcher runs between any two instructions of the game: whatever it
// meets, the errno that the interrupted code is about to read stays.
class TerminationSignalsTest : public QObject {
    Q_OBJECT

  private slots:
    void theCatcherLeavesErrnoAlone()
    {
        catchTerminationSignals();
        // Enough signals to fill the catcher's socket, so that its write
        // fails too.
        for (int i = 0; i < 100000; ++i) {
            errno = EDOM;
            std::raise(SIGTERM);
            if (errno != EDOM) {
                QFAIL(qPrintable(QStringLiteral("errno changed at signal %1").arg(i + 1)));
            }
        }
        QVERIFY(terminationPending());
    }
};

QTEST_GUILESS_MAIN(TerminationSignalsTest)
#include "test_terminationsignals.moc"
