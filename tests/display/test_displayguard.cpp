// Qt before Xlib, whose macros clash with Qt's names.
#include <QFile>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <cerrno>
#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

#include "display/displayguard.h"
#include "support/standarderror.h"

namespace {

bool noChildLeft() { return ::waitpid(-1, nullptr, WNOHANG) == -1 && errno == ECHILD; }

const QByteArray unguarded = "Ventolo: hlídač displeje skončil, displej není hlídán.\n";

// A display that is not there: the guard cannot open it.
const randr::GuardArgs nowhere{":4077", {63, 70, 0, 0, RR_Rotate_0, {66}}, 71};

class DisplayGuardTest : public QObject {
    Q_OBJECT

  private slots:
    void aGuardThatCannotWatchIsReapedAndSaidSo()
    {
        StandardError said;
        auto guard = DisplayGuard::start(VENTOLO_GUARD, nowhere);
        QVERIFY(guard);
        QTRY_COMPARE_WITH_TIMEOUT(said.text(), unguarded, 20000);
        QVERIFY(noChildLeft());
        guard.reset();
        QCOMPARE(said.text(), unguarded);
    }

    // A guard that waits for the game says nothing, neither while the game
    // runs nor when the game lets it go.
    void aWatchingGuardIsQuiet()
    {
        QTemporaryDir folder;
        const QString program = folder.filePath(QStringLiteral("guard"));
        QFile script(program);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nexec cat >/dev/null\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::ExeOwner);

        StandardError said;
        auto guard = DisplayGuard::start(QFile::encodeName(program).toStdString(), nowhere);
        QVERIFY(guard);
        QTest::qWait(200);
        guard.reset();
        QVERIFY(QTest::qWaitFor([] { return ::waitpid(-1, nullptr, 0) == -1; }, 30000));
        QCoreApplication::processEvents();
        QCOMPARE(said.text(), QByteArray());
    }
};

} // namespace

QTEST_GUILESS_MAIN(DisplayGuardTest)
#include "test_displayguard.moc"
