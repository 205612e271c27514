#pragma once

#include "match.h"
#include "tally.h"

#include <atomic>
#include <cstdint>

namespace lab {

struct RunSettings {
    double homeQuality = 0;
    double awayQuality = 0;
    Mode mode = Mode::Friendly;
    std::uint64_t matches = 0;
    std::uint64_t seed = 0;
    unsigned threads = 1;
    // Each chunk has its own generator seeded from (seed, chunk index), which is
    // what makes a result independent of the thread count.
    std::uint64_t chunkSize = 65536;
    // When set, each finished chunk adds its matches here, for a progress line.
    std::atomic<std::uint64_t>* played = nullptr;
};

// The generator seed of one chunk: distinct for every chunk of a run.
std::uint32_t chunkSeed(std::uint64_t seed, std::uint64_t chunk);

// Plays the matches on the given threads; the sums are merged in chunk order.
Tally run(const RunSettings& settings);

} // namespace lab
