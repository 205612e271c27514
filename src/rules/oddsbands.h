#pragma once

#include <array>
#include <cstdint>
#include <optional>

class Random;

// The odds maker: the quality difference of the two sides picks fixed odds
// bands, and each odds value is the band's base plus a small random step.
namespace oddsbands {

// Odds of the outcomes "1", "0", "2", "10", "02", in this order.
using Odds = std::array<double, 5>;

// The random step each outcome's odds took: 0 gives the band's lowest odds
// and each step adds 0.1; the widest spread, 3, allows steps 0 to 3.
constexpr std::size_t stepCount = 4;
using Steps = std::array<std::uint8_t, 5>;

// A band's odds of each outcome at each step.
using Ladder = std::array<std::array<double, stepCount>, 5>;

struct Result {
    std::optional<Odds> odds; // empty only if no band held (a fractional difference)
    Steps steps{};            // of the band that wrote the odds
    std::optional<int> homeMinute;
    std::optional<int> awayMinute;
};

// The bands whose condition holds for one pair of quality numbers, in table
// order. They depend on nothing else, so a run of many matches of one pair
// finds them once.
class Pricing {
  public:
    Pricing(double homeQuality, double awayQuality);

    // Every band that holds is applied in table order, each one overwriting
    // the previous. With redrawMinutes the bands that re-draw next-goal
    // minutes do so (the friendly match); a ticket row prices only.
    Result apply(Random& random, bool redrawMinutes) const;

    // The ladder of the band that prices last, whose odds stand; none when
    // no band holds. The odds apply() gives are its rungs at the drawn steps.
    const Ladder* lastLadder() const;

  private:
    double homeQuality_;
    double awayQuality_;
    std::array<std::uint8_t, 16> bands_{}; // indices into the table
    std::size_t bandCount_ = 0;
};

// Pricing(homeQuality, awayQuality).apply(random, redrawMinutes).
Result apply(double homeQuality, double awayQuality, Random& random, bool redrawMinutes);

} // namespace oddsbands
