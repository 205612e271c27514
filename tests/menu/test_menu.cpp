/*
 * Drives the menu screen through a TestGame harness, both by mouse and by keys. The checks cover
 * start-up: the outside program, the saved desktop size, the one switch to 800×600, one background
 * shared by all screens and the screens built later. They also cover the hover highlight, the
 * authors panel, the links with and without a browser, and leaving with the size restored. A
 * second class covers focus order, Enter and Space, Esc and the accessibility actions. Each case
 * starts its own TestGame. main runs both classes under one QApplication.
 */
#include "controls/button.h"
#include "controls/label.h"
#include "controls/picture.h"
#include "controls/shape.h"
#include "controls/textbox.h"
#include "screens/menuscreen.h"
#include "screens/stage.h"
#include "screens/tiketyscreen.h"
#include "screens/tzapasscreen.h"
#include "screens/zapasscreen.h"
#include "support/testgame.h"

#include <QAccessible>
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <tuple>
#include <utility>
#include <vector>

using Mode = DisplayModes::Mode;

namespace {

// Display requests are compared by width and height alone, so any other field of a mode is
// ignored.
bool sameSize(const Mode& a, const Mode& b) { return a.width == b.width && a.height == b.height; }

qsizetype screensOn(Stage& stage)
{
    // Counts the pages built directly on the stage: 1 right after start, 4 once every screen
    // exists.
    return stage.findChildren<Page*>(Qt::FindDirectChildrenOnly).size();
}

// The colour of an item under the mouse or in key focus.
constexpr VbColor green = 179503;

} // namespace

class MenuTest : public QObject {
    Q_OBJECT

  private slots:
    void startUpSavesTheSizeSwitchesAndDrawsOneBackground()
    {
        TestGame t;
        QVERIFY(t.start());
        Game& g = t.game();
        QCOMPARE(t.startedPrograms, QStringList{TestGame::outsideProgram});
        // The captions hold the desktop size read before the switch, which is later the size
        // restored on leaving.
        QCOMPARE(g.menu.sirka->caption(), QStringLiteral("1024"));
        QCOMPARE(g.menu.vyska->caption(), QStringLiteral("768"));
        QCOMPARE(t.display().requests.size(), std::size_t{1});
        QVERIFY(sameSize(t.display().requests[0], {800, 600}));

        const QPixmap background = g.menu.backgroundPicture();
        QVERIFY(!background.isNull());
        QCOMPARE(background.width(), 800);
        for (Page* s : std::initializer_list<Page*>{&g.zapas, &g.tikety, &g.tzapas}) {
            // An equal cacheKey means the same pixmap, so the background was drawn once and
            // shared.
            QCOMPARE(s->backgroundPicture().cacheKey(), background.cacheKey());
            QVERIFY(!s->isVisible());
        }
        QCOMPARE(g.stage.activeScreen(), &g.menu);
        QVERIFY(!g.menu.Frame1->isVisible());
        QVERIFY(t.messages().isEmpty());
    }

    void startUpEndsWhenTheOutsideProgramCannotStart()
    {
        TestGame t;
        t.programStarts = false;
        QVERIFY(!t.start());
        QCOMPARE(t.messages().size(), 1);
        QVERIFY(t.messages()[0].contains(QStringLiteral("data/res.exe")));
        // Failing to start the outside program ends start-up before display modes are even listed.
        // The size is then never saved, which leaves the caption empty.
        QCOMPARE(t.display().listed, 0);
        QVERIFY(t.display().requests.empty());
        QVERIFY(t.game().menu.sirka->caption().isEmpty());
    }

    void startUpEndsOnABrokenRoster()
    {
        QTemporaryDir empty;
        // An empty folder lacks tvh.tip, so the roster check fails first and names that file.
        TestGame t(TestGame::rosterIn(empty.path()));
        QVERIFY(!t.start());
        QCOMPARE(t.messages().size(), 1);
        QVERIFY(t.messages()[0].contains(QStringLiteral("tvh.tip")));
        QCOMPARE(t.display().listed, 0);
        QVERIFY(!t.game().stage.isVisible());
    }

