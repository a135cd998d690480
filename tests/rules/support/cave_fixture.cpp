/*
 * Implements the text dumps and the TestGame runners declared in the fixture header. rowsOf builds
 * one line per cave row from a per-cell character function, so the same loop serves the object
 * dump and the fall dump; play, replay and the tick loops drive the engine.
 */
#include "support/cave_fixture.h"

#include "cave/cave_line.h"
#include "cave/kodovani.h"
#include "rules/dump.h"

namespace zovuz::test {

namespace {

std::string rowsOf(const Engine& engine, char (*cell)(const Engine&, int, int))
{
    std::string out;
    const PlayField& f = engine.field();
    for (int y = 0; y < f.Height; ++y) {
        for (int x = 0; x < f.Width; ++x)
            out += cell(engine, x, y);
        out += '\n';
    }
    return out;
}

char fallChar(const Engine& engine, int x, int y)
{
    // Adds the fall value to '0', so fall 2 prints as '2', the same digits RuleRun reads back into
    // FallGrid.
    return static_cast<char>('0' + engine.field().fall(x, y));
}

} // namespace

std::string gridText(const Engine& engine) { return rowsOf(engine, DumpCharacter); }

std::string fallText(const Engine& engine) { return rowsOf(engine, fallChar); }

void TestGame::play(const std::vector<std::string>& rows, const CaveSettings& settings)
{
    // Replay mode is switched off before set-up, so the game reads keys and draws from random
    // rather than tick lines.
    engine.setReplay(false);
    engine.PaintCave(caveLine(rows, settings));
    engine.Start();
}

void TestGame::replay(const std::vector<std::string>& rows, const std::vector<std::string>& tickLines,
                      const CaveSettings& settings)
{
    // Lines are queued before Replay gets the LineSource; RuleRun can push more tick lines later,
    // one per tick.
    lines.lines.assign(tickLines.begin(), tickLines.end());
    engine.Replay(Encode(caveLine(rows, settings)), lines);
    engine.Start();
}

void TestGame::runWhileRunning(int limit)
{
    for (int i = 0; i < limit && engine.running(); ++i)
        engine.Tick();
}

void TestGame::ticks(int count)
{
    for (int i = 0; i < count; ++i)
        engine.Tick();
}

} // namespace zovuz::test
