/*
 * Drives the friendly-match screen (ZapasScreen) end to end through TestGame by clicks, typing and
 * keys, and checks its captions, balance, enabled states and focus. Each test starts a fresh game
 * and enters the screen through the menu's pratelak item. A match is played by emitting Timer1's
 * timeout once per minute instead of waiting for the timer. Outcomes are made repeatable by
 * arrangeTwoOne, which sets the screen's minutes and qualities and scripts the game's random
 * source. Refused bets are detected through t.messages(), which collects every message the game
 * shows.
 */
#include "controls/button.h"
#include "controls/label.h"
#include "controls/picture.h"
#include "controls/textbox.h"
#include "controls/timer.h"
#include "rules/random.h"
#include "screens/menuscreen.h"
#include "screens/stage.h"
#include "screens/tiketyscreen.h"
#include "screens/zapasscreen.h"
#include "support/testgame.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

QStringList rosterLines(const QString& file)
{
    QStringList lines;
    for (int n = 1; n <= 16; ++n) {
        lines.append(*roster::fetchLine(file, n));
    }
    return lines;
}

// Minutes and qualities that make the next 90 ticks end 2:1 for the home
// side, with goals in minutes 10 and 70 and an away goal in 50.
void arrangeTwoOne(Game& g)
{
    ZapasScreen& z = g.zapas;
    // The values are written straight into the captions the match reads, so the next set of ticks
    // follows them regardless of what the screen's activation drew.
    z.kval_d->setCaption(QStringLiteral("30"));
    z.kval_h->setCaption(QStringLiteral("500"));
    z.domaci->setCaption(QStringLiteral("10"));
    z.hoste->setCaption(QStringLiteral("50"));
    // The random source is scripted with 0.5, so the result does not vary from one run to the
    // next.
    g.random.setScript({0.5f});
}

// "Hrát" by a click, or Enter in the stake box.
void play(ZapasScreen& z, bool byEnter)
{
    // The tests expect the same result from both ways of betting, so each data row is run once per
    // way.
    if (byEnter) {
        QTest::keyClick(z.sazka, Qt::Key_Return);
    } else {
        input::click(z.Command1);
    }
}

void playToTheWhistle(Game& g)
{
    // Ninety ticks cover the whole match, and the final whistle comes only on the ninetieth (see
    // theFocusGoesOnAtTheWhistle).
    for (int minute = 1; minute <= 90; ++minute) {
        emit g.zapas.Timer1->timeout(); // one tick, as the timer delivers it
    }
}

} // namespace

class FriendlyTest : public QObject {
    Q_OBJECT