    // Start-up builds the menu alone; the other screens follow once the menu
    // has painted its first frame, or at once when a handler needs them.
    void theOtherScreensWaitForTheFirstFrame()
    {
        TestGame t;
        QVERIFY(t.start());
        QCOMPARE(screensOn(t.stage()), 1);
        QVERIFY(QTest::qWaitForWindowExposed(&t.stage()));
        // Showing the stage lets the menu paint. QTRY waits for the remaining three screens to be
        // built from the event loop.
        QTRY_COMPARE(screensOn(t.stage()), 4);
    }

    void aClickBeforeTheFirstFrameBuildsTheScreenItNeeds()
    {
        TestGame t;
        QVERIFY(t.start());
        auto* menu = t.stage().findChild<MenuScreen*>();
        input::click(menu->pratelak);
        // The handler needs the match screen, so all screens are built at once, without waiting
        // for a frame.
        QCOMPARE(screensOn(t.stage()), 4);
        ZapasScreen& z = t.game().zapas;
        QCOMPARE(t.stage().activeScreen(), &z);
        QCOMPARE(z.backgroundPicture().cacheKey(), menu->backgroundPicture().cacheKey());
        QVERIFY(!z.kurz1->caption().isEmpty()); // the activation has priced the match
    }

    void theItemUnderTheMouseTurnsGreen()
    {
        TestGame t;
        QVERIFY(t.start());
        MenuScreen& menu = t.game().menu;
        const QList<Label*> items{menu.tiket, menu.pratelak, menu.autor, menu.konec};
        // Hovering each item in turn leaves exactly that one green and the other three black.
        for (Label* pointed : items) {
            input::hover(pointed);
            for (Label* item : items) {
                QCOMPARE(item->foreColor(), item == pointed ? green : vbcolor::black);
            }
        }
        // Other controls leave the highlight; the bare surface clears it.
        input::hover(menu.Image1);
        // The emblem is not the bare surface, so the last item hovered keeps its highlight.
        QCOMPARE(menu.konec->foreColor(), green);
        input::hover(&menu);
        for (Label* item : items) {
            QCOMPARE(item->foreColor(), vbcolor::black);
        }
    }

    void theAuthorsPanelOpensAtEightyAndClosesToOneThirtyThree()
    {
        TestGame t;
        QVERIFY(t.start());
        MenuScreen& menu = t.game().menu;
        input::hover(menu.autor);
        input::click(menu.autor);
        QVERIFY(menu.Frame1->isVisible());
        QCOMPARE(menu.Frame1->geometry(), QRect(192, 80, 409, 417));
        // The panel is not the bare surface: "Autoři" stays green.
        input::hover(menu.Frame1);
        QCOMPARE(menu.autor->foreColor(), green);
        // The panel covers the items, so the mouse over it reaches the panel rather than an item
        // beneath.
        QVERIFY(menu.Frame1->geometry().contains(menu.tiket->geometry()));

        input::click(menu.cmdExit);
        QVERIFY(!menu.Frame1->isVisible());
        // Closing leaves the panel at y 133. Each opening puts it back at 80.
        QCOMPARE(menu.Frame1->y(), 133);
        input::click(menu.autor);
        QCOMPARE(menu.Frame1->y(), 80);
    }

    void linksOpenTheirAddressAndMinimise()
    {
        TestGame t;
        QVERIFY(t.start());
        MenuScreen& menu = t.game().menu;
        // A double-click on the emblem opens its site and minimises the window, so the browser is
        // seen.
        input::doubleClick(menu.Image1);
        QCOMPARE(t.openedUrls.size(), 1);
        QCOMPARE(t.openedUrls[0].host(), QStringLiteral("liga.example.org"));
        QVERIFY(t.game().stage.window()->windowState() & Qt::WindowMinimized);

        input::click(menu.autor);
        input::click(menu.Label1);
        QCOMPARE(t.openedUrls.size(), 2);
        // The authors' link opens the host its caption shows.
        QCOMPARE(t.openedUrls[1].host(), menu.Label1->caption());
    }

