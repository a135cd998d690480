#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine_probe.h"
#include "rules/engine.h"
#include "support/manual_keys.h"
#include "support/recording_view.h"
#include "test_cave.h"

namespace zovuz::test {

// The cave's object grid and fall grid in the dump's characters, one row per line, each line ended by '\n'.
std::string gridText(const Engine& engine);
std::string fallText(const Engine& engine);

// A generator that returns scripted values of u in [0, 1); once they run out, 0.99, so that every draw gives its
// highest result (no push, no takeover, no amoeba growth). Set-up scrambles the cave line with the generator:
// script the values after play().
class ScriptedRandom : public RandomSource {
public:
    std::deque<double> values;
    // Makes the next draw of Nahoda(n) give r.
    void willDraw(int r, int n) { values.push_back((r - 0.5) / n); }
    double uniform() override
    {
        if (values.empty())
            return 0.99;
        const double u = values.front();
        values.pop_front();
        return u;
    }
};

// Tick lines handed to a replay one by one.
class LineSource : public Engine::ReplaySource {
public:
    std::deque<std::string> lines;
    bool nextLine(std::string& line) override
    {
        if (lines.empty())
            return false;
        line = lines.front();
        lines.pop_front();
        return true;
    }
};

// An engine with a recording view, test keys and a scripted generator.
struct TestGame {
    RecordingView view;
    ManualKeys keys;
    ScriptedRandom random;
    Engine engine{view, keys, random, Edition::current()};
    LineSource lines;

    PlayField& f() { return EngineProbe(engine).field(); }

    // Set-up and Start of a game (draws come from `random`, keys from `keys`).
    void play(const std::vector<std::string>& rows, const CaveSettings& settings = {});
    // Set-up and Start of a replay of the given tick lines.
    void replay(const std::vector<std::string>& rows, const std::vector<std::string>& tickLines,
                const CaveSettings& settings = {});
    // Ticks while the game timer runs, at most `limit` ticks.
    void runWhileRunning(int limit = 100000);
    void ticks(int count);
};

} // namespace zovuz::test