  private slots:
    void aMatchFromTheMenuToThePayout()
    {
        TestGame t;
        QVERIFY(t.start());
        Game& g = t.game();
        ZapasScreen& z = g.zapas;
        // Choosing the friendly match makes the stage show zapas and hides the menu.
        input::click(g.menu.pratelak);
        QCOMPARE(g.stage.activeScreen(), &z);
        QVERIFY(!g.menu.isVisible());

        // Both team names must come from the roster and must differ from each other.
        const QStringList names = rosterLines(g.roster.names);
        QVERIFY(names.contains(z.tym_d->caption()));
        QVERIFY(names.contains(z.tym_h->caption()));
        QVERIFY(z.tym_d->caption() != z.tym_h->caption());
        QVERIFY(!z.logo_d->picture().isNull());
        for (Label* odds : z.oddsLabels()) {
            QVERIFY(!odds->caption().isEmpty());
        }
        QVERIFY(!z.domaci->caption().isEmpty());

        input::click(z.tip1);
        input::type(z.sazka, QStringLiteral("10"));
        // The odds are set by hand so the payout is known: 100 − 10 leaves 90, and 90 + 10 × 3,85
        // = 128,5, which is shown as 128.
        z.kurz1->setCaption(QStringLiteral("3,85"));
        arrangeTwoOne(g);
        input::click(z.Command1);
        // No message means the bet was accepted and the stake was taken at once.
        QVERIFY(t.messages().isEmpty());
        QCOMPARE(z.money->caption(), QStringLiteral("90"));
        QVERIFY(z.Timer1->isEnabled());
        // While the match runs, the stake box, the play button, the tips and both navigation
        // buttons are all disabled.
        for (QWidget* locked : std::initializer_list<QWidget*>{z.sazka, z.Command1, z.tip1, z.tip02,
                                                               z.cmdZpet, z.cmdDalsi}) {
            QVERIFY(!locked->isEnabled());
        }

        playToTheWhistle(g);
        QCOMPARE(z.cas->text(), QStringLiteral("90"));
        QCOMPARE(z.goly_d->caption(), QStringLiteral("2"));
        QCOMPARE(z.goly_h->caption(), QStringLiteral("1"));
        // Each goal adds its minute and the scoring side, ending in CR LF, to that side's list.
        QCOMPARE(z.strelci_d->caption(),
                 QStringLiteral("10. domácí vstřelili gól!!\r\n70. domácí vstřelili gól!!\r\n"));
        QCOMPARE(z.strelci_h->caption(), QStringLiteral("50. hosté vstřelili gól!!\r\n"));
        // The half-time score is 1:0 because only the minute 10 goal falls in the first half; the
        // away goal at 50 comes after it.
        QCOMPARE(z.polocas_d->caption(), QStringLiteral("1"));
        QCOMPARE(z.polocas_h->caption(), QStringLiteral("0"));
        QCOMPARE(z.money->caption(), QStringLiteral("128"));
        QVERIFY(!z.Timer1->isEnabled());
        QVERIFY(z.cmdZpet->isEnabled() && z.cmdDalsi->isEnabled());
        QVERIFY(!z.Command1->isEnabled());

        // Clearing the script lets the next match's set-up draw freely.
        g.random.setScript({});
        // The next match keeps the balance but resets the stake to 0, the clock to 0 and the
        // half-time score to "-". It clears the scorers and the tip and prices new odds.
        input::click(z.cmdDalsi);
        QCOMPARE(z.money->caption(), QStringLiteral("128"));
        QCOMPARE(z.sazka->text(), QStringLiteral("0"));
        QVERIFY(z.sazka->isEnabled() && z.Command1->isEnabled());
        QCOMPARE(z.cas->text(), QStringLiteral("0"));
        QCOMPARE(z.polocas_d->caption(), QStringLiteral("-"));
        QVERIFY(z.strelci_d->caption().isEmpty() && z.tip->caption().isEmpty());
        QVERIFY(!z.kurz1->caption().isEmpty());

        // Going back to the menu resets the friendly balance to 100.
        input::click(z.cmdZpet);
        QCOMPARE(g.stage.activeScreen(), &g.menu);
        QCOMPARE(z.money->caption(), QStringLiteral("100"));
    }

    void aLostBetStillRoundsTheBalance()
    {
        TestGame t;
        QVERIFY(t.start());
        Game& g = t.game();
        ZapasScreen& z = g.zapas;
        input::click(g.menu.pratelak);
        // Tip 0 loses against the arranged 2:1. 100 − 10,5 = 89,5 is shown right after the bet,
        // and at the whistle the balance reads 90 with nothing paid.
        input::click(z.tip0);
        input::type(z.sazka, QStringLiteral("10,5"));
        arrangeTwoOne(g);
        input::click(z.Command1);
        QCOMPARE(z.money->caption(), QStringLiteral("89,5"));
        playToTheWhistle(g);
        QCOMPARE(z.money->caption(), QStringLiteral("90"));
    }

    // In a Czech session the C library reads "12,5" as 12 and "2,75" as 2;
    // the game's numbers must not follow it.
    void aDecimalStakeOnDecimalOddsIsPaidExactly_data()
    {
        QTest::addColumn<QString>("stake");
        // The stake may use either a decimal comma or a point, and both rows must give the same
        // balances.
        QTest::newRow("comma") << QStringLiteral("12,5");
        QTest::newRow("point") << QStringLiteral("12.5");
    }
    void aDecimalStakeOnDecimalOddsIsPaidExactly()
    {
        QFETCH(QString, stake);
        TestGame t;
        QVERIFY(t.start());
        Game& g = t.game();
        ZapasScreen& z = g.zapas;
        input::click(g.menu.pratelak);
        z.kurz1->setCaption(QStringLiteral("2,75"));
        input::click(z.tip1);
        input::type(z.sazka, stake);
        arrangeTwoOne(g);
        input::click(z.Command1);
        QVERIFY(t.messages().isEmpty());
        QCOMPARE(z.money->caption(), QStringLiteral("87,5"));
        playToTheWhistle(g);
        QCOMPARE(z.money->caption(), QStringLiteral("122")); // 87,5 + 12,5 x 2,75 = 121,875
    }

