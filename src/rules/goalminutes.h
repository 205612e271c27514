#pragma once

#include "random.h"

// A side scores when the match clock reaches its next-goal minute; a minute
// outside 1 to 90, or already past, means no further goal. A higher quality
// number means later goals.
namespace goalminutes {

struct Pair {
    int home;
    int away;
};

// quality + floor(r * width - offset) for a fresh draw r: a minute from
// quality - offset to quality - offset + width - 1, each equally likely.
// Inline, as the odds lab draws every goal minute through it.
inline int drawFrom(double quality, int width, int offset, Random& random)
{
    // floor(r * width - offset) is floor(r * width) - offset: the product is
    // exact in a double, and the subtraction cannot round across a whole number.
    const int drawn = random.nextBelow(width) - offset;
    // A whole quality, as every roster has, adds as a whole number, which
    // keeps the double arithmetic off the way to the next goal.
    constexpr double largestWhole = 1e9;
    if (quality >= -largestWhole && quality <= largestWhole) [[likely]] {
        const auto whole = static_cast<int>(quality);
        if (whole == quality) [[likely]] {
            return whole + drawn;
        }
    }
    return static_cast<int>(quality + drawn);
}

// Two minutes less than 2 apart are too close: the fresh one is drawn again
// once, from a narrower range, and the second value stands.
bool tooClose(int a, int b);

// The first next-goal minutes of a match.
Pair drawFirst(double homeQuality, double awayQuality, Random& random);

// The scoring side's next-goal minute after its goal.
int drawNext(double quality, int otherSideMinute, Random& random);

} // namespace goalminutes
