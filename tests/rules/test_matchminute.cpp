/*
 * Tests matchminute::play, which advances State.clock by one minute, scores for a side whose next
 * minute it reaches, draws that side's next minute from Random, and reports half time and full
 * time. State carries the clock, both sides' next minutes, qualities and goals; Random is scripted
 * except in the skipping test, which seeds two generators alike. Next minutes at or before the
 * clock, or after full time, never score. nextEventMinute and nextGoalMinute let a caller jump the
 * clock, and the last test holds them to the tick-by-tick result.
 */
#include "suites.h"

#include "rules/matchminute.h"
#include "rules/random.h"

#include <QTest>

namespace {

// Both sides of quality 30: a draw of 0.5 puts the next goal at 70, and a
// re-draw of 0.25 (when too close to the other side) at 42.
matchminute::State stateAt(int clock, int homeNext, int awayNext)
{
    matchminute::State state;
    state.clock = clock;
    state.homeNext = homeNext;
    state.awayNext = awayNext;
    state.homeQuality = 30;
    state.awayQuality = 30;
    return state;
}

class MatchMinuteTest : public QObject {
    Q_OBJECT

  private slots:
    // Clock 11 to 12 meets homeNext 12; the single draw 0.5 moves homeNext to 70 and leaves away
    // at 50.
    void homeScores()
    {
        Random random([] { return 0u; });
        random.setScript({0.5f});
        matchminute::State state = stateAt(11, 12, 50);

        const matchminute::Events events = matchminute::play(state, random);
        QCOMPARE(state.clock, 12);
        QVERIFY(events.homeScored);
        QVERIFY(!events.awayScored);
        QCOMPARE(state.homeGoals, 1);
        QCOMPARE(state.awayGoals, 0);
        QCOMPARE(state.homeNext, 70);
        QCOMPARE(state.awayNext, 50);
    }

    // Home scores first; the away side's next minute keeps its distance from
    // the home side's new one (70), not the old one.
    void bothScoreInOneMinute()
    {
        Random random([] { return 0u; });
        random.setScript({0.5f, 0.5f, 0.25f});
        // Both sides due at 12: home moves to 70, away's first draw of 70 is within one of it, so
        // the 0.25 re-draw gives 42.
        matchminute::State state = stateAt(11, 12, 12);

        const matchminute::Events events = matchminute::play(state, random);
        QVERIFY(events.homeScored);
        QVERIFY(events.awayScored);
        QCOMPARE(state.homeGoals, 1);
        QCOMPARE(state.awayGoals, 1);
        QCOMPARE(state.homeNext, 70);
        QCOMPARE(state.awayNext, 42);
    }

    void goalsAtHalfAndFullTime_data()
    {
        QTest::addColumn<int>("minute");
        QTest::addColumn<bool>("halfTime");
        QTest::addColumn<bool>("fullTime");

        QTest::newRow("45") << 45 << true << false;
        QTest::newRow("90") << 90 << false << true;
    }
    void goalsAtHalfAndFullTime()
    {
        QFETCH(int, minute);
        QFETCH(bool, halfTime);
        QFETCH(bool, fullTime);

        Random random([] { return 0u; });
        random.setScript({0.5f});
        // Both sides score in the very minute of half time or full time, and both events are still
        // reported.
        matchminute::State state = stateAt(minute - 1, minute, minute);

        const matchminute::Events events = matchminute::play(state, random);
        QCOMPARE(state.clock, minute);
        QCOMPARE(events.halfTime, halfTime);
        QCOMPARE(events.fullTime, fullTime);
        QCOMPARE(state.homeGoals, 1);
        QCOMPARE(state.awayGoals, 1);
    }

    void minutesThatNeverScore_data()
    {
        QTest::addColumn<int>("clock");
        QTest::addColumn<int>("homeNext");
        QTest::addColumn<int>("awayNext");

        QTest::newRow("zero") << 0 << 0 << 0;
        QTest::newRow("negative") << 0 << -5 << -1;
        // Minutes that are zero, negative, after 90, or already behind the clock are never
        // reached.
        QTest::newRow("after full time") << 0 << 91 << 150;
        QTest::newRow("already past") << 50 << 30 << 50;
    }
    void minutesThatNeverScore()
    {
        QFETCH(int, clock);
        QFETCH(int, homeNext);
        QFETCH(int, awayNext);

        Random random([] { return 0u; });
        random.setScript({0.5f});
        matchminute::State state = stateAt(clock, homeNext, awayNext);

        QList<int> halfTimes;
        QList<int> fullTimes;
        // Plays minute by minute until the clock reaches full time, collecting the minutes at
        // which each event fires.
        while (state.clock < matchminute::fullTime) {
            const matchminute::Events events = matchminute::play(state, random);
            QVERIFY(!events.homeScored && !events.awayScored);
            if (events.halfTime) {
                halfTimes << state.clock;
            }
            if (events.fullTime) {
                fullTimes << state.clock;
            }
        }
        QCOMPARE(state.homeGoals, 0);
        QCOMPARE(state.awayGoals, 0);
        // Half time fires only when the clock passes 45, so a start at 50 sees none; full time
        // fires once, at 90.
        QCOMPARE(halfTimes, clock < 45 ? QList<int>{45} : QList<int>{});
        QCOMPARE(fullTimes, QList<int>{90});
    }