    void hratRefusesBadBets_data()
    {
        QTest::addColumn<bool>("byEnter");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QString>("stake");
        QTest::addColumn<QString>("message");
        // These texts are compared exactly with what t.messages() collected.
        const QString noTip = QStringLiteral("zapomněl si zadat tvůj tip");
        const QString minimum = QStringLiteral("Minimální vklad je 10 Kč");
        const QString tooMuch = QStringLiteral("Nemáš tolik peněz");
        // Enter in the stake box, the same as a click on the button.
        for (const bool byEnter : {false, true}) {
            // Names each row, adding ", Enter" to the keyboard variant, and fills the first column
            // so each row lists only the remaining three values.
            const auto row = [byEnter](const char* name) -> QTestData& {
                return QTest::addRow("%s%s", name, byEnter ? ", Enter" : "") << byEnter;
            };
            // With no outcome chosen, the missing-tip message is the one shown even though the
            // stake of 10 is valid.
            row("no outcome") << QString() << QStringLiteral("10") << noTip;
            // Each stake from here on is below 10 or cannot be read as a plain decimal. An
            // exponent, "inf", two commas or 400 nines must all give the minimum-stake message
            // rather than be read as a large number.
            row("below 10") << QStringLiteral("1") << QStringLiteral("9,99") << minimum;
            row("empty") << QStringLiteral("1") << QString() << minimum;
            row("letters") << QStringLiteral("1") << QStringLiteral("deset") << minimum;
            row("exponent") << QStringLiteral("1") << QStringLiteral("1e3") << minimum;
            row("inf") << QStringLiteral("1") << QStringLiteral("inf") << minimum;
            row("two commas") << QStringLiteral("1") << QStringLiteral("1,2,3") << minimum;
            row("endless digits") << QStringLiteral("1") << QString(400, QLatin1Char('9'))
                                  << minimum;
            // A stake of 100,5 is more than the starting balance of 100.
            row("above the balance") << QStringLiteral("02") << QStringLiteral("100,5") << tooMuch;
        }
    }

    void hratRefusesBadBets()
    {
        QFETCH(bool, byEnter);
        QFETCH(QString, outcome);
        QFETCH(QString, stake);
        QFETCH(QString, message);
        TestGame t;
        QVERIFY(t.start());
        Game& g = t.game();
        ZapasScreen& z = g.zapas;
        input::click(g.menu.pratelak);
        // Clicks the label whose caption equals the outcome; an empty outcome is expected to match
        // none, so no tip is chosen.
        for (Label* label : z.outcomeLabels()) {
            if (label->caption() == outcome) {
                input::click(label);
            }
        }
        // The stake goes straight into the box, so even the 400-character row arrives unchanged.
        z.sazka->setText(stake);
        play(z, byEnter);
        // Exactly one message is shown, and a refused bet leaves the balance, the stake text, the
        // timer and the controls as they were.
        QCOMPARE(t.messages(), QStringList{message});
        QCOMPARE(z.money->caption(), QStringLiteral("100"));
        QCOMPARE(z.sazka->text(), stake);
        QVERIFY(!z.Timer1->isEnabled());
        QVERIFY(z.Command1->isEnabled() && z.sazka->isEnabled() && z.cmdZpet->isEnabled());
    }

    void aStakeLeavesTheRestOfTheBalance_data()
    {
        QTest::addColumn<bool>("byEnter");
        QTest::addColumn<QString>("balance");
        QTest::addColumn<QString>("stake");
        QTest::addColumn<QString>("left");
        // Enter in the stake box, the same as a click on the button.
        for (const bool byEnter : {false, true}) {
            const auto row = [byEnter](const char* name) -> QTestData& {
                return QTest::addRow("%s%s", name, byEnter ? ", Enter" : "") << byEnter;
            };
            // A stake equal to the whole balance is accepted and leaves 0.
            row("the whole balance") << "100"
                                     << "100"
                                     << "0";
            // 262 − 253,82 = 8,18, so hundredths must be kept exactly rather than rounded away.
            row("most of it, to the haler") << "262"
                                            << "253,82"
                                            << "8,18";
        }
    }
    void aStakeLeavesTheRestOfTheBalance()
    {
        QFETCH(bool, byEnter);
        QFETCH(QString, balance);
        QFETCH(QString, stake);
        QFETCH(QString, left);
        TestGame t;
        QVERIFY(t.start());
        Game& g = t.game();
        input::click(g.menu.pratelak);
        g.zapas.money->setCaption(balance);
        input::click(g.zapas.tip2);
        input::type(g.zapas.sazka, stake);
        play(g.zapas, byEnter);
        QVERIFY(t.messages().isEmpty());
        QCOMPARE(g.zapas.money->caption(), left);
        QVERIFY(g.zapas.Timer1->isEnabled() && !g.zapas.sazka->isEnabled());
    }

