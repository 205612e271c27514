/*
 * Runs the match panel shared by both match screens, keeping all match state in its captions. Each
 * minute reads the clock, next-goal minutes, goals and qualities into a matchminute::State and
 * lets matchminute::play advance it. It then writes back only what changed and announces it.
 * drawGoalMinutes has to fill the domaci and hoste captions before the first tick, since each tick
 * reads them as the next-goal minutes.
 */
#include "matchpanel.h"

#include "announcements.h"

#include "controls/button.h"
#include "controls/label.h"
#include "controls/textbox.h"
#include "controls/timer.h"
#include "rules/goalminutes.h"
#include "rules/matchminute.h"
#include "rules/numbertext.h"
#include "screens/matchscreen.h"

namespace {

// The parsed value is truncated toward zero, for example 2.7 gives 2.
int wholeNumber(const QString& text) { return static_cast<int>(numbertext::value(text)); }
QString text(double number) { return numbertext::format(number); }

matchminute::State readState(const MatchScreen& s)
{
    matchminute::State state;
    state.clock = wholeNumber(s.cas->text());
    state.homeNext = wholeNumber(s.domaci->caption());
    state.awayNext = wholeNumber(s.hoste->caption());
    state.homeGoals = wholeNumber(s.goly_d->caption());
    state.awayGoals = wholeNumber(s.goly_h->caption());
    state.homeQuality = numbertext::value(s.kval_d->caption());
    state.awayQuality = numbertext::value(s.kval_h->caption());
    return state;
}

} // namespace

void drawGoalMinutes(MatchScreen& screen, Random& random)
{
    const auto minutes =
        goalminutes::drawFirst(numbertext::value(screen.kval_d->caption()),
                               numbertext::value(screen.kval_h->caption()), random);
    screen.domaci->setCaption(text(minutes.home));
    screen.hoste->setCaption(text(minutes.away));
}

bool playMatchMinute(MatchScreen& s, Random& random)
{
    // Between ticks the state exists only in the captions, so anything that changes a caption
    // changes the match.
    matchminute::State state = readState(s);
    const matchminute::Events events = matchminute::play(state, random);
    // The clock is written every tick, so announceMinute reads the new minute.
    s.cas->setText(text(state.clock));
    if (events.homeScored) {
        s.goly_d->setCaption(text(state.homeGoals));
        // Scorer lines are appended, so the caption collects every goal of the match until the
        // screen is reset.
        s.strelci_d->setCaption(s.strelci_d->caption() + matchminute::homeScorerLine(state.clock));
        // A new next-goal minute is written only after a goal; otherwise the old one stays for the
        // next tick.
        s.domaci->setCaption(text(state.homeNext));
    }
    if (events.awayScored) {
        s.goly_h->setCaption(text(state.awayGoals));
        s.strelci_h->setCaption(s.strelci_h->caption() + matchminute::awayScorerLine(state.clock));
        s.hoste->setCaption(text(state.awayNext));
    }
    if (events.halfTime) {
        // The goal captions have already been updated, so a goal in the half-time minute counts in
        // the half-time score.
        s.polocas_d->setCaption(s.goly_d->caption());
        s.polocas_h->setCaption(s.goly_h->caption());
    }
    if (events.fullTime) {
        // Disabling the timer is what ends the ticks; returning fullTime lets the caller settle.
        s.Timer1->setEnabled(false);
        s.cmdZpet->setEnabled(true);
    }
    // Announced last, once every caption for the minute has been written.
    announceMinute(s, events);
    return events.fullTime;
}

int homeGoals(const MatchScreen& screen) { return wholeNumber(screen.goly_d->caption()); }
int awayGoals(const MatchScreen& screen) { return wholeNumber(screen.goly_h->caption()); }
