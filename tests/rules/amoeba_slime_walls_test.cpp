#include <gtest/gtest.h>

#include "rule_run.h"

namespace zovuz::test {
namespace {

const std::string Suffocated = messageCall("Améba se udusila a vznikly z ní drahokamy.", Colours::Green);
const std::string TurnedToStone = messageCall("Améba zkameněla", Colours::Green);
const std::string FasterGrowth = messageCall("Améba začala růst rychleji.", Colours::Green);

// --- amoeba ---

TEST(Amoeba, EnclosedAmoebaSuffocatesIntoDiamondsAtOnce)
{
    RuleRun run("WWWW|WAAW|WWWW");
    run.tick();
    EXPECT_EQ(run.grid(), text("WWWW|WDDW|WWWW"));
    EXPECT_EQ(run.fall(), text("0000|0220|0000"));
    EXPECT_EQ(run.f().AmoebaState, 3);
    run.tick();
    EXPECT_EQ(run.calls("message"), std::vector<std::string>{Suffocated});
}

// A dog's cell is no candidate: the amoeba cannot grow into it, does not harm it, and suffocates beside it.
TEST(Amoeba, DogIsNoCandidate)
{
    RuleRun run("WWWW|W1AW|WWWW");
    run.tick();
    EXPECT_EQ(run.grid(), text("WWWW|W1DW|WWWW"));
    EXPECT_TRUE(run.f().Dogs[1].Alive);
}

// The growth draw gives 1 one time in 32; the second draw picks among the candidates in the order the main pass
// found them (reading order).
TEST(Amoeba, GrowthPicksTheDrawnCandidate)
{
    const std::pair<int, const char*> cases[] = {
        {1, ";A;|;A;|;;;"}, {2, ";;;|AA;|;;;"}, {3, ";;;|;AA|;;;"}, {4, ";;;|;A;|;A;"}};
    for (const auto& [k, expected] : cases) {
        SCOPED_TRACE(k);
        RuleRun run(";;;|;A;|;;;");
        run.tick({1, k});
        EXPECT_EQ(run.grid(), text(expected));
    }
    RuleRun run(";;;|;A;|;;;");
    run.tick({2});
    EXPECT_EQ(run.grid(), text(";;;|;A;|;;;"));
}

// Every candidate of the tick is kept, also far beyond 2501, and a pick above 190 is read in its long form.
TEST(Amoeba, CandidateListHoldsEveryCandidate)
{
    // Amoeba where (x + 2y) is a multiple of 5: nearly every other cell borders exactly one amoeba cell, and the
    // amoeba stays below its size limit.
    constexpr int W = 80, H = 50;
    std::string cave;
    for (int y = 0; y < H; ++y) {
        if (y > 0)
            cave += '|';
        for (int x = 0; x < W; ++x)
            cave += (x + 2 * y) % 5 == 0 ? 'A' : ';';
    }
    const std::vector<std::string> drawing = rows(cave);
    auto amoebaAt = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < W && y < H
               && drawing[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == 'A';
    };
    std::vector<CellPos> candidates;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (!amoebaAt(x, y)
                && (amoebaAt(x + 1, y) || amoebaAt(x - 1, y) || amoebaAt(x, y - 1) || amoebaAt(x, y + 1)))
                candidates.push_back({x, y});
    ASSERT_GT(candidates.size(), 2501u);

    for (const std::size_t k : {std::size_t{1}, std::size_t{2600}, candidates.size()}) {
        SCOPED_TRACE(k);
        RuleRun run(cave);
        run.tick({1, static_cast<int>(k)});
        const CellPos grown = candidates[k - 1];
        EXPECT_EQ(run.f().obj(grown.x, grown.y), Obj::Amoeba);
        EXPECT_EQ(run.f().AmoebaCandidates.size(), candidates.size());
        EXPECT_EQ(run.f().AmoebaState, 0);
    }
}

// 22 x 4 cells: the limit is 20 amoeba cells. Cells met after the limit in that final pass turn to stone at once,
// the others in the next tick.
TEST(Amoeba, TurnsToStoneAtTheSizeLimit)
{
    const std::string earth(22, ';');
    RuleRun run(std::string(21, 'A') + ";|" + earth + "|" + earth + "|" + earth);
    run.tick();
    EXPECT_EQ(run.grid(), text(std::string(20, 'A') + "R;|" + earth + "|" + earth + "|" + earth));
    EXPECT_EQ(run.f().AmoebaState, 2);
    run.tick();
    EXPECT_EQ(run.grid(), text(std::string(21, 'R') + ";|" + earth + "|" + earth + "|" + earth));
    EXPECT_EQ(run.fall(), text(std::string(21, '2') + "0|" + std::string(22, '0') + "|" + std::string(22, '0') + "|"
                               + std::string(22, '0')));
    EXPECT_EQ(run.calls("message"), std::vector<std::string>{TurnedToStone});
}

// A suffocating amoeba still counts its cells: once the limit (5 of 22 cells) is reached the rest turns to stone.
TEST(Amoeba, SuffocatingAmoebaLargerThanTheLimit)
{
    RuleRun run("AAAAAAAAAAA|AAAAAAAAAAA");
    run.tick();
    EXPECT_EQ(run.grid(), text("DDDDDRRRRRR|RRRRRRRRRRR"));
    EXPECT_EQ(run.f().AmoebaState, 2);
    EXPECT_EQ(run.calls("message"), (std::vector<std::string>{Suffocated, TurnedToStone}));
}

TEST(Amoeba, SpeedsUpAfterItsTimeWhileItCanGrow)
{
    struct Case {
        const char* name;
        std::string cave;
        int amoebaTime;
        int stateAfter;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"time passed, candidates", ";;;|;A;|;;;", 0, 1, {FasterGrowth}},
        {"time not passed", ";;;|;A;|;;;", 150, 0, {}},
        {"nowhere to grow", "WWW|WAW|WWW", 0, 3, {Suffocated}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CaveSettings settings;
        settings.amoebaTime = c.amoebaTime;
        RuleRun run(c.cave, {}, settings);
        run.tick();
        EXPECT_EQ(run.f().AmoebaState, c.stateAfter);
        EXPECT_EQ(run.calls("message"), c.messages);
    }
}

// --- slime ---

TEST(Slime, LetsRestingObjectsSinkThrough)
{
    struct Case {
        const char* name;
        std::string cave;
        std::string fall;
        int permeability;
        std::vector<int> draws;
        std::string expectedCave;
        std::string expectedFall;
    };
    const Case cases[] = {
        {"permeability 0 holds without a draw", "R|S|.", "2|0|0", 0, {NoGrowth}, "R|S|.", "2|0|0"},
        {"permeability 8 always lets through", "R|S|.", "2|0|0", 8, {1, NoGrowth}, ".|S|R", "0|0|3"},
        {"a draw of 1 lets through", "D|S|.", "2|0|0", 3, {1, NoGrowth}, ".|S|D", "0|0|3"},
        {"any other draw holds", "R|S|.", "2|0|0", 3, {2, NoGrowth}, "R|S|.", "2|0|0"},
        {"no draw when the cell below is taken", "R|S|;", "2|0|0", 8, {NoGrowth}, "R|S|;", "2|0|0"},
        {"no draw for earth above", ";|S|.", "0|0|0", 8, {NoGrowth}, ";|S|.", "0|0|0"},
        {"a falling object comes to rest on slime and sinks in the same tick", "K|S|.", "3|0|0", 8, {1, NoGrowth},
         ".|S|K", "0|0|3"},
        {"a sunk object does not fall on in the same tick", "R|S|.|.", "2|0|0|0", 8, {1, NoGrowth}, ".|S|R|.",
         "0|0|3|0"},
        {"an empty cell with FallGrid 2 sinks like an object", ".|S|.", "2|0|0", 8, {1, NoGrowth}, ".|S|.",
         "0|0|3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CaveSettings settings;
        settings.slimePermeability = c.permeability;
        RuleRun run(c.cave, c.fall, settings);
        run.tick(c.draws);
        EXPECT_EQ(run.grid(), text(c.expectedCave));
        EXPECT_EQ(run.fall(), text(c.expectedFall));
    }
}

// The sinking draw is Nahoda(2 ^ (8 - permeability)); 8 and above draw Nahoda(1). Drawn with a generator that
// gives the highest result, the recording shows the number of outcomes.
TEST(Slime, DrawsAmongTwoToThePowerOfEightMinusPermeability)
{
    const std::pair<int, int> cases[] = {{1, 128}, {2, 64}, {3, 32}, {5, 8}, {7, 2}, {8, 1}, {9, 1}};
    for (const auto& [permeability, outcomes] : cases) {
        SCOPED_TRACE(permeability);
        CaveSettings settings;
        settings.slimePermeability = permeability;
        TestGame game;
        game.play({"R", "S", "."}, settings);
        game.random.values = {0.9999999, 0.9999999};
        const std::size_t before = game.engine.RecordBuffer().size();
        game.engine.Tick();
        std::string expected;
        AppendDraw(expected, outcomes);
        AppendDraw(expected, 32);
        expected += "AAB"; // no key, no action key, dog 1
        EXPECT_EQ(game.engine.RecordBuffer().substr(before), expected);
    }
}

// --- growing walls ---

TEST(GrowingWalls, GrowOneCellPerTickIntoEmptyCells)
{
    struct Case {
        const char* name;
        std::string cave;
        std::vector<std::string> afterTicks;
    };
    const Case cases[] = {
        {"horizontal, both ways", "..E...", {".EEE..", "EEEEE.", "EEEEEE"}},
        {"horizontal, stopped by earth", ";.E.;", {";EEE;", ";EEE;"}},
        {"vertical, both ways", ".|V|.|.", {"V|V|V|.", "V|V|V|V"}},
        {"vertical, stopped by a wall and earth", "X|.|V|;", {"X|V|V|;", "X|V|V|;"}},
        {"a horizontal wall does not grow vertically", "...|.E.|...", {"...|EEE|..."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RuleRun run(c.cave);
        for (const std::string& expected : c.afterTicks) {
            run.tick();
            EXPECT_EQ(run.grid(), text(expected));
        }
    }
}

TEST(GrowingWalls, CellLeftByCreatureStopsGrowth)
{
    RuleRun run("...|PE.");
    run.tick();
    EXPECT_EQ(run.grid(), text("O..|.EE"));
}

// The wall takes over the FallGrid of the cell it grows into; with FallGrid 2 that cell then falls like a stone.
TEST(GrowingWalls, GrownCellKeepsItsFallGrid)
{
    RuleRun run("E.|..", "02|00");
    run.tick();
    EXPECT_EQ(run.grid(), text("EE|.."));
    EXPECT_EQ(run.fall(), text("02|00"));
    run.tick();
    EXPECT_EQ(run.grid(), text("E.|.E"));
    EXPECT_EQ(run.fall(), text("00|03"));
}

} // namespace
} // namespace zovuz::test
