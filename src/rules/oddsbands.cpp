/*
 * Turns a pair of quality numbers into the five odds of a match. The Pricing constructor tests the
 * quality difference against every row of a fixed table and keeps the indices of the rows that
 * hold. apply() then walks those rows in table order: it draws one step per outcome from the
 * shared Random, reads the odds from that row's ladder, and may redraw next-goal minutes through
 * goalminutes. Each row overwrites the result of the one before, so the last row that holds
 * decides the odds and steps. The ladders are built once, on first use, and are shared by every
 * Pricing.
 */
#include "oddsbands.h"

#include "goalminutes.h"
#include "numbertext.h"
#include "random.h"

#include <algorithm>

namespace oddsbands {
namespace {

// An outcome's odds at step 0 are base - 0.05; spread scales the random draw that picks the step.
struct Price {
    double base;
    double spread;
};

struct Redraw {
    int width;
    int offset;
};

// One table row: the difference it tests, lying in [low, high] or from low upwards when high is
// empty; the five prices in outcome order; optional minute redraws for each side; and whether the
// "10" odds are held at 1 or above.
struct Band {
    bool onAwaySide; // the condition is on away minus home
    int low;
    std::optional<int> high;
    std::array<Price, 5> prices;
    std::optional<Redraw> home;
    std::optional<Redraw> away;
    bool doubleChanceFloor;
};

// First column of the table: false tests home minus away, true tests away minus home.
constexpr bool D = false;
constexpr bool E = true;
constexpr std::nullopt_t none = std::nullopt;

// clang-format off
const std::array<Band, 16> bands{{
    {D, 42, none, {{{3.9, 3},   {3.2, 3},   {1.65, 2},   {1.85, 3},   {1.15, 2}}},   Redraw{140, 30}, Redraw{100, 20}, false},
    {D, 36, 41,   {{{3.55, 2},  {3.4, 2},   {1.8, 2},    {1.75, 2},   {1.2, 2}}},    Redraw{130, 30}, Redraw{110, 20}, false},
    {D, 30, 35,   {{{3.2, 2},   {3.15, 2},  {1.95, 1},   {1.65, 2},   {1.35, 1}}},   Redraw{120, 30}, Redraw{110, 30}, false},
    {D, 24, 29,   {{{3.05, 1.5},{3.15, 1.5},{2, 1},      {1.55, 1.5}, {1.4, 1}}},    none, none, false},
    {D, 18, 23,   {{{2.8, 1.3}, {2.95, 1.3},{2.05, 1},   {1.45, 1.3}, {1.4, 1}}},    none, none, false},
    {D, 12, 17,   {{{2.6, 1.2}, {2.75, 1.2},{2.55, 2},   {1.55, 1.2}, {1.5, 2}}},    none, none, false},
    {D, 6, 11,    {{{2.45, 1},  {2.8, 1},   {2.6, 1},    {1.45, 1},   {1.55, 1}}},   none, none, false},
    {D, 0, 5,     {{{2.35, 1},  {3.2, 1},   {2.8, 1},    {1.35, 1},   {1.65, 1}}},   none, none, false},
    {E, 43, none, {{{1.15, 1},  {5.2, 2},   {6.85, 2.5}, {1, 1},      {3.2, 2.5}}},  Redraw{95, 10},  Redraw{180, 30}, true},
    {E, 36, 42,   {{{1.3, 1},   {4.9, 2},   {6.5, 2},    {1.05, 1},   {3, 2}}},      Redraw{100, 20}, Redraw{170, 30}, false},
    {E, 30, 35,   {{{1.4, 1.1}, {4.7, 1.8}, {6.1, 1.8},  {1.1, 1.1},  {2.6, 1.8}}},  Redraw{110, 20}, Redraw{160, 30}, false},
    {E, 24, 29,   {{{1.5, 1.1}, {4.45, 1.8},{5.7, 1.8},  {1.1, 1.1},  {2.4, 1.8}}},  none, Redraw{140, 30}, false},
    {E, 18, 23,   {{{1.6, 1.2}, {3.9, 1.8}, {5.15, 1.8}, {1.15, 1.2}, {2.2, 1.8}}},  none, Redraw{130, 30}, false},
    {E, 12, 17,   {{{1.75, 1.2},{3.45, 1.8},{4.65, 1.8}, {1.2, 1.2},  {1.95, 1.8}}}, none, none, false},
    {E, 6, 11,    {{{1.9, 1.35},{3, 1.75},  {4.25, 1.8}, {1.2, 1.35}, {1.85, 1.8}}}, none, none, false},
    {E, 0, 5,     {{{2.1, 1.4}, {3.3, 1.8}, {2.9, 1.7},  {1.5, 1.4},  {1.75, 1.7}}}, none, none, false},
}};
// clang-format on

constexpr int doubleChanceHome = 3; // "10"

// The odds at each step, floor included: b + k/10 - 0.05, in this order of
// operations, so that every odds value keeps its bits.
Ladder ladderOf(const Band& band)
{
    Ladder ladder;
    for (std::size_t i = 0; i < ladder.size(); ++i) {
        for (std::size_t k = 0; k < stepCount; ++k) {
            // With base 3.9 the four rungs come out near 3.85, 3.95, 4.05 and 4.15.
            ladder[i][k] = band.prices[i].base + static_cast<double>(k) / 10 - 0.05;
        }
    }
    // Only the first away-side row sets this flag. Its "10" base is 1, so step 0 would give 0.95,
    // which becomes 1.
    if (band.doubleChanceFloor) {
        for (double& odds : ladder[doubleChanceHome]) {
            odds = odds < 1 ? 1 : odds;
        }
    }
    return ladder;
}

const std::array<Ladder, 16>& ladders()
{
    // Built on the first call; a function-local static is initialised once, even with concurrent
    // callers.
    static const std::array<Ladder, 16> all = [] {
        std::array<Ladder, 16> each;
        for (std::size_t b = 0; b < bands.size(); ++b) {
            each[b] = ladderOf(bands[b]);
        }
        return each;
    }();
    return all;
}

bool holds(const Band& band, double difference)
{
    // For whole differences the ranges of one side meet without gaps. A fractional difference such
    // as 5.5 falls between 0–5 and 6–11 and matches no row.
    return difference >= band.low && (!band.high || difference <= *band.high);
}

// The random step: r x spread rounded half to even. A draw is below 1, so the
// step stays below stepCount.
std::uint8_t step(const Price& p, Random& random)
{
    // Spread 1 and a draw of 0.5 give 0.5, which rounds to step 0; spread 1.5 and a draw of 0.5
    // give 0.75 and step 1. The min keeps the index inside the ladder.
    const double k = roundHalfEven(static_cast<double>(random.next()) * p.spread);
    return static_cast<std::uint8_t>(std::min(k, static_cast<double>(stepCount - 1)));
}

int redraw(double quality, const Redraw& rule, Random& random)
{
    return goalminutes::drawFrom(quality, rule.width, rule.offset, random);
}

} // namespace

Pricing::Pricing(double homeQuality, double awayQuality)
    : homeQuality_(homeQuality), awayQuality_(awayQuality)
{
    const double d = homeQuality - awayQuality;
    for (std::size_t i = 0; i < bands.size(); ++i) {
        // A difference of 0 matches both the home-side row 0–5 and the away-side row 0–5. Both are
        // stored, and the away-side one, later in the table, prices the match.
        if (holds(bands[i], bands[i].onAwaySide ? -d : d)) {
            // Each table row is tested once, so at most 16 indices are stored and bands_ cannot
            // overflow.
            bands_[bandCount_++] = static_cast<std::uint8_t>(i);
        }
    }
}

Result Pricing::apply(Random& random, bool redrawMinutes) const
{
    const std::array<Ladder, 16>& all = ladders();
    Result result;
    // The draws come in a fixed order: five steps per row, then the minute redraws, home before
    // away. A scripted Random depends on this order.
    for (std::size_t b = 0; b < bandCount_; ++b) {
        const Band& band = bands[bands_[b]];
        const Ladder& ladder = all[bands_[b]];
        Odds odds;
        for (std::size_t i = 0; i < odds.size(); ++i) {
            result.steps[i] = step(band.prices[i], random);
            odds[i] = ladder[i][result.steps[i]];
        }
        result.odds = odds;
        if (redrawMinutes && band.home) {
            result.homeMinute = redraw(homeQuality_, *band.home, random);
        }
        if (redrawMinutes && band.away) {
            result.awayMinute = redraw(awayQuality_, *band.away, random);
        }
    }
    return result;
}

const Ladder* Pricing::lastLadder() const
{
    // Indexes the shared ladders with the last stored row.
    return bandCount_ == 0 ? nullptr : &ladders()[bands_[bandCount_ - 1]];
}

Result apply(double homeQuality, double awayQuality, Random& random, bool redrawMinutes)
{
    // Finds the rows anew on each call; a loop over many matches of one pair should keep a Pricing
    // instead.
    return Pricing(homeQuality, awayQuality).apply(random, redrawMinutes);
}

} // namespace oddsbands
