#pragma once

#include <cmath>

#include "cave/kodovani.h"
#include "rules/random_source.h"

namespace zovuz {

// Lets the scrambling of the recording's texts draw from the game's generator, so that a game played with a
// fixed seed writes the same recording byte for byte.
class GeneratorScramble final : public ScrambleRandom {
public:
    explicit GeneratorScramble(RandomSource& generator) : m_generator(generator) {}
    int below(int n) override { return static_cast<int>(std::floor(n * m_generator.uniform())); }

private:
    RandomSource& m_generator;
};

} // namespace zovuz
