#pragma once

// The polled keyboard of the game, fed from Qt's key events. Per Windows virtual-key code it keeps whether the
// key is down now and whether it has been pressed since the game last asked about it, so that a key tapped
// between two ticks is still seen by the next tick.

#include <bitset>

#include "rules/key_state.h"

class QKeyEvent;

namespace zovuz {

class QtKeyState final : public KeyState {
public:
    bool query(int virtualKey) override;

    // Takes a key press or release; false for keys the game has no code for. Auto-repeated events change
    // nothing (a held key is down once until it is released).
    bool take(const QKeyEvent& event);
    void press(int virtualKey);
    void release(int virtualKey);
    // The window lost the keyboard: no key is down any more (its release will go elsewhere).
    void releaseAll();
    // A menu or a box takes the keyboard for a while: no key is down, and no press waits for the game either.
    void forgetAll();

    // The virtual-key code of a Qt key event, or 0.
    static int virtualKeyOf(const QKeyEvent& event);

private:
    static constexpr int KeyCount = 256;
    std::bitset<KeyCount> m_down;
    std::bitset<KeyCount> m_pressed;
};

} // namespace zovuz
