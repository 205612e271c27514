#include "game/detachedstart.h"

#include <QTest>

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
};

QTEST_GUILESS_MAIN(DetachedStartTest)
#include "test_detachedstart.moc"
