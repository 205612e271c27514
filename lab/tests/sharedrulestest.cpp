// The lab must play the very match the game plays: same seed, same draws, same
// goal minutes and odds, in both the friendly match and a ticket match.
#include "app/app.h"
#include "controls/label.h"
#include "display/nulldisplaymodes.h"
#include "friendly/handlers.h"
#include "match.h"
#include "match/matchpanel.h"
#include "match/oddslabels.h"
#include "rules/matchminute.h"
#include "rules/numbertext.h"
#include "rules/random.h"
#include "screens/matchscreen.h"
#include "screens/tiketyscreen.h"
#include "screens/tzapasscreen.h"
#include "screens/zapasscreen.h"

#include <QRegularExpression>
#include <QTest>

namespace {

struct Played {
    QList<int> homeMinutes;
    QList<int> awayMinutes;
    QStringList odds;
};

QList<int> scorerMinutes(const QString& lines)
{
    static const QRegularExpression minute(QStringLiteral("^(\\d+)\\. "),
                                           QRegularExpression::MultilineOption);
    QList<int> minutes;
    for (auto it = minute.globalMatch(lines); it.hasNext();) {
        minutes.append(it.next().captured(1).toInt());
    }
    return minutes;
}

void playOut(MatchScreen& screen, Random& random, Played& played)
{
    for (int minute = 0; minute < matchminute::fullTime; ++minute) {
        playMatchMinute(screen, random);
    }
    played.homeMinutes = scorerMinutes(screen.strelci_d->caption());
    played.awayMinutes = scorerMinutes(screen.strelci_h->caption());
}

QStringList captions(const std::array<Label*, 5>& labels)
{
    QStringList texts;
    for (const Label* label : labels) {
        texts.append(label->caption());
    }
    return texts;
}

Played labPlayed(const lab::MatchRecord& record)
{
    Played played;
    for (int i = 0; i < record.homeGoals; ++i) {
        played.homeMinutes.append(record.homeMinutes[static_cast<std::size_t>(i)]);
    }
    for (int i = 0; i < record.awayGoals; ++i) {
        played.awayMinutes.append(record.awayMinutes[static_cast<std::size_t>(i)]);
    }
    for (double odds : record.odds) {
        played.odds.append(numbertext::format(odds));
    }
    return played;
}

std::unique_ptr<App> gameSeededWith(std::uint32_t seed)
{
    // Every reseed of the game gives this seed. Never started: it reads no
    // roster and starts no program.
    return std::unique_ptr<App>(new App({Services{}, std::make_unique<NullDisplayModes>(),
                                         std::make_unique<RecordingSink>(), [seed] { return seed; },
                                         roster::Files{}, QString{}}));
}

void setQualities(MatchScreen& screen, int home, int away)
{
    screen.kval_d->setCaption(QString::number(home));
    screen.kval_h->setCaption(QString::number(away));
}

// The friendly screen's activation handler, then its clock, minute by minute.
Played gameFriendly(int home, int away, std::uint32_t seed)
{
    auto app = gameSeededWith(seed);
    Game& game = app->game();
    setQualities(game.zapas, home, away);
    zapas_Form_Activate(game);
    Played played;
    played.odds = captions(game.zapas.oddsLabels());
    playOut(game.zapas, game.random, played);
    return played;
}

// A ticket row's pricing and the ticket match's panel on one generator.
Played gameTicket(int home, int away, std::uint32_t seed)
{
    auto app = gameSeededWith(seed);
    Game& game = app->game();
    game.random.reseed();
    writeOdds(game.tikety.oddsLabels(0), oddsbands::apply(home, away, game.random, false).odds);
    setQualities(game.tzapas, home, away);
    drawGoalMinutes(game.tzapas, game.random);
    Played played;
    played.odds = captions(game.tikety.oddsLabels(0));
    playOut(game.tzapas, game.random, played);
    return played;
}

} // namespace

class SharedRulesTest : public QObject {
    Q_OBJECT

  private slots:
    void sameMatchAsTheGame_data()
    {
        QTest::addColumn<bool>("friendly");
        QTest::addColumn<int>("home");
        QTest::addColumn<int>("away");
        QTest::addColumn<uint>("seed");
        // Pairs from every kind of band: both minutes re-drawn, one, none, and
        // a level pair where two bands apply in turn.
        const struct {
            const char* name;
            int home;
            int away;
        } pairs[] = {
            {"much better home", 10, 58},
            {"much better away", 58, 10},
            {"home by 32", 12, 44},
            {"away by 30", 40, 10},
            {"home by 24", 20, 44},
            {"close", 21, 12},
            {"level", 28, 28},
            {"strong both", 10, 12},
            {"weak both", 53, 58},
        };
        for (bool friendly : {true, false}) {
            for (const auto& p : pairs) {
                for (uint seed : {1u, 99u, 4242u}) {
                    QTest::addRow("%s %s, seed %u", friendly ? "friendly" : "ticket", p.name, seed)
                        << friendly << p.home << p.away << seed;
                }
            }
        }
    }

    void sameMatchAsTheGame()
    {
        QFETCH(bool, friendly);
        QFETCH(int, home);
        QFETCH(int, away);
        QFETCH(uint, seed);
        const Played game =
            friendly ? gameFriendly(home, away, seed) : gameTicket(home, away, seed);
        Random random([seed] { return seed; });
        const Played lab = labPlayed(friendly ? lab::playFriendly(home, away, random)
                                              : lab::playTicket(home, away, random));
        QCOMPARE(lab.homeMinutes, game.homeMinutes);
        QCOMPARE(lab.awayMinutes, game.awayMinutes);
        QCOMPARE(lab.odds, game.odds);
    }

    // Equal goal minutes mean little if no match scored: the table above must
    // hold goals, or the comparison is empty.
    void tableScoresGoals()
    {
        int goals = 0;
        for (uint seed : {7u, 11u, 23u, 5u}) {
            goals += gameFriendly(21, 12, seed).homeMinutes.size();
        }
        QVERIFY(goals > 0);
    }
};

QTEST_MAIN(SharedRulesTest)
#include "sharedrulestest.moc"
