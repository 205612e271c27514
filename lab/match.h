#pragma once

#include "rules/oddsbands.h"
#include "shownodds.h"

#include <array>
#include <cstdint>

class Random;

// One match played headless by the game's own rule functions.
namespace lab {

enum class Mode { Friendly, Ticket };

struct MatchRecord {
    oddsbands::Odds odds{}; // as the odds maker drew them; all zero if no band held
    oddsbands::Steps steps{};
    bool priced = false;
    int homeGoals = 0;
    int awayGoals = 0;
    // A side scores at most once a minute, so 90 entries always suffice. Left
    // uninitialised on purpose: only the first homeGoals / awayGoals count.
    std::array<std::uint8_t, 90> homeMinutes;
    std::array<std::uint8_t, 90> awayMinutes;
};

// What the two quality numbers settle before any match is played, worked out
// once for a run of many matches of one pair.
struct Matchup {
    Matchup(double homeQuality, double awayQuality);

    double homeQuality;
    double awayQuality;
    oddsbands::Pricing pricing;
    ShownLadder shown; // the odds the player reads, by outcome and step
};

// What the friendly match screen does on activation and then minute by minute.
MatchRecord playFriendly(const Matchup& matchup, Random& random);

// What a ticket row does: priced first without re-drawn minutes, then played.
MatchRecord playTicket(const Matchup& matchup, Random& random);

inline MatchRecord play(Mode mode, const Matchup& matchup, Random& random)
{
    return mode == Mode::Friendly ? playFriendly(matchup, random) : playTicket(matchup, random);
}

inline MatchRecord playFriendly(double homeQuality, double awayQuality, Random& random)
{
    return playFriendly(Matchup(homeQuality, awayQuality), random);
}

inline MatchRecord playTicket(double homeQuality, double awayQuality, Random& random)
{
    return playTicket(Matchup(homeQuality, awayQuality), random);
}

} // namespace lab