    void aLinkWithoutABrowserShowsItsAddressAndKeepsTheMenu_data()
    {
        QTest::addColumn<bool>("emblem");
        QTest::addColumn<bool>("browserOpens");
        QTest::newRow("emblem, browser") << true << true;
        QTest::newRow("emblem, no browser") << true << false;
        QTest::newRow("authors' link, browser") << false << true;
        QTest::newRow("authors' link, no browser") << false << false;
    }

    void aLinkWithoutABrowserShowsItsAddressAndKeepsTheMenu()
    {
        QFETCH(bool, emblem);
        QFETCH(bool, browserOpens);
        TestGame t;
        t.browserOpens = browserOpens;
        QVERIFY(t.start());
        MenuScreen& menu = t.game().menu;
        QWidget* window = t.game().stage.window();
        if (emblem) {
            input::doubleClick(menu.Image1);
        } else {
            input::click(menu.autor);
            input::click(menu.Label1);
        }
        QCOMPARE(t.openedUrls.size(), 1);
        const QString address = t.openedUrls[0].toString();
        // The window is minimised only when a browser opened; otherwise it stays for the message.
        QCOMPARE(bool(window->windowState() & Qt::WindowMinimized), browserOpens);
        QVERIFY(menu.isVisible());
        if (browserOpens) {
            QVERIFY(t.messages().isEmpty());
            return;
        }
        QCOMPARE(
            t.messages(),
            QStringList{
                QStringLiteral("Nebyl nalezen žádný webový prohlížeč.\nStránku najdeš na adrese ") +
                address});
        // The emblem case never opened the panel. The authors' link leaves it open behind the
        // message.
        QCOMPARE(menu.Frame1->isVisible(), !emblem);
    }

    void leavingRestoresTheSavedSize_data()
    {
        QTest::addColumn<bool>("throughCloseButton");
        QTest::newRow("Konec") << false;
        QTest::newRow("window closed") << true;
    }

    void leavingRestoresTheSavedSize()
    {
        QFETCH(bool, throughCloseButton);
        TestGame t;
        QVERIFY(t.start());
        if (throughCloseButton) {
            // Closing the window takes the same way out as the Konec item.
            t.window().close();
        } else {
            input::click(t.game().menu.konec);
        }
        QCOMPARE(t.display().requests.size(), std::size_t{2});
        // The second request returns to the 1024×768 saved at start-up.
        QVERIFY(sameSize(t.display().requests[1], {1024, 768}));
        // The start-up's switch is the game's own; the second is the way back.
        QCOMPARE(t.display().backAfter, std::optional<std::size_t>(1));
        QCOMPARE(t.quits, 1);
    }

    void leavingAtAnUnlistedSizeChangesNothingAndStillEnds()
    {
        TestGame t;
        QVERIFY(t.start());
        // A size the display does not list cannot be switched to, so no second request is made,
        // yet the game still quits once.
        t.game().menu.sirka->setCaption(QStringLiteral("1280"));
        t.game().menu.vyska->setCaption(QStringLiteral("1024"));
        input::click(t.game().menu.konec);
        QCOMPARE(t.display().requests.size(), std::size_t{1});
        QCOMPARE(t.quits, 1);
    }
};

// The menu without a mouse: the items, the emblem and the authors panel.
class MenuKeysTest : public QObject {
    Q_OBJECT

