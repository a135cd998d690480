#pragma once
// The scrambling of stored text. Each byte a becomes three capital letters:
// with k = 10..14 and t = 0..2 chosen at random, q = a div k, r = a mod k and
// s = 4(k - 10) + t give the characters 65 + q, 65 + r and 65 + s. Decoding
// reads k back from s div 4 and rebuilds a = k*q + r, whatever was chosen.

#include <random>
#include <string>
#include <string_view>

namespace zovuz {

// The source of Encode's random choices.
class ScrambleRandom {
public:
    virtual ~ScrambleRandom() = default;
    // A whole number from 0 to n - 1, each equally likely.
    virtual int below(int n) = 0;
};

class SystemScrambleRandom final : public ScrambleRandom {
public:
    SystemScrambleRandom() : m_engine(std::random_device{}()) {}
    int below(int n) override { return int(m_engine() % unsigned(n)); }

private:
    std::mt19937 m_engine;
};

std::string Encode(std::string_view text, ScrambleRandom& rng);
std::string Encode(std::string_view text);

// Never fails: a short last group borrows the missing values from the group
// before it, and a group whose code falls outside 0..255 repeats the previous
// character (or yields nothing in the first group).
std::string Decode(std::string_view text);

} // namespace zovuz
