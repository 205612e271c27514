/*
 * Collects match records into sums. Both add overloads first turn the record's odds into shown
 * odds, one through the per-value cache and the other by the record's steps in a ready ladder.
 * Both then hand the odds to count. merge adds one tally into another, and summarise divides the
 * sums by the match count to give means per outcome.
 */
#include "tally.h"

#include "match.h"
#include "shownodds.h"

#include <algorithm>

namespace lab {

void Tally::add(const MatchRecord& record, ShownOdds& shown)
{
    std::array<double, outcomeCount> odds{};
    // An unpriced match still counts for wins and goals, but adds zero odds and zero payout, which
    // lowers the mean odds.
    if (record.priced) {
        for (std::size_t i = 0; i < outcomeCount; ++i) {
            odds[i] = shown(record.odds[i]);
        }
    }
    count(record, odds);
}

void Tally::add(const MatchRecord& record, const ShownLadder& shown)
{
    std::array<double, outcomeCount> odds;
    for (std::size_t i = 0; i < outcomeCount; ++i) {
        // Each step must be a valid rung index in that outcome's row of the ladder.
        odds[i] = shown[i][record.steps[i]];
    }
    count(record, odds);
}

void Tally::count(const MatchRecord& record, const std::array<double, outcomeCount>& shownOdds)
{
    ++matches;
    homeGoals += static_cast<std::uint64_t>(record.homeGoals);
    awayGoals += static_cast<std::uint64_t>(record.awayGoals);
    for (std::size_t i = 0; i < outcomeCount; ++i) {
        const bool won = outcome::wins(outcome::all[i], record.homeGoals, record.awayGoals);
        oddsSum[i] += shownOdds[i];
        // Without a branch, which half the matches would mispredict: odds x 0
        // is 0, and adding 0 to a sum of positive odds leaves every bit as it
        // was.
        wins[i] += won;
        paidSum[i] += shownOdds[i] * static_cast<double>(won);
    }
}

void Tally::merge(const Tally& other)
{
    // Whole-number counts add exactly in any order; only the double sums depend on the merge
    // order.
    matches += other.matches;
    homeGoals += other.homeGoals;
    awayGoals += other.awayGoals;
    for (std::size_t i = 0; i < outcomeCount; ++i) {
        wins[i] += other.wins[i];
        oddsSum[i] += other.oddsSum[i];
        paidSum[i] += other.paidSum[i];
    }
}

std::size_t Summary::bestOutcome() const
{
    return static_cast<std::size_t>(
        std::max_element(outcomes.begin(), outcomes.end(),
                         [](const OutcomeSummary& a, const OutcomeSummary& b) {
                             return a.expectedReturn < b.expectedReturn;
                         }) -
        outcomes.begin());
}

double Summary::bestReturn() const { return outcomes[bestOutcome()].expectedReturn; }

Summary summarise(const Tally& tally)
{
    Summary summary;
    summary.matches = tally.matches;
    // With no matches every mean stays zero instead of dividing by zero.
    if (tally.matches == 0) {
        return summary;
    }
    const auto n = static_cast<double>(tally.matches);
    for (std::size_t i = 0; i < outcomeCount; ++i) {
        // For example, 20 000 matches with 9 000 wins, odds summing to 40 000 and payouts summing
        // to 18 900 give probability 0.45, mean odds 2.0 and return 0.945.
        summary.outcomes[i] = {static_cast<double>(tally.wins[i]) / n, tally.oddsSum[i] / n,
                               tally.paidSum[i] / n};
    }
    summary.homeGoalsMean = static_cast<double>(tally.homeGoals) / n;
    summary.awayGoalsMean = static_cast<double>(tally.awayGoals) / n;
    return summary;
}

} // namespace lab
