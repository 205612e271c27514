/*
 * Tests Stage, which holds the game's screens as Pages and switches between them. Screen changes
 * are made inside stage.dispatch. An activation callback given to addScreen runs only after the
 * outermost dispatched handler returns, and only when the active screen actually changes. The key
 * tests use TwoScreens, a shown stage with two three-button screens. They check which widget has
 * the focus after each switch, that keys never reach a hidden screen, and when the focus ring is
 * drawn.
 */
#include "controls/button.h"
#include "controls/label.h"
#include "screens/page.h"
#include "screens/stage.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

namespace {

// A screen of three buttons, Tab going a, b, c.
class ButtonScreen : public Page {
  public:
    // Made with no parent, to be handed to a Stage through addScreen.
    explicit ButtonScreen(const char* name) : Page(nullptr, name)
    {
        a = new Button(this, "a", {10, 10, 50, 20}, QStringLiteral("a"), font());
        b = new Button(this, "b", {10, 40, 50, 20}, QStringLiteral("b"), font());
        c = new Button(this, "c", {10, 70, 50, 20}, QStringLiteral("c"), font());
        // The explicit order a, b, c is what "the first control" and "round to the start" refer to
        // in the key tests.
        setTabOrder({a, b, c});
    }
    Button* a;
    Button* b;
    Button* c;
};

struct TwoScreens {
    // Members are built in declaration order, so the stage exists before the two screens are made
    // and added here.
    TwoScreens()
    {
        stage.addScreen(first);
        stage.addScreen(second);
        // The stage is shown and activated so focus and key events work; the first screen is shown
        // through dispatch so that its activation runs as it does in the game.
        stage.show();
        stage.activateWindow();
        stage.dispatch([this] { stage.showScreen(first); });
    }
    // Switches as the game does: one screen is hidden and the other shown in a single dispatch, so
    // activation follows both steps once.
    void go(ButtonScreen* from, ButtonScreen* to)
    {
        stage.dispatch([&] {
            stage.hideScreen(from);
            stage.showScreen(to);
        });
    }
    Stage stage;
    ButtonScreen* first = new ButtonScreen("first");
    ButtonScreen* second = new ButtonScreen("second");
};

// Sends the key to whatever has the focus, as a real keypress would, instead of to a chosen
// widget.
void press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

} // namespace

// Activation work runs after the handler that showed a screen, once per
// change of the active screen.
class StageTest : public QObject {
    Q_OBJECT

  private slots:
    void activationSeesWhatTheHandlerWroteAfterShowing()
    {
        Stage stage;
        auto* first = new Page(nullptr, "first");
        auto* second = new Page(nullptr, "second");
        QString written;
        QStringList seen;
        stage.addScreen(first);
        stage.addScreen(second, [&] { seen.append(written); });

        stage.dispatch([&] {
            stage.showScreen(second);
            // Still inside the handler: the activation has not run.
            QVERIFY(seen.isEmpty());
            written = QStringLiteral("teams");
        });
        // The activation ran once, after the handler, and saw the value written last.
        QCOMPARE(seen, QStringList{QStringLiteral("teams")});
    }

    void showingTheActiveScreenAgainDoesNotActivateIt()
    {
        Stage stage;
        auto* menu = new Page(nullptr, "menu");
        auto* match = new Page(nullptr, "match");
        int activations = 0;
        stage.addScreen(menu);
        stage.addScreen(match, [&] { ++activations; });

        stage.dispatch([&] { stage.showScreen(match); });
        // Showing the already active screen again is no change, even with another screen hidden in
        // the same handler.
        stage.dispatch([&] {
            stage.hideScreen(menu);
            stage.showScreen(match);
        });
        QCOMPARE(activations, 1);

        // Going to menu and back is a real change, so match activates a second time.
        stage.dispatch([&] { stage.showScreen(menu); });
        stage.dispatch([&] { stage.showScreen(match); });
        QCOMPARE(activations, 2);
    }

    void nestedEventsWaitForTheOutermostHandler()
    {
        Stage stage;
        auto* match = new Page(nullptr, "match");
        QStringList order;
        stage.addScreen(match, [&] { order.append(QStringLiteral("activation")); });

        // The inner dispatch runs its handler at once, but the activation waits until the outer
        // handler has finished.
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
        auto* menu = new Page(nullptr, "menu");
        stage.addScreen(menu);
        // An 800×600 pixmap, set after menu is added and before match is.
        QPixmap picture(800, 600);
        picture.fill(Qt::green);
        stage.setBackgroundPicture(picture);
        auto* match = new Page(nullptr, "match");
        stage.addScreen(match);
        // Equal cache keys mean both screens hold this very pixmap, not one redrawn from it.
        QCOMPARE(menu->backgroundPicture().cacheKey(), picture.cacheKey());
        QCOMPARE(match->backgroundPicture().cacheKey(), picture.cacheKey());
    }

    void workAfterTheFirstFrameWaitsForThePaint()
    {
        Stage stage;
        auto* menu = new Page(nullptr, "menu");
        stage.addScreen(menu);
        stage.dispatch([&] { stage.showScreen(menu); });
        int runs = 0;
        stage.afterFirstFrame([&] { ++runs; });
        // The stage is not shown, so processing events must not run the work.
        QCoreApplication::processEvents();
        QCOMPARE(runs, 0);

        stage.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stage));
        // After the window is exposed, the first paint runs the work exactly once; QTRY waits for
        // that paint.
        QTRY_COMPARE(runs, 1);
        // A later repaint must not run it again.
        menu->repaint();
        QCoreApplication::processEvents();
        QCOMPARE(runs, 1);
    }
};

