/*
 * Tests oddsbands::apply, which turns the two sides' numbers into shown odds for the five outcomes
 * and, with its last argument true, also redraws minutes. Each run uses a Random that is reseeded
 * explicitly or given a script of fixed draws. A Result holds optional odds indexed by outcome
 * position and optional home and away minutes. The tests check which odds texts appear across many
 * seeds, how the random step is rounded, when no odds are given, and the range of redrawn minutes.
 */
#include "suites.h"

#include "rules/numbertext.h"
#include "rules/oddsbands.h"
#include "rules/random.h"

#include <QSet>
#include <QTest>

namespace {

constexpr float highestDraw = 0.99999994f; // the largest float below 1
constexpr int noMinute = -999;

// Every text the odds of one outcome were shown as, over a few hundred seeds.
QStringList shownTexts(double home, double away, int outcome)
{
    Random random([] { return 0u; });
    QSet<QString> texts;
    for (std::uint32_t seed = 1; seed <= 400; ++seed) {
        random.seed(seed);
        const oddsbands::Result result = oddsbands::apply(home, away, random, false);
        if (!result.odds) {
            return {};
        }
        texts.insert(numbertext::format((*result.odds)[outcome]));
    }
    QStringList sorted(texts.begin(), texts.end());
    sorted.sort();
    return sorted;
}

// The order matches the outcome positions the odds array is indexed by: Home 0 through DrawOrAway
// 4.
enum { Home, Draw, Away, HomeOrDraw, DrawOrAway };

class OddsBandsTest : public QObject {
    Q_OBJECT

  private slots:
    void shownOdds_data()
    {
        QTest::addColumn<double>("home");
        QTest::addColumn<double>("away");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QStringList>("texts");

        // Level sides: the last band overwrites the home-side band for 0.
        QTest::newRow("level, 1") << 20.0 << 20.0 << int(Home) << QStringList{"2,05", "2,15"};
        // The number of texts shows how many 0.1 steps the band lets the odds move.
        QTest::newRow("level, 0") << 20.0 << 20.0 << int(Draw)
                                  << QStringList{"3,25", "3,35", "3,45"};
        QTest::newRow("level, 2") << 20.0 << 20.0 << int(Away)
                                  << QStringList{"2,85", "2,95", "3,05"};
        QTest::newRow("level, 10")
            << 20.0 << 20.0 << int(HomeOrDraw) << QStringList{"1,45", "1,55"};
        QTest::newRow("level, 02")
            << 20.0 << 20.0 << int(DrawOrAway) << QStringList{"1,7", "1,8", "1,9"};

        QTest::newRow("home +9, 1") << 21.0 << 12.0 << int(Home) << QStringList{"2,4", "2,5"};
        QTest::newRow("home +9, 0") << 21.0 << 12.0 << int(Draw) << QStringList{"2,75", "2,85"};
        QTest::newRow("home +9, 2") << 21.0 << 12.0 << int(Away) << QStringList{"2,55", "2,65"};
        QTest::newRow("home +9, 10")
            << 21.0 << 12.0 << int(HomeOrDraw) << QStringList{"1,4", "1,5"};
        QTest::newRow("home +9, 02")
            << 21.0 << 12.0 << int(DrawOrAway) << QStringList{"1,5", "1,6"};

        QTest::newRow("home +42") << 62.0 << 20.0 << int(Home)
                                  << QStringList{"3,85", "3,95", "4,05", "4,15"};
        QTest::newRow("home +41") << 61.0 << 20.0 << int(Home) << QStringList{"3,5", "3,6", "3,7"};
        QTest::newRow("home +36") << 56.0 << 20.0 << int(Home) << QStringList{"3,5", "3,6", "3,7"};
        QTest::newRow("home +35") << 55.0 << 20.0 << int(Home)
                                  << QStringList{"3,15", "3,25", "3,35"};
        // Odds of exactly 2 print as "2", since format drops trailing zeros.
        QTest::newRow("home +20, no trailing zero")
            << 40.0 << 20.0 << int(Away) << QStringList{"2", "2,1"};

        QTest::newRow("away +42") << 20.0 << 62.0 << int(HomeOrDraw) << QStringList{"1", "1,1"};
        // At +42 the texts are 1 and 1,1, while at +43 they are 1 and 1,05.
        QTest::newRow("away +43, floored at 1")
            << 20.0 << 63.0 << int(HomeOrDraw) << QStringList{"1", "1,05"};
    }
    void shownOdds()
    {
        QFETCH(double, home);
        QFETCH(double, away);
        QFETCH(int, outcome);
        QFETCH(QStringList, texts);
        // The sorted lists must match exactly, so a missing or extra text fails.
        QCOMPARE(shownTexts(home, away, outcome), texts);
    }

