#pragma once

#include <string>

namespace zovuz {

class RandomSource;
class ReplayLine;

// Nahoda(n) draws through this: the one random source of every cave rule, giving 1..n (n below 1 acts as 1). In a game it draws
// from the generator and appends the result to the recording buffer; in a replay it takes the result from the
// recorded tick line, so that every draw comes back in the same order.
class RecordedRandom {
public:
    RecordedRandom(RandomSource& generator, std::string& recordBuffer) : m_generator(generator), m_recordBuffer(&recordBuffer)
    {
    }

    // Replay from `line`; nullptr returns to drawing and recording.
    void replayFrom(ReplayLine* line) { m_replayLine = line; }
    bool replaying() const { return m_replayLine != nullptr; }
    // The replayed line ran out inside this tick (a damaged recording).
    bool ranOut() const;

    int operator()(double outcomes);

private:
    RandomSource& m_generator;
    std::string* m_recordBuffer;
    ReplayLine* m_replayLine = nullptr;
};

} // namespace zovuz
