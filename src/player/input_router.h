#pragma once
// Turns the player's keys and gamepad controls into the virtual-key codes the game polls, so that a game played
// with other keys or a gamepad reaches the game exactly like one played with its own keys (and records and
// replays alike). With the game's own keys every key reaches the game as the code it has always had.
//
// Several sources may stand for the same code (Shift and a gamepad's A both act in place): the code is released
// only when the last of them is. Plain C++.

#include <map>
#include <optional>

#include "player/key_bindings.h"

namespace zovuz {

// What reaches the game's key state: this code goes down or up.
struct RoutedKey {
    int virtualKey = 0;
    bool down = false;

    bool operator==(const RoutedKey&) const = default;
};

class InputRouter {
public:
    explicit InputRouter(const KeyBindings& bindings) : m_bindings(bindings) {}

    // A key went down or up. `ownVirtualKey` is the code the key has by itself (0: none). A key that stands for
    // an input reaches the game as that input; one of the game's own keys that no longer stands for anything is
    // held back; any other key (the keypad's dog choice) reaches the game as itself.
    std::optional<RoutedKey> key(int key, int ownVirtualKey, bool down);
    // A gamepad control (any number that tells the pad's controls apart) standing for `input`.
    std::optional<RoutedKey> gamepad(int control, GameInput input, bool down);

    // Every source is up (the window lost the keyboard, the keys were changed); the codes that were down.
    std::vector<int> releaseAll();

private:
    // Sources: keys as themselves, gamepad controls below zero, so that the two never meet.
    static int gamepadSource(int control) { return -1 - control; }
    std::optional<RoutedKey> route(int source, int virtualKey, bool down);

    const KeyBindings& m_bindings;
    std::map<int, int> m_down; // source -> the code it holds down
};

} // namespace zovuz
