#pragma once

#include <cstddef>
#include <string>

namespace zovuz {

// The recording line of the tick being replayed, read from the front. A line that runs out inside a tick is a
// damaged recording: every further draw gives 1 and every further input is "no key, no switch", and ranOut()
// tells the tick to end the replay after it.
class ReplayLine {
public:
    struct Input {
        int direction = 0;
        int action = 0;
        int dog = 0; // 0: no switch
    };

    void reset(std::string line);

    // One recorded draw among `outcomes` (below 1 counts as 1), clamped into 1..outcomes.
    int takeDraw(double outcomes);
    // The three input characters.
    Input takeInput();
    // What is left after the separator blank is dropped: the scrambled comment, or empty.
    std::string takeComment();

    bool ranOut() const { return m_ranOut; }
    std::size_t remaining() const { return m_line.size() - m_pos; }

private:
    bool takeChar(int& value);

    std::string m_line;
    std::size_t m_pos = 0;
    bool m_ranOut = false;
};

} // namespace zovuz
