/*
 * Draws next-goal minutes through drawFrom, drawing once more from a narrower range when the two
 * minutes would lie within one of each other.
 */
#include "goalminutes.h"

#include "random.h"

#include <cmath>

namespace goalminutes {

bool tooClose(int a, int b) { return a - b < 2 && b - a < 2; }

Pair drawFirst(double homeQuality, double awayQuality, Random& random)
{
    Pair minutes;
    // The first home draw starts from 90% of the quality, rounded down: quality 50 gives 45, so a
    // minute from 15 to 124.
    minutes.home = drawFrom(std::floor(0.9 * homeQuality), 110, 30, random);
    minutes.away = drawFrom(awayQuality, 110, 30, random);
    if (tooClose(minutes.home, minutes.away)) {
        minutes.home = drawFrom(homeQuality, 100, 30, random);
    }
    return minutes;
}

int drawNext(double quality, int otherSideMinute, Random& random)
{
    const int minute = drawFrom(quality, 100, 10, random);
    if (tooClose(minute, otherSideMinute)) {
        return drawFrom(quality, 90, 10, random);
    }
    return minute;
}

} // namespace goalminutes
