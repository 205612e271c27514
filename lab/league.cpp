/*
 * Plays each ordered pair of different clubs, so n clubs give n·(n−1) fixtures (16 give 240). Each
 * pair is a full run of the given settings with the two qualities written into that by-value copy.
 * The fixtures are then ordered by best return, highest first.
 */
#include "league.h"

#include <algorithm>

namespace lab {

QVector<Fixture> playLeague(const QVector<Club>& clubs, RunSettings settings)
{
    QVector<Fixture> fixtures;
    for (int h = 0; h < clubs.size(); ++h) {
        for (int a = 0; a < clubs.size(); ++a) {
            if (h == a) {
                continue;
            }
            settings.homeQuality = clubs[h].quality;
            settings.awayQuality = clubs[a].quality;
            fixtures.append({clubs[h], clubs[a], summarise(run(settings)), h, a});
        }
    }
    // Stable, so equal returns keep the roster order.
    std::stable_sort(fixtures.begin(), fixtures.end(), [](const Fixture& a, const Fixture& b) {
        return a.summary.bestReturn() > b.summary.bestReturn();
    });
    return fixtures;
}

} // namespace lab
