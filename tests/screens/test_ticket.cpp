/*
 * Tests the ticket screen and its match screen, from the draw of eight matches to the settlement
 * of the stake. A test opens the ticket from the menu, chooses tips in the rows' lists and
 * confirms a stake with OK or Enter. It then plays each row with playRow: Hrát opens the match
 * screen, playToTheWhistle sets captions and emits 90 timeouts so the match ends on a chosen
 * score, and <- zpět returns to the ticket. The checks read captions, colours, enabled and visible
 * states, the focus widget after each step, and the messages TestGame collects.
 */
#include "controls/button.h"
#include "controls/combobox.h"
#include "controls/label.h"
#include "controls/picture.h"
#include "controls/textbox.h"
#include "controls/timer.h"
#include "rules/random.h"
#include "screens/menuscreen.h"
#include "screens/stage.h"
#include "screens/tiketyscreen.h"
#include "screens/tzapasscreen.h"
#include "screens/zapasscreen.h"
#include "support/testgame.h"

#include <QAbstractItemView>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <set>

namespace {

// The number of ticket rows; the tests treat row 7 as the last, and the draw check expects its
// teams numbered 1 to 16.
constexpr int rows = TiketyScreen::rowCount;

struct Score {
    int home;
    int away;
};

// Plays the ticket match on screen to its final whistle, arranging the draws
// so that it ends with the given score.
void playToTheWhistle(Game& g, Score score)
{
    TzapasScreen& tz = g.tzapas;
    // Fixed qualities of 500 and a single scripted draw of 0.5; with these, the expected scores
    // follow from the domaci and hoste captions set each minute.
    tz.kval_d->setCaption(QStringLiteral("500"));
    tz.kval_h->setCaption(QStringLiteral("500"));
    tz.domaci->setCaption(QStringLiteral("-5"));
    tz.hoste->setCaption(QStringLiteral("-5"));
    g.random.setScript({0.5f});
    for (int minute = 1; minute <= 90; ++minute) {
        // Each side scores in the first minutes until it has its goals.
        tz.domaci->setCaption(QString::number(minute <= score.home ? minute : -5));
        tz.hoste->setCaption(QString::number(minute <= score.away ? minute : -5));
        emit tz.Timer1->timeout();
    }
    // The script is emptied so the fixed draw does not carry into the steps that follow.
    g.random.setScript({});
}

// Plays the next ticket match through "Hrát", then returns with "<- zpět".
void playRow(Game& g, Score score)
{
    input::click(g.tikety.hrat);
    // Hrát must switch the stage straight to the match screen.
    QCOMPARE(g.stage.activeScreen(), &g.tzapas);
    // Nothing on the match screen can be used until the whistle.
    QVERIFY(!g.tzapas.isAncestorOf(g.stage.window()->focusWidget()));
    playToTheWhistle(g, score);
    // <- zpět is enabled once the match is over, and the focus lands on it, so a single key can
    // return.
    QVERIFY(g.tzapas.cmdZpet->isEnabled());
    QCOMPARE(g.stage.window()->focusWidget(), g.tzapas.cmdZpet);
    input::click(g.tzapas.cmdZpet);
}

void chooseTip(Game& g, int row, const QString& tip)
{
    ComboBox* list = g.tikety.tip[row];
    // findText gives -1 for a tip not in the list, which leaves the row with no tip.
    list->setCurrentIndex(list->findText(tip));
}

// The stake confirmed by "OK", or by Enter in the stake box.
void stake(Game& g, const QString& amount, bool byEnter = false)
{
    input::type(g.tikety.sazka, amount);
    if (byEnter) {
        // Return is sent to the stake box itself, where it must act as OK does.
        QTest::keyClick(g.tikety.sazka, Qt::Key_Return);
    } else {
        input::click(g.tikety.OK);
    }
}

// The clogo and vlogo captions hold the team numbers of each row's home and away side; the set
// drops duplicates, so a repeated team shows up as a missing number.
std::set<int> drawnTeams(const TiketyScreen& t)
{
    std::set<int> teams;
    for (int r = 0; r < rows; ++r) {
        teams.insert(t.clogo[r]->caption().toInt());
        teams.insert(t.vlogo[r]->caption().toInt());
    }
    return teams;
}

} // namespace

