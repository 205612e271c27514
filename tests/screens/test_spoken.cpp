/*
 * Checks what the accessibility layer reports for the game's screens and what the announcer says
 * during play. Each test starts its own TestGame and drives the screens with input clicks and
 * typing, or by emitting a screen's Timer1 timeout once per match minute. It then reads names,
 * roles, states, relations and actions through QAccessibleInterface. Expected names are built from
 * the captions current at check time, so the random draw of teams and odds does not matter. The
 * announcement tests compare the Announcer's history, which keeps every text, with what its
 * announced signal and its own accessible name deliver.
 */
#include "controls/announcer.h"
#include "controls/button.h"
#include "controls/combobox.h"
#include "controls/label.h"
#include "controls/picture.h"
#include "controls/shape.h"
#include "controls/textbox.h"
#include "controls/timer.h"
#include "match/announcements.h"
#include "rules/random.h"
#include "screens/menuscreen.h"
#include "screens/stage.h"
#include "screens/tiketyscreen.h"
#include "screens/tzapasscreen.h"
#include "screens/zapasscreen.h"
#include "support/testgame.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QSignalSpy>
#include <QTest>
#include <functional>

// What a screen reader gets from each screen: names, roles and states read
// through Qt's accessibility interfaces, as the bus hands them on; and what
// it is told as a match goes on.

namespace {

// Returns the interface Qt builds for the widget; every check reads through it, as a screen reader
// would, rather than from the widget itself.
QAccessibleInterface* face(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget);
}

// Only the Name text is read, the one a screen reader speaks first for a control.
QString nameOf(QWidget* widget) { return face(widget)->text(QAccessible::Name); }

// One row of the expectation table. control serves only to label failure messages. widget and name
// are functions of the Game, so each row fetches its control and builds its expected name from the
// captions current when the row is checked.
struct Expected {
    const char* control;
    std::function<QWidget*(Game&)> widget;
    std::function<QString(Game&)> name;
    QAccessible::Role role;
};

QString caption(const Label* label) { return label->caption(); }

// What a control shows a sighted player, if it shows a text.
QString shownText(const QWidget* w)
{
    // A label is tried first, then a button; anything else yields an empty string.
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        return label->text();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
        return button->text();
    }
    return {};
}

// A friendly match from the menu, arranged to end 2:1 for the home side
// (goals in minutes 10 and 70, the away goal in 50) on tip "1" at 3,85 with
// 10 Kč, ready for "Hrát".
ZapasScreen& arrangeTwoOne(Game& g)
{
    // pratelak opens the friendly match screen; the captions below are set after it opens,
    // replacing what it shows for this match.
    input::click(g.menu.pratelak);
    ZapasScreen& z = g.zapas;
    input::click(z.tip1);
    input::type(z.sazka, QStringLiteral("10"));
    // With a stake of 10 at 3,85 a win pays 10 × 3,85 = 38,5, the figure the payout announcement
    // expects.
    z.kurz1->setCaption(QStringLiteral("3,85"));
    z.kval_d->setCaption(QStringLiteral("30"));
    z.kval_h->setCaption(QStringLiteral("500"));
    // These captions, with the single scripted draw of 0.5, are what fix the goal minutes;
    // changing any of them changes every expected score and announcement that uses this helper.
    z.domaci->setCaption(QStringLiteral("10"));
    z.hoste->setCaption(QStringLiteral("50"));
    g.random.setScript({0.5f});
    return z;
}

void playToTheWhistle(Timer* timer)
{
    // One timeout per minute: 90 emissions play a whole match without waiting for the real timer.
    for (int minute = 1; minute <= 90; ++minute) {
        emit timer->timeout();
    }
}

// Every showing control of a screen, the screen itself included.
QList<QWidget*> showing(QWidget* screen)
{
    // The screen heads the list so its own accessible name is checked too; findChildren reaches
    // every descendant, not only direct children.
    QList<QWidget*> all{screen};
    for (QWidget* w : screen->findChildren<QWidget*>()) {
        // isVisible is true only when the widget and all its ancestors are shown, so the screen
        // must be shown before this is called.
        if (w->isVisible()) {
            all.append(w);
        }
    }
    return all;
}

} // namespace

class SpokenTest : public QObject {
    Q_OBJECT