// Keys and focus: only the shown screen hears keys, and a screen that is
// shown again gets its focus back.
class StageKeysTest : public QObject {
    Q_OBJECT

  private slots:
    void theFirstShowFollowsTheTabOrder()
    {
        TwoScreens t;
        QVERIFY(QTest::qWaitForWindowActive(&t.stage));
        // On the first show the focus goes to a, first in the tab order.
        QCOMPARE(QApplication::focusWidget(), t.first->a);

        // The first control cannot take the focus: the next one does.
        t.second->a->setEnabled(false);
        t.go(t.first, t.second);
        QCOMPARE(QApplication::focusWidget(), t.second->b);
    }

    void noKeyReachesAHiddenScreen()
    {
        TwoScreens t;
        QVERIFY(QTest::qWaitForWindowActive(&t.stage));
        // Counts clicks on the first screen's a, which had the focus before the switch.
        QSignalSpy clicks(t.first->a, &Button::clicked);
        // Nothing on the next screen can take the focus, so it cannot move
        // there: the key must still not press what the player no longer sees.
        for (Button* each : {t.second->a, t.second->b, t.second->c}) {
            each->setEnabled(false);
        }
        t.go(t.first, t.second);
        for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
            // Each key is sent both straight to the hidden a and to the focus widget, covering
            // both ways a stray key could arrive.
            QTest::keyClick(t.first->a, key);
            press(key);
        }
        QCOMPARE(clicks.count(), 0);

        // Once the first screen is back, the same key does press a, so the zero above does not
        // come from a button that cannot be pressed.
        t.go(t.second, t.first);
        press(Qt::Key_Space);
        QCOMPARE(clicks.count(), 1);
    }

    void aScreenShownAgainGetsItsFocusBack()
    {
        TwoScreens t;
        QVERIFY(QTest::qWaitForWindowActive(&t.stage));
        // c is focused by hand, so a return to it can be told apart from a first show, which would
        // pick a.
        t.first->c->setFocus(Qt::TabFocusReason);
        t.go(t.first, t.second);
        // The second screen's first show follows its own tab order.
        QCOMPARE(QApplication::focusWidget(), t.second->a);
        t.second->b->setFocus(Qt::TabFocusReason);

        t.go(t.second, t.first);
        // Each screen keeps its own last focused control across a switch.
        QCOMPARE(QApplication::focusWidget(), t.first->c);
        t.go(t.first, t.second);
        QCOMPARE(QApplication::focusWidget(), t.second->b);
    }

    void aControlDisabledMeanwhilePassesTheFocusOn()
    {
        TwoScreens t;
        QVERIFY(QTest::qWaitForWindowActive(&t.stage));
        t.first->b->setFocus(Qt::TabFocusReason);
        // Disabled by the very handler that leaves the screen, as the
        // ticket's "Hrát" is after its last match.
        t.stage.dispatch([&] {
            t.stage.hideScreen(t.first);
            t.stage.showScreen(t.second);
            t.first->b->setEnabled(false);
        });
        // b can no longer take the focus, so the focus passes to the next in tab order, c.
        t.go(t.second, t.first);
        QCOMPARE(QApplication::focusWidget(), t.first->c);

        // Round the end of the tab order to its start.
        t.first->c->setEnabled(false);
        t.go(t.first, t.second);
        t.go(t.second, t.first);
        // With b and c disabled, the search wraps from the end of the order to a.
        QCOMPARE(QApplication::focusWidget(), t.first->a);
    }

    void enterPressesAButtonAsSpaceDoes()
    {
        TwoScreens t;
        QVERIFY(QTest::qWaitForWindowActive(&t.stage));
        QSignalSpy clicks(t.first->a, &Button::clicked);
        // Space, Return and Enter each press the focused a once: three clicks.
        for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
            press(key);
        }
        QCOMPARE(clicks.count(), 3);
        t.first->a->setEnabled(false);
        // A disabled button is not pressed by Return, even with the key sent to it directly.
        QTest::keyClick(t.first->a, Qt::Key_Return);
        QCOMPARE(clicks.count(), 3);
    }

    void theFocusIsRingedOnlyOnceTheKeyboardIsUsed()
    {
        TwoScreens t;
        QVERIFY(QTest::qWaitForWindowActive(&t.stage));
        // The window got its focus without a key, so no key focus is recorded and no ring is shown
        // yet.
        QCOMPARE(t.stage.keyFocus(), nullptr);
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), t.first->b);
        QCOMPARE(t.stage.keyFocus(), t.first->b);
        // The ring is a child of the stage found by its object name; it must cover the focused
        // button's geometry.
        auto* ring = t.stage.findChild<QWidget*>(QStringLiteral("focusRing"));
        QVERIFY(ring && ring->isVisible());
        QVERIFY(ring->geometry().contains(t.first->b->geometry()));

        // A mouse click moves the focus, but it clears the key focus and hides the ring.
        QTest::mouseClick(t.first->c, Qt::LeftButton);
        QCOMPARE(t.stage.keyFocus(), nullptr);
        QVERIFY(!ring->isVisible());
    }
};

int main(int argc, char** argv)
{
    // One QApplication serves both test objects.
    QApplication app(argc, argv);
    StageTest activation;
    StageKeysTest keys;
    // qExec returns nonzero when a test fails; or-ing the two results gives a nonzero exit if
    // either class failed.
    return QTest::qExec(&activation, argc, argv) | QTest::qExec(&keys, argc, argv);
}
#include "test_stage.moc"