    void outcomesAreChosenAndPointedAt()
    {
        TestGame t;
        QVERIFY(t.start());
        Game& g = t.game();
        ZapasScreen& z = g.zapas;
        input::click(g.menu.pratelak);
        // Choosing 02 sets tip to "02" but tip_2 to "12"; choosing 2 sets both to "2".
        input::click(z.tip02);
        QCOMPARE(z.tip->caption(), QStringLiteral("02"));
        QCOMPARE(z.tip_2->caption(), QStringLiteral("12"));
        input::click(z.tip2);
        QCOMPARE(z.tip->caption(), QStringLiteral("2"));
        QCOMPARE(z.tip_2->caption(), QStringLiteral("2"));

        // Only the hovered outcome label turns white, and hovering any other control returns every
        // outcome label to the button face colour.
        input::hover(z.tip10);
        for (Label* label : z.outcomeLabels()) {
            QCOMPARE(label->backColor(), label == z.tip10 ? vbcolor::white : vbcolor::buttonFace);
        }
        input::hover(z.kurz1);
        for (Label* label : z.outcomeLabels()) {
            QCOMPARE(label->backColor(), vbcolor::buttonFace);
        }
    }

    // The tips follow "sazka" in the tab order, the arrows go round them and
    // Space or Enter chooses one as a click does.
    void theTipsArePlayedByKeys()
    {
        TestGame t;
        QVERIFY(t.start());
        Game& g = t.game();
        ZapasScreen& z = g.zapas;
        // The stage window must hold the focus for key presses to reach the controls.
        QVERIFY(input::focusWindow(&g.stage));
        g.menu.pratelak->setFocus(Qt::TabFocusReason);
        // Space on the focused menu item opens the match with the focus already in the stake box.
        input::key(Qt::Key_Space);
        QCOMPARE(QApplication::focusWidget(), z.sazka);

        // Each pair is a key and the label that must hold the focus after it, tracing Tab and the
        // arrows through the tip grid.
        const std::vector<std::pair<Qt::Key, Label*>> steps{
            {Qt::Key_Tab, z.tip1},  {Qt::Key_Down, z.tip0}, {Qt::Key_Right, z.tip2},
            {Qt::Key_Up, z.tip0},   {Qt::Key_Left, z.tip1}, {Qt::Key_Up, z.tip02},
            {Qt::Key_Down, z.tip1}, {Qt::Key_Tab, z.tip0},
        };
        for (const auto& [key, expected] : steps) {
            input::key(key);
            QCOMPARE(QApplication::focusWidget(), expected);
        }
        // The focused tip is drawn white, as a hovered one is.
        for (Label* label : z.outcomeLabels()) {
            QCOMPARE(label->backColor(), label == z.tip0 ? vbcolor::white : vbcolor::buttonFace);
        }
        input::key(Qt::Key_Space);
        QCOMPARE(z.tip->caption(), QStringLiteral("0"));
        // From tip0, two presses of Down reach tip10, and Enter chooses it as Space does.
        input::key(Qt::Key_Down);
        input::key(Qt::Key_Down);
        input::key(Qt::Key_Enter);
        QCOMPARE(z.tip->caption(), QStringLiteral("10"));
        QCOMPARE(z.tip_2->caption(), QStringLiteral("10"));
        // Two presses of Tab leave the tips for Command1, and leaving them removes the highlight.
        input::key(Qt::Key_Tab);
        input::key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), z.Command1);
        for (Label* label : z.outcomeLabels()) {
            QCOMPARE(label->backColor(), vbcolor::buttonFace);
        }

        // Placed by Enter; during the match no tip can take the focus.
        input::type(z.sazka, QStringLiteral("20"));
        // Return on the focused button bets 20, leaving 100 − 20 = 80.
        z.Command1->setFocus(Qt::TabFocusReason);
        input::key(Qt::Key_Return);
        QVERIFY(z.Timer1->isEnabled());
        QCOMPARE(z.money->caption(), QStringLiteral("80"));
        // Six presses of Tab while the match runs must never land on a tip.
        for (int i = 0; i < 6; ++i) {
            input::key(Qt::Key_Tab);
            for (Label* label : z.outcomeLabels()) {
                QVERIFY(!label->hasFocus());
            }
        }
    }

    // By keys alone: Enter in the stake box bets; while the match runs no
    // control holds the focus (nothing could be done with it); at the
    // whistle "další ->" has it, and one Enter sets up the next match with
    // the focus back at the stake.
    void theFocusGoesOnAtTheWhistle()
    {
        TestGame t;
        QVERIFY(t.start());
        Game& g = t.game();
        ZapasScreen& z = g.zapas;
        QVERIFY(input::focusWindow(&g.stage));
        g.menu.pratelak->setFocus(Qt::TabFocusReason);
        input::key(Qt::Key_Space);
        input::click(z.tip1);
        input::type(z.sazka, QStringLiteral("20"));
        input::key(Qt::Key_Return);
        QVERIFY(z.Timer1->isEnabled());
        // Neither Qt nor the stage's own key focus points at any control during the match.
        QCOMPARE(QApplication::focusWidget(), nullptr);
        QCOMPARE(g.stage.keyFocus(), nullptr);
        // Eighty-nine ticks leave the focus empty; only the ninetieth moves it to cmdDalsi.
        for (int minute = 1; minute < 90; ++minute) {
            emit z.Timer1->timeout();
        }
        QCOMPARE(QApplication::focusWidget(), nullptr);
        emit z.Timer1->timeout();
        QCOMPARE(QApplication::focusWidget(), z.cmdDalsi);
        QCOMPARE(g.stage.keyFocus(), z.cmdDalsi);
        // A single Return on cmdDalsi sets up the next match and puts the focus in the stake box.
        input::key(Qt::Key_Return);
        QCOMPARE(z.cas->text(), QStringLiteral("0"));
        QVERIFY(z.Command1->isEnabled() && z.sazka->isEnabled());
        QCOMPARE(QApplication::focusWidget(), z.sazka);
    }

    // A stake too long for its box reads from its first digit once the box
    // is left, and all through the match.
    void theStakeBoxShowsItsStart()
    {
        TestGame t;
        QVERIFY(t.start());
        Game& g = t.game();
        ZapasScreen& z = g.zapas;
        QVERIFY(input::focusWindow(&g.stage));
        input::click(g.menu.pratelak);
        input::click(z.tip1);
        input::type(z.sazka, QStringLiteral("10,123456789"));
        // After typing, the cursor stands after the twelfth character.
        QCOMPARE(z.sazka->cursorPosition(), 12);
        input::key(Qt::Key_Tab);
        QVERIFY(!z.sazka->hasFocus());
        // Leaving the box moves the cursor back to 0, so the stake reads from its first digit.
        QCOMPARE(z.sazka->cursorPosition(), 0);
        input::type(z.sazka, QStringLiteral("10,123456789"));
        input::key(Qt::Key_Return);
        // The disabled box keeps the cursor at 0 and the text unchanged for the whole match.
        QVERIFY(!z.sazka->isEnabled());
        QCOMPARE(z.sazka->cursorPosition(), 0);
        QCOMPARE(z.sazka->text(), QStringLiteral("10,123456789"));
    }

    // Back on the menu as after "<- zpět": the friendly account starts
    // again at 100, the ticket's is not touched.
    void aRosterThatGoesBadRefusesTheNextMatch()
    {
        // The roster is copied into a temporary folder, so renaming a file there leaves the test's
        // own data alone.
        QTemporaryDir folder;
        const roster::Files files = TestGame::rosterCopiedTo(folder.path());
        TestGame t(files);
        QVERIFY(t.start());
        Game& g = t.game();
        input::click(g.menu.pratelak);
        g.zapas.money->setCaption(QStringLiteral("250"));
        g.tikety.konto->setCaption(QStringLiteral("75"));

        const QString kept = folder.filePath(QStringLiteral("kept.tip"));
        // Without the qualities file, setting up the next match fails with one message that names
        // ktvh.tip.
        QVERIFY(QFile::rename(files.qualities, kept));
        input::click(g.zapas.cmdDalsi);
        QCOMPARE(t.messages().size(), 1);
        QVERIFY(t.messages()[0].contains(QStringLiteral("ktvh.tip")));
        QCOMPARE(g.stage.activeScreen(), &g.menu);
        QVERIFY(!g.zapas.isVisible());
        // The failure returns to the menu and resets the friendly balance from 250 to 100, while
        // the ticket account stays at 75.
        QCOMPARE(g.zapas.money->caption(), QStringLiteral("100"));
        QCOMPARE(g.tikety.konto->caption(), QStringLiteral("75"));

        // While the file is still missing, choosing the friendly match again only adds a second
        // message and stays on the menu.
        input::click(g.menu.pratelak);
        QCOMPARE(t.messages().size(), 2);
        QCOMPARE(g.stage.activeScreen(), &g.menu);

        // Once the file is restored, the friendly match opens normally with a balance of 100.
        QVERIFY(QFile::rename(kept, files.qualities));
        input::click(g.menu.pratelak);
        QCOMPARE(g.stage.activeScreen(), &g.zapas);
        QCOMPARE(g.zapas.money->caption(), QStringLiteral("100"));
    }
};

QTEST_MAIN(FriendlyTest)
#include "test_friendly.moc"
