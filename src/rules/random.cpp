#include "random.h"

#include <chrono>

Random::Random() : Random(&Random::clockSeed) {}

Random::Random(SeedSource seedSource) : seedSource_(std::move(seedSource)) { reseed(); }

void Random::reseed() { seed(seedSource_()); }

void Random::setScript(std::vector<float> values)
{
    script_ = std::move(values);
    scriptPosition_ = 0;
}

void Random::refill()
{
    for (std::uint32_t& value : buffer_) {
        value = engine_();
    }
    used_ = 0;
}

float Random::scripted() { return script_[scriptPosition_++ % script_.size()]; }

std::uint32_t Random::clockSeed()
{
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return static_cast<std::uint32_t>(ticks ^ (ticks >> 32));
}
