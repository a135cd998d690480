/*
 * Plays random caves with random keys and checks the engine's state, its recording, its snapshots
 * and its position hash. One mt19937 per seed draws the cave, the settings and every key choice in
 * a fixed order, so each seed gives a repeatable game, while the engine draws from its own
 * SeededRandom. After every tick expectConsistent checks each cell's value ranges and the steel
 * ring. tickLinesOf splits the recording after its cave line into tick lines, which a second
 * Engine reads through a LineSource; DumpState of both engines must match. randomKeys fixes a
 * whole plan of keys up front, so playTicks can play the same plan again after restoreState.
 */
#include <gtest/gtest.h>

#include <random>

#include "rules/dump.h"
#include "rules/engine_snapshot.h"
#include "support/cave_fixture.h"

namespace zovuz::test {
namespace {

// Random caves full of every kind of object, played with random keys: between ticks the play field is consistent,
// and the recording of the game replays to the identical state.

std::vector<std::string> randomCave(std::mt19937& rng)
{
    // Weighted: much empty space and earth, so that things move.
    static const std::string letters = "......;;;;;RRRRDDXXWTMMKAASSEVLFOPQUYZB";
    // Widths run from 19 to 40 and heights from 11 to 25, both inclusive.
    const int width = std::uniform_int_distribution<int>(19, 40)(rng);
    const int height = std::uniform_int_distribution<int>(11, 25)(rng);
    // Rows are built full of '.', but the loop below overwrites every character.
    std::vector<std::string> cave(static_cast<std::size_t>(height), std::string(static_cast<std::size_t>(width), '.'));
    for (std::string& row : cave)
        for (char& c : row)
            c = letters[std::uniform_int_distribution<std::size_t>(0, letters.size() - 1)(rng)];
    // One to three dogs are written over whatever the cell held. Two dogs may draw the same cell,
    // and the later one then overwrites the earlier.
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
    // The magic wall time is drawn from 1 to 5, the amoeba time from 0 to 5 (zero included) and
    // the slime permeability from 0 to 8.
    s.magicWallTime = std::uniform_int_distribution<int>(1, 5)(rng);
    s.amoebaTime = std::uniform_int_distribution<int>(0, 5)(rng);
    s.slimePermeability = std::uniform_int_distribution<int>(0, 8)(rng);
    return s;
}

// Every cell must hold an object from 0 to 16 with a fall value of at most 3. Its direction must
// be at most 4, except in explosion cells, whose direction is not checked. ASSERT here returns
// only from this helper, so the caller checks HasFatalFailure itself.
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
    // The ring runs from -1 to Width and from -1 to Height inclusive, corners included, and every
    // cell of it must be steel.
    for (int x = -1; x <= f.Width; ++x)
        ASSERT_TRUE(f.obj(x, -1) == Obj::SteelWall && f.obj(x, f.Height) == Obj::SteelWall);
    for (int y = -1; y <= f.Height; ++y)
        ASSERT_TRUE(f.obj(-1, y) == Obj::SteelWall && f.obj(f.Width, y) == Obj::SteelWall);
}

// Skips the cave line, then takes each tick line without its CRLF.
std::vector<std::string> tickLinesOf(const std::string& recording)
{
    std::vector<std::string> lines;
    // find gives the start of the first CRLF; adding 2 skips both of its characters.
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
    // Two of the six entries are 0, so a third of the ticks hold no arrow.
    constexpr int Directions[] = {0, 0, VirtualKey::Left, VirtualKey::Up, VirtualKey::Right, VirtualKey::Down};
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 rng(seed);
        const std::vector<std::string> cave = randomCave(rng);
        const CaveSettings settings = randomSettings(rng);

        NullGameView silent;
        ManualKeys keys;
        // The engine's generator is seeded with the same number as rng, but it is a separate
        // source: rng chooses the cave and the keys, while the engine takes its draws from
        // generator.
        SeededRandom generator(seed);
        Engine game(silent, keys, generator, Edition::current());
        game.PaintCave(caveLine(cave, settings));
        game.setRecording(true);
        game.Start();
        // At most 400 ticks are played, fewer if the game ends. Each tick starts from released
        // keys, holds Shift one tick in four and taps Tab one tick in twenty.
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
            // A fatal failure inside expectConsistent only left that helper, so the test stops
            // here rather than ticking on with a broken field.
            if (HasFatalFailure())
                return;
        }

