/*
 * Tests SetDisplayMode against two displays: RecordingDisplayModes with a plain list of sizes, and
 * CrtcDisplayModes around a FakeCrtc that plays a RandR monitor. The tests check which mode is
 * chosen for 800 x 600, that a sideways monitor reports sizes as it shows them, and what the
 * display guard leaves on screen after each way the game can end. They also check that exceptions
 * from either display call do not escape.
 */
#include "fakecrtc.h"
#include "recordingdisplaymodes.h"

#include <QTest>

// Registered so that the throw kind can sit in a QTest data column.
Q_DECLARE_METATYPE(RecordingDisplayModes::Throw)

namespace {

using Sizes = QList<QSize>;
using ModeIds = QList<unsigned long>;

// FakeCrtc and the tests compare mode ids, so each mode has its own id. svgaUpright is 600 x 800
// as the output drives it, which a turned monitor shows as 800 x 600.
constexpr Crtc::Mode fullHd{1, 1920, 1080};
constexpr Crtc::Mode sxga{2, 1280, 1024};
constexpr Crtc::Mode svga{3, 800, 600};
constexpr Crtc::Mode svgaUpright{4, 600, 800};
constexpr Crtc::Mode vga{5, 640, 480};

class DisplayModesTest : public QObject {
    Q_OBJECT

  private slots:
    void switches_data()
    {
        QTest::addColumn<Sizes>("modes");
        QTest::addColumn<QSize>("current");
        QTest::addColumn<QSize>("wanted");
        QTest::addColumn<Sizes>("changes");

        const QSize vga(640, 480);
        const QSize svga(800, 600);
        const QSize xga(1024, 768);
        const QSize wanted(800, 600);

        QTest::newRow("listed") << Sizes{vga, svga, xga} << xga << wanted << Sizes{svga};
        QTest::newRow("listed first") << Sizes{svga, vga, xga} << xga << wanted << Sizes{svga};
        QTest::newRow("listed last") << Sizes{vga, xga, svga} << xga << wanted << Sizes{svga};
        // A size listed more than once still causes exactly one change.
        QTest::newRow("listed at several depths")
            << Sizes{vga, svga, svga, xga, svga} << xga << wanted << Sizes{svga};
        // The current size is no reason to skip the switch: the change is made even when the
        // screen already shows 800 x 600.
        QTest::newRow("already the current size")
            << Sizes{vga, svga, xga} << svga << wanted << Sizes{svga};
        QTest::newRow("not listed") << Sizes{vga, xga} << xga << wanted << Sizes{};
        QTest::newRow("empty list") << Sizes{} << xga << wanted << Sizes{};
        // Both width and height must match a single listed mode. 800 x 600 matches 800 x 500 only
        // by width, and 640 x 500 and 1024 x 500 match it only by height, so nothing is changed.
        QTest::newRow("only the width or the height matches")
            << Sizes{svga, QSize(640, 500), QSize(1024, 500)} << xga << QSize(800, 500) << Sizes{};
    }
    void switches()
    {
        QFETCH(Sizes, modes);
        QFETCH(QSize, current);
        QFETCH(QSize, wanted);
        QFETCH(Sizes, changes);

        RecordingDisplayModes display;
        display.modes = modes;
        display.current = current;
        SetDisplayMode(display, wanted.width(), wanted.height());
        QCOMPARE(display.changes, changes);

        // The whole list is read, up to and including the index that ends it.
        QList<int> wholeList;
        // With three modes, the expected indices are 0, 1, 2 and 3; index 3 is the one whose false
        // return ends the list.
        for (int i = 0; i <= modes.size(); ++i) {
            wholeList << i;
        }
        QCOMPARE(display.askedIndices, wholeList);
    }