  private slots:
    void theItemsAreReachedByTabAndArrowsAndShowTheHighlight()
    {
        TestGame t;
        QVERIFY(t.start());
        MenuScreen& menu = t.game().menu;
        QVERIFY(input::focusWindow(&t.game().stage));
        // The first item takes focus at start but shows plain button text until a key is pressed.
        QCOMPARE(QApplication::focusWidget(), menu.tiket);
        // A mouse player sees the items as before the first key.
        QCOMPARE(menu.tiket->foreColor(), vbcolor::buttonText);

        // Tab runs through the four items to the emblem and Backtab comes back. The arrows wrap:
        // Down from Konec reaches Tiket, and Up from Tiket reaches Konec.
        const std::vector<std::pair<Qt::Key, QWidget*>> steps{
            {Qt::Key_Tab, menu.pratelak},  {Qt::Key_Tab, menu.autor},
            {Qt::Key_Tab, menu.konec},     {Qt::Key_Tab, menu.Image1},
            {Qt::Key_Backtab, menu.konec}, {Qt::Key_Down, menu.tiket},
            {Qt::Key_Up, menu.konec},      {Qt::Key_Up, menu.autor},
            {Qt::Key_Up, menu.pratelak},
        };
        for (const auto& [key, expected] : steps) {
            input::key(key);
            QCOMPARE(QApplication::focusWidget(), expected);
        }
        for (Label* item : {menu.tiket, menu.pratelak, menu.autor, menu.konec}) {
            // After keys have been used, only the focused item, Přátelák, is green.
            QCOMPARE(item->foreColor(), item == menu.pratelak ? green : vbcolor::black);
        }
        input::key(Qt::Key_Tab);
        input::key(Qt::Key_Tab);
        input::key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), menu.Image1);
        for (Label* item : {menu.tiket, menu.pratelak, menu.autor, menu.konec}) {
            // Focus on the emblem clears the highlight from every item, as a mouse on other
            // controls does not.
            QCOMPARE(item->foreColor(), vbcolor::black);
        }
    }

    // Closing the window moves the focus off the item, whose highlight
    // handler must still find the menu alive (the sanitizer build checks).
    void theGameEndsWithAnItemInKeyFocus()
    {
        // The game lives in a unique_ptr so it can be destroyed mid-test while Konec holds the
        // focus.
        auto t = std::make_unique<TestGame>();
        QVERIFY(t->start());
        MenuScreen& menu = t->game().menu;
        QVERIFY(input::focusWindow(&t->game().stage));
        input::key(Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), menu.konec);
        QCOMPARE(menu.konec->foreColor(), green);
        // Destroying the game moves the focus off Konec, which runs the item's highlight handler
        // during teardown.
        t.reset();
        QCOMPARE(QApplication::focusWidget(), nullptr);
    }

    void enterOrSpaceChoosesAnItem_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("Enter") << Qt::Key_Return;
        QTest::newRow("Space") << Qt::Key_Space;
    }

    void enterOrSpaceChoosesAnItem()
    {
        QFETCH(Qt::Key, key);
        TestGame t;
        QVERIFY(t.start());
        Game& g = t.game();
        QVERIFY(input::focusWindow(&g.stage));
        // Down moves from Tiket to Přátelák, which opens the match screen with the stake box
        // focused.
        input::key(Qt::Key_Down);
        input::key(key);
        QCOMPARE(g.stage.activeScreen(), &g.zapas);
        QCOMPARE(QApplication::focusWidget(), g.zapas.sazka);

        // Back on the menu, the focus is where it was left.
        g.zapas.cmdZpet->setFocus(Qt::TabFocusReason);
        // The same key on Zpět returns to the menu, where the focus and highlight are back on
        // Přátelák.
        input::key(key);
        QCOMPARE(g.stage.activeScreen(), &g.menu);
        QCOMPARE(QApplication::focusWidget(), g.menu.pratelak);
        QCOMPARE(g.menu.pratelak->foreColor(), green);

        // Up reaches Tiket, whose screen opens with its Zpět button focused.
        input::key(Qt::Key_Up);
        input::key(key);
        QCOMPARE(g.stage.activeScreen(), &g.tikety);
        QCOMPARE(QApplication::focusWidget(), g.tikety.cmdZpet);
    }

    void theAuthorsPanelHoldsTheKeysUntilEscClosesIt()
    {
        TestGame t;
        QVERIFY(t.start());
        MenuScreen& menu = t.game().menu;
        QVERIFY(input::focusWindow(&t.game().stage));
        menu.autor->setFocus(Qt::TabFocusReason);
        input::key(Qt::Key_Return);
        QVERIFY(menu.Frame1->isVisible());
        // Opening the panel by key moves the focus to its close button.
        QCOMPARE(QApplication::focusWidget(), menu.cmdExit);
        // Tab goes round the panel's own controls, not to the items beneath,
        // and so do the arrow keys.
        QWidget* const link = menu.Label1;
        QWidget* const close = menu.cmdExit;
        // The panel has two controls, the link and the close button. Tab and every arrow key
        // alternate between them.
        const std::vector<std::pair<Qt::Key, QWidget*>> steps{
            {Qt::Key_Tab, link},   {Qt::Key_Tab, close},  {Qt::Key_Tab, link},
            {Qt::Key_Down, close}, {Qt::Key_Down, link},  {Qt::Key_Right, close},
            {Qt::Key_Up, link},    {Qt::Key_Left, close}, {Qt::Key_Down, link},
        };
        for (const auto& [key, expected] : steps) {
            input::key(key);
            QCOMPARE(QApplication::focusWidget(), expected);
            QVERIFY(menu.Frame1->isVisible());
        }
        input::key(Qt::Key_Escape);
        QVERIFY(!menu.Frame1->isVisible());
        // Esc closes the panel as the close button does: back at y 133, with the focus returned to
        // Autoři.
        QCOMPARE(menu.Frame1->y(), 133);
        QCOMPARE(QApplication::focusWidget(), menu.autor);

        // Space reopens the panel, Tab moves from the close button to the link, and Space opens
        // it.
        input::key(Qt::Key_Space);
        input::key(Qt::Key_Tab);
        input::key(Qt::Key_Space);
        QCOMPARE(t.openedUrls.size(), 1);
        QCOMPARE(t.openedUrls[0].host(), menu.Label1->caption());
    }

    void theEmblemOpensItsSiteByKeys()
    {
        TestGame t;
        QVERIFY(t.start());
        MenuScreen& menu = t.game().menu;
        QVERIFY(input::focusWindow(&t.game().stage));
        menu.Image1->setFocus(Qt::TabFocusReason);
        // Key_Enter, the keypad key, opens the emblem's site just as the double-click does.
        input::key(Qt::Key_Enter);
        QCOMPARE(t.openedUrls.size(), 1);
        QCOMPARE(t.openedUrls[0].host(), QStringLiteral("liga.example.org"));
    }

    // What a screen reader sees of the items and presses.
    void theItemsArePressableOnTheAccessibilityBus()
    {
        TestGame t;
        QVERIFY(t.start());
        Game& g = t.game();
        constexpr auto button = QAccessible::Button;
        // A tip is one of five: a radio button, read with its odds once it has them.
        const std::vector<std::tuple<QWidget*, QString, QAccessible::Role>> named{
            {g.menu.tiket, QStringLiteral("Tiket"), button},
            {g.menu.pratelak, QStringLiteral("Přátelák"), button},
            {g.menu.autor, QStringLiteral("Autoři"), button},
            {g.menu.konec, QStringLiteral("Konec"), button},
            {g.menu.Image1, QStringLiteral("Znak ligy"), button},
            {g.zapas.tip10, QStringLiteral("10"), QAccessible::RadioButton},
        };
        // Each control must show its role and name and offer the press action that a screen reader
        // invokes.
        for (const auto& [widget, name, role] : named) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
            QVERIFY(face);
            QCOMPARE(face->role(), role);
            QCOMPARE(face->text(QAccessible::Name), name);
            QVERIFY(face->actionInterface());
            QVERIFY(face->actionInterface()->actionNames().contains(
                QAccessibleActionInterface::pressAction()));
        }
        // Pressing Přátelák through the accessibility interface switches screens, and pressing a
        // tip sets the tip caption.
        QAccessible::queryAccessibleInterface(g.menu.pratelak)
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(g.stage.activeScreen(), &g.zapas);
        QAccessible::queryAccessibleInterface(g.zapas.tip10)
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(g.zapas.tip->caption(), QStringLiteral("10"));
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    MenuTest mouse;
    MenuKeysTest keys;
    // qExec returns the number of failures, so the OR is non-zero when either class fails.
    return QTest::qExec(&mouse, argc, argv) | QTest::qExec(&keys, argc, argv);
}
#include "test_menu.moc"
