#include "game/detachedstart.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

namespace {

qsizetype threadCount()
{
    return QDir(QStringLiteral("/proc/self/task"))
        .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
        .size();
}

// The state letters of this process's children (R, S, Z, ...).
QStringList childStates()
{
    QStringList states;
    const QString parent = QString::number(::getpid());
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly)) {
            continue;
        }
        const QByteArray text = stat.readAll();
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields[1] == parent.toLatin1()) {
            states.append(QString::fromLatin1(fields[0]));
        }
    }
    return states;
}

} // namespace

// The outside program starts without the game waiting for it; a program that
// cannot be started is reported, so that start-up can end with a message.
class DetachedStartTest : public QObject {
    Q_OBJECT

  private slots:
    void startsOnlyWhatCanBeExecuted_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("started");
        QTest::newRow("the outside program") << QStringLiteral(VENTOLO_RES) << true;
        QTest::newRow("missing") << QStringLiteral(VENTOLO_DATA_DIR "/res.exe") << false;
        QTest::newRow("not executable") << QStringLiteral(VENTOLO_DATA_DIR "/tvh.tip") << false;
        QTest::newRow("a folder") << QStringLiteral(VENTOLO_DATA_DIR) << false;
    }

    void startsOnlyWhatCanBeExecuted()
    {
        QFETCH(QString, program);
        QFETCH(bool, started);
        QCOMPARE(startDetached(program), started);
    }

    // No thread waits for the program: the event loop collects it once it
    // has ended, and no zombie stays.
    void theEndIsCollectedWithoutAThread()
    {
        // The programs started above are collected first.
        QTRY_VERIFY_WITH_TIMEOUT(childStates().isEmpty(), 20000);
        // The program runs while the file "stay" is there; the folder goes
        // with the test, however it ends, and the program with it.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile stay(dir.filePath(QStringLiteral("stay")));
        QVERIFY(stay.open(QIODevice::WriteOnly));
        stay.close();
        QFile script(dir.filePath(QStringLiteral("res.exe")));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nwhile [ -e '" + QFile::encodeName(stay.fileName()) +
                     "' ]; do sleep 0.05; done\n");
        script.close();
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::ExeOwner));

        const qsizetype threads = threadCount();
        QVERIFY(startDetached(script.fileName()));
        QCOMPARE(childStates().size(), 1);
        QCOMPARE(threadCount(), threads);

        QVERIFY(stay.remove());
        QTRY_VERIFY_WITH_TIMEOUT(childStates().isEmpty(), 20000);
    }
};

QTEST_GUILESS_MAIN(DetachedStartTest)
#include "test_detachedstart.moc"
