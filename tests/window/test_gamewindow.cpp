/*
 * Tests GameWindow around a Stage whose page is 800 x 580. fillScale picks the largest factor at
 * which the whole page still fits an output. The window shows the stage Filled (full screen at
 * that device pixel ratio), as an unscaled Window, or Switched; toggle, F11 and Alt+Enter move
 * between the first two. Each test builds its own Game, so stage, window and page start fresh. A
 * test waits for expose or activation before any check that needs a real surface or real focus.
 */
#include "controls/label.h"
#include "controls/picture.h"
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
#include <QtMath>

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
        // The smaller ratio wins: 1080 / 580 ≈ 1.862 against 1920 / 800 = 2.4, so the height
        // limits.
        QTest::newRow("16:9, as high as it goes") << QSize(1920, 1080) << 1080.0 / 580;
        // 1200 / 580 ≈ 2.069 against 2.4: the height still limits.
        QTest::newRow("16:10") << QSize(1920, 1200) << 1200.0 / 580;
        // 2048 / 800 = 2.56 against 1536 / 580 ≈ 2.648: here the width limits.
        QTest::newRow("4:3 at scale 2, logical") << QSize(2048, 1536) << 2048.0 / 800;
        // 1080 / 800 = 1.35 against 1920 / 580 ≈ 3.31.
        QTest::newRow("portrait, as wide as it goes") << QSize(1080, 1920) << 1080.0 / 800;
        // 800 / 800 = 1 against 600 / 580 ≈ 1.034, so the page fills the width exactly at 1.
        QTest::newRow("800 x 600 without its mode") << QSize(800, 600) << 1.0;
        // 640 / 800 = 0.8 against 480 / 580 ≈ 0.83: a factor below 1 is allowed, so the page
        // shrinks.
        QTest::newRow("smaller than the page") << QSize(640, 480) << 0.8;
    }

    void fillScaleKeepsThePageAspect()
    {
        QFETCH(QSize, output);
        QFETCH(double, scale);
        // QCOMPARE on doubles is fuzzy, so the quotients above need not match fillScale bit for
        // bit.
        QCOMPARE(fillScale(output), scale);
    }

    void filledThePageIsCentredOnBlackAtTheOutputsPixels()
    {
        Game g;
        g.window.showAs(GameWindow::Showing::Filled);
        QVERIFY(QTest::qWaitForWindowExposed(&g.window));
        const double scale = 1080.0 / 580;
        QCOMPARE(g.window.windowHandle()->devicePixelRatio(), scale);
        // At a ratio of about 1.862 the screen is about 1920 / 1.862 ≈ 1031 logical pixels wide
        // and 580 high, so the stage sits in the middle of the width at full height.
        QCOMPARE(g.window.geometry(), g.window.screen()->geometry());
        QCOMPARE(g.window.height(), 580);
        QCOMPARE(g.stage.geometry(), QRect((g.window.width() - 800) / 2, 0, 800, 580));
        // The page as large as the output: it ends where the output ends, to
        // a pixel, and stands in its middle.
        const QRect onOutput(QPoint(qRound(g.stage.x() * scale), 0),
                             QSize(qRound(800 * scale), qRound(580 * scale)));
        // 580 × 1.862 comes to exactly 1080 device pixels, and 800 × 1.862 ≈ 1490.
        QCOMPARE(onOutput.height(), 1080);
        // Stage x is whole logical pixels, so the centre may stray: (1031 − 800) / 2 = 115
        // logical, which is 214 device; a 1490-wide rect from 214 has its centre at 958, within
        // ceil(1.862) = 2 of 960.
        QVERIFY(qAbs(onOutput.center().x() - 960) <= qCeil(scale));
        // Pixel (1, 1) lies left of the stage, in the bar beside the page.
        QCOMPARE(g.window.grab().toImage().pixelColor(1, 1), QColor(Qt::black));
        QVERIFY(g.window.windowState() & Qt::WindowFullScreen);
    }

    void toggleMakesAnUnscaledWindowAndFillsAgain()
    {
        Game g;
        g.window.showAs(GameWindow::Showing::Filled);
        g.window.toggle();
        QCOMPARE(g.window.showing(), GameWindow::Showing::Window);
        QCOMPARE(g.window.windowHandle()->devicePixelRatio(), 1.0);
        // One to one: the window is exactly the page size and the stage sits at its origin.
        QCOMPARE(g.window.size(), QSize(800, 580));
        QCOMPARE(g.stage.geometry(), QRect(0, 0, 800, 580));
        QVERIFY(!(g.window.windowState() & Qt::WindowFullScreen));

        g.window.toggle();
        QCOMPARE(g.window.showing(), GameWindow::Showing::Filled);
        QCOMPARE(g.window.windowHandle()->devicePixelRatio(), 1080.0 / 580);
        QCOMPARE(g.stage.size(), QSize(800, 580));
        // The filled height is exactly 580 logical pixels, so the stage again starts at the top.
        QCOMPARE(g.stage.y(), 0);
    }

    void aWindowAskedForFillsAtF11()
    {
        Game g;
        g.window.showAs(GameWindow::Showing::Window);
        QVERIFY(QTest::qWaitForWindowExposed(&g.window));
        QCOMPARE(g.window.windowHandle()->devicePixelRatio(), 1.0);
        // A window that starts unscaled toggles to filled and back again, like one that starts
        // filled.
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
        // The keys go to the focused box, as a player's would; in Switched mode neither toggle may
        // change showing, size or ratio.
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
        // Keypad Enter arrives with KeypadModifier as well as Alt, and that combination has to
        // toggle too.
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
        // Text typed on both sides of each toggle has to come out as "12,5", so no keystroke may
        // be lost and the box may not lose its contents.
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
        // The spy's single count shows plain Return reached the box; the unchanged showing shows
        // the window did not take it as a toggle.
        QTest::keyClick(g.box, Qt::Key_Return);
        QCOMPARE(entered.size(), 1);
        QCOMPARE(g.window.showing(), GameWindow::Showing::Filled);
        QCOMPARE(g.box->text(), QStringLiteral("12,5"));
    }

    // At 1.86 device pixels to the page pixel every edge line of a bordered
    // label (a score box) and of a picture box is still drawn, on all four
    // sides: one that lay half outside its control would be lost.
    void filledEveryEdgeLineIsDrawn()
    {
        Game g;
        // Added to the page after the Game constructor has already built it.
        auto* score = new Label(g.screen, "goly_d", {264, 184, 49, 49}, QStringLiteral("0"),
                                QFont(), Label::Bordered | Label::Centred);
        auto* crest = new PictureBox(g.screen, "logo_d", {424, 24, 113, 113}, true);
        g.window.showAs(GameWindow::Showing::Filled);
        QVERIFY(QTest::qWaitForWindowExposed(&g.window));
        // A grab at a ratio above 1 gives an image in device pixels, carrying that ratio.
        const QImage page = g.stage.grab().toImage();
        const double scale = page.devicePixelRatio();
        // A ratio below 2 that is not whole, so a one-pixel page line covers one or two device
        // pixels.
        QVERIFY(scale > 1.5 && scale < 2);
        const auto dark = [](QColor c) {
            // The thresholds leave a middle band, so antialiased blends count as neither dark nor
            // light.
            return c.red() < 150 && c.green() < 150 && c.blue() < 150;
        };
        const auto light = [](QColor c) {
            return c.red() > 200 && c.green() > 200 && c.blue() > 200;
        };
        const auto seen = [&](const QRect& place, int side, auto looks) {
            // The device pixels of the page pixel on that side, across its middle.
            const int left = qFloor(place.left() * scale);
            const int top = qFloor(place.top() * scale);
            const int right = qCeil((place.right() + 1) * scale) - 1;
            const int bottom = qCeil((place.bottom() + 1) * scale) - 1;
            // The centre of the middle page pixel; for the score label, (288 + 0.5) × 1.862 ≈ 537.
            const QPoint middle(qRound((place.center().x() + 0.5) * scale),
                                qRound((place.center().y() + 0.5) * scale));
            // Scans ceil(scale) = 2 device pixels inward from the edge along the middle row or
            // column: side 0 is top, 1 left, 2 bottom and 3 right.
            const int span = qCeil(scale);
            for (int i = 0; i < span; ++i) {
                QPoint at;
                switch (side) {
                case 0: at = {middle.x(), top + i}; break;
                case 1: at = {left + i, middle.y()}; break;
                case 2: at = {middle.x(), bottom - i}; break;
                default: at = {right - i, middle.y()}; break;
                }
                // One matching pixel is enough, since the line may land in either of the two.
                if (looks(page.pixelColor(at))) {
                    return true;
                }
            }
            return false;
        };
        // Indexed by side, in the same order as the switch, to name the failing edge in the
        // message.
        const char* sides[] = {"top", "left", "bottom", "right"};
        for (int side = 0; side < 4; ++side) {
            QVERIFY2(seen(score->geometry(), side, dark), sides[side]);
        }
        // A sunken edge: dark above and left, light below and right.
        QVERIFY(seen(crest->geometry(), 0, dark));
        QVERIFY(seen(crest->geometry(), 1, dark));
        QVERIFY(seen(crest->geometry(), 2, light));
        QVERIFY(seen(crest->geometry(), 3, light));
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
        // close() returns false because the close is refused; the window only emits closeRequested
        // and stays visible.
        QVERIFY(!g.window.close());
        QCOMPARE(asked.size(), 1);
        QVERIFY(g.window.isVisible());
    }

  private:
    // A stage with one screen that holds a text box, in its window.
    struct Game {
        // Declared before window, because members are built in order and the window is built from
        // the stage.
        Stage& stage = *new Stage;
        GameWindow window{stage};
        // Built without a parent and handed to the stage by addScreen in the constructor.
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

// QTEST_MAIN creates the application object and runs every private slot in turn.
QTEST_MAIN(GameWindowTest)

#include "test_gamewindow.moc"
