/*
 * Gives the odds a player reads by sending drawn odds through numbertext and back. This is done
 * either for a whole ladder at once, or one value at a time through a 256-slot table. The table is
 * keyed by the double's bits and searched by linear probing from a hashed start.
 */
#include "shownodds.h"

#include "rules/numbertext.h"

#include <bit>

namespace lab {
namespace {

double throughLabel(double drawn) { return numbertext::value(numbertext::format(drawn)); }

std::size_t slotOf(std::uint64_t bits, std::size_t count)
{
    // The top 8 bits of the product give 0..255; the modulo keeps the slot in range for any count.
    return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ull) >> 56) % count;
}

} // namespace

ShownLadder shownLadder(const oddsbands::Pricing& pricing)
{
    ShownLadder shown{};
    // With no ladder the result stays all zero.
    if (const oddsbands::Ladder* drawn = pricing.lastLadder()) {
        for (std::size_t i = 0; i < shown.size(); ++i) {
            for (std::size_t k = 0; k < shown[i].size(); ++k) {
                shown[i][k] = throughLabel((*drawn)[i][k]);
            }
        }
    }
    return shown;
}

double ShownOdds::operator()(double drawn)
{
    const auto bits = std::bit_cast<std::uint64_t>(drawn);
    for (std::size_t probe = 0, i = slotOf(bits, slotCount); probe < slotCount;
         ++probe, i = (i + 1) % slotCount) {
        Slot& slot = slots_[i];
        if (slot.used && slot.bits == bits) {
            return slot.shown;
        }
        if (!slot.used) {
            const double shown = throughLabel(drawn);
            // Keep the table sparse so that probes stay short.
            if (used_ < slotCount / 2) {
                slot = {bits, shown, true};
                ++used_;
            }
            return shown;
        }
    }
    return throughLabel(drawn);
}

} // namespace lab
