#pragma once
// A recording made by the engine as the game window makes one: the cave played with one key held until it is won.

#include <string>

#include "editions/edition.h"
#include "rules/engine.h"
#include "rules/game_view.h"
#include "rules/key_state.h"
#include "rules/random_source.h"

namespace zovuz::testing {

// The recording file of `caveLine` won by holding `key` (at most `ticks` ticks); empty when that does not win it.
inline std::string recordedWin(const std::string& caveLine, int key = VirtualKey::Right, int ticks = 200,
                               const Edition& edition = Edition::current())
{
    class Holding final : public KeyState {
    public:
        explicit Holding(int key) : m_key(key) {}
        bool query(int key) override { return key == m_key; }

    private:
        int m_key;
    } keys(key);
    NullGameView view;
    SeededRandom random(7);
    Engine engine(view, keys, random, edition);
    engine.PaintCave(caveLine);
    engine.setRecording(true);
    engine.Start();
    for (int tick = 0; tick < ticks && engine.running(); ++tick)
        engine.Tick();
    return engine.won() ? engine.savedRecording() : std::string();
}

} // namespace zovuz::testing
