#pragma once

#include <QString>

class Random;

// One minute of a match, shared by the friendly match and every ticket match.
namespace matchminute {

constexpr int halfTime = 45;
constexpr int fullTime = 90;

struct State {
    int clock = 0;
    int homeNext = 0;
    int awayNext = 0;
    int homeGoals = 0;
    int awayGoals = 0;
    double homeQuality = 0;
    double awayQuality = 0;
};

struct Events {
    bool homeScored = false;
    bool awayScored = false;
    bool halfTime = false;
    bool fullTime = false;
};

// Advances the clock, lets a side score when the clock reaches its
// next-goal minute (home first) and draws that side's next one.
Events play(State& state, Random& random);

// The next minute in which a tick does more than advance the clock: a goal
// minute still to come, half time or full time. A headless run may move the
// clock to the minute before it and play on from there.
int nextEventMinute(const State& state);

// The same without half time, for a run that keeps no half-time score: the
// next minute in which a side scores, or full time.
int nextGoalMinute(const State& state);

// "12. domácí vstřelili gól!!" / "12. hosté vstřelili gól!!", ended by CR LF.
QString homeScorerLine(int minute);
QString awayScorerLine(int minute);

} // namespace matchminute
