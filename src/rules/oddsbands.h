#pragma once

#include <array>
#include <optional>

class Random;

// The odds maker: the quality difference of the two sides picks fixed odds
// bands, and each odds value is the band's base plus a small random step.
namespace oddsbands {

// Odds of the outcomes "1", "0", "2", "10", "02", in this order.
using Odds = std::array<double, 5>;

struct Result {
    std::optional<Odds> odds; // empty only if no band held (a fractional difference)
    std::optional<int> homeMinute;
    std::optional<int> awayMinute;
};

// Every band whose condition holds is applied in table order, each one
// overwriting the previous. With redrawMinutes the bands that re-draw
// next-goal minutes do so (the friendly match); a ticket row prices only.
Result apply(double homeQuality, double awayQuality, Random& random, bool redrawMinutes);

} // namespace oddsbands
