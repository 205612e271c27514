/*
 * Builds the spoken Czech texts for match events and settlements and passes them to the screen's
 * announcer. The news functions format only the figures they are given. The announce functions
 * read those figures from the screen's labels at the moment of the call, so they must run after
 * the labels have been updated.
 */
#include "announcements.h"

#include "controls/announcer.h"
#include "controls/combobox.h"
#include "controls/label.h"
#include "controls/textbox.h"
#include "rules/matchminute.h"
#include "rules/numbertext.h"
#include "rules/outcome.h"
#include "screens/tiketyscreen.h"
#include "screens/zapasscreen.h"

namespace news {

QString goal(int minute, Side side, const QString& team, const QString& homeGoals,
             const QString& awayGoals)
{
    // The Czech words for home and away come before the team name.
    const QString who = side == Side::Home ? QStringLiteral("domácí") : QStringLiteral("hosté");
    // The minute takes its own arg call because it is an int. The four strings then fill %2 to %5
    // in one multi-argument call, which does not rescan a team name for markers.
    return QStringLiteral("Gól! %1. minuta, %2 %3, %4:%5.")
        .arg(minute)
        .arg(who, team, homeGoals, awayGoals);
}

QString halfTime(const QString& homeGoals, const QString& awayGoals)
{
    return QStringLiteral("Poločas %1:%2.").arg(homeGoals, awayGoals);
}

QString fullTime(const QString& home, const QString& homeGoals, const QString& awayGoals,
                 const QString& away)
{
    return QStringLiteral("Konec zápasu, %1 %2:%3 %4.").arg(home, homeGoals, awayGoals, away);
}

QString friendlyResult(const QString& tip, bool won, const QString& payout, const QString& account)
{
    if (won) {
        return QStringLiteral("Tip %1 vyšel, výhra %2 Kč, konto %3 Kč.").arg(tip, payout, account);
    }
    return QStringLiteral("Tip %1 nevyšel, konto %2 Kč.").arg(tip, account);
}

QString ticketRow(int row, const QString& tip, bool right)
{
    // Rows are counted from 0 here but spoken from 1: row 2 becomes "Zápas 3 tiketu".
    const QString match = QStringLiteral("Zápas %1 tiketu: ").arg(row + 1);
    // An empty tip means the row had none, and right is then ignored.
    if (tip.isEmpty()) {
        return match + QStringLiteral("bez tipu.");
    }
    return match + QStringLiteral("tip %1 %2.")
                       .arg(tip, right ? QStringLiteral("vyšel") : QStringLiteral("nevyšel"));
}

QString ticketSettled(bool paid, int rightRows, const QString& payout, const QString& account)
{
    if (paid) {
        return QStringLiteral("Tiket vyhrál! Výhra %1 Kč, konto %2 Kč.").arg(payout, account);
    }
    return QStringLiteral("Tiket prohrál, správně %1 z 8 zápasů. Konto %2 Kč.")
        .arg(rightRows)
        .arg(account);
}

} // namespace news

namespace {

void say(QWidget* screen, const QString& text) { Announcer::of(screen).announce(text); }

// Stake times odds, as the two figures on the screen give it.
QString payout(const QString& stake, const QString& odds)
{
    // A stake of 10 and odds of 3.85 give 38.5, which numbertext then formats back to text.
    return numbertext::format(numbertext::value(stake) * numbertext::value(odds));
}

} // namespace

void announceMinute(MatchScreen& s, const matchminute::Events& events)
{
    // These figures are read after playMatchMinute has written the minute's clock and goals, so a
    // goal message carries the new score. A minute with goals for both sides gives two messages
    // that both show the final score of that minute.
    const int minute = static_cast<int>(numbertext::value(s.cas->text()));
    const QString home = s.goly_d->caption();
    const QString away = s.goly_h->caption();
    if (events.homeScored) {
        say(&s, news::goal(minute, news::Side::Home, s.tym_d->caption(), home, away));
    }
    if (events.awayScored) {
        say(&s, news::goal(minute, news::Side::Away, s.tym_h->caption(), home, away));
    }
    if (events.halfTime) {
        // The half-time labels were copied from the goal labels just before this call.
        say(&s, news::halfTime(s.polocas_d->caption(), s.polocas_h->caption()));
    }
    if (events.fullTime) {
        say(&s, news::fullTime(s.tym_d->caption(), home, away, s.tym_h->caption()));
    }
}

void announceFriendlyResult(ZapasScreen& z, Outcome chosen, bool won, const QString& odds)
{
    // The payout comes from the stake box and the odds given. The account comes from the money
    // label, which settle has already overwritten with the new balance.
    say(&z, news::friendlyResult(outcome::text(chosen), won, payout(z.sazka->text(), odds),
                                 z.money->caption()));
}

void announceTicketRow(TiketyScreen& t, int row, std::optional<bool> right)
{
    // With no result (an empty right) the tip text stays empty, so ticketRow says "bez tipu".
    // Otherwise the row's tip box is read.
    const QString tip = right ? t.tip[row]->text() : QString();
    say(&t, news::ticketRow(row, tip, right.value_or(false)));
}

void announceTicketSettlement(TiketyScreen& t, bool paid)
{
    // The count of right rows is read back from the lbltick caption, and mvyhra serves as the odds
    // for the payout.
    say(&t, news::ticketSettled(paid, static_cast<int>(numbertext::value(t.lbltick->caption())),
                                payout(t.sazka->text(), t.mvyhra->caption()), t.konto->caption()));
}
