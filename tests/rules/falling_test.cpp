#include <gtest/gtest.h>

#include "rule_run.h"

namespace zovuz::test {
namespace {

// A cave, its FallGrid, a number of plain ticks, and the cave and FallGrid expected after them.
struct FallCase {
    const char* name;
    std::string cave;
    std::string fall;
    int ticks;
    std::string expectedCave;
    std::string expectedFall;
};

void runCases(const std::vector<FallCase>& cases)
{
    for (const FallCase& c : cases) {
        SCOPED_TRACE(c.name);
        RuleRun run(c.cave, c.fall);
        run.ticks(c.ticks);
        EXPECT_EQ(run.grid(), text(c.expectedCave));
        EXPECT_EQ(run.fall(), text(c.expectedFall));
    }
}

TEST(Falling, RestingAndFalling)
{
    runCases({
        {"a resting stone over a hole moves in the tick it starts to fall", "R|.|.", "2|0|0", 1, ".|R|.", "0|3|0"},
        {"a falling stone lands on the ring and rests", "R|.|.", "2|0|0", 3, ".|.|R", "0|0|2"},
        {"a column over a hole comes apart with one-cell gaps", "R|R|R|.|.|.|.", "2|2|2|0|0|0|0", 3,
         ".|R|.|R|.|R|.", "0|3|0|3|0|3|0"},
        {"a stone resting on a dog stays", ".R.|.1.|...", "020|000|000", 2, ".R.|.1.|...", "020|000|000"},
        {"a falling stone does not fall into a cell a creature left in this tick", ".R.|.-.", "030|000", 1,
         ".R.|...", "020|000"},
    });
}

TEST(Falling, Rolling)
{
    runCases({
        {"rolls left even when the right is free too", "...|.R.|.R.", "000|020|020", 1, "...|R..|.R.",
         "000|300|020"},
        {"rolls right when the left is blocked", ";R.|.R.", "020|020", 1, ";.R|.R.", "003|020"},
        {"rolls off a brick wall but not off steel, earth or a magic wall", ".R.R.R.R.|.X.W.;.M.",
         "020202020|010000000", 1, "R..R.R.R.|.X.W.;.M.", "300202020|010000000"},
        {"a falling stone landing on a stone rolls on and keeps falling", ".R.|.R.|;;;", "030|020|000", 1,
         "R..|.R.|;;;", "300|020|000"},
        {"a falling stone with both sides blocked comes to rest", ";R;|.R.", "030|020", 1, ";R;|.R.", "020|020"},
        {"a growing wall is not rounded", ".R.|.E.", "020|000", 1, ".R.|EEE", "020|000"},
    });
}

// A creature that moved out of the cell beside a stone in this tick leaves -1 there, which blocks rolling.
TEST(Falling, CellLeftByCreatureBlocksRolling)
{
    RuleRun run("...|OR;|.R.", "000|020|020");
    run.tick();
    EXPECT_EQ(run.grid(), text("O..|.R;|.R."));
    EXPECT_EQ(run.fall(), text("000|020|020"));
    run.tick(); // the firefly turns on the spot; the -1 cell is empty again, so the stone rolls now
    EXPECT_EQ(run.grid(), text("P..|R.;|.R."));
}

// Cells carry their FallGrid whatever they hold: a creature that entered a cell with FallGrid 2 falls like a stone
// and leaves its heading behind in the emptied cell.
TEST(Falling, CreatureOnLooseCellFallsLikeAStone)
{
    RuleRun run("F|.|.", "2|0|0");
    run.tick();
    EXPECT_EQ(run.grid(), text(".|?|."));
    EXPECT_EQ(run.fall(), text("0|3|0"));
    EXPECT_EQ(run.f().dir(0, 0), 1);
    EXPECT_EQ(run.f().dir(0, 1), 0);
}

// When the landing on a rounded cell starts an explosion, the falling object's cell is set to rest after the
// explosion covered it; it keeps FallGrid 2 when the explosion resolves, and that loose "empty object" then
// falls on as an empty cell with FallGrid 3.
TEST(Falling, LandingOnRoundedCreatureLeavesFallGridTwoAfterExplosion)
{
    RuleRun run(".R.|.F.|...|...", "030|020|000|000");
    run.tick();
    EXPECT_EQ(run.grid(), text("aaa|aaa|aaa|..."));
    EXPECT_EQ(run.fall(), text("020|000|000|000"));
    run.ticks(4);
    EXPECT_EQ(run.grid(), text("...|...|...|..."));
    EXPECT_EQ(run.fall(), text("020|000|000|000"));
    run.tick();
    EXPECT_EQ(run.grid(), text("...|...|...|..."));
    EXPECT_EQ(run.fall(), text("000|030|000|000"));
}

TEST(Falling, LandingNotes)
{
    struct Case {
        const char* name;
        std::string cave;
        std::vector<std::string> notes;
    };
    const Case cases[] = {
        {"stone on earth", "R|;", {"noteOn 63 127", "noteOff 63"}},
        {"stone on stone", "R|R", {"noteOn 50 127", "noteOff 50"}},
        {"stone on steel", "R|W", {"noteOn 64 127", "noteOff 64"}},
        {"stone on brick wall", "R|X", {"noteOn 63 127", "noteOff 63"}},
        {"magic stone on earth is silent", "K|;", {}},
        {"magic stone on steel is silent", "K|W", {}},
        {"diamond on earth", "D|;", {"noteOn 75 127", "noteOff 75"}},
        {"diamond on stone", "D|R", {"noteOn 75 127", "noteOff 75"}},
        {"diamond on the ring's steel", "D", {"noteOn 75 127", "noteOff 75"}},
        {"magic stone on a dog is silent", "K|1", {}},
        {"stone on a dog explodes", "R|1", {"noteOn 65 127", "noteOff 65"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RuleRun run(c.cave);
        run.f().fall(0, 0) = Fall::Falling;
        run.tick();
        std::vector<std::string> notes = run.calls("noteO");
        EXPECT_EQ(notes, c.notes);
    }
}

TEST(Falling, StoneOnDogExplodesItAndKillsIt)
{
    RuleRun run(".R.|.1.|...", "030|000|000");
    run.tick();
    EXPECT_EQ(run.grid(), text("eee|eee|eee"));
    EXPECT_EQ(run.fall(), text("000|000|000"));
    EXPECT_FALSE(run.f().Dogs[1].Alive);
}

// The magic wall: a falling object passes through while it is dormant or working and the cell two below is empty,
// changed; otherwise it vanishes. The emptied cell above the wall keeps FallGrid 2.
TEST(Falling, MagicWall)
{
    struct Case {
        const char* name;
        std::string cave;
        int wallState;
        std::string expectedCave;
        std::string expectedFall;
        int stateAfter;
    };
    const Case cases[] = {
        {"a dormant wall wakes and turns a stone into a diamond", "R|M|.|.", 0, ".|M|D|.", "2|0|3|0", 1},
        {"a working wall turns a diamond into a stone", "D|M|.|.", 1, ".|M|R|.", "2|0|3|0", 1},
        {"a magic stone comes out as a magic stone", "K|M|.|.", 1, ".|M|K|.", "2|0|3|0", 1},
        {"an object vanishes when the cell below the wall is taken", "R|M|;|.", 0, ".|M|;|.", "2|0|0|0", 1},
        {"an object vanishes in a worn-out wall", "R|M|.|.", 2, ".|M|.|.", "2|0|0|0", 2},
        {"a resting object stays on a magic wall", "R|M|.|.", 1, "R|M|.|.", "2|0|0|0", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool falling = std::string(c.name).find("resting") == std::string::npos;
        RuleRun run(c.cave, falling ? "3|0|0|0" : "2|0|0|0");
        run.f().MagicWallState = c.wallState;
        run.f().ElapsedTime = 4.5;
        run.tick();
        EXPECT_EQ(run.grid(), text(c.expectedCave));
        EXPECT_EQ(run.fall(), text(c.expectedFall));
        EXPECT_EQ(run.f().MagicWallState, c.stateAfter);
        const std::vector<std::string> woke{messageCall("Kouzelná zeď začala kouzlit.", Colours::MagicWall)};
        EXPECT_EQ(run.calls("message"), c.wallState == 0 ? woke : std::vector<std::string>{});
        if (c.wallState == 0) {
            EXPECT_EQ(run.f().MagicWallStart, 4.5);
        }
        if (falling) {
            EXPECT_EQ(run.calls("noteOn"), std::vector<std::string>{"noteOn 63 127"});
        }
    }
}

TEST(Falling, MagicWallWakesOnlyOnce)
{
    RuleRun run("R|.|R|M|.|.", "3|0|3|0|0|0");
    run.ticks(3);
    EXPECT_EQ(run.grid(), text(".|.|.|M|D|D"));
    EXPECT_EQ(run.fall(), text("0|0|2|0|3|2"));
    EXPECT_EQ(run.calls("message"),
              std::vector<std::string>{messageCall("Kouzelná zeď začala kouzlit.", Colours::MagicWall)});
}

// The wall wears out at the start of the first tick in which more than MagicWallTime seconds have passed since it
// woke; ten ticks of 0.1 s add up to 0.9999999999999999, so with time 1 that is the twelfth tick.
TEST(Falling, MagicWallWorksUntilItWearsOut)
{
    for (const int lastTick : {11, 12}) {
        SCOPED_TRACE(lastTick);
        CaveSettings settings;
        settings.magicWallTime = 1;
        RuleRun run("R|M|.|.", "2|0|0|0", settings);
        run.f().MagicWallState = 1;
        run.f().MagicWallStart = 0.0;
        run.ticks(lastTick - 1);
        run.f().fall(0, 0) = Fall::Falling;
        run.tick();
        EXPECT_EQ(run.grid(), text(lastTick == 11 ? ".|M|D|." : ".|M|.|."));
        EXPECT_EQ(run.f().MagicWallState, lastTick == 11 ? 1 : 2);
    }
}

// What a landing magic stone does to the cell below it (Dopad called on its own).
TEST(Falling, MagicStoneChangesWhatItLandsOn)
{
    struct Case {
        const char* name;
        std::string below;
        int belowHeading;
        std::string expectedBelow;
        int expectedHeading;
        int expectedBelowFall;
        int expectedStoneFall;
    };
    const Case cases[] = {
        {"firefly down becomes butterfly up", "F", 1, "Z", 3, 0, 2},
        {"firefly right becomes butterfly left", "Q", 4, "Y", 2, 0, 2},
        {"butterfly left becomes firefly right", "Y", 2, "Q", 4, 0, 2},
        {"butterfly up becomes firefly down", "Z", 3, "F", 1, 0, 2},
        {"brick wall becomes earth", "X", 0, ";", 0, 0, 2},
        {"amoeba is eaten and the stone falls on", "A", 0, ".", 0, 0, 3},
        {"stone becomes diamond", "R", 0, "D", 0, 2, 2},
        {"diamond becomes stone", "D", 0, "R", 0, 2, 2},
        {"a fly is left alone", "L", 2, "L", 2, 0, 2},
        {"a dog is left alone", "1", 0, "1", 0, 0, 2},
        {"earth is left alone", ";", 0, ";", 0, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RuleRun run("K|" + c.below);
        run.f().dir(0, 1) = static_cast<std::uint8_t>(c.belowHeading);
        EngineProbe(run.game.engine).Dopad(0, 0);
        EXPECT_EQ(run.grid(), text("K|" + c.expectedBelow));
        EXPECT_EQ(run.f().dir(0, 1), c.expectedHeading);
        EXPECT_EQ(run.f().fall(0, 1), c.expectedBelowFall);
        EXPECT_EQ(run.f().fall(0, 0), c.expectedStoneFall);
        EXPECT_TRUE(run.calls("noteOn").empty());
    }
}

TEST(Falling, MagicStoneInTheCave)
{
    runCases({
        {"turns a brick wall into earth and still rolls off", ".K.|.X.", "030|010", 1, "K..|.;.", "300|000"},
        {"eats amoeba and falls into the hole in the next tick", "K|A|.", "3|0|0", 1, "K|.|.", "3|0|0"},
        {"comes to rest on a dog's head", "K|1", "3|0", 2, "K|1", "2|0"},
    });
}

} // namespace
} // namespace zovuz::test
