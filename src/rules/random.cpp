#include "random.h"

#include <chrono>

Random::Random() : Random(&Random::clockSeed) {}

Random::Random(SeedSource seedSource) : seedSource_(std::move(seedSource)) { reseed(); }

void Random::reseed() { engine_.seed(seedSource_()); }

void Random::setScript(std::vector<float> values)
{
    script_ = std::move(values);
    scriptPosition_ = 0;
}

float Random::next()
{
    if (!script_.empty()) {
        return script_[scriptPosition_++ % script_.size()];
    }
    // 24 random bits fill a float's mantissa exactly, so the result is
    // uniform over multiples of 2^-24 and the largest value is 1 - 2^-24.
    constexpr float step = 1.0f / 16777216.0f;
    return static_cast<float>(engine_() >> 8) * step;
}

std::uint32_t Random::clockSeed()
{
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return static_cast<std::uint32_t>(ticks ^ (ticks >> 32));
}
