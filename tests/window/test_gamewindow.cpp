#include "screens/page.h"
#include "screens/stage.h"
#include "window/gamewindow.h"
#include "window/screenscale.h"

#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

// The window around the stage on a 1920 x 1080 output: filled by scaling,
// toggled into an 800 x 580 window and back, never in the switched mode;
// keys and focus reach the stage as they would without it.
class GameWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void fillScaleKeepsThePageAspect_data()
    {
        QTest::addColumn<QSize>("output");
        QTest::addColumn<double>("scale");
        QTest::newRow("16:9, as high as it goes") << QSize(1920, 1080) << 1080.0 / 580;
        QTest::newRow("16:10") << QSize(1920, 1200) << 1200.0 / 580;
        QTest::newRow("4:3 at scale 2, logical") << QSize(2048, 1536) << 2048.0 / 800;
        QTest::newRow("portrait, as wide as it goes") << QSize(1080, 1920) << 1080.0 / 800;
        QTest::newRow("800 x 600 without its mode") << QSize(800, 600) << 1.0;
        QTest::newRow("smaller than the page") << QSize(640, 480) << 0.8;
    }

    void fillScaleKeepsThePageAspect()
    {
        QFETCH(QSize, output);
        QFETCH(double, scale);
        QCOMPARE(fillScale(output), scale);
    }

    void filledThePageIsCentredOnBlackAtTheOutputsPixels()
    {
        Game g;
        g.window.showAs(GameWindow::Showing::Filled);
        QVERIFY(QTest::qWaitForWindowExposed(&g.window));
        const double scale = 1080.0 / 580;
        QCOMPARE(g.window.windowHandle()->devicePixelRatio(), scale);
        QCOMPARE(g.window.geometry(), g.window.screen()->geometry());
        QCOMPARE(g.window.height(), 580);
        QCOMPARE(g.stage.geometry(), QRect((g.window.width() - 800) / 2, 0, 800, 580));
        // The page as large as the output: it ends where the output ends, to
        // a pixel, and stands in its middle.
        const QRect onOutput(QPoint(qRound(g.stage.x() * scale), 0),
                             QSize(qRound(800 * scale), qRound(580 * scale)));
        QCOMPARE(onOutput.height(), 1080);
        QVERIFY(qAbs(onOutput.center().x() - 960) <= qCeil(scale));
        QCOMPARE(g.window.palette().color(QPalette::Window), QColor(Qt::black));
        QVERIFY(g.window.windowState() & Qt::WindowFullScreen);
    }

    void toggleMakesAnUnscaledWindowAndFillsAgain()
    {
        Game g;
        g.window.showAs(GameWindow::Showing::Filled);
        g.window.toggle();
        QCOMPARE(g.window.showing(), GameWindow::Showing::Window);
        QCOMPARE(g.window.windowHandle()->devicePixelRatio(), 1.0);
        QCOMPARE(g.window.size(), QSize(800, 580));
        QCOMPARE(g.stage.geometry(), QRect(0, 0, 800, 580));
        QVERIFY(!(g.window.windowState() & Qt::WindowFullScreen));

        g.window.toggle();
        QCOMPARE(g.window.showing(), GameWindow::Showing::Filled);
        QCOMPARE(g.window.windowHandle()->devicePixelRatio(), 1080.0 / 580);
        QCOMPARE(g.stage.size(), QSize(800, 580));
        QCOMPARE(g.stage.y(), 0);
    }

    void aWindowAskedForFillsAtF11()
    {
        Game g;
        g.window.showAs(GameWindow::Showing::Window);
        QVERIFY(QTest::qWaitForWindowExposed(&g.window));
        QCOMPARE(g.window.windowHandle()->devicePixelRatio(), 1.0);
        g.window.toggle();
        QCOMPARE(g.window.windowHandle()->devicePixelRatio(), 1080.0 / 580);
        QCOMPARE(g.window.geometry(), g.window.screen()->geometry());
        QCOMPARE(g.stage.geometry(), QRect((g.window.width() - 800) / 2, 0, 800, 580));
        g.window.toggle();
        QCOMPARE(g.window.windowHandle()->devicePixelRatio(), 1.0);
        QCOMPARE(g.window.size(), QSize(800, 580));
    }

    void theSwitchedModeStaysOneToOne()
    {
        Game g;
        g.window.showAs(GameWindow::Showing::Switched);
        QVERIFY(QTest::qWaitForWindowActive(&g.window));
        g.box->setFocus();
        QTest::keyClick(g.box, Qt::Key_F11);
        QTest::keyClick(g.box, Qt::Key_Return, Qt::AltModifier);
        QCOMPARE(g.window.showing(), GameWindow::Showing::Switched);
        QCOMPARE(g.window.size(), QSize(800, 580));
        QCOMPARE(g.window.windowHandle()->devicePixelRatio(), 1.0);
    }

    void f11AndAltEnterToggleWhileKeysAndFocusStayWithTheStage_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("F11") << int(Qt::Key_F11) << int(Qt::NoModifier);
        QTest::newRow("Alt+Enter") << int(Qt::Key_Return) << int(Qt::AltModifier);
        QTest::newRow("Alt+Enter on the keypad")
            << int(Qt::Key_Enter) << int(Qt::AltModifier | Qt::KeypadModifier);
    }

    void f11AndAltEnterToggleWhileKeysAndFocusStayWithTheStage()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        Game g;
        g.window.showAs(GameWindow::Showing::Filled);
        QVERIFY(QTest::qWaitForWindowActive(&g.window));
        g.box->setFocus();
        QTest::keyClicks(g.box, QStringLiteral("12"));
        QTest::keyClick(g.box, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(g.window.showing(), GameWindow::Showing::Window);
        QCOMPARE(QApplication::focusWidget(), g.box);
        QTest::keyClicks(g.box, QStringLiteral(",5"));
        QTest::keyClick(g.box, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(g.window.showing(), GameWindow::Showing::Filled);
        QCOMPARE(QApplication::focusWidget(), g.box);
        // Plain Enter and Tab are the stage's, not the window's.
        QSignalSpy entered(g.box, &QLineEdit::returnPressed);
        QTest::keyClick(g.box, Qt::Key_Return);
        QCOMPARE(entered.size(), 1);
        QCOMPARE(g.window.showing(), GameWindow::Showing::Filled);
        QCOMPARE(g.box->text(), QStringLiteral("12,5"));
    }

    void theWindowHoldsTheTitleAndTheIcon()
    {
        Game g;
        QCOMPARE(g.window.windowTitle(), QStringLiteral("Ventolo"));
        QVERIFY(!g.window.windowIcon().isNull());
    }

    void closingTheWindowAsksTheGame()
    {
        Game g;
        g.window.showAs(GameWindow::Showing::Filled);
        QSignalSpy asked(&g.window, &GameWindow::closeRequested);
        QVERIFY(!g.window.close());
        QCOMPARE(asked.size(), 1);
        QVERIFY(g.window.isVisible());
    }

  private:
    // A stage with one screen that holds a text box, in its window.
    struct Game {
        Stage& stage = *new Stage;
        GameWindow window{stage};
        Page* screen = new Page(nullptr, "page");
        QLineEdit* box = new QLineEdit(screen);

        Game()
        {
            box->setGeometry(100, 100, 80, 24);
            stage.addScreen(screen);
            stage.dispatch([this] { stage.showScreen(screen); });
        }
    };
};

QTEST_MAIN(GameWindowTest)

#include "test_gamewindow.moc"