  private slots:
    void eachControlReadsWithItsMeaning()
    {
        // Each test starts its own game, so no screen carries state over from another test.
        TestGame t;
        QVERIFY(t.start());
        Game& g = t.game();
        // The friendly screen is opened so its controls hold their match captions; the ticket and
        // match screens in the table are read without being opened.
        input::click(g.menu.pratelak);
        ZapasScreen& z = g.zapas;
        // clang-format off
        const std::vector<Expected> table{
            {"zapas",     [](Game& g) { return &g.zapas; },           [](Game&) { return QStringLiteral("Ventolo – přátelský zápas"); }, QAccessible::Pane},
            {"logo_d",    [](Game& g) { return g.zapas.logo_d; },     [](Game& g) { return "Znak klubu " + caption(g.zapas.tym_d); }, QAccessible::Graphic},
            {"logo_h",    [](Game& g) { return g.zapas.logo_h; },     [](Game& g) { return "Znak klubu " + caption(g.zapas.tym_h); }, QAccessible::Graphic},
            {"tym_d",     [](Game& g) { return g.zapas.tym_d; },      [](Game& g) { return "Domácí: " + caption(g.zapas.tym_d); }, QAccessible::StaticText},
            {"goly_h",    [](Game& g) { return g.zapas.goly_h; },     [](Game&) { return QStringLiteral("Góly hostů 0"); }, QAccessible::StaticText},
            {"cas",       [](Game& g) { return g.zapas.cas; },        [](Game&) { return QStringLiteral("Minuta 0"); }, QAccessible::StaticText},
            {"polocas",   [](Game& g) { return g.zapas.polocas; },    [](Game&) { return QStringLiteral("Poločas, zatím nehrán"); }, QAccessible::StaticText},
            {"strelci_d", [](Game& g) { return g.zapas.strelci_d; },  [](Game&) { return QStringLiteral("Góly domácích: žádné"); }, QAccessible::StaticText},
            {"money",     [](Game& g) { return g.zapas.money; },      [](Game&) { return QStringLiteral("Konto 100 Kč"); }, QAccessible::StaticText},
            {"tip",       [](Game& g) { return g.zapas.tip; },        [](Game&) { return QStringLiteral("Tip nezvolen"); }, QAccessible::StaticText},
            {"sazka",     [](Game& g) { return g.zapas.sazka; },      [](Game&) { return QStringLiteral("Sázka"); }, QAccessible::EditableText},
            {"tip1",      [](Game& g) { return g.zapas.tip1; },       [](Game& g) { return "1, kurz " + caption(g.zapas.kurz1); }, QAccessible::RadioButton},
            {"tip02",     [](Game& g) { return g.zapas.tip02; },      [](Game& g) { return "02, kurz " + caption(g.zapas.kurz02); }, QAccessible::RadioButton},
            {"kurz10",    [](Game& g) { return g.zapas.kurz10; },     [](Game& g) { return "Kurz na 10: " + caption(g.zapas.kurz10); }, QAccessible::StaticText},
            {"Command1",  [](Game& g) { return g.zapas.Command1; },   [](Game&) { return QStringLiteral("Hrát"); }, QAccessible::Button},
            {"tikety",    [](Game& g) { return &g.tikety; },          [](Game&) { return QStringLiteral("Ventolo – tiket"); }, QAccessible::Pane},
            {"tym_d(0)",  [](Game& g) { return g.tikety.tym_d[0]; },  [](Game& g) { return QStringLiteral("Zápas 1: %1 – %2, bez tipu").arg(caption(g.tikety.tym_d[0]), caption(g.tikety.tym_h[0])); }, QAccessible::StaticText},
            {"kurz2(7)",  [](Game& g) { return g.tikety.kurz2[7]; },  [](Game& g) { return "Zápas 8, kurz na 2: " + caption(g.tikety.kurz2[7]); }, QAccessible::StaticText},
            {"konto",     [](Game& g) { return g.tikety.konto; },     [](Game&) { return QStringLiteral("Konto 100 Kč"); }, QAccessible::StaticText},
            {"sazka",     [](Game& g) { return g.tikety.sazka; },     [](Game&) { return QStringLiteral("Sázka"); }, QAccessible::EditableText},
            {"mvyhra",    [](Game& g) { return g.tikety.mvyhra; },    [](Game&) { return QStringLiteral("celkový kurz 0"); }, QAccessible::StaticText},
            {"countv",    [](Game& g) { return g.tikety.countv; },    [](Game&) { return QStringLiteral("Spočítat celkový kurz"); }, QAccessible::Button},
            {"tzapas",    [](Game& g) { return &g.tzapas; },          [](Game&) { return QStringLiteral("Ventolo – zápas tiketu"); }, QAccessible::Pane},
            {"stadiont",  [](Game& g) { return g.tzapas.stadiont; },  [](Game& g) { return "Stadion " + caption(g.tzapas.lblstadion); }, QAccessible::Graphic},
            {"cas",       [](Game& g) { return g.tzapas.cas; },       [](Game&) { return QStringLiteral("Minuta 0"); }, QAccessible::StaticText},
            {"menu",      [](Game& g) { return &g.menu; },            [](Game&) { return QStringLiteral("Ventolo – hlavní menu"); }, QAccessible::Pane},
            {"Image1",    [](Game& g) { return g.menu.Image1; },      [](Game&) { return QStringLiteral("Znak ligy"); }, QAccessible::Button},
            {"cmdExit",   [](Game& g) { return g.menu.cmdExit; },     [](Game&) { return QStringLiteral("Zavřít"); }, QAccessible::Button},
            {"Image2",    [](Game& g) { return g.menu.Image2; },      [](Game&) { return QStringLiteral("Znak autorů"); }, QAccessible::Graphic},
        };
        // clang-format on
        QVERIFY(!z.kurz1->caption().isEmpty());
        // Rows are checked in table order. The kurz1 check above keeps the tip1 row from passing
        // on a bare "1, kurz ". A missing interface fails with the row's control name, and a wrong
        // role prints its number.
        for (const Expected& row : table) {
            QAccessibleInterface* f = face(row.widget(g));
            QVERIFY2(f, row.control);
            // Names are compared exactly, including the dash and diacritics.
            QCOMPARE(f->text(QAccessible::Name), row.name(g));
            QVERIFY2(
                f->role() == row.role,
                qPrintable(
                    QStringLiteral("%1: role %2").arg(QLatin1String(row.control)).arg(f->role())));
        }
        // A label ties the stake box to what it shows, and the clock is read
        // only, with no text that could be edited or read out minute by minute.
        const auto labelled = face(z.sazka)->relations(QAccessible::Label);
        // Exactly one label relation, pointing at Label4, ties the stake box to its visible
        // caption.
        QCOMPARE(labelled.size(), 1);
        QCOMPARE(labelled.front().first->object(), z.Label4);
        QVERIFY(face(z.cas)->state().readOnly);
        QVERIFY(!face(z.cas)->textInterface() && !face(z.cas)->editableTextInterface());
        // A team logo must accept the focus, so a keyboard user can reach it and hear its name.
        QVERIFY(face(z.logo_d)->state().focusable);
        // The clickable outcomes still press.
        QVERIFY(face(z.tip0)->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
    }

    void theFiguresFollowWhatTheScreenShows()
    {
        TestGame t;
        QVERIFY(t.start());
        Game& g = t.game();
        ZapasScreen& z = arrangeTwoOne(g);
        // The tip label's name changes from "Tip nezvolen" to "Tip 1" as soon as the outcome is
        // clicked, before play starts.
        QCOMPARE(nameOf(z.tip), QStringLiteral("Tip 1"));
        input::click(z.Command1);
        // Hrát takes the stake of 10 from the starting 100.
        QCOMPARE(nameOf(z.money), QStringLiteral("Konto 90 Kč"));
        // Only the first half is played: 45 timeouts put the clock at 45, after the home goal in
        // minute 10 and before the away goal in 50.
        for (int minute = 1; minute <= 45; ++minute) {
            emit z.Timer1->timeout();
        }
        QCOMPARE(nameOf(z.cas), QStringLiteral("Minuta 45"));
        // Once the half has been played, the half-time label reads its score instead of "Poločas,
        // zatím nehrán".
        QCOMPARE(nameOf(z.polocas), QStringLiteral("Poločas 1:0"));
        QCOMPARE(nameOf(z.strelci_d), QStringLiteral("Góly domácích: 10. minuta"));
        // The away logo is still named from the away team's caption while the match runs.
        QCOMPARE(nameOf(z.logo_h), "Znak klubu " + z.tym_h->caption());
    }

    void theChosenOutcomeIsChecked()
    {
        TestGame t;
        QVERIFY(t.start());
        Game& g = t.game();
        input::click(g.menu.pratelak);
        ZapasScreen& z = g.zapas;
        // Before any choice, every outcome label must be checkable and none checked.
        for (Label* outcome : z.outcomeLabels()) {
            QVERIFY(face(outcome)->state().checkable);
            QVERIFY(!face(outcome)->state().checked);
        }
        // Pressing through the accessibility action, not a click, must choose the outcome just as
        // a click does.
        face(z.tip10)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        for (Label* outcome : z.outcomeLabels()) {
            // Exactly the pressed outcome reads as checked; the others stay unchecked, as in a
            // radio group.
            QCOMPARE(bool(face(outcome)->state().checked), outcome == z.tip10);
        }
        input::click(z.tip2);
        // A later click moves the checked state, clearing the earlier choice.
        QVERIFY(face(z.tip2)->state().checked && !face(z.tip10)->state().checked);
    }

    void aTicketRowReadsItsMatchTipAndOdds()
    {
        TestGame t;
        QVERIFY(t.start());
        Game& g = t.game();
        input::click(g.menu.tiket);
        TiketyScreen& k = g.tikety;
        // Row 2 is the third row, named "Zápas 3" below; index 3 in its list is the tip "10", as
        // the list's name then shows.
        ComboBox* list = k.tip[2];
        list->setCurrentIndex(3);
        const QString match =
            QStringLiteral("Zápas 3: %1 – %2").arg(k.tym_d[2]->caption(), k.tym_h[2]->caption());
        // On Linux a list is named by its value; its label reads the row.
        QCOMPARE(nameOf(list), QStringLiteral("10"));
        // The match first, then the row's five odds.
        const auto labelled = face(list)->relations(QAccessible::Label);
        // The count ties the list to its row's match label plus its five odds labels; the order
        // matters because front and back are checked.
        QCOMPARE(labelled.size(), 6);
        QCOMPARE(labelled.front().first->object(), k.tym_d[2]);
        QCOMPARE(labelled.back().first->text(QAccessible::Name),
                 "Zápas 3, kurz na 02: " + k.kurz02[2]->caption());
        // A lambda, so the row's name is read again on each call and a later caption change shows
        // up.
        const auto rowName = [&] { return labelled.front().first->text(QAccessible::Name); };
        // The match label's name gains the chosen tip and that tip's odds, taken from kurz10
        // because index 3 is "10".
        QCOMPARE(rowName(), match + ", tip 10, kurz " + k.kurz10[2]->caption());
        // count_tip holds the chosen tip's odds for the total and must equal the same caption.
        QCOMPARE(k.count_tip[2]->caption(), k.kurz10[2]->caption());
        // The open list reads each tip with its odds; it shows the tip alone.
        QCOMPARE(list->itemData(4, Qt::AccessibleTextRole).toString(),
                 "02, kurz " + k.kurz02[2]->caption());
        // The item's visible text stays the bare tip, while AccessibleTextRole adds the odds for
        // the reader.
        QCOMPARE(list->itemText(4), QStringLiteral("02"));
        // Changing the odds after the choice must show in the row's name at once, as "kurz 1,5".
        k.kurz10[2]->setCaption(QStringLiteral("1,5"));
        QCOMPARE(rowName(), match + ", tip 10, kurz 1,5");
    }

    void aTipIsChosenThroughTheBus()
    {
        TestGame t;
        QVERIFY(t.start());
        Game& g = t.game();
        input::click(g.menu.tiket);
        TiketyScreen& k = g.tikety;
        ComboBox* list = k.tip[4];
        // The closed list's items, as the bus reaches them: "02" is the fifth.
        QAccessibleInterface* items = face(list)->child(0);
        QVERIFY(items);
        QAccessibleInterface* item = nullptr;
        // Every item is scanned, so the test finds the item by what it reads instead of by its
        // position; if several matched, the last one would be kept.
        for (int i = 0; i < items->childCount(); ++i) {
            if (items->child(i)->text(QAccessible::Name).startsWith(QLatin1String("02, kurz"))) {
                item = items->child(i);
            }
        }
        QVERIFY(item && item->actionInterface());
        // The toggle action is how a screen reader picks an item from the closed list.
        item->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QCOMPARE(list->text(), QStringLiteral("02"));
        // Chosen as a click chooses: the odds are taken for the total.
        QCOMPARE(k.count_tip[4]->caption(), k.kurz02[4]->caption());
        // A locked ticket takes no tip.
        k.tip[5]->setEnabled(false);
        // The same path (list, items, first item) is taken on the disabled list; its index must
        // stay -1, as on a fresh draw with no tip.
        face(k.tip[5])->child(0)->child(0)->actionInterface()->doAction(
            QAccessibleActionInterface::toggleAction());
        QCOMPARE(k.tip[5]->listIndex(), -1);
    }

    void noShowingControlIsNamedByTheCode()
    {
        TestGame t;
        QVERIFY(t.start());
        Game& g = t.game();
        // Frame1 is shown by hand so its children count as visible and are checked too.
        g.menu.Frame1->show();
        for (QWidget* screen :
             std::initializer_list<QWidget*>{&g.menu, &g.zapas, &g.tikety, &g.tzapas}) {
            // Each screen is shown before collecting, because showing() keeps only visible
            // widgets.
            screen->show();
            for (QWidget* w : showing(screen)) {
                const QString name = face(w)->text(QAccessible::Name);
                // A name equal to the object name is allowed only when it is also the text the
                // control shows on screen.
                QVERIFY2(name != w->objectName() || name == shownText(w),
                         qPrintable(w->objectName()));
                // These object names must never be spoken, whatever the control shows.
                for (const char* code : {"sazka", "logo_d", "logo_h", "cas", "stadiont", "X"}) {
                    QVERIFY2(name != QLatin1String(code), code);
                }
            }
        }
    }

    void theNewsTexts_data()
    {
        // The news functions are checked alone, on fixed arguments, apart from any match.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        using news::Side;
        const QString s = QStringLiteral("Slavia Praha");
        // A goal text names the side as domácí or hosté and gives the score after the team.
        QTest::newRow("home goal") << news::goal(23, Side::Home, s, "1", "0")
                                   << "Gól! 23. minuta, domácí Slavia Praha, 1:0.";
        QTest::newRow("away goal") << news::goal(90, Side::Away, s, "1", "1")
                                   << "Gól! 90. minuta, hosté Slavia Praha, 1:1.";
        QTest::newRow("half time") << news::halfTime("0", "2") << "Poločas 0:2.";
        QTest::newRow("whistle") << news::fullTime("A", "10", "9", "B")
                                 << "Konec zápasu, A 10:9 B.";
        QTest::newRow("bet won") << news::friendlyResult("02", true, "38,5", "128")
                                 << "Tip 02 vyšel, výhra 38,5 Kč, konto 128 Kč.";
        QTest::newRow("bet lost") << news::friendlyResult("1", false, "38,5", "90")
                                  << "Tip 1 nevyšel, konto 90 Kč.";
        // Rows are passed from 0 and read from 1: row 0 is "Zápas 1", row 7 is "Zápas 8".
        QTest::newRow("row right")
            << news::ticketRow(0, "10", true) << "Zápas 1 tiketu: tip 10 vyšel.";
        QTest::newRow("row wrong")
            << news::ticketRow(7, "2", false) << "Zápas 8 tiketu: tip 2 nevyšel.";
        // An empty tip reads "bez tipu" even though the flag passed is true.
        QTest::newRow("row without tip")
            << news::ticketRow(3, "", true) << "Zápas 4 tiketu: bez tipu.";
        QTest::newRow("ticket paid") << news::ticketSettled(true, 8, "34,5", "124")
                                     << "Tiket vyhrál! Výhra 34,5 Kč, konto 124 Kč.";
        // A lost ticket reads how many of the 8 rows were right, here 7, then the account with no
        // win.
        QTest::newRow("ticket lost") << news::ticketSettled(false, 7, "34,5", "90")
                                     << "Tiket prohrál, správně 7 z 8 zápasů. Konto 90 Kč.";
    }

    void theNewsTexts()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        // Each row is compared as one whole string, punctuation included.
        QCOMPARE(text, expected);
    }