    // The random step is rounded half to even: 0.5 x 1 gives no step,
    // 0.5 x 3 gives two.
    void stepRoundsHalfToEven_data()
    {
        QTest::addColumn<double>("home");
        QTest::addColumn<double>("away");
        QTest::addColumn<QString>("homeOdds");

        // The band gives 2,4 or 2,5: 0.5 x 1 rounds to 0 steps, leaving 2,4.
        QTest::newRow("spread 1") << 21.0 << 12.0 << "2,4";
        // The band spans 3,85 to 4,15: 0.5 x 3 = 1.5 rounds to 2 steps, giving 3,85 + 0.2 = 4,05.
        QTest::newRow("spread 3") << 62.0 << 20.0 << "4,05";
    }
    void stepRoundsHalfToEven()
    {
        QFETCH(double, home);
        QFETCH(double, away);
        QFETCH(QString, homeOdds);

        Random random([] { return 0u; });
        // The script repeats, so every draw in the run is 0.5.
        random.setScript({0.5f});
        const oddsbands::Result result = oddsbands::apply(home, away, random, false);
        QVERIFY(result.odds);
        QCOMPARE(numbertext::format((*result.odds)[Home]), homeOdds);
    }

    void differenceBetweenBandsGivesNothing()
    {
        Random random([] { return 0u; });
        // A difference of 41.5 falls between the +41 and +42 bands above, and apply must then
        // return no odds.
        const oddsbands::Result result = oddsbands::apply(61.5, 20.0, random, true);
        QVERIFY(!result.odds);
    }

    void redrawnMinuteRange_data()
    {
        QTest::addColumn<double>("home");
        QTest::addColumn<double>("away");
        QTest::addColumn<int>("homeLowest");
        QTest::addColumn<int>("homeHighest");
        QTest::addColumn<int>("awayLowest");
        QTest::addColumn<int>("awayHighest");

        QTest::newRow("away +45") << 20.0 << 65.0 << 10 << 104 << 35 << 214;
        QTest::newRow("home +40") << 60.0 << 20.0 << 30 << 159 << 0 << 109;
    }
    void redrawnMinuteRange()
    {
        QFETCH(double, home);
        QFETCH(double, away);
        QFETCH(int, homeLowest);
        QFETCH(int, homeHighest);
        QFETCH(int, awayLowest);
        QFETCH(int, awayHighest);

        Random random([] { return 0u; });
        // A draw of 0 must give the lowest minute of each range.
        random.setScript({0.0f});
        oddsbands::Result result = oddsbands::apply(home, away, random, true);
        QCOMPARE(result.homeMinute.value_or(noMinute), homeLowest);
        QCOMPARE(result.awayMinute.value_or(noMinute), awayLowest);

        // The largest draw must give the highest minute, so both ends of the range are inclusive.
        random.setScript({highestDraw});
        result = oddsbands::apply(home, away, random, true);
        QCOMPARE(result.homeMinute.value_or(noMinute), homeHighest);
        QCOMPARE(result.awayMinute.value_or(noMinute), awayHighest);

        // Clearing the script returns draws to the seeded engine.
        random.setScript({});
        for (std::uint32_t seed = 1; seed <= 300; ++seed) {
            random.seed(seed);
            result = oddsbands::apply(home, away, random, true);
            QVERIFY(result.homeMinute && result.awayMinute);
            QVERIFY(*result.homeMinute >= homeLowest && *result.homeMinute <= homeHighest);
            QVERIFY(*result.awayMinute >= awayLowest && *result.awayMinute <= awayHighest);
        }
    }

    void noMinutesWithoutRedraw_data()
    {
        QTest::addColumn<double>("home");
        QTest::addColumn<double>("away");

        QTest::newRow("away +45") << 20.0 << 65.0;
        QTest::newRow("home +40") << 60.0 << 20.0;
    }
    void noMinutesWithoutRedraw()
    {
        QFETCH(double, home);
        QFETCH(double, away);

        Random random([] { return 0u; });
        random.setScript({0.5f});
        // Without the redraw flag odds still appear, but no minutes.
        const oddsbands::Result result = oddsbands::apply(home, away, random, false);
        QVERIFY(result.odds);
        QVERIFY(!result.homeMinute);
        QVERIFY(!result.awayMinute);
    }
};

} // namespace

std::unique_ptr<QObject> makeOddsBandsTest() { return std::make_unique<OddsBandsTest>(); }

#include "test_oddsbands.moc"