    // The size saved at start-up is the one the screen shows; the list must
    // hold sizes of the same kind, or "Konec" finds no mode to go back to.
    void aTurnedMonitorIsMeasuredAsItShows_data()
    {
        QTest::addColumn<bool>("sideways");
        QTest::addColumn<bool>("upright800x600");
        QTest::addColumn<QSize>("saved");
        QTest::addColumn<Sizes>("listed");
        QTest::addColumn<unsigned long>("gameMode");

        const QSize landscape(1920, 1080);
        const QSize portrait(1080, 1920);
        QTest::newRow("landscape")
            << false << false << landscape << Sizes{landscape, QSize(1280, 1024), QSize(800, 600)}
            << svga.id;
        // Turned, the 800 x 600 mode is listed as 600 x 800, so nothing matches and the monitor
        // stays on fullHd.
        QTest::newRow("portrait") << true << false << portrait
                                  << Sizes{portrait, QSize(1024, 1280), QSize(600, 800)}
                                  << fullHd.id;
        // The upright 600 x 800 mode shows as 800 x 600 once turned, so it is the mode chosen.
        QTest::newRow("portrait with an upright 600 x 800 mode")
            << true << true << portrait
            << Sizes{portrait, QSize(1024, 1280), QSize(600, 800), QSize(800, 600)}
            << svgaUpright.id;
    }
    void aTurnedMonitorIsMeasuredAsItShows()
    {
        QFETCH(bool, sideways);
        QFETCH(bool, upright800x600);
        QFETCH(QSize, saved);
        QFETCH(Sizes, listed);
        QFETCH(unsigned long, gameMode);

        auto owned = std::make_unique<FakeCrtc>();
        FakeCrtc& monitor = *owned;
        monitor.offered = {fullHd, sxga, svga};
        if (upright800x600) {
            monitor.offered.push_back(svgaUpright);
        }
        monitor.shownMode = fullHd.id;
        monitor.turned = sideways;
        CrtcDisplayModes display(std::move(owned));

        // Start-up saves currentSize, so it must come out in the screen's orientation to match a
        // listed size on the way back.
        QCOMPARE(display.currentSize(), saved);
        Sizes sizes;
        DisplayModes::Mode mode;
        // Reads until listMode returns false, which marks the end of the list.
        for (int i = 0; display.listMode(i, mode); ++i) {
            sizes << QSize(mode.width, mode.height);
        }
        QCOMPARE(sizes, listed);

        // Start-up, then "Konec" with the saved size.
        SetDisplayMode(display, 800, 600);
        QCOMPARE(monitor.shownMode, gameMode);
        SetDisplayMode(display, saved.width(), saved.height());
        QCOMPARE(monitor.shownMode, fullHd.id);
        QCOMPARE(display.currentSize(), saved);
        // The last switch is the one back to the saved mode, even in the portrait row where the
        // first call switched nothing.
        QCOMPARE(monitor.switches.last(), fullHd.id);
    }