    // A headless run that jumps to the next event, or to the next goal, must
    // play the very match that ninety ticks play (home goals by minute, away
    // goals negated).
    void skippingQuietMinutesPlaysTheSameMatch_data()
    {
        QTest::addColumn<bool>("halfTimeStops");
        QTest::newRow("to the next event") << true;
        QTest::newRow("to the next goal") << false;
    }
    void skippingQuietMinutesPlaysTheSameMatch()
    {
        QFETCH(bool, halfTimeStops);
        const auto nextStop =
            halfTimeStops ? &matchminute::nextEventMinute : &matchminute::nextGoalMinute;
        for (std::uint32_t seed = 1; seed <= 300; ++seed) {
            // Qualities range over 5 to 64 and the away side takes 70 minus that; homeNext of seed
            // % 97 - 3 spans -3 to 93, covering starts before the clock and after full time.
            const double quality = 5 + seed % 60;
            auto start = stateAt(0, static_cast<int>(seed % 97) - 3, static_cast<int>(seed % 89));
            start.homeQuality = quality;
            start.awayQuality = 70 - quality;
            // Same seed for both runs, so any difference in goals shows the jumping run drew
            // differently.
            Random ticking([] { return 0u; });
            Random skipping([] { return 0u; });
            ticking.seed(seed);
            skipping.seed(seed);

            auto everyMinute = start;
            QList<int> tickedGoals;
            for (int minute = 1; minute <= 90; ++minute) {
                const auto events = matchminute::play(everyMinute, ticking);
                if (events.homeScored) {
                    tickedGoals.append(everyMinute.clock);
                }
                if (events.awayScored) {
                    tickedGoals.append(-everyMinute.clock);
                }
            }
            auto jumping = start;
            QList<int> skippedGoals;
            QList<int> stops;
            while (jumping.clock < 90) {
                // Jump to one minute before the next stop so that play lands on it; the loop needs
                // nextStop to exceed the clock to make progress.
                jumping.clock = nextStop(jumping) - 1;
                const auto events = matchminute::play(jumping, skipping);
                stops.append(jumping.clock);
                if (events.homeScored) {
                    skippedGoals.append(jumping.clock);
                }
                if (events.awayScored) {
                    skippedGoals.append(-jumping.clock);
                }
            }
            QCOMPARE(skippedGoals, tickedGoals);
            QCOMPARE(jumping.homeGoals, everyMinute.homeGoals);
            QCOMPARE(jumping.awayGoals, everyMinute.awayGoals);
            QCOMPARE(jumping.homeNext, everyMinute.homeNext);
            QCOMPARE(jumping.awayNext, everyMinute.awayNext);
            const bool goalAtHalfTime = skippedGoals.contains(45) || skippedGoals.contains(-45);
            // nextGoalMinute stops at 45 only when a goal falls there, while nextEventMinute stops
            // at half time in every run here.
            QCOMPARE(stops.contains(45), halfTimeStops || goalAtHalfTime);
        }
    }

    void scorerLines()
    {
        // Each line is the minute, a dot and the scoring side's phrase, ending in CR LF.
        QCOMPARE(matchminute::homeScorerLine(12), QStringLiteral("12. domácí vstřelili gól!!\r\n"));
        QCOMPARE(matchminute::awayScorerLine(12), QStringLiteral("12. hosté vstřelili gól!!\r\n"));
        QCOMPARE(matchminute::homeScorerLine(90), QStringLiteral("90. domácí vstřelili gól!!\r\n"));
        QCOMPARE(matchminute::awayScorerLine(1), QStringLiteral("1. hosté vstřelili gól!!\r\n"));
    }
};

} // namespace

std::unique_ptr<QObject> makeMatchMinuteTest() { return std::make_unique<MatchMinuteTest>(); }

#include "test_matchminute.moc"
