#include "random.h"

#include <chrono>

Random::Random() : Random(&Random::clockSeed) {}

Random::Random(SeedSource seedSource) : seedSource_(std::move(seedSource)) { reseed(); }

void Random::reseed() { seed(seedSource_()); }

void Random::setScript(std::vector<float> values)
{
    if (script_.empty() && !values.empty()) {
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
    for (std::uint32_t& value : buffer_) {
        value = engine_();
    }
    used_ = 0;
}

float Random::nextPastBuffer()
{
    if (!script_.empty()) {
        return script_[scriptPosition_++ % script_.size()];
    }
    refill();
    return unit(buffer_[used_++]);
}

std::uint32_t Random::clockSeed()
{
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return static_cast<std::uint32_t>(ticks ^ (ticks >> 32));
}
