/*
 * Runs the 624-word generator behind every draw. seed() fills the state; refill() twists it in
 * place and tempers all 624 words into the buffer at once; next() in the header takes from that
 * buffer until it runs out. A test script takes over through the same path, nextPastBuffer().
 */
#include "random.h"

#include <chrono>

namespace {

constexpr std::size_t wordCount = 624;
constexpr std::size_t shift = 397;

// One word of the twist, from the word, its successor and the word `shift`
// places on.
std::uint32_t twisted(std::uint32_t word, std::uint32_t next, std::uint32_t far)
{
    const std::uint32_t y = (word & 0x80000000u) | (next & 0x7fffffffu);
    // 0u - (y & 1u) is all ones for an odd y and zero for an even one, so the constant is mixed in
    // only for odd y.
    return far ^ (y >> 1) ^ ((0u - (y & 1u)) & 0x9908b0dfu);
}

std::uint32_t tempered(std::uint32_t y)
{
    y ^= y >> 11;
    y ^= (y << 7) & 0x9d2c5680u;
    y ^= (y << 15) & 0xefc60000u;
    return y ^ (y >> 18);
}

} // namespace

Random::Random() : Random(&Random::clockSeed) {}

Random::Random(SeedSource seedSource) : seedSource_(std::move(seedSource)) { reseed(); }

void Random::reseed() { seed(seedSource_()); }

void Random::seed(std::uint32_t value)
{
    state_[0] = value;
    for (std::uint32_t i = 1; i < wordCount; ++i) {
        state_[i] = 1812433253u * (state_[i - 1] ^ (state_[i - 1] >> 30)) + i;
    }
    // Marking the buffer as used up makes the first draw after a seed refill from the new state.
    // Seeding while a script plays resets the parked place as well.
    used_ = buffer_.size();
    parked_ = buffer_.size();
}

void Random::setScript(std::vector<float> values)
{
    if (script_.empty() && !values.empty()) {
        // Starting a script parks the engine's place, and ending it restores that place, so engine
        // draws resume where they stopped. Swapping one script for another keeps the parked place.
        parked_ = used_;
        used_ = buffer_.size();
    } else if (!script_.empty() && values.empty()) {
        used_ = parked_;
    }
    script_ = std::move(values);
    scriptPosition_ = 0;
}

void Random::refill()
{
    // The last `shift` words of the new state are twisted from new words.
    std::size_t i = 0;
    // The first loop is split off at 227 so that i + shift stays inside the state.
    for (; i < wordCount - shift; ++i) {
        state_[i] = twisted(state_[i], state_[i + 1], state_[i + shift]);
    }
    for (; i < wordCount - 1; ++i) {
        state_[i] = twisted(state_[i], state_[i + 1], state_[i + shift - wordCount]);
    }
    state_[wordCount - 1] = twisted(state_[wordCount - 1], state_[0], state_[shift - 1]);
    for (i = 0; i < wordCount; ++i) {
        buffer_[i] = tempered(state_[i]);
    }
    used_ = 0;
}

float Random::nextPastBuffer()
{
    if (!script_.empty()) {
        // The modulo makes a script of three values repeat from the fourth draw.
        return script_[scriptPosition_++ % script_.size()];
    }
    refill();
    return unit(buffer_[used_++]);
}

std::uint32_t Random::clockSeed()
{
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // Folds the clock's high 32 bits into the low ones before the cast drops them.
    return static_cast<std::uint32_t>(ticks ^ (ticks >> 32));
}
