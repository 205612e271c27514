/*
 * Tests the Outcome helpers: whether a bet wins on a score, and the conversions between each
 * outcome, its text, its numeric code and its position in outcome::all. The win rows are built as
 * a cross product of outcomes and scores. Unknown texts and codes must give an empty optional.
 */
#include "suites.h"

#include "rules/outcome.h"

#include <QTest>

// Registration lets Outcome be a QTest column type and a QFETCH target.
Q_DECLARE_METATYPE(Outcome)

namespace {

class OutcomeTest : public QObject {
    Q_OBJECT

  private slots:
    void wins_data()
    {
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<int>("home");
        QTest::addColumn<int>("away");
        QTest::addColumn<bool>("won");

        struct Score {
            const char* name;
            int home;
            int away;
        };
        // The scores cover home wins, draws and away wins, 0:0 included, each with a one-goal
        // margin.
        const Score scores[] = {{"2:1", 2, 1}, {"10:9", 10, 9}, {"1:1", 1, 1},
                                {"0:0", 0, 0}, {"0:1", 0, 1},   {"9:10", 9, 10}};
        struct Expected {
            Outcome outcome;
            const char* text;
            bool homeWin;
            bool draw;
            bool awayWin;
        };
        const Expected expectations[] = {
            {Outcome::Home, "1", true, false, false},
            {Outcome::Draw, "0", false, true, false},
            {Outcome::Away, "2", false, false, true},
            {Outcome::HomeOrDraw, "10", true, true, false},
            {Outcome::DrawOrAway, "02", false, true, true},
        };
        for (const Expected& e : expectations) {
            for (const Score& s : scores) {
                // Only the score's sign picks a flag: for example, "10" on 0:1 is an away win, so
                // won is false.
                const bool won = s.home > s.away    ? e.homeWin
                                 : s.home == s.away ? e.draw
                                                    : e.awayWin;
                // Five outcomes times six scores give thirty rows.
                QTest::addRow("%s on %s", e.text, s.name) << e.outcome << s.home << s.away << won;
            }
        }
    }
    void wins()
    {
        QFETCH(Outcome, outcome);
        QFETCH(int, home);
        QFETCH(int, away);
        QFETCH(bool, won);
        QCOMPARE(outcome::wins(outcome, home, away), won);
    }

    void textsAndCodes_data()
    {
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("position");

        QTest::newRow("1") << Outcome::Home << "1" << 1 << 0;
        QTest::newRow("0") << Outcome::Draw << "0" << 0 << 1;
        QTest::newRow("2") << Outcome::Away << "2" << 2 << 2;
        QTest::newRow("10") << Outcome::HomeOrDraw << "10" << 10 << 3;
        // DrawOrAway's code is 12, not 2, so it stays distinct from Away.
        QTest::newRow("02") << Outcome::DrawOrAway << "02" << 12 << 4;
    }
    void textsAndCodes()
    {
        QFETCH(Outcome, outcome);
        QFETCH(QString, text);
        QFETCH(int, code);
        QFETCH(int, position);

        QCOMPARE(outcome::text(outcome), text);
        QCOMPARE(outcome::code(outcome), code);
        QCOMPARE(int(outcome::position(outcome)), position);
        // outcome::all must list the outcomes in position order.
        QCOMPARE(outcome::all[position], outcome);
        QCOMPARE(outcome::fromText(text), std::optional<Outcome>(outcome));
        QCOMPARE(outcome::fromCode(code), std::optional<Outcome>(outcome));
    }

    void unknownTextsAndCodes()
    {
        QVERIFY(!outcome::fromText(QString()));
        QVERIFY(!outcome::fromText(QStringLiteral("3")));
        // "12" is DrawOrAway's code, not its text, so fromText refuses it.
        QVERIFY(!outcome::fromText(QStringLiteral("12")));
        QVERIFY(!outcome::fromCode(3));
        // fromCode takes a fractional number, and 2.5 must not be taken as Away.
        QVERIFY(!outcome::fromCode(2.5));
    }
};

} // namespace

std::unique_ptr<QObject> makeOutcomeTest() { return std::make_unique<OutcomeTest>(); }

#include "test_outcome.moc"
