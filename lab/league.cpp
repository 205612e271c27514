#include "league.h"

#include <algorithm>

namespace lab {

QVector<Fixture> playLeague(const QVector<Club>& clubs, RunSettings settings)
{
    QVector<Fixture> fixtures;
    for (const Club& home : clubs) {
        for (const Club& away : clubs) {
            if (&home == &away) {
                continue;
            }
            settings.homeQuality = home.quality;
            settings.awayQuality = away.quality;
            fixtures.append({home, away, summarise(run(settings))});
        }
    }
    // Stable, so equal returns keep the roster order.
    std::stable_sort(fixtures.begin(), fixtures.end(), [](const Fixture& a, const Fixture& b) {
        return a.summary.bestReturn() > b.summary.bestReturn();
    });
    return fixtures;
}

} // namespace lab
