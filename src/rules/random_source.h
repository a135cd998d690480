#pragma once

#include <cstdint>
#include <random>

namespace zovuz {

// The random generator of the game, seeded once. Only Nahoda and the diamond note's pitch draw from it.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Uniform in [0, 1).
    virtual double uniform() = 0;
};

// Mersenne twister with our own mapping to [0, 1): the same seed gives the same numbers with every
// standard library.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : m_engine(seed) {}
    double uniform() override { return static_cast<double>(m_engine() >> 11) * 0x1.0p-53; }

private:
    std::mt19937_64 m_engine;
};

} // namespace zovuz
