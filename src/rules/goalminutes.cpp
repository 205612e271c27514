#include "goalminutes.h"

#include "random.h"

#include <cmath>

namespace goalminutes {
namespace {

// quality + floor(r * width - offset)
int offsetFrom(double base, int width, int offset, Random& random)
{
    return static_cast<int>(base + std::floor(static_cast<double>(random.next()) * width - offset));
}

} // namespace

bool tooClose(int a, int b) { return a - b < 2 && b - a < 2; }

Pair drawFirst(double homeQuality, double awayQuality, Random& random)
{
    Pair minutes;
    minutes.home = offsetFrom(std::floor(0.9 * homeQuality), 110, 30, random);
    minutes.away = offsetFrom(awayQuality, 110, 30, random);
    if (tooClose(minutes.home, minutes.away)) {
        minutes.home = offsetFrom(homeQuality, 100, 30, random);
    }
    return minutes;
}

int drawNext(double quality, int otherSideMinute, Random& random)
{
    const int minute = offsetFrom(quality, 100, 10, random);
    if (tooClose(minute, otherSideMinute)) {
        return offsetFrom(quality, 90, 10, random);
    }
    return minute;
}

} // namespace goalminutes
