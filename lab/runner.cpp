/*
 * Plays a run's matches in chunks spread over threads. Threads take chunk indices from a shared
 * counter. Each chunk is seeded from the run seed and its own index and writes its Tally into its
 * own slot. After all threads join, the slots are merged in index order, so the result does not
 * depend on which thread played a chunk.
 */
#include "runner.h"

#include "rules/random.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace lab {
namespace {

std::uint64_t splitMix(std::uint64_t x)
{
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

Tally playChunk(const RunSettings& s, const Matchup& matchup, std::uint64_t chunk, Random& random)
{
    random.seed(chunkSeed(s.seed, chunk));
    const std::uint64_t first = chunk * s.chunkSize;
    // The last chunk may be short: 150 000 matches in chunks of 65 536 make 3 chunks, the last
    // with 150 000 − 131 072 = 18 928 matches.
    const std::uint64_t count = std::min(s.chunkSize, s.matches - first);
    Tally tally;
    for (std::uint64_t i = 0; i < count; ++i) {
        tally.add(play(s.mode, matchup, random), matchup.shown);
    }
    if (s.played) {
        s.played->fetch_add(count, std::memory_order_relaxed);
    }
    return tally;
}

} // namespace

std::uint32_t chunkSeed(std::uint64_t seed, std::uint64_t chunk)
{
    // An odd multiplier is a bijection modulo 2^32, so no two chunks share a seed.
    const auto base = static_cast<std::uint32_t>(splitMix(seed));
    return base + static_cast<std::uint32_t>(chunk) * 0x9E3779B9u;
}

Tally run(const RunSettings& settings)
{
    // A chunk size of 0 would divide by zero in the chunk count, so it becomes 1.
    const std::uint64_t chunkSize = std::max<std::uint64_t>(settings.chunkSize, 1);
    RunSettings s = settings;
    s.chunkSize = chunkSize;
    const std::uint64_t chunkCount = (s.matches + chunkSize - 1) / chunkSize;
    std::vector<Tally> chunks(chunkCount);
    const Matchup matchup(s.homeQuality, s.awayQuality);
    std::atomic<std::uint64_t> next{0};
    auto worker = [&] {
        // playChunk reseeds the generator at the start of every chunk, so one generator serves all
        // the chunks a thread takes.
        Random random([] { return 0u; });
        // The atomic increment hands each index to exactly one thread, so no two threads write the
        // same slot of chunks.
        for (std::uint64_t c = next++; c < chunkCount; c = next++) {
            chunks[c] = playChunk(s, matchup, c, random);
        }
    };
    // Never more threads than chunks, and at least one, because the calling thread works too; with
    // 0 matches it plays nothing and the merge gives an empty Tally.
    const auto threadCount = static_cast<unsigned>(
        std::clamp<std::uint64_t>(chunkCount, 1, std::max(settings.threads, 1u)));
    std::vector<std::thread> helpers;
    for (unsigned t = 1; t < threadCount; ++t) {
        helpers.emplace_back(worker);
    }
    worker();
    for (std::thread& helper : helpers) {
        helper.join();
    }
    Tally total;
    for (const Tally& chunk : chunks) {
        total.merge(chunk);
    }
    return total;
}

} // namespace lab