class TicketTest : public QObject {
    Q_OBJECT

  private slots:
    void everyDrawHoldsEachTeamOnce()
    {
        TestGame t;
        QVERIFY(t.start());
        Game& g = t.game();
        TiketyScreen& k = g.tikety;
        input::click(g.menu.tiket);
        QCOMPARE(g.stage.activeScreen(), &k);
        // Three draws in turn: the first made by opening the ticket, then one more after each
        // cmdDalsi at the end of a pass.
        for (int draw = 0; draw < 3; ++draw) {
            std::set<int> expected;
            for (int n = 1; n <= 16; ++n) {
                expected.insert(n);
            }
            QCOMPARE(drawnTeams(k), expected);
            // The menu's tymy and cisla lists must be left empty after each draw.
            QCOMPARE(g.menu.tymy->listCount(), 0);
            QCOMPARE(g.menu.cisla->listCount(), 0);
            for (int r = 0; r < rows; ++r) {
                // A fresh row has no tip (index -1) and a count_tip of 1, the neutral factor for
                // the total; its stadium is the roster's line for the home team.
                QCOMPARE(k.count_tip[r]->caption(), QStringLiteral("1"));
                QCOMPARE(k.tip[r]->listIndex(), -1);
                QVERIFY(!k.kurz02[r]->caption().isEmpty());
                QCOMPARE(k.stadionl[r]->caption(),
                         *roster::fetchLine(g.roster.stadiums, k.clogo[r]->caption().toInt()));
            }
            // m counts played rows and mvyhra shows the total odds, both 0 before any stake; the
            // stake box reads 0.
            QCOMPARE(k.m->caption(), QStringLiteral("0"));
            QCOMPARE(k.mvyhra->caption(), QStringLiteral("0"));
            QCOMPARE(k.sazka->text(), QStringLiteral("0"));
            QVERIFY(!k.hrat->isVisible() && k.OK->isVisible());
            // hrat takes OK's place at the same x and is shown only after a stake is accepted.
            QCOMPARE(k.hrat->x(), k.OK->x());
            input::click(k.cmdDalsi);
        }
    }

    void tipsMarkTheirOddsAndMakeTheTotal()
    {
        TestGame t;
        QVERIFY(t.start());
        Game& g = t.game();
        TiketyScreen& k = g.tikety;
        input::click(g.menu.tiket);
        // With no tip chosen, every row counts as 1, so the total is 1,00.
        input::click(k.countv);
        QCOMPARE(k.mvyhra->caption(), QStringLiteral("1,00"));

        k.kurz1[0]->setCaption(QStringLiteral("1,5"));
        k.kurz02[0]->setCaption(QStringLiteral("4"));
        k.kurz0[3]->setCaption(QStringLiteral("2"));
        // Choosing 02 and then 1 must leave only the latest tip's odds in bold.
        chooseTip(g, 0, QStringLiteral("02"));
        chooseTip(g, 0, QStringLiteral("1"));
        chooseTip(g, 3, QStringLiteral("0"));
        QVERIFY(k.kurz1[0]->fontBold());
        QVERIFY(!k.kurz02[0]->fontBold());
        QCOMPARE(k.count_tip[0]->caption(), QStringLiteral("1,5"));
        input::click(k.countv);
        // 1,5 from row 0 times 2 from row 3, with the other six rows at 1, gives a total of 3,00.
        QCOMPARE(k.mvyhra->caption(), QStringLiteral("3,00"));
    }

    // Typing into a row's list, open (Alt+Down) or closed, as a player does
    // who bets from the keyboard.
    void theKeyboardChoosesWhatWasTyped_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("tip");