        NullGameView silentReplay;
        NoKeys noKeys;
        // The replay gets NoKeys and a generator seeded 0, so matching the game's state requires
        // all its input and draws to come from the recorded lines.
        SeededRandom unused(0);
        Engine replay(silentReplay, noKeys, unused, Edition::current());
        LineSource lines;
        const std::vector<std::string> tickLines = tickLinesOf(game.RecordBuffer());
        lines.lines.assign(tickLines.begin(), tickLines.end());
        replay.setReplay(true);
        replay.setReplaySource(&lines);
        replay.PaintCave(caveLine(cave, settings));
        replay.Start();
        // The replay runs at most one tick per recorded line.
        for (std::size_t t = 0; t < tickLines.size() && replay.running(); ++t)
            replay.Tick();
        EXPECT_EQ(DumpState(replay, true), DumpState(game, true));
    }
}

// The keys of one tick of a random game.
struct TickKeys {
    // When second is set, it is drawn from indices 2 to 5, so it is always an arrow, never 0.
    int direction = 0;
    int second = 0; // a second arrow held: the one held for fewer ticks counts
    bool shift = false;
    bool tab = false;
};

// The whole plan is drawn before play, so the same key sequence can be played again from a
// snapshot.
std::vector<TickKeys> randomKeys(std::mt19937& rng, int ticks)
{
    constexpr int Directions[] = {0, 0, VirtualKey::Left, VirtualKey::Up, VirtualKey::Right, VirtualKey::Down};
    std::vector<TickKeys> keys(static_cast<std::size_t>(ticks));
    for (TickKeys& k : keys) {
        k.direction = Directions[std::uniform_int_distribution<int>(0, 5)(rng)];
        if (std::uniform_int_distribution<int>(0, 3)(rng) == 0)
            k.second = Directions[std::uniform_int_distribution<int>(2, 5)(rng)];
        k.shift = std::uniform_int_distribution<int>(0, 3)(rng) == 0;
        k.tab = std::uniform_int_distribution<int>(0, 19)(rng) == 0;
    }
    return keys;
}

// Plays plan entries from 'from' up to, but not including, 'to', stopping early if the game ends;
// 'to' must not exceed plan.size().
void playTicks(Engine& game, ManualKeys& keys, const std::vector<TickKeys>& plan, std::size_t from, std::size_t to)
{
    for (std::size_t t = from; t < to && game.running(); ++t) {
        keys.releaseAll();
        if (plan[t].direction != 0)
            keys.hold(plan[t].direction);
        if (plan[t].second != 0)
            keys.hold(plan[t].second);
        if (plan[t].shift)
            keys.hold(VirtualKey::Shift);
        if (plan[t].tab)
            keys.tap(VirtualKey::Tab);
        game.Tick();
    }
}

