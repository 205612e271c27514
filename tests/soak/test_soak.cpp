// The money soak: thousands of friendly matches and hundreds of tickets
// played through the real handlers with random tips and stakes, valid and
// refused. After every settlement the account must show exactly what the
// player can work out from the screen: the old account less the stake, plus
// stake x the shown odds when the bet won, rounded to whole Kč with halves to
// the even neighbour; never negative, never anything but a plain amount. A
// refusal must change nothing.
//
// VENTOLO_SOAK_SEED picks the seed (a failure prints it), VENTOLO_SOAK_MATCHES
// and VENTOLO_SOAK_TICKETS the length.

#include "controls/button.h"
#include "controls/combobox.h"
#include "controls/label.h"
#include "controls/textbox.h"
#include "controls/timer.h"
#include "screens/menuscreen.h"
#include "screens/stage.h"
#include "screens/tiketyscreen.h"
#include "screens/tzapasscreen.h"
#include "screens/zapasscreen.h"
#include "shownamount.h"
#include "support/testgame.h"

#include <QTest>
#include <cmath>
#include <functional>
#include <random>
#include <utility>

using shownamount::Amount;

namespace {

// Message texts compared whole against what the test game collected after each click.
const QString noTip = QStringLiteral("zapomněl si zadat tvůj tip");
const QString belowMinimum = QStringLiteral("Minimální vklad je 10 Kč");
const QString tooMuch = QStringLiteral("Nemáš tolik peněz");

constexpr Amount minimumStake = shownamount::whole(10);
// Up to these the settled sum keeps its four decimals within the 15 digits
// of the game's number text, so the exact expectation is the game's own.
constexpr Amount richest = shownamount::whole(100'000'000);
// That is 10^14 ten-thousandths, fifteen digits, the most read accepts; ticket caps the stake so
// stake times total odds stays within it.
constexpr Amount largestWin = shownamount::whole(10'000'000'000);

// The outcomes in the order of the screens' labels and lists.
const QStringList outcomeTexts = {"1", "0", "2", "10", "02"};

// Outcome indices follow outcomeTexts: home win, draw, away win, home or draw, and any other index
// means draw or away.
bool wins(int outcome, int home, int away)
{
    switch (outcome) {
    case 0: return home > away;
    case 1: return home == away;
    case 2: return home < away;
    case 3: return home >= away;
    default: return home <= away;
    }
}

// The fixed seed stands when the variable is unset or not a number.
std::uint32_t soakSeed()
{
    bool given = false;
    const uint seed = qEnvironmentVariable("VENTOLO_SOAK_SEED").toUInt(&given);
    return given ? seed : 20261213;
}

// Unset, non-numeric, zero or negative lengths give the fallback.
int soakLength(const char* variable, int fallback)
{
    bool given = false;
    const int length = qEnvironmentVariableIntValue(variable, &given);
    return given && length > 0 ? length : fallback;
}

// Stakes a player might type, and what the screen must answer.
struct Stake {
    QString text;
    std::optional<Amount> amount; // the number typed, when it is one
};

// A text that is no number draws the minimum message, as a small number does, before the account
// is looked at; an empty answer means the stake must be taken.
QString answerTo(const Stake& stake, Amount account)
{
    if (!stake.amount || *stake.amount < minimumStake) {
        return belowMinimum;
    }
    return *stake.amount > account ? tooMuch : QString();
}

// Each of these must draw the minimum-stake message; the 41 nines exceed the fifteen digits read
// allows.
const QStringList refusedTexts = {"",
                                  " ",
                                  "deset",
                                  "1e3",
                                  "1E2",
                                  "inf",
                                  "-inf",
                                  "nan",
                                  "NaN",
                                  "1,2,3",
                                  "12.5,0",
                                  "0x10",
                                  "12a",
                                  "+",
                                  "-",
                                  ",",
                                  "1 000",
                                  "--5",
                                  "5-",
                                  QString(41, u'9'),
                                  QStringLiteral("١٢"),
                                  QStringLiteral("１２"),
                                  QStringLiteral("12 Kč")};

// One of the two games, each on its own account: the soak enters it from the
// menu, plays rounds and goes back to the menu, which resets the account.
struct Mode {
    const char* round;
    // The menu button that enters this mode; toMenu goes back and next starts another round.
    QWidget* fromMenu;
    QWidget* toMenu;
    QWidget* next;
    Label* account;
};

// Counts only for the closing report; nothing is checked against them.
struct Figures {
    int matches = 0;
    int matchesWon = 0;
    int tickets = 0;
    int ticketsWon = 0;
    int refusals = 0;
    int returnsToMenu = 0;
};

class Soak {
  public:
    // The one seed drives both the test game and the chooser, so a seed repeats a whole run.
    explicit Soak(std::uint32_t seed)
        : seed_(seed), test_(TestGame::repositoryRoster(), seed), choose_(seed)
    {
    }

    bool start() { return test_.start(); }
    void playFriendlies(int count)
    {
        // Each friendlyMatch adds to figures.matches, which is the count play watches to stop.
        play(friendly(), count, figures.matches, &Soak::friendlyMatch);
    }
    void playTickets(int count) { play(tickets(), count, figures.tickets, &Soak::ticket); }

    Figures figures;
    int violations = 0;
    QStringList firstViolations;

  private:
    Game& game() { return test_.game(); }
    bool chance(double p) { return std::bernoulli_distribution(p)(choose_); }
    int pick(int low, int high) { return std::uniform_int_distribution(low, high)(choose_); }
    // Steps of a hundredth: bounds are divided by 100 and the pick multiplied back, so 100 to
    // whole(50) gives 0,01 to 50 Kč.
    Amount pickAmount(Amount low, Amount high)
    {
        return std::uniform_int_distribution<Amount>(low / 100, high / 100)(choose_) * 100;
    }

    void expect(bool holds, const QString& what);
    Amount readAccount(const QString& shown);
    Amount readOdds(const QString& shown);
    void expectSettled(const QString& shown, Amount expected);
    Stake pickStake(Amount account, Amount cap);
    std::optional<Amount> placeStake(Amount account, Amount cap, TextBox* box, Button* button,
                                     const std::function<QStringList()>& state,
                                     const std::function<QString()>& shownAccount);

    Mode friendly()
    {
        return {"friendly match", game().menu.pratelak, game().zapas.cmdZpet, game().zapas.cmdDalsi,
                game().zapas.money};
    }
    Mode tickets()
    {
        return {"ticket", game().menu.tiket, game().tikety.cmdZpet, game().tikety.cmdDalsi,
                game().tikety.konto};
    }
    void play(const Mode& mode, int count, const int& played, void (Soak::*round)());
    void leave(const Mode& mode);
    void finishRound(const Mode& mode, Amount expected);

    void friendlyMatch();
    void ticket();
    void chooseTips();
    void expectTotal();
    bool playTicketRow(int row);

    std::uint32_t seed_;
    TestGame test_;
    std::mt19937_64 choose_;
    // Prefix for violation texts, naming the seed, mode and round in play.
    QString where_;
};

// Every failure counts, but only the first ten keep their text for the report.
void Soak::expect(bool holds, const QString& what)
{
    if (holds) {
        return;
    }
    ++violations;
    if (firstViolations.size() < 10) {
        firstViolations.append(QStringLiteral("%1: %2").arg(where_, what));
    }
}

void Soak::play(const Mode& mode, int count, const int& played, void (Soak::*round)())
{
    // Entered once; from here each round either clicks next or goes through leave, which enters
    // again.
    input::click(mode.fromMenu);
    // A game that breaks badly enough (an account that never comes back to
    // 100) would keep the soak going round; by then the fault is plain.
    while (played < count && violations < 100) {
        // For example "seed 7, ticket 5" for the fifth ticket.
        where_ = QStringLiteral("seed %1, %2 %3").arg(seed_).arg(mode.round).arg(played + 1);
        (this->*round)();
    }
}

void Soak::leave(const Mode& mode)
{
    input::click(mode.toMenu);
    expect(mode.account->caption() == QLatin1String("100"),
           QStringLiteral("back at the menu the account is 100, not „%1“")
               .arg(mode.account->caption()));
    ++figures.returnsToMenu;
    // Entering again lets the loop in play go on in the same mode.
    input::click(mode.fromMenu);
}

// The settled account; then the next round, or now and then (and whenever
// the account outgrows the exact range) the menu and a fresh account.
void Soak::finishRound(const Mode& mode, Amount expected)
{
    expectSettled(mode.account->caption(), expected);
    if (expected > richest || chance(0.03)) {
        leave(mode);
    } else {
        input::click(mode.next);
    }
}

Amount Soak::readAccount(const QString& shown)
{
    // A bad account is recorded and read as 0 so the round can go on.
    const std::optional<Amount> account = shownamount::read(shown);
    expect(account && *account >= 0, QStringLiteral("the account shows „%1“").arg(shown));
    return account.value_or(0);
}

Amount Soak::readOdds(const QString& shown)
{
    // Odds carry at most two decimals and must be above zero.
    const std::optional<Amount> odds = shownamount::read(shown, 2);
    expect(odds && *odds > 0, QStringLiteral("odds shown as „%1“").arg(shown));
    return odds.value_or(0);
}

void Soak::expectSettled(const QString& shown, Amount expected)
{
    // Exact text comparison, so "107,50" against the expected "107,5" is a violation; readAccount
    // then checks it is plain and not negative.
    expect(shown == shownamount::text(expected),
           QStringLiteral("the account shows „%1“, the player expects „%2“")
               .arg(shown, shownamount::text(expected)));
    readAccount(shown);
}

Stake Soak::pickStake(Amount account, Amount cap)
{
    const Amount most = std::min(account, cap);
    const int kind = pick(0, 99);
    // Kinds 81..99 type a text that is no amount.
    if (kind >= 81) {
        return {refusedTexts[pick(0, int(refusedTexts.size()) - 1)], std::nullopt};
    }
    Amount amount = minimumStake;
    // Kinds 73..80 go 0,01 to 50 Kč above the account; 65..72 go from minus 20 to 9,99 Kč, and
    // when the lesser of account and cap is under the minimum so do 30..64, while 0..29 type
    // exactly 10.
    if (kind >= 73) {
        amount = account + pickAmount(100, shownamount::whole(50));
    } else if (kind >= 65 || (most < minimumStake && kind >= 30)) {
        amount = pickAmount(shownamount::whole(-20), minimumStake - 100);
    } else if (most < minimumStake) {
        amount = minimumStake; // more than the account holds
    } else if (kind >= 45) {
        amount = pickAmount(minimumStake, most);
    } else if (kind >= 25) {
        // Whole Kč: a pick of 123,45 becomes 123.
        amount = pickAmount(minimumStake, most) / shownamount::perUnit * shownamount::perUnit;
    } else if (kind >= 12 && account <= cap) {
        amount = account; // the whole account, typed as it is shown
    }
    QString text = shownamount::typed(amount, chance(0.5) ? u',' : u'.');
    // The amount stays set, so the game must take a stake with blanks around it as the plain
    // number.
    if (chance(0.05)) {
        text = QStringLiteral(" %1 ").arg(text);
    }
    return {text, amount};
}

// Each control reads "on" or "off", with " hidden" added when it is not visible.
QStringList controlsState(std::initializer_list<QWidget*> controls)
{
    QStringList state;
    for (const QWidget* control : controls) {
        state.append(QLatin1String(control->isEnabled() ? "on" : "off") +
                     QLatin1String(control->isVisible() ? "" : " hidden"));
    }
    return state;
}

// Types stakes until one is taken or, when none can be, gives up. Every
// refusal must show its message and leave the screen as it was.
std::optional<Amount> Soak::placeStake(Amount account, Amount cap, TextBox* box, Button* button,
                                       const std::function<QStringList()>& state,
                                       const std::function<QString()>& shownAccount)
{
    const int attempts = pick(1, 4);
    // After the planned attempts the loop goes on only while the account holds 10 Kč, and then
    // types exactly 10, which answerTo says must be taken, so it returns; a poorer account ends
    // with no stake.
    for (int attempt = 1; attempt <= attempts || account >= minimumStake; ++attempt) {
        Stake stake = pickStake(account, cap);
        if (attempt > attempts) {
            stake = {shownamount::typed(minimumStake, u','), minimumStake};
        }
        const QString answer = answerTo(stake, account);
        const QStringList before = state();
        input::type(box, stake.text);
        expect(box->text() == stake.text,
               QStringLiteral("the stake box shows „%1“ after typing „%2“")
                   .arg(box->text(), stake.text));
        input::click(button);
        // Emptied on each click, so every answer is judged alone.
        const QStringList messages = std::exchange(test_.messages(), {});
        expect(messages == (answer.isEmpty() ? QStringList() : QStringList{answer}),
               QStringLiteral("stake „%1“ on %2 Kč answered „%3“")
                   .arg(stake.text, shownamount::text(account), messages.join(u'|')));
        if (answer.isEmpty()) {
            // The stake must leave the account at once, before any match is played.
            expect(shownAccount() == shownamount::text(account - *stake.amount),
                   QStringLiteral("after a stake of „%1“ on %2 Kč the account shows „%3“")
                       .arg(stake.text, shownamount::text(account), shownAccount()));
            return stake.amount;
        }
        ++figures.refusals;
        QStringList after = state();
        after[0] = before[0]; // the stake box holds what was typed
        expect(after == before, QStringLiteral("refusing „%1“ changed %2 to %3")
                                    .arg(stake.text, before.join(u' '), after.join(u' ')));
    }
    return std::nullopt;
}

QStringList friendlyState(ZapasScreen& z)
{
    // The stake box text must come first: placeStake overwrites the first entry after typing.
    return QStringList{z.sazka->text(),  z.money->caption(),
                       z.tip->caption(), z.tip_2->caption(),
                       z.cas->text(),    z.Timer1->isEnabled() ? "ticking" : "still"} +
           controlsState({z.sazka, z.Command1, z.cmdZpet, z.cmdDalsi, z.tip1, z.tip02});
}

void Soak::friendlyMatch()
{
    ZapasScreen& z = game().zapas;
    const Amount account = readAccount(z.money->caption());
    const auto state = [&z] { return friendlyState(z); };
    const auto shownAccount = [&z] { return z.money->caption(); };
    // Before an outcome is clicked this round, a stake of 10 must be refused for want of a tip and
    // change nothing else.
    if (chance(0.03)) {
        const QStringList before = state();
        input::type(z.sazka, QStringLiteral("10"));
        input::click(z.Command1);
        expect(std::exchange(test_.messages(), {}) == QStringList{noTip},
               QStringLiteral("no tip is refused"));
        QStringList after = state();
        after[0] = before[0];
        expect(after == before, QStringLiteral("refusing a bet without a tip changed the screen"));
        ++figures.refusals;
    }
    int outcome = pick(0, 4);
    // Now and then a first click is overridden, so the last clicked outcome must be the one that
    // counts.
    if (chance(0.2)) {
        input::click(z.outcomeLabels()[std::size_t(outcome)]);
        outcome = pick(0, 4);
    }
    input::click(z.outcomeLabels()[std::size_t(outcome)]);
    const auto stake = placeStake(account, richest, z.sazka, z.Command1, state, shownAccount);
    if (!stake) {
        leave(friendly());
        return;
    }
    // The odds are read from the label of the chosen outcome after the stake is in.
    const Amount odds = readOdds(z.oddsLabels()[std::size_t(outcome)]->caption());
    // Ninety timeouts by hand play the whole match at once; the timer must stop and cmdDalsi come
    // on.
    for (int minute = 1; minute <= 90; ++minute) {
        emit z.Timer1->timeout();
    }
    expect(!z.Timer1->isEnabled() && z.cmdDalsi->isEnabled(), QStringLiteral("the match ended"));
    // goly_d goes in as the home score and goly_h as the away score.
    const bool won = wins(outcome, z.goly_d->caption().toInt(), z.goly_h->caption().toInt());
    const Amount left = account - *stake;
    // Even a lost match is rounded; for a win, account 100, stake 10 and odds 2,15 give 90 plus
    // 21,5, and 111,5 goes to the even 112.
    const Amount expected =
        shownamount::roundHalfEven(won ? left + shownamount::product(*stake, odds) : left);
    ++figures.matches;
    figures.matchesWon += won ? 1 : 0;
    finishRound(friendly(), expected);
}

QStringList ticketState(TiketyScreen& k)
{
    // As in friendlyState, the stake box text comes first for placeStake to overwrite.
    QStringList state = QStringList{k.sazka->text(), k.konto->caption()} +
                        controlsState({k.OK, k.hrat, k.sazka, k.countv, k.cmdDalsi});
    for (int row = 0; row < TiketyScreen::rowCount; ++row) {
        state += QStringList{k.tip[row]->text(), k.count_tip[row]->caption()} +
                 controlsState({k.tip[row]});
    }
    return state;
}

void Soak::chooseTips()
{
    TiketyScreen& k = game().tikety;
    // Each row is tipped with chance 0, 0,1, 0,2 or 0,3 for this ticket, by one or two picks of
    // which the last stands; other rows keep what they held.
    const double tipped = pick(0, 3) * 0.1;
    for (int row = 0; row < TiketyScreen::rowCount; ++row) {
        for (int choice = chance(tipped) ? pick(1, 2) : 0; choice > 0; --choice) {
            k.tip[row]->setCurrentIndex(pick(0, 4));
        }
    }
}

// "celkový kurz": the product of the rows' shown tip odds to the hundredth.
void Soak::expectTotal()
{
    TiketyScreen& k = game().tikety;
    // Row odds in ten-thousandths become plain numbers; the tolerance below allows half a
    // hundredth for the shown rounding plus a tiny relative part.
    long double product = 1;
    for (Label* odds : k.count_tip) {
        product *= static_cast<long double>(readOdds(odds->caption())) / shownamount::perUnit;
    }
    const QString shown = k.mvyhra->caption();
    const std::optional<Amount> total = shownamount::read(shown, 2);
    // The shown total must have exactly two decimals after a comma, as in "3,10".
    expect(total && shown.size() > 3 && shown[shown.size() - 3] == u',' &&
               std::fabs(static_cast<long double>(*total) / shownamount::perUnit - product) <=
                   0.005L + product * 1e-12L,
           QStringLiteral("the total odds show „%1“ for a product of %2")
               .arg(shown)
               .arg(static_cast<double>(product)));
}

void Soak::ticket()
{
    TiketyScreen& k = game().tikety;
    const Amount account = readAccount(k.konto->caption());
    chooseTips();
    input::click(k.countv);
    expectTotal();
    // At least 1, so the cap below never divides by zero when the odds cannot be read.
    const Amount total = std::max<Amount>(readOdds(k.mvyhra->caption()), 1);
    // The cap keeps stake x total odds within the number text's digits.
    const Amount cap = std::max(minimumStake, shownamount::whole(1) * largestWin / total /
                                                  shownamount::perUnit * shownamount::perUnit);
    const auto state = [&k] { return ticketState(k); };
    const auto shownAccount = [&k] { return k.konto->caption(); };
    const auto stake = placeStake(account, cap, k.sazka, k.OK, state, shownAccount);
    // Checked again once the stake is in, against the rows' odds as they show then.
    expectTotal();
    if (!stake) {
        leave(tickets());
        return;
    }
    // The payout uses the total as shown after staking.
    const Amount stakedTotal = readOdds(k.mvyhra->caption());
    bool allRight = true;
    for (int row = 0; row < TiketyScreen::rowCount; ++row) {
        // The row is played before the && so that a wrong row does not skip the matches of the
        // later rows.
        allRight = playTicketRow(row) && allRight;
    }
    const Amount left = account - *stake;
    const Amount expected =
        allRight ? shownamount::roundHalfEven(left + shownamount::product(*stake, stakedTotal))
                 : left;
    ++figures.tickets;
    figures.ticketsWon += allRight ? 1 : 0;
    finishRound(tickets(), expected);
}

// Plays one row's match; true when the row counts as right.
bool Soak::playTicketRow(int row)
{
    TiketyScreen& k = game().tikety;
    TzapasScreen& tz = game().tzapas;
    // The row is not handed to the screen: each click on hrat must play the rows in order.
    input::click(k.hrat);
    for (int minute = 1; minute <= 90; ++minute) {
        emit tz.Timer1->timeout();
    }
    expect(!tz.Timer1->isEnabled() && tz.cmdZpet->isEnabled(),
           QStringLiteral("row %1's match ended").arg(row));
    const int tip = int(outcomeTexts.indexOf(k.tip[row]->text()));
    // A row whose text is not among the outcomes has no tip and counts as right.
    const bool right =
        tip < 0 || wins(tip, tz.goly_d->caption().toInt(), tz.goly_h->caption().toInt());
    input::click(tz.cmdZpet);
    return right;
}

QString report(const Soak& soak)
{
    const Figures& f = soak.figures;
    return QStringLiteral("%1 friendly matches (%2 won), %3 tickets (%4 won), %5 refusals, "
                          "%6 returns to the menu, %7 violations")
        .arg(f.matches)
        .arg(f.matchesWon)
        .arg(f.tickets)
        .arg(f.ticketsWon)
        .arg(f.refusals)
        .arg(f.returnsToMenu)
        .arg(soak.violations);
}

} // namespace

class SoakTest : public QObject {
    Q_OBJECT

  private slots:
    // Each slot builds a fresh Soak and plays one mode only, 3000 matches or 300 tickets by
    // default.
    void friendlyMatches() { play(soakLength("VENTOLO_SOAK_MATCHES", 3000), 0); }
    void tickets() { play(0, soakLength("VENTOLO_SOAK_TICKETS", 300)); }

  private:
    void play(int matchCount, int ticketCount)
    {
        const std::uint32_t seed = soakSeed();
        Soak soak(seed);
        QVERIFY(soak.start());
        soak.playFriendlies(matchCount);
        soak.playTickets(ticketCount);
        // The figures are printed on success too, naming the seed.
        qInfo().noquote() << QStringLiteral("Soak, seed %1:").arg(seed) << report(soak);
        // A failure names the seed that repeats it and lists the first ten violations.
        QVERIFY2(soak.violations == 0,
                 qPrintable(QStringLiteral("repeat with VENTOLO_SOAK_SEED=%1\n%2")
                                .arg(seed)
                                .arg(soak.firstViolations.join(u'\n'))));
    }
};

QTEST_MAIN(SoakTest)
#include "test_soak.moc"
