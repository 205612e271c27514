#pragma once

#include "rules/oddsbands.h"

#include <array>
#include <cstdint>

namespace lab {

// The odds the player reads for one pair, by outcome and step: the ladder of
// the band whose odds stand, each rung through the label; all zero when no
// band holds. A run works it out once and then looks the odds up.
using ShownLadder = oddsbands::Ladder;
ShownLadder shownLadder(const oddsbands::Pricing& pricing);

// The odds as the player reads them: written to a label by numbertext::format
// and read back by numbertext::value, which drops the last-bit noise of the
// odds maker's sums. A match draws only a few dozen distinct odds, so each is
// converted once and remembered; the hot loop stays free of QString.
class ShownOdds {
  public:
    double operator()(double drawn);

  private:
    struct Slot {
        std::uint64_t bits = 0;
        double shown = 0;
        bool used = false;
    };
    static constexpr std::size_t slotCount = 256;
    std::array<Slot, slotCount> slots_{};
    std::size_t used_ = 0;
};

} // namespace lab
