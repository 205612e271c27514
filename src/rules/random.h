#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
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
    void seed(std::uint32_t value);

    // Uniform in [0, 1) in single precision; never 1.0. Inline, as the odds
    // lab draws in its innermost loop: the engine fills a buffer in one tight
    // loop, and a draw only takes the next value from it.
    float next()
    {
        if (used_ == buffer_.size()) [[unlikely]] {
            return nextPastBuffer();
        }
        return unit(buffer_[used_++]);
    }

    // floor(next() * count), a whole number from 0 to count - 1, for a count
    // from 1 to 2^29: the very value of std::floor(double(next()) * count).
    // A draw of the engine is m / 2^24 for whole m, so the product is exact
    // and its floor is (m * count) >> 24, which is all integer arithmetic.
    int nextBelow(int count)
    {
        if (used_ == buffer_.size()) [[unlikely]] {
            return static_cast<int>(std::floor(static_cast<double>(nextPastBuffer()) * count));
        }
        const std::uint64_t m = buffer_[used_++] >> 8;
        return static_cast<int>((m * static_cast<std::uint64_t>(count)) >> 24);
    }

    static std::uint32_t clockSeed();

    // Tests that need exact draws give the values to return, in a cycle;
    // an empty script goes back to the engine.
    void setScript(std::vector<float> values);

  private:
    // 24 random bits fill a float's mantissa exactly, so the result is
    // uniform over multiples of 2^-24 and the largest value is 1 - 2^-24.
    static float unit(std::uint32_t word)
    {
        constexpr float step = 1.0f / 16777216.0f;
        return static_cast<float>(word >> 8) * step;
    }

    // The script's next value, or the engine's after a refill of the buffer.
    float nextPastBuffer();
    void refill();

    std::vector<float> script_;
    std::size_t scriptPosition_ = 0;
    SeedSource seedSource_;
    // The state of the Mersenne Twister MT19937, the sequence of
    // std::mt19937. Twisted here a whole state at a time, in loops the
    // compiler turns into vector instructions, where the library's engine
    // gives one word per call.
    std::array<std::uint32_t, 624> state_{};
    // The engine's next outputs, in order; used_ of them are taken. While a
    // script plays, used_ stays at the end, so that a draw needs one test
    // only, and the engine's place waits in parked_.
    std::array<std::uint32_t, 624> buffer_{};
    std::size_t used_ = buffer_.size();
    std::size_t parked_ = buffer_.size();
};
