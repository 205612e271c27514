/*
 * Plays a match one clock tick at a time and tells a headless run which minutes it may skip to.
 * play draws a scoring side's next minute against the other side's pending one, so when both score
 * in one minute the away redraw already sees the new home minute.
 */
#include "matchminute.h"

#include "goalminutes.h"

#include <algorithm>

namespace matchminute {

Events play(State& state, Random& random)
{
    Events events;
    ++state.clock;
    if (state.clock == state.homeNext) {
        ++state.homeGoals;
        state.homeNext = goalminutes::drawNext(state.homeQuality, state.awayNext, random);
        events.homeScored = true;
    }
    if (state.clock == state.awayNext) {
        ++state.awayGoals;
        state.awayNext = goalminutes::drawNext(state.awayQuality, state.homeNext, random);
        events.awayScored = true;
    }
    events.halfTime = state.clock == halfTime;
    events.fullTime = state.clock == fullTime;
    return events;
}

int nextGoalMinute(const State& state)
{
    int next = fullTime;
    for (const int goal : {state.homeNext, state.awayNext}) {
        // Minutes at or before the clock are spent and never count; with none ahead the answer is
        // full time.
        if (goal > state.clock && goal < next) {
            next = goal;
        }
    }
    return next;
}

int nextEventMinute(const State& state)
{
    return state.clock < halfTime ? std::min(nextGoalMinute(state), halfTime)
                                  : nextGoalMinute(state);
}

QString homeScorerLine(int minute)
{
    return QString::number(minute) + QStringLiteral(". domácí vstřelili gól!!\r\n");
}

QString awayScorerLine(int minute)
{
    return QString::number(minute) + QStringLiteral(". hosté vstřelili gól!!\r\n");
}

} // namespace matchminute
