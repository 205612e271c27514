/*
 * Tests start-up, the menu's hover and panel behaviour, links and leaving, through a TestGame
 * whose fakes record started programs, display-mode requests, opened URLs, quits and messages.
 * Start-up runs an outside program, saves the current screen size into the menu's captions and
 * switches to 800 × 600; leaving asks for the saved size back. Only the menu screen is built at
 * start-up. The other three screens follow after the first painted frame, or at once when a click
 * needs them, and all of them share the menu's background pixmap.
 */
#include "controls/button.h"
#include "controls/label.h"
#include "controls/picture.h"
#include "controls/shape.h"
#include "screens/menuscreen.h"
#include "screens/stage.h"
#include "screens/tiketyscreen.h"
#include "screens/tzapasscreen.h"
#include "screens/zapasscreen.h"
#include "support/testgame.h"

#include <QTemporaryDir>
#include <QTest>

using Mode = DisplayModes::Mode;

namespace {

// Compares only width and height and ignores the other fields of the mode.
bool sameSize(const Mode& a, const Mode& b) { return a.width == b.width && a.height == b.height; }

// Counts the Screen objects directly under the stage, which shows whether the other screens have
// been built yet.
qsizetype screensOn(Stage& stage)
{
    return stage.findChildren<Screen*>(Qt::FindDirectChildrenOnly).size();
}

// The colour a pointed menu item takes, compared with foreColor().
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
        // The outside program is started exactly once, and the size it finds, 1024 × 768, is kept
        // in sirka and vyska.
        QCOMPARE(t.startedPrograms, QStringList{QStringLiteral("data/res.exe")});
        QCOMPARE(g.menu.sirka->caption(), QStringLiteral("1024"));
        QCOMPARE(g.menu.vyska->caption(), QStringLiteral("768"));
        // Exactly one mode is requested at start-up: 800 × 600.
        QCOMPARE(t.display().requests.size(), std::size_t{1});
        QVERIFY(sameSize(t.display().requests[0], {800, 600}));

        const QPixmap background = g.menu.backgroundPicture();
        QVERIFY(!background.isNull());
        QCOMPARE(background.width(), 800);
        for (Screen* s : std::initializer_list<Screen*>{&g.zapas, &g.tikety, &g.tzapas}) {
            // An equal cacheKey means every screen shares the menu's pixmap rather than holding a
            // copy drawn again.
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
        // When the program cannot start, start-up fails with one message naming it, lists and
        // requests no display modes, and leaves the size captions empty.
        t.programStarts = false;
        QVERIFY(!t.start());
        QCOMPARE(t.messages().size(), 1);
        QVERIFY(t.messages()[0].contains(QStringLiteral("data/res.exe")));
        QCOMPARE(t.display().listed, 0);
        QVERIFY(t.display().requests.empty());
        QVERIFY(t.game().menu.sirka->caption().isEmpty());
    }

    void startUpEndsOnABrokenRoster()
    {
        QTemporaryDir empty;
        // A roster folder with no files makes start-up fail with one message naming tvh.tip, and
        // the stage is never shown.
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
        // Right after start-up only the menu exists; once the window is exposed, QTRY_COMPARE
        // polls until all four screens are there.
        QCOMPARE(screensOn(t.stage()), 1);
        QVERIFY(QTest::qWaitForWindowExposed(&t.stage()));
        QTRY_COMPARE(screensOn(t.stage()), 4);
    }

    void aClickBeforeTheFirstFrameBuildsTheScreenItNeeds()
    {
        TestGame t;
        QVERIFY(t.start());
        // The menu is looked up under the stage so the click can be made before anything else asks
        // for the other screens.
        auto* menu = t.stage().findChild<MenuScreen*>();
        input::click(menu->pratelak);
        // The click itself builds all four screens and then switches to zapas.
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
        // Each item turns green while it is pointed at, and all the others stay black.
        for (Label* pointed : items) {
            input::hover(pointed);
            for (Label* item : items) {
                QCOMPARE(item->foreColor(), item == pointed ? green : vbcolor::black);
            }
        }
        // Other controls leave the highlight; the bare surface clears it.
        input::hover(menu.Image1);
        // Hovering the picture keeps the last pointed item green.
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
        // The panel opens at y = 80 and covers the tiket item.
        QCOMPARE(menu.Frame1->geometry(), QRect(192, 80, 409, 417));
        // The panel is not the bare surface: "Autoři" stays green.
        input::hover(menu.Frame1);
        QCOMPARE(menu.autor->foreColor(), green);
        QVERIFY(menu.Frame1->geometry().contains(menu.tiket->geometry()));

        input::click(menu.cmdExit);
        QVERIFY(!menu.Frame1->isVisible());
        // Closing the panel leaves it at y = 133, and opening it again moves it back to 80.
        QCOMPARE(menu.Frame1->y(), 133);
        input::click(menu.autor);
        QCOMPARE(menu.Frame1->y(), 80);
    }

    void linksOpenTheirAddressAndMinimise()
    {
        TestGame t;
        QVERIFY(t.start());
        MenuScreen& menu = t.game().menu;
        // A double click on the picture opens one URL and minimises the window.
        input::doubleClick(menu.Image1);
        QCOMPARE(t.openedUrls.size(), 1);
        QCOMPARE(t.openedUrls[0].host(), QStringLiteral("liga.example.org"));
        QVERIFY(t.game().stage.window()->windowState() & Qt::WindowMinimized);

        input::click(menu.autor);
        input::click(menu.Label1);
        QCOMPARE(t.openedUrls.size(), 2);
        // The panel's link opens a URL whose host is the link's own caption.
        QCOMPARE(t.openedUrls[1].host(), menu.Label1->caption());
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
            t.game().stage.close();
        } else {
            input::click(t.game().menu.konec);
        }
        // Both ways of leaving make a second request, for the saved 1024 × 768, and quit exactly
        // once.
        QCOMPARE(t.display().requests.size(), std::size_t{2});
        QVERIFY(sameSize(t.display().requests[1], {1024, 768}));
        QCOMPARE(t.quits, 1);
    }

    void leavingAtAnUnlistedSizeChangesNothingAndStillEnds()
    {
        TestGame t;
        QVERIFY(t.start());
        // The test display does not list 1280 × 1024, so leaving makes no second request but still
        // quits once.
        t.game().menu.sirka->setCaption(QStringLiteral("1280"));
        t.game().menu.vyska->setCaption(QStringLiteral("1024"));
        input::click(t.game().menu.konec);
        QCOMPARE(t.display().requests.size(), std::size_t{1});
        QCOMPARE(t.quits, 1);
    }
};

QTEST_MAIN(MenuTest)
#include "test_menu.moc"