    void aFriendlyMatchIsAnnouncedAsItGoes()
    {
        TestGame t;
        QVERIFY(t.start());
        Game& g = t.game();
        ZapasScreen& z = arrangeTwoOne(g);
        // The spy is made after Hrát, so it counts only what is delivered during play.
        input::click(z.Command1);
        Announcer& announcer = Announcer::of(&z);
        QSignalSpy out(&announcer, &Announcer::announced);
        // Minutes 1 to 89, with events processed after each, so every announcement due before the
        // last minute has been delivered.
        for (int minute = 1; minute < 90; ++minute) {
            emit z.Timer1->timeout();
            QCoreApplication::processEvents();
        }
        // Four deliveries by then: the goals in 10, 50 and 70 and the half time, one each.
        QCOMPARE(out.size(), 4);
        // The 90th timeout brings both the whistle and the payout in the same minute.
        emit z.Timer1->timeout();
        const QString home = z.tym_d->caption();
        const QString away = z.tym_h->caption();
        // Goals, half time, the whistle and the payout; not a word per minute.
        const QStringList expected{
            "Gól! 10. minuta, domácí " + home + ", 1:0.",
            QStringLiteral("Poločas 1:0."),
            "Gól! 50. minuta, hosté " + away + ", 1:1.",
            "Gól! 70. minuta, domácí " + home + ", 2:1.",
            "Konec zápasu, " + home + " 2:1 " + away + ".",
            QStringLiteral("Tip 1 vyšel, výhra 38,5 Kč, konto 128 Kč."),
        };
        // history holds every text separately, six in all and in the order said, even where the
        // bus receives two of them joined.
        QCOMPARE(announcer.history(), expected);

        // On the bus: a notification that shows with what was said last, the
        // whistle and the payout of the same minute read as one.
        QTRY_COMPARE(out.size(), 5);
        // The announcer itself is what the bus reads, so its interface is checked rather than a
        // label's.
        QAccessibleInterface* f = face(&announcer);
        QCOMPARE(f->role(), QAccessible::Notification);
        // Whistle and payout (expected[4] and expected[5]) arrive joined by one space as the fifth
        // delivery, not as a fifth and a sixth.
        QCOMPARE(f->text(QAccessible::Name), expected[4] + " " + expected[5]);
        // It must stay visible yet take no focus, so an announcement never moves the keyboard away
        // from the screen.
        QVERIFY(announcer.isVisible());
        QVERIFY(!announcer.focusPolicy());
    }

