#pragma once

#include "rules/outcome.h"
#include "shownodds.h"

#include <array>
#include <cstdint>

namespace lab {

struct MatchRecord;

constexpr std::size_t outcomeCount = outcome::all.size();

// Running sums over a chunk of matches. Counts are whole numbers; the sums of
// odds are doubles, so chunks must be merged in a fixed order to give the same
// bits whatever thread played them.
struct Tally {
    std::uint64_t matches = 0;
    std::array<std::uint64_t, outcomeCount> wins{};
    std::array<double, outcomeCount> oddsSum{};
    std::array<double, outcomeCount> paidSum{}; // odds x win: the payout per Kč staked
    std::uint64_t homeGoals = 0;
    std::uint64_t awayGoals = 0;

    void add(const MatchRecord& record, ShownOdds& shown);
    // The same from the pair's shown odds by step, without the cache.
    void add(const MatchRecord& record, const ShownLadder& shown);
    void merge(const Tally& other);

  private:
    void count(const MatchRecord& record, const std::array<double, outcomeCount>& shownOdds);
};

struct OutcomeSummary {
    double probability = 0;
    double oddsMean = 0;
    double expectedReturn = 0; // per Kč staked; above 1 the bet beats the bookmaker
};

struct Summary {
    std::uint64_t matches = 0;
    std::array<OutcomeSummary, outcomeCount> outcomes{};
    double homeGoalsMean = 0;
    double awayGoalsMean = 0;

    // The position in outcome::all of the bet with the best return; the
    // first of equals.
    std::size_t bestOutcome() const;
    double bestReturn() const;
};

Summary summarise(const Tally& tally);

} // namespace lab