    // Start-up saves the size and switches to 800 x 600; the player may set
    // a mode of his own meanwhile; the game ends by "Konec" (the close
    // button and the signals go the same way) or is killed, and its guard
    // acts. What the screen shows then:
    void theGuardWatchesOnlyTheGamesOwnSwitch_data()
    {
        QTest::addColumn<ModeIds>("offered");
        QTest::addColumn<unsigned long>("desktop");
        QTest::addColumn<unsigned long>("setByPlayer");
        QTest::addColumn<bool>("konec");
        QTest::addColumn<unsigned long>("shownAfter");

        const ModeIds all{fullHd.id, svga.id, vga.id};
        const ModeIds no800x600{fullHd.id, vga.id};
        const unsigned long none = 0;
        QTest::newRow("Konec") << all << fullHd.id << none << true << fullHd.id;
        QTest::newRow("killed") << all << fullHd.id << none << false << fullHd.id;
        QTest::newRow("player's mode, then Konec")
            << all << fullHd.id << vga.id << true << fullHd.id;
        // The guard restores the saved mode only while the game's own mode is still shown, so a
        // mode the player set survives a killed game.
        QTest::newRow("player's mode, then killed")
            << all << fullHd.id << vga.id << false << vga.id;
        // Konec goes back to the size saved at start-up, here 800 x 600 itself, and not to the
        // player's mode.
        QTest::newRow("desktop at 800 x 600, player's mode, then Konec")
            << all << svga.id << vga.id << true << svga.id;
        // Without 800 x 600 there is nothing to switch to at start-up, yet Konec still returns to
        // the saved fullHd size.
        QTest::newRow("no 800 x 600, player's mode, then Konec")
            << no800x600 << fullHd.id << vga.id << true << fullHd.id;
    }
    void theGuardWatchesOnlyTheGamesOwnSwitch()
    {
        QFETCH(ModeIds, offered);
        QFETCH(unsigned long, desktop);
        QFETCH(unsigned long, setByPlayer);
        QFETCH(bool, konec);
        QFETCH(unsigned long, shownAfter);

        auto owned = std::make_unique<FakeCrtc>();
        FakeCrtc& monitor = *owned;
        for (const Crtc::Mode& mode : {fullHd, sxga, svga, vga}) {
            if (offered.contains(mode.id)) {
                monitor.offered.push_back(mode);
            }
        }
        monitor.shownMode = desktop;
        CrtcDisplayModes display(std::move(owned));

        const QSize saved = display.currentSize();
        SetDisplayMode(display, 800, 600);
        if (setByPlayer) {
            monitor.shownMode = setByPlayer;
        }
        if (konec) {
            // switchingBack comes before the switch to the saved size, in the same order that
            // Konec uses.
            display.switchingBack();
            SetDisplayMode(display, saved.width(), saved.height());
        }
        // gameEnds runs in every row, including after Konec, so the guard's check is exercised
        // whether or not Konec has already switched back.
        monitor.gameEnds();
        QCOMPARE(monitor.shownMode, shownAfter);
    }

    void failureWhileListingIsSwallowed_data()
    {
        QTest::addColumn<int>("throwAt");
        QTest::addColumn<RecordingDisplayModes::Throw>("kind");

        using Throw = RecordingDisplayModes::Throw;
        QTest::newRow("first index") << 0 << Throw::StdException;
        QTest::newRow("first index, not a std exception") << 0 << Throw::Integer;
        // Index 3 is one past the three modes, where the list ends. The 800 x 600 mode has been
        // seen by then, so changes are not checked for these rows.
        QTest::newRow("index that ends the list") << 3 << Throw::StdException;
        QTest::newRow("index that ends the list, not a std exception") << 3 << Throw::Integer;
    }
    void failureWhileListingIsSwallowed()
    {
        QFETCH(int, throwAt);
        QFETCH(RecordingDisplayModes::Throw, kind);

        RecordingDisplayModes display;
        display.modes = {QSize(640, 480), QSize(800, 600), QSize(1024, 768)};
        display.throwAtIndex = throwAt;
        display.kind = kind;
        QVERIFY_THROWS_NO_EXCEPTION(SetDisplayMode(display, 800, 600));
        // A throw at the first index leaves no mode found, so nothing may be changed.
        if (throwAt == 0) {
            QVERIFY(display.changes.isEmpty());
        }
    }

    void failureWhileChangingIsSwallowed_data()
    {
        QTest::addColumn<RecordingDisplayModes::Throw>("kind");

        QTest::newRow("std exception") << RecordingDisplayModes::Throw::StdException;
        QTest::newRow("not a std exception") << RecordingDisplayModes::Throw::Integer;
    }
    void failureWhileChangingIsSwallowed()
    {
        QFETCH(RecordingDisplayModes::Throw, kind);

        RecordingDisplayModes display;
        display.modes = {QSize(640, 480), QSize(800, 600)};
        display.throwOnChange = true;
        display.kind = kind;
        QVERIFY_THROWS_NO_EXCEPTION(SetDisplayMode(display, 800, 600));
        // The change is attempted exactly once, and its exception is caught inside SetDisplayMode.
        QCOMPARE(display.changes, Sizes{QSize(800, 600)});
    }
};

} // namespace

// No application object is created; these tests need no event loop.
QTEST_APPLESS_MAIN(DisplayModesTest)

#include "test_displaymodes.moc"
