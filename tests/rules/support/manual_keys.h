#pragma once

#include <array>

#include "rules/key_state.h"

namespace zovuz::test {

// A keyboard the test presses: a held key answers true until released; a tapped key answers true once.
class ManualKeys : public KeyState {
public:
    void hold(int key) { m_down[static_cast<std::size_t>(key)] = true; }
    void release(int key) { m_down[static_cast<std::size_t>(key)] = false; }
    void releaseAll() { m_down.fill(false); }
    void tap(int key) { m_pressed[static_cast<std::size_t>(key)] = true; }

    bool query(int key) override
    {
        const auto k = static_cast<std::size_t>(key);
        const bool answer = m_down[k] || m_pressed[k];
        m_pressed[k] = false;
        ++queries[k];
        return answer;
    }

    std::array<int, 256> queries{};

private:
    std::array<bool, 256> m_down{};
    std::array<bool, 256> m_pressed{};
};

} // namespace zovuz::test
