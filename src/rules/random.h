#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

// The one random generator of the game, handed to whoever draws.
class Random {
  public:
    using SeedSource = std::function<std::uint32_t()>;

    // Seeds from the clock now and at every reseed().
    Random();
    // Tests pass a fixed seed source so that every reseed is repeatable.
    explicit Random(SeedSource seedSource);

    void reseed();
    void seed(std::uint32_t value) { engine_.seed(value); }

    // Uniform in [0, 1) in single precision; never 1.0.
    float next();

    static std::uint32_t clockSeed();

    // Tests that need exact draws give the values to return, in a cycle;
    // an empty script goes back to the engine.
    void setScript(std::vector<float> values);

  private:
    std::vector<float> script_;
    std::size_t scriptPosition_ = 0;
    SeedSource seedSource_;
    std::mt19937 engine_;
};
