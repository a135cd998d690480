#include <gtest/gtest.h>

#include <random>

#include "rules/dump.h"
#include "support/cave_fixture.h"

namespace zovuz::test {
namespace {

// Random caves full of every kind of object, played with random keys: between ticks the play field is consistent,
// and the recording of the game replays to the identical state.

std::vector<std::string> randomCave(std::mt19937& rng)
{
    // Weighted: much empty space and earth, so that things move.
    static const std::string letters = "......;;;;;RRRRDDXXWTMMKAASSEVLFOPQUYZB";
    const int width = std::uniform_int_distribution<int>(19, 40)(rng);
    const int height = std::uniform_int_distribution<int>(11, 25)(rng);
    std::vector<std::string> cave(static_cast<std::size_t>(height), std::string(static_cast<std::size_t>(width), '.'));
    for (std::string& row : cave)
        for (char& c : row)
            c = letters[std::uniform_int_distribution<std::size_t>(0, letters.size() - 1)(rng)];
    const int dogs = std::uniform_int_distribution<int>(1, 3)(rng);
    for (int n = 1; n <= dogs; ++n) {
        const auto x = std::uniform_int_distribution<std::size_t>(0, static_cast<std::size_t>(width - 1))(rng);
        const auto y = std::uniform_int_distribution<std::size_t>(0, static_cast<std::size_t>(height - 1))(rng);
        cave[y][x] = static_cast<char>('0' + n);
    }
    return cave;
}

CaveSettings randomSettings(std::mt19937& rng)
{
    CaveSettings s;
    s.timeLimit = 30; // the last ticks run with the clock out
    s.magicWallTime = std::uniform_int_distribution<int>(1, 5)(rng);
    s.amoebaTime = std::uniform_int_distribution<int>(0, 5)(rng);
    s.slimePermeability = std::uniform_int_distribution<int>(0, 8)(rng);
    return s;
}

void expectConsistent(const PlayField& f)
{
    for (int y = 0; y < f.Height; ++y) {
        for (int x = 0; x < f.Width; ++x) {
            const int o = f.obj(x, y);
            ASSERT_GE(o, 0) << x << "," << y;
            ASSERT_LE(o, 16) << x << "," << y;
            ASSERT_LE(f.fall(x, y), 3) << x << "," << y;
            if (o != Obj::Explosion) {
                ASSERT_LE(f.dir(x, y), 4) << x << "," << y;
            }
        }
    }
    for (int x = -1; x <= f.Width; ++x)
        ASSERT_TRUE(f.obj(x, -1) == Obj::SteelWall && f.obj(x, f.Height) == Obj::SteelWall);
    for (int y = -1; y <= f.Height; ++y)
        ASSERT_TRUE(f.obj(-1, y) == Obj::SteelWall && f.obj(f.Width, y) == Obj::SteelWall);
}

std::vector<std::string> tickLinesOf(const std::string& recording)
{
    std::vector<std::string> lines;
    std::size_t start = recording.find("\r\n") + 2; // after the cave line
    while (start < recording.size()) {
        const std::size_t end = recording.find("\r\n", start);
        lines.push_back(recording.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

TEST(RandomCaves, StayConsistentAndReplayExactly)
{
    constexpr int Ticks = 400;
    constexpr int Directions[] = {0, 0, VirtualKey::Left, VirtualKey::Up, VirtualKey::Right, VirtualKey::Down};
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 rng(seed);
        const std::vector<std::string> cave = randomCave(rng);
        const CaveSettings settings = randomSettings(rng);

        NullGameView silent;
        ManualKeys keys;
        SeededRandom generator(seed);
        Engine game(silent, keys, generator, Edition::current());
        game.PaintCave(caveLine(cave, settings));
        game.setRecording(true);
        game.Start();
        for (int t = 0; t < Ticks && game.running(); ++t) {
            keys.releaseAll();
            if (const int key = Directions[std::uniform_int_distribution<int>(0, 5)(rng)]; key != 0)
                keys.hold(key);
            if (std::uniform_int_distribution<int>(0, 3)(rng) == 0)
                keys.hold(VirtualKey::Shift);
            if (std::uniform_int_distribution<int>(0, 19)(rng) == 0)
                keys.tap(VirtualKey::Tab);
            game.Tick();
            expectConsistent(game.field());
            if (HasFatalFailure())
                return;
        }

        NullGameView silentReplay;
        NoKeys noKeys;
        SeededRandom unused(0);
        Engine replay(silentReplay, noKeys, unused, Edition::current());
        LineSource lines;
        const std::vector<std::string> tickLines = tickLinesOf(game.RecordBuffer());
        lines.lines.assign(tickLines.begin(), tickLines.end());
        replay.setReplay(true);
        replay.setReplaySource(&lines);
        replay.PaintCave(caveLine(cave, settings));
        replay.Start();
        for (std::size_t t = 0; t < tickLines.size() && replay.running(); ++t)
            replay.Tick();
        EXPECT_EQ(DumpState(replay, true), DumpState(game, true));
    }
}

} // namespace
} // namespace zovuz::test
