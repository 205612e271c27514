#include "goalminutes.h"

#include "random.h"

#include <cmath>

namespace goalminutes {

int drawFrom(double quality, int width, int offset, Random& random)
{
    // floor(r * width - offset) is floor(r * width) - offset: the product is
    // exact in a double, and the subtraction cannot round across a whole number.
    return static_cast<int>(quality + (random.nextBelow(width) - offset));
}

bool tooClose(int a, int b) { return a - b < 2 && b - a < 2; }

Pair drawFirst(double homeQuality, double awayQuality, Random& random)
{
    Pair minutes;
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