// A snapshot taken mid-game and restored, with the generator as it was then, plays on exactly as the game did:
// the same play field, the same recording, the same position hash; also after another line of play was tried
// from it in between.
TEST(RandomCaves, SnapshotsRestoreTheGameExactly)
{
    // The snapshot is taken after 120 of the 300 ticks.
    constexpr std::size_t Ticks = 300, Middle = 120;
    for (unsigned seed = 21; seed <= 32; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 rng(seed);
        const std::vector<std::string> cave = randomCave(rng);
        const CaveSettings settings = randomSettings(rng);
        const std::vector<TickKeys> plan = randomKeys(rng, Ticks);
        // otherPlan comes from the same rng after plan, so it is a different line of play over the
        // same cave.
        const std::vector<TickKeys> otherPlan = randomKeys(rng, Ticks);

        NullGameView silent;
        ManualKeys keys;
        SeededRandom generator(seed);
        Engine game(silent, keys, generator, Edition::current());
        game.PaintCave(caveLine(cave, settings));
        game.setRecording(true);
        game.Start();
        playTicks(game, keys, plan, 0, Middle);
        Engine::Snapshot middle;
        game.saveState(middle);
        // The test copies the generator separately from saveState and assigns it back before the
        // replayed run, so that run gets the same draws as the first.
        const SeededRandom generatorThen = generator;
        const std::uint64_t hashThen = game.positionHash();

        playTicks(game, keys, plan, Middle, Ticks);
        const std::string dump = DumpState(game, true);
        const std::string recording = game.RecordBuffer();
        const std::uint64_t hashAtEnd = game.positionHash();

        // Right after the restore the hash must equal the one taken at the snapshot. Then
        // otherPlan moves the game elsewhere, and a second restore must wipe that detour out.
        game.restoreState(middle);
        EXPECT_EQ(game.positionHash(), hashThen);
        playTicks(game, keys, otherPlan, Middle, Ticks);
        game.restoreState(middle);
        generator = generatorThen;
        playTicks(game, keys, plan, Middle, Ticks);
        EXPECT_EQ(DumpState(game, true), dump);
        EXPECT_EQ(game.RecordBuffer(), recording);
        EXPECT_EQ(game.positionHash(), hashAtEnd);
    }
}

// Of two arrows held, the one held for fewer polls counts: a snapshot keeps how long each has been held.
TEST(RandomCaves, SnapshotKeepsHowLongEachKeyIsHeld)
{
    NullGameView silent;
    ManualKeys keys;
    SeededRandom generator(5);
    Engine game(silent, keys, generator, Edition::current());
    game.PaintCave(caveLine({"..........", "..........", ".....1....", ".........T"}, {}));
    game.Start();
    // Right is held for three ticks before the snapshot. Afterwards up alone is held for three
    // ticks, changing the hold counts the snapshot must bring back.
    keys.hold(VirtualKey::Right);
    for (int i = 0; i < 3; ++i)
        game.Tick();
    Engine::Snapshot rightHeld;
    game.saveState(rightHeld);
    keys.releaseAll();
    keys.hold(VirtualKey::Up);
    for (int i = 0; i < 3; ++i)
        game.Tick();

    game.restoreState(rightHeld);
    const DogRecord before = game.field().Dogs[1];
    // keys is not part of the snapshot, so Up is still held from before the restore. Up wins only
    // if the restore gave right back its earlier count and up none. With up's three ticks kept,
    // re-held right would be the newer key and would win.
    keys.hold(VirtualKey::Right); // up is new, right held on: up counts
    game.Tick();
    EXPECT_EQ(game.field().Dogs[1].X, before.X);
    EXPECT_EQ(game.field().Dogs[1].Y, before.Y - 1);
}

TEST(RandomCaves, PositionHashSeesEveryCellButNotTheClock)
{
    NullGameView silent;
    ManualKeys keys;
    SeededRandom generator(3);
    Engine game(silent, keys, generator, Edition::current());
    // Nothing moves here while the dog stands still.
    game.PaintCave(caveLine({"1;;;;;;;;;;;;;;;;;;", ";;;;;;;;;;;;;;;;;;T"}, {}));
    game.Start();
    // Two ticks with the dog still must leave the hash unchanged even though the clock moved.
    game.Tick();
    const std::uint64_t still = game.positionHash();
    game.Tick();
    EXPECT_EQ(game.positionHash(), still); // the clock went on, the cave did not change

    // Right with Shift changes a cell beside the dog without moving it, and the hash must change.
    keys.hold(VirtualKey::Right);
    keys.hold(VirtualKey::Shift);
    game.Tick(); // digs the earth beside the dog without moving
    EXPECT_NE(game.positionHash(), still);
}

} // namespace
} // namespace zovuz::test
