#pragma once

namespace zovuz {

// Windows virtual-key codes the game reads.
namespace VirtualKey {
inline constexpr int Tab = 9;
inline constexpr int Shift = 16;
inline constexpr int Ctrl = 17;
inline constexpr int Space = 32;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int K = 75;
inline constexpr int P = 80;
inline constexpr int Numpad1 = 97;
inline constexpr int Numpad9 = 105;
} // namespace VirtualKey

// A polled keyboard: query() answers whether the key is down now or has been pressed since the last query of
// that key, and forgets the press.
class KeyState {
public:
    virtual ~KeyState() = default;
    virtual bool query(int virtualKey) = 0;
};

// A keyboard on which nothing is ever pressed.
class NoKeys : public KeyState {
public:
    bool query(int) override { return false; }
};

} // namespace zovuz
