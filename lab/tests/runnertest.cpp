/*
 * Tests run and Tally. The same settings must give bit-identical tallies whatever the thread
 * count. A new seed must change them, and successive chunks must play different matches. ShownOdds
 * must agree with the numbertext round trip, and summarise must count returns only from winning
 * bets.
 */
#include "runner.h"
#include "match.h"
#include "rules/numbertext.h"
#include "shownodds.h"
#include "tally.h"

#include <QTest>
#include <cstring>

namespace {

bool sameBits(const lab::Tally& a, const lab::Tally& b)
{
    // The double sums are compared byte for byte, so summing in another order would show in the
    // last bits.
    return a.matches == b.matches && a.wins == b.wins && a.homeGoals == b.homeGoals &&
           a.awayGoals == b.awayGoals &&
           std::memcmp(a.oddsSum.data(), b.oddsSum.data(), sizeof a.oddsSum) == 0 &&
           std::memcmp(a.paidSum.data(), b.paidSum.data(), sizeof a.paidSum) == 0;
}

lab::RunSettings small(lab::Mode mode, std::uint64_t matches, unsigned threads)
{
    lab::RunSettings s;
    s.homeQuality = 21;
    s.awayQuality = 12;
    s.mode = mode;
    s.matches = matches;
    s.seed = 77;
    s.threads = threads;
    // With chunks of 1000, 20 000 matches make 20 chunks and 20 500 make 21 with a last chunk of
    // 500. 2500 make 3 chunks, fewer than 8 threads.
    s.chunkSize = 1000;
    return s;
}

} // namespace

class RunnerTest : public QObject {
    Q_OBJECT

  private slots:
    void threadCountDoesNotChangeTheBits_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<qulonglong>("matches");
        QTest::addColumn<uint>("threads");
        for (auto mode : {lab::Mode::Friendly, lab::Mode::Ticket}) {
            const int m = static_cast<int>(mode);
            QTest::addRow("mode %d, 3 threads", m) << m << 20000ull << 3u;
            QTest::addRow("mode %d, 2 threads, last chunk short", m) << m << 20500ull << 2u;
            QTest::addRow("mode %d, more threads than chunks", m) << m << 2500ull << 8u;
        }
    }

    void threadCountDoesNotChangeTheBits()
    {
        QFETCH(int, mode);
        QFETCH(qulonglong, matches);
        QFETCH(uint, threads);
        const auto m = static_cast<lab::Mode>(mode);
        const lab::Tally one = lab::run(small(m, matches, 1));
        const lab::Tally many = lab::run(small(m, matches, threads));
        // A lost or doubled chunk would change the match count.
        QCOMPARE(one.matches, matches);
        QVERIFY(sameBits(one, many));
    }

    void seedChangesTheMatches()
    {
        lab::RunSettings s = small(lab::Mode::Friendly, 5000, 1);
        const lab::Tally first = lab::run(s);
        s.seed += 1;
        QVERIFY(!sameBits(first, lab::run(s)));
    }

    // Every chunk must play fresh matches; a chunk seed that ignored the
    // chunk index would repeat the first chunk's goals over and over.
    void chunksDiffer()
    {
        lab::RunSettings s = small(lab::Mode::Friendly, 1000, 1);
        const lab::Tally firstChunk = lab::run(s);
        s.matches = 2000;
        lab::Tally second = lab::run(s);
        // Had the second chunk repeated the first, both goal totals would be exactly double.
        QVERIFY(second.homeGoals != 2 * firstChunk.homeGoals ||
                second.awayGoals != 2 * firstChunk.awayGoals);
    }

    // The cache must give what the label round trip gives, also once it is
    // full and for values that share a slot.
    void shownOddsMatchTheLabels()
    {
        lab::ShownOdds shown;
        for (int pass = 0; pass < 2; ++pass) {
            for (int i = 0; i < 1000; ++i) {
                // Values run from 0.95 to 100.85 in steps of 0.1, each ending in 5. The second
                // pass reads them back after the first has filled the cache.
                const double drawn = 1 + i / 10.0 - 0.05;
                const double label = numbertext::value(numbertext::format(drawn));
                QCOMPARE(shown(drawn), label);
            }
        }
    }

    void returnCountsOnlyWins()
    {
        lab::ShownOdds shown;
        lab::MatchRecord homeWin;
        homeWin.priced = true;
        // The bets are in the order "1", "0", "2", "10", "02", as the comment below names them.
        homeWin.odds = {2.5, 3, 4, 1.5, 2};
        homeWin.homeGoals = 2;
        homeWin.awayGoals = 1;
        lab::MatchRecord draw = homeWin;
        draw.awayGoals = 2;
        lab::Tally tally;
        tally.add(homeWin, shown);
        tally.add(draw, shown);
        const lab::Summary s = lab::summarise(tally);
        // "1" won once at 2.5, "0" once at 3, "2" never, "10" twice, "02" once.
        const double returns[] = {1.25, 1.5, 0, 1.5, 1};
        const double probabilities[] = {0.5, 0.5, 0, 1, 0.5};
        for (std::size_t i = 0; i < lab::outcomeCount; ++i) {
            QCOMPARE(s.outcomes[i].expectedReturn, returns[i]);
            QCOMPARE(s.outcomes[i].probability, probabilities[i]);
        }
        QCOMPARE(s.homeGoalsMean, 2.0);
        // The goal means are (2 + 2) / 2 home and (1 + 2) / 2 away.
        QCOMPARE(s.awayGoalsMean, 1.5);
    }
};

QTEST_MAIN(RunnerTest)
#include "runnertest.moc"
