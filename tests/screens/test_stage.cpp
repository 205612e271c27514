#include "screens/screen.h"
#include "screens/stage.h"

#include <QTest>

// Activation work runs after the handler that showed a screen, once per
// change of the active screen.
class StageTest : public QObject {
    Q_OBJECT

  private slots:
    void activationSeesWhatTheHandlerWroteAfterShowing()
    {
        Stage stage;
        auto* first = new Screen(nullptr, "first");
        auto* second = new Screen(nullptr, "second");
        QString written;
        QStringList seen;
        stage.addScreen(first);
        stage.addScreen(second, [&] { seen.append(written); });

        stage.dispatch([&] {
            stage.showScreen(second);
            QVERIFY(seen.isEmpty());
            written = QStringLiteral("teams");
        });
        QCOMPARE(seen, QStringList{QStringLiteral("teams")});
    }

    void showingTheActiveScreenAgainDoesNotActivateIt()
    {
        Stage stage;
        auto* menu = new Screen(nullptr, "menu");
        auto* match = new Screen(nullptr, "match");
        int activations = 0;
        stage.addScreen(menu);
        stage.addScreen(match, [&] { ++activations; });

        stage.dispatch([&] { stage.showScreen(match); });
        stage.dispatch([&] {
            stage.hideScreen(menu);
            stage.showScreen(match);
        });
        QCOMPARE(activations, 1);

        stage.dispatch([&] { stage.showScreen(menu); });
        stage.dispatch([&] { stage.showScreen(match); });
        QCOMPARE(activations, 2);
    }

    void nestedEventsWaitForTheOutermostHandler()
    {
        Stage stage;
        auto* match = new Screen(nullptr, "match");
        QStringList order;
        stage.addScreen(match, [&] { order.append(QStringLiteral("activation")); });

        stage.dispatch([&] {
            stage.showScreen(match);
            stage.dispatch([&] { order.append(QStringLiteral("inner")); });
            order.append(QStringLiteral("outer"));
        });
        QCOMPARE(order, (QStringList{QStringLiteral("inner"), QStringLiteral("outer"),
                                     QStringLiteral("activation")}));
    }

    void theBackgroundReachesScreensAddedLater()
    {
        Stage stage;
        auto* menu = new Screen(nullptr, "menu");
        stage.addScreen(menu);
        QPixmap picture(800, 600);
        picture.fill(Qt::green);
        stage.setBackgroundPicture(picture);
        auto* match = new Screen(nullptr, "match");
        stage.addScreen(match);
        QCOMPARE(menu->backgroundPicture().cacheKey(), picture.cacheKey());
        QCOMPARE(match->backgroundPicture().cacheKey(), picture.cacheKey());
    }

    void workAfterTheFirstFrameWaitsForThePaint()
    {
        Stage stage;
        auto* menu = new Screen(nullptr, "menu");
        stage.addScreen(menu);
        stage.dispatch([&] { stage.showScreen(menu); });
        int runs = 0;
        stage.afterFirstFrame([&] { ++runs; });
        QCoreApplication::processEvents();
        QCOMPARE(runs, 0);

        stage.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stage));
        QTRY_COMPARE(runs, 1);
        menu->repaint();
        QCoreApplication::processEvents();
        QCOMPARE(runs, 1);
    }
};

QTEST_MAIN(StageTest)
#include "test_stage.moc"
