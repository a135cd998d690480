#pragma once
// What the search gives the engine: one tick's keys as one byte, the keyboard that presses them, and a random
// generator whose whole state is one number, so that a search node can keep it and a found game can be played
// again draw for draw.

#include <cstdint>

#include "rules/key_state.h"
#include "rules/random_source.h"

namespace zovuz::solver {

// An arrow (or none), the action key, and a keypad digit that switches to dog 1..9 (0: none).
enum class Arrow : std::uint8_t { None, Left, Up, Right, Down };

struct TickInput {
    Arrow arrow = Arrow::None;
    bool action = false;
    int dog = 0;

    std::uint8_t packed() const;
    static TickInput unpack(std::uint8_t byte);
};

// The cell one step away in a direction.
struct Step {
    int dx;
    int dy;
};
constexpr Step stepOf(Arrow arrow)
{
    switch (arrow) {
    case Arrow::Left: return {-1, 0};
    case Arrow::Up: return {0, -1};
    case Arrow::Right: return {1, 0};
    case Arrow::Down: return {0, 1};
    default: return {0, 0};
    }
}

class SolverKeys final : public KeyState {
public:
    void press(TickInput input) { m_input = input; }
    bool query(int virtualKey) override;

private:
    TickInput m_input;
};

// SplitMix64: a small generator with a one-number state.
class SolverRandom final : public RandomSource {
public:
    explicit SolverRandom(std::uint64_t state = 0) : m_state(state) {}
    double uniform() override;
    std::uint64_t state() const { return m_state; }
    void setState(std::uint64_t state) { m_state = state; }

private:
    std::uint64_t m_state;
};

// Mixes two numbers into a new generator state (a node's seed for a variant of its moves).
std::uint64_t mixSeed(std::uint64_t a, std::uint64_t b);

} // namespace zovuz::solver
