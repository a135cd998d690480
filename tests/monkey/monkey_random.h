#pragma once
// The one random source of a monkey run: every event, every answer to a dialog and every draw of the game comes
// from the run's seed, so that a seed replays the same run. Ranges are mapped here, not by the standard
// library's distributions, which differ between libraries.

#include <cstdint>
#include <random>
#include <vector>

namespace zovuz::monkey {

class MonkeyRandom {
public:
    explicit MonkeyRandom(std::uint64_t seed) : m_engine(seed) {}

    // 0 .. n-1 (n > 0).
    int below(int n) { return static_cast<int>(m_engine() % static_cast<std::uint64_t>(n)); }
    // lo .. hi, both included.
    int between(int lo, int hi) { return lo + below(hi - lo + 1); }
    bool percent(int chance) { return below(100) < chance; }
    std::uint64_t bits() { return m_engine(); }

    template <typename T>
    const T& pick(const std::vector<T>& from)
    {
        return from[static_cast<std::size_t>(below(static_cast<int>(from.size())))];
    }

private:
    std::mt19937_64 m_engine;
};

} // namespace zovuz::monkey
