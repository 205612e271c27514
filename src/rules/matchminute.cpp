#include "matchminute.h"

#include "goalminutes.h"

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

int nextEventMinute(const State& state)
{
    int next = state.clock < halfTime ? halfTime : fullTime;
    for (const int goal : {state.homeNext, state.awayNext}) {
        if (goal > state.clock && goal < next) {
            next = goal;
        }
    }
    return next;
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