        // Turns a string of digits into Qt key codes, "1" into Qt::Key_1, relying on Key_0 to
        // Key_9 being consecutive.
        const auto keys = [](const char* typed) {
            QList<int> codes;
            for (const char* c = typed; *c; ++c) {
                codes << (Qt::Key_0 + (*c - '0'));
            }
            return codes;
        };
        // (list showed, keys typed, expected item), in an open list and in a
        // closed one: the item whose text was typed, whatever was shown.
        const QString none;
        const struct {
            const char* name;
            QString before;
            QList<int> keys;
            QString tip;
        } table[] = {
            {"nothing, 1", none, keys("1"), "1"},
            {"nothing, 0", none, keys("0"), "0"},
            {"nothing, 2", none, keys("2"), "2"},
            {"nothing, 1 0 in one run", none, keys("10"), "10"},
            {"nothing, 0 2 in one run", none, keys("02"), "02"},
            {"2, 1", "2", keys("1"), "1"},
            {"0, 0", "0", keys("0"), "0"},
            {"2, 0", "2", keys("0"), "0"},
            {"1, 1", "1", keys("1"), "1"},
            {"10, 1", "10", keys("1"), "1"},
            {"02, 0", "02", keys("0"), "0"},
            {"2, 1 0 in one run", "2", keys("10"), "10"},
            {"1, 0 2 in one run", "1", keys("02"), "02"},
            {"nothing, 1 1 is 1", none, keys("11"), "1"},
            {"nothing, 1 2 starts anew at 2", none, keys("12"), "2"},
            {"10, a key that starts no item", "10", keys("5"), "10"},
            {"nothing, a key that starts no item", none, keys("5"), ""},
        };
        // Open as a window of its own, closed, and open inside the game's
        // window (as through Xwayland).
        for (const auto& row : table) {
            // Every table row runs three times, once for each way of typing.
            for (const char* how : {"open", "closed", "in the window"}) {
                QTest::addRow("%s, %s", how, row.name)
                    << row.before << QString::fromLatin1(how) << row.keys << row.tip;
            }
        }
        // Down follows the list's order: from no choice, one Down gives 1 and two give 0, and from
        // 2 it gives 10. Only open lists get these rows.
        for (const QString& how : {QStringLiteral("open"), QStringLiteral("in the window")}) {
            QTest::addRow("%s, Down", qPrintable(how))
                << none << how << QList<int>{Qt::Key_Down} << "1";
            QTest::addRow("%s, Down Down", qPrintable(how))
                << none << how << QList<int>{Qt::Key_Down, Qt::Key_Down} << "0";
            QTest::addRow("%s on 2, Down", qPrintable(how))
                << "2" << how << QList<int>{Qt::Key_Down} << "10";
        }
    }
    void theKeyboardChoosesWhatWasTyped()
    {
        QFETCH(QString, before);
        QFETCH(QString, how);
        const bool open = how != QLatin1String("closed");
        const bool inWindow = how == QLatin1String("in the window");
        // The in-window setting is shared by every ComboBox. The guard sets it back to false even
        // when a check fails and returns early, so later rows start from the default.
        ComboBox::setListsInWindow(inWindow);
        const auto restore = qScopeGuard([] { ComboBox::setListsInWindow(false); });
        QFETCH(QList<int>, keys);
        QFETCH(QString, tip);

        TestGame t;
        QVERIFY(t.start());
        Game& g = t.game();
        input::click(g.menu.tiket);
        // Keys only arrive in an active window.
        QVERIFY(QTest::qWaitForWindowActive(&g.stage));
        const int row = 2;
        ComboBox* list = g.tikety.tip[row];
        if (!before.isEmpty()) {
            chooseTip(g, row, before);
        }
        // The list gets the focus so that a closed list takes the keys itself.
        list->setFocus();
        QWidget* typedInto = list;
        if (open) {
            // Alt+Down opens the list; the keys then go to what shows the items, not to the box.
            QTest::keyClick(list, Qt::Key_Down, Qt::AltModifier);
            if (inWindow) {
                // In the window, the list is a child found by the name inWindowList, not a popup.
                typedInto = list->window()->findChild<QWidget*>(QStringLiteral("inWindowList"));
                QVERIFY(typedInto && typedInto->isVisible());
                // Under the box, in the window that holds it.
                QCOMPARE(typedInto->window(), list->window());
                // Its left edge must line up with the box, and its top must lie at or below the
                // box's bottom edge.
                QCOMPARE(typedInto->mapToGlobal(QPoint(0, 0)).x(),
                         list->mapToGlobal(QPoint(0, 0)).x());
                QVERIFY(typedInto->mapToGlobal(QPoint(0, 0)).y() >=
                        list->mapToGlobal(QPoint(0, list->height())).y());
            } else {
                // Otherwise the keys go to the popup's view, once its window is exposed.
                typedInto = list->view();
                QVERIFY(QTest::qWaitForWindowExposed(typedInto->window()));
            }
        }
        for (int key : keys) {
            QTest::keyClick(typedInto, static_cast<Qt::Key>(key));
        }
        if (open) {
            // Nothing to take: the list is closed as it was opened, by keys.
            QTest::keyClick(typedInto, tip.isEmpty() ? Qt::Key_Escape : Qt::Key_Return);
            QVERIFY(!typedInto->isVisible());
        }
        // The box shows the expected item: the one typed, or the earlier one when the key starts
        // no item.
        QCOMPARE(list->text(), tip);
        if (tip.isEmpty()) {
            // With no tip, the row's factor stays 1.
            QCOMPARE(g.tikety.count_tip[row]->caption(), QStringLiteral("1"));
            return;
        }
        const auto odds = g.tikety.oddsLabels(row);
        // The chosen index picks the row's odds label: count_tip copies its caption and the label
        // turns bold.
        QCOMPARE(g.tikety.count_tip[row]->caption(), odds[list->listIndex()]->caption());
        QVERIFY(odds[list->listIndex()]->fontBold());
    }

    void okChecksTheStake_data()
    {
        QTest::addColumn<bool>("byEnter");
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("accountAfter");
        const QString minimum = QStringLiteral("Minimální vklad je 10 Kč");
        // Enter in the stake box, the same as a click on the button.
        for (const bool byEnter : {false, true}) {
            const auto row = [byEnter](const char* name) -> QTestData& {
                return QTest::addRow("%s%s", name, byEnter ? ", Enter" : "") << byEnter;
            };
            // Each amount is taken from the account given first; accountAfter is what remains once
            // the stake is taken off.
            row("ten") << "100"
                       << "10" << QString() << "90";
            row("whole account") << "100"
                                 << "100" << QString() << "0";
            // A dot is accepted as the decimal point and the account is then shown with a comma:
            // 100 − 12.5 = 87,5.
            row("decimals") << "100"
                            << "12.5" << QString() << "87,5";
            // 262 − 253,82 = 8,18, kept to two decimals.
            row("most of the account") << "262"
                                       << "253,82" << QString() << "8,18";
            // 9,99 is below the 10 Kč minimum; "nan" and an empty box get the same message, and
            // the account stays at 100.
            row("below ten") << "100"
                             << "9,99" << minimum << "100";
            row("not a number") << "100"
                                << "nan" << minimum << "100";
            row("empty") << "100"
                         << "" << minimum << "100";
            // 10 meets the minimum but is more than the 5 in the account, so a different message
            // is given.
            row("account of 5") << "5"
                                << "10" << QStringLiteral("Nemáš tolik peněz") << "5";
        }
    }

    void okChecksTheStake()
    {
        QFETCH(bool, byEnter);
        QFETCH(QString, account);
        QFETCH(QString, amount);
        QFETCH(QString, message);
        QFETCH(QString, accountAfter);
        TestGame t;
        QVERIFY(t.start());
        Game& g = t.game();
        TiketyScreen& k = g.tikety;
        input::click(g.menu.tiket);
        k.konto->setCaption(account);
        stake(g, amount, byEnter);
        // An accepted stake gives no message; a refused one gives exactly its message.
        QCOMPARE(t.messages(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(k.konto->caption(), accountAfter);
        // mvyhra reads 1,00 after OK in every row, accepted or not: the total of a ticket with no
        // tips.
        QCOMPARE(k.mvyhra->caption(), QStringLiteral("1,00"));
        const bool accepted = message.isEmpty();
        // Acceptance swaps OK for Hrát and locks the tips and the next-ticket button; a refusal
        // leaves everything as it was.
        QCOMPARE(k.hrat->isVisible(), accepted);
        QCOMPARE(k.OK->isVisible(), !accepted);
        QCOMPARE(k.tip[0]->isEnabled(), !accepted);
        QCOMPARE(k.cmdDalsi->isEnabled(), !accepted);
    }

    void eachMatchMarksItsRow_data()
    {
        QTest::addColumn<QString>("tip");
        QTest::addColumn<int>("home");
        QTest::addColumn<int>("away");
        QTest::addColumn<uint>("mark");
        QTest::addColumn<int>("border");
        // Per these rows: 02 is right on 1:1 and 0:3 and wrong on 2:1, 2 is wrong on 1:1, 10 is
        // right on 2:2, and 1 is right on 10:9. A right row is marked green, a wrong one red.
        QTest::newRow("02 on 1:1") << "02" << 1 << 1 << uint(vbcolor::green) << 1;
        QTest::newRow("02 on 0:3") << "02" << 0 << 3 << uint(vbcolor::green) << 1;
        QTest::newRow("02 on 2:1") << "02" << 2 << 1 << uint(vbcolor::red) << 1;
        QTest::newRow("2 on 1:1") << "2" << 1 << 1 << uint(vbcolor::red) << 1;
        QTest::newRow("10 on 2:2") << "10" << 2 << 2 << uint(vbcolor::green) << 1;
        QTest::newRow("1 on 10:9") << "1" << 10 << 9 << uint(vbcolor::green) << 1;
        // A row with no tip stays white and has no border.
        QTest::newRow("no tip") << "" << 0 << 0 << uint(vbcolor::white) << 0;
    }

    void eachMatchMarksItsRow()
    {
        QFETCH(QString, tip);
        QFETCH(int, home);
        QFETCH(int, away);
        QFETCH(uint, mark);
        QFETCH(int, border);
        TestGame t;
        QVERIFY(t.start());
        Game& g = t.game();
        TiketyScreen& k = g.tikety;
        input::click(g.menu.tiket);
        if (!tip.isEmpty()) {
            chooseTip(g, 0, tip);
        }
        const QString homeName = k.tym_d[0]->caption();
        stake(g, QStringLiteral("10"));
        playRow(g, {home, away});
        // After its match, row 0's tick carries the colour and border for the result.
        QCOMPARE(k.tick[0]->backColor(), mark);
        QCOMPARE(k.tick[0]->borderStyle(), border);
        // The home team's caption gains the home goals in brackets; the away caption is checked by
        // its last three characters, "(n)" for a one-digit score.
        QCOMPARE(k.tym_d[0]->caption(), homeName + QStringLiteral("(%1)").arg(home));
        QCOMPARE(k.tym_h[0]->caption().right(3), QStringLiteral("(%1)").arg(away));
        // lbltick counts the rows not marked wrong: 1 for a right tip or no tip, 0 for a wrong
        // one.
        QCOMPARE(k.lbltick->caption(),
                 mark == vbcolor::red ? QStringLiteral("0") : QStringLiteral("1"));
    }

    void aTicketFromTheDrawToTheSettlement_data()
    {
        QTest::addColumn<QString>("totalOdds");
        QTest::addColumn<bool>("lastRowRight");
        QTest::addColumn<QString>("account");
        // The stake of 10 leaves 90, and a win adds 10 × the total odds. 90 + 34,5 = 124,5 is
        // expected as 124 and 90 + 35,5 = 125,5 as 126, so halves go to the even whole number.
        QTest::newRow("won at 3,45") << "3,45" << true << "124";
        QTest::newRow("won at 3,55") << "3,55" << true << "126";
        // One wrong row loses the ticket, and the account stays at 90.
        QTest::newRow("seven right, one wrong") << "3,45" << false << "90";
    }

    void aTicketFromTheDrawToTheSettlement()
    {
        QFETCH(QString, totalOdds);
        QFETCH(bool, lastRowRight);
        QFETCH(QString, account);
        TestGame t;
        QVERIFY(t.start());
        Game& g = t.game();
        TiketyScreen& k = g.tikety;
        input::click(g.menu.tiket);
        chooseTip(g, 0, QStringLiteral("1"));
        // Row 0 is tipped 1 and row 7 is tipped 0; the six rows between them have no tip.
        chooseTip(g, 7, QStringLiteral("0"));
        stake(g, QStringLiteral("10"));
        QCOMPARE(k.konto->caption(), QStringLiteral("90"));
        // The total is set by hand after the stake, so the payout does not depend on the drawn
        // odds.
        k.mvyhra->setCaption(totalOdds);

        for (int row = 0; row < rows; ++row) {
            // j shows the index of the row about to be played.
            QCOMPARE(g.tzapas.j->caption(), QString::number(row));
            const bool wrong = row == 7 && !lastRowRight;
            // Row 0 ends 1:0 for its tip of 1. Row 7 ends 0:0 for its tip of 0, or 2:1 to make it
            // wrong. The untipped rows end 0:0.
            playRow(g, row == 0 ? Score{1, 0} : wrong ? Score{2, 1} : Score{0, 0});
            QCOMPARE(g.stage.activeScreen(), &k);
            QCOMPARE(k.m->caption(), QString::number(row + 1));
            // Hrát stays enabled until the eighth row has been played.
            QCOMPARE(k.hrat->isEnabled(), row < 7);
        }
        QCOMPARE(k.konto->caption(), account);
        // After the last row, j is back at 0.
        QCOMPARE(g.tzapas.j->caption(), QStringLiteral("0"));
        QCOMPARE(k.lbltick->caption(), lastRowRight ? QStringLiteral("8") : QStringLiteral("7"));
        QVERIFY(k.cmdDalsi->isEnabled());
        QVERIFY(k.hrat->isVisible());

        // A new ticket keeps the settled account and brings OK back.
        input::click(k.cmdDalsi);
        QCOMPARE(k.konto->caption(), account);
        QVERIFY(k.OK->isVisible() && !k.hrat->isVisible());
        input::click(k.cmdZpet);
        QCOMPARE(g.stage.activeScreen(), &g.menu);
        // Leaving to the menu resets the ticket account to 100.
        QCOMPARE(k.konto->caption(), QStringLiteral("100"));
    }

    // A ticket played by keys alone: keys pressed while a match runs do
    // nothing; at its whistle "<- zpět" has the focus and one Enter goes
    // back to the ticket.
    void aTicketIsPlayedByKeysAlone()
    {
        TestGame t;
        QVERIFY(t.start());
        Game& g = t.game();
        TiketyScreen& k = g.tikety;
        TzapasScreen& tz = g.tzapas;
        // The stage window must hold the focus for keys to reach it.
        QVERIFY(input::focusWindow(&g.stage));
        g.menu.tiket->setFocus(Qt::TabFocusReason);
        // Return on the focused menu button opens the ticket, as a click would.
        input::key(Qt::Key_Return);
        QCOMPARE(g.stage.activeScreen(), &k);
        chooseTip(g, 0, QStringLiteral("1"));
        input::type(k.sazka, QStringLiteral("10"));
        // Return right after typing confirms the stake, because the focus is still in the stake
        // box.
        input::key(Qt::Key_Return);
        QVERIFY(k.hrat->isVisible());
        // 10 × 2,5 = 25 on top of 90 gives the 115 checked at the end.
        k.mvyhra->setCaption(QStringLiteral("2,5"));
        k.hrat->setFocus(Qt::TabFocusReason);

        for (int row = 0; row < rows; ++row) {
            // Each round must start with the focus back on Hrát.
            QCOMPARE(QApplication::focusWidget(), k.hrat);
            input::key(Qt::Key_Space);
            QCOMPARE(g.stage.activeScreen(), &tz);
            for (Qt::Key stray : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Tab}) {
                // Stray keys are sent to the window while the match runs; none may leave the
                // screen or play another row.
                QTest::keyClick(g.stage.window(), stray);
                QCOMPARE(g.stage.activeScreen(), &tz);
                QCOMPARE(k.m->caption(), QString::number(row + 1));
            }
            playToTheWhistle(g, row == 0 ? Score{1, 0} : Score{0, 0});
            QCOMPARE(QApplication::focusWidget(), tz.cmdZpet);
            input::key(Qt::Key_Return);
            QCOMPARE(g.stage.activeScreen(), &k);
            QCOMPARE(k.tym_d[row]->caption().endsWith(QLatin1Char(')')), true);
            // Row 0's right tip is green; the untipped rows stay white.
            QCOMPARE(k.tick[row]->backColor(), row == 0 ? vbcolor::green : vbcolor::white);
        }
        // "Hrát" is done with, and so is "?": the focus passes on to the next ticket.
        QVERIFY(!k.countv->isEnabled());
        QCOMPARE(QApplication::focusWidget(), k.cmdDalsi);
        QCOMPARE(k.konto->caption(), QStringLiteral("115"));
        QVERIFY(k.cmdDalsi->isEnabled());
    }

    // Back on the menu as after "<- zpět": the ticket account starts again
    // at 100, the friendly one is not touched.
    void aRosterThatGoesBadRefusesTheNextTicket()
    {
        // The roster is copied into a temporary folder, so it can be broken without touching the
        // repository's files.
        QTemporaryDir folder;
        const roster::Files files = TestGame::rosterCopiedTo(folder.path());
        TestGame t(files);
        QVERIFY(t.start());
        Game& g = t.game();
        input::click(g.menu.tiket);
        // Both accounts are set away from 100 to show which one gets reset.
        g.tikety.konto->setCaption(QStringLiteral("340"));
        g.zapas.money->setCaption(QStringLiteral("60"));

        QFile file(files.stadiums);
        // The stadium file is cut to a single line, which the next draw refuses.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("Jen jeden stadion\r\n");
        file.close();
        // The next ticket's draw fails: exactly one message, mentioning stvh.tip, and a return to
        // the menu.
        input::click(g.tikety.cmdDalsi);
        QCOMPARE(t.messages().size(), 1);
        QVERIFY(t.messages()[0].contains(QStringLiteral("stvh.tip")));
        QCOMPARE(g.stage.activeScreen(), &g.menu);
        QVERIFY(!g.tikety.isVisible());
        QCOMPARE(g.tikety.konto->caption(), QStringLiteral("100"));
        QCOMPARE(g.zapas.money->caption(), QStringLiteral("60"));

        QVERIFY(QFile::remove(files.stadiums));
        // With the repository's stadium file copied back, the ticket opens again with a fresh 100.
        QVERIFY(QFile::copy(TestGame::repositoryRoster().stadiums, files.stadiums));
        input::click(g.menu.tiket);
        QCOMPARE(g.stage.activeScreen(), &g.tikety);
        QCOMPARE(g.tikety.konto->caption(), QStringLiteral("100"));
    }

    void theMatchScreenShowsTheRowAtTheHomeStadium()
    {
        TestGame t;
        QVERIFY(t.start());
        Game& g = t.game();
        TiketyScreen& k = g.tikety;
        input::click(g.menu.tiket);
        stake(g, QStringLiteral("10"));
        input::click(k.hrat);
        TzapasScreen& tz = g.tzapas;
        // The match screen takes row 0's teams, qualities and stadium from the ticket.
        QCOMPARE(tz.tym_d->caption(), k.tym_d[0]->caption());
        QCOMPARE(tz.kval_h->caption(), k.kval_h[0]->caption());
        QCOMPARE(tz.lblstadion->caption(), k.stadionl[0]->caption());
        // A stadium picture is loaded for the match.
        QVERIFY(!tz.stadiont->picture().isNull());
        QCOMPARE(tz.cas->text(), QStringLiteral("0"));
        // Before any timeout, the clock shows 0, <- zpět is disabled and Timer1 is enabled.
        QVERIFY(!tz.cmdZpet->isEnabled());
        QVERIFY(tz.Timer1->isEnabled());
        QVERIFY(!tz.domaci->caption().isEmpty());
    }
};

QTEST_MAIN(TicketTest)
#include "test_ticket.moc"
