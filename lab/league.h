#pragma once

#include "clubs.h"
#include "runner.h"

#include <QVector>

namespace lab {

struct Fixture {
    Club home;
    Club away;
    Summary summary;
    // The clubs' places in the roster, from 0.
    int homeIndex = 0;
    int awayIndex = 0;
};

// Every ordered pair of different clubs, each played with the settings'
// matches, mode, seed and threads; the best return first.
QVector<Fixture> playLeague(const QVector<Club>& clubs, RunSettings settings);

} // namespace lab
