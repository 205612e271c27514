#include "match.h"

#include "rules/goalminutes.h"
#include "rules/matchminute.h"

namespace lab {
namespace {

void keepOdds(MatchRecord& record, const oddsbands::Result& priced)
{
    if (priced.odds) {
        record.odds = *priced.odds;
        record.steps = priced.steps;
        record.priced = true;
    }
}

// From kick-off to the final whistle. The state is built here rather than
// handed over by value: a copy pieced together on the stack from smaller
// stores stalls the load that reads it whole.
void playMinutes(MatchRecord& record, const Matchup& m, goalminutes::Pair first, Random& random)
{
    matchminute::State state;
    state.homeNext = first.home;
    state.awayNext = first.away;
    state.homeQuality = m.homeQuality;
    state.awayQuality = m.awayQuality;
    while (state.clock < matchminute::fullTime) {
        // Minutes without a goal only move the clock (the lab keeps no
        // half-time score).
        state.clock = matchminute::nextGoalMinute(state) - 1;
        const matchminute::Events events = matchminute::play(state, random);
        if (events.homeScored) {
            record.homeMinutes[static_cast<std::size_t>(record.homeGoals++)] =
                static_cast<std::uint8_t>(state.clock);
        }
        if (events.awayScored) {
            record.awayMinutes[static_cast<std::size_t>(record.awayGoals++)] =
                static_cast<std::uint8_t>(state.clock);
        }
    }
}

} // namespace

Matchup::Matchup(double homeQuality, double awayQuality)
    : homeQuality(homeQuality), awayQuality(awayQuality), pricing(homeQuality, awayQuality),
      shown(shownLadder(pricing))
{
}

MatchRecord playFriendly(const Matchup& m, Random& random)
{
    MatchRecord record;
    goalminutes::Pair first = goalminutes::drawFirst(m.homeQuality, m.awayQuality, random);
    const oddsbands::Result priced = m.pricing.apply(random, true);
    keepOdds(record, priced);
    // The odds maker's re-drawn minutes overwrite the first ones on the screen.
    if (priced.homeMinute) {
        first.home = *priced.homeMinute;
    }
    if (priced.awayMinute) {
        first.away = *priced.awayMinute;
    }
    playMinutes(record, m, first, random);
    return record;
}

MatchRecord playTicket(const Matchup& m, Random& random)
{
    MatchRecord record;
    keepOdds(record, m.pricing.apply(random, false));
    const goalminutes::Pair first = goalminutes::drawFirst(m.homeQuality, m.awayQuality, random);
    playMinutes(record, m, first, random);
    return record;
}

} // namespace lab