    void aTicketIsAnnouncedRowByRowAndSettled()
    {
        TestGame t;
        QVERIFY(t.start());
        Game& g = t.game();
        input::click(g.menu.tiket);
        TiketyScreen& k = g.tikety;
        // Index 0 of row 0's list is the tip "1", as the "tip 1 vyšel" line confirms.
        k.tip[0]->setCurrentIndex(0);
        input::type(k.sazka, QStringLiteral("10"));
        input::click(k.OK);
        // The total odds of 3,45 fix the payout: 10 × 3,45 = 34,5, and 90 + 34,5 = 124,5, expected
        // as 124.
        k.mvyhra->setCaption(QStringLiteral("3,45"));
        // The announcer is taken from the ticket screen, yet its history must also hold what was
        // said while each match played.
        Announcer& announcer = Announcer::of(&k);
        QString firstHome;
        for (int row = 0; row < 8; ++row) {
            input::click(k.hrat);
            TzapasScreen& tz = g.tzapas;
            tz.kval_d->setCaption(QStringLiteral("500"));
            tz.kval_h->setCaption(QStringLiteral("500"));
            // Row 0's home caption of 3 gives its one goal in minute 3; -5 on every other side
            // gives no goal, so rows 2 to 8 end 0:0.
            tz.domaci->setCaption(row == 0 ? QStringLiteral("3") : QStringLiteral("-5"));
            tz.hoste->setCaption(QStringLiteral("-5"));
            g.random.setScript({0.5f});
            playToTheWhistle(tz.Timer1);
            if (row == 0) {
                firstHome = tz.tym_d->caption();
            }
            input::click(tz.cmdZpet);
        }
        const QStringList& said = announcer.history();
        QVERIFY(said.contains("Gól! 3. minuta, domácí " + firstHome + ", 1:0."));
        // One goal in the whole ticket, but a whistle for each of the eight matches.
        QCOMPARE(said.filter(QStringLiteral("Gól!")).size(), 1);
        QCOMPARE(said.filter(QStringLiteral("Konec zápasu")).size(), 8);
        QVERIFY(said.contains(QStringLiteral("Zápas 1 tiketu: tip 1 vyšel.")));
        // Row 8 had no tip and is read as such.
        QVERIFY(said.contains(QStringLiteral("Zápas 8 tiketu: bez tipu.")));
        QCOMPARE(k.konto->caption(), QStringLiteral("124"));
        QCOMPARE(said.last(), QStringLiteral("Tiket vyhrál! Výhra 34,5 Kč, konto 124 Kč."));
    }
};

QTEST_MAIN(SpokenTest)
#include "test_spoken.moc"
