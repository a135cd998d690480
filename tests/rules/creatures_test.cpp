#include <gtest/gtest.h>

#include "rule_run.h"

namespace zovuz::test {
namespace {

struct StepCase {
    std::string cave;
    std::string expected;
};

// One tick of a firefly or butterfly in the middle of a 3 x 3 cave: its first choice (the cell on its wall side),
// its second (straight on), and the turn on the spot when both are taken. Earth blocks.
TEST(Creatures, WallFollowersOneStep)
{
    const StepCase cases[] = {
        // firefly: heading 1 down (travels left), 2 left (travels up), 3 up (travels right), 4 right (travels down)
        {"...|.F.|...", "...|...|.Q."},
        {"...|.F.|.;.", "...|F..|.;."},
        {"...|;F.|.;.", "...|;O.|.;."},
        {"...|.O.|...", "...|F..|..."},
        {"...|;O.|...", ".O.|;..|..."},
        {".;.|;O.|...", ".;.|;P.|..."},
        {"...|.P.|...", ".O.|...|..."},
        {".;.|.P.|...", ".;.|..P|..."},
        {".;.|.P;|...", ".;.|.Q;|..."},
        {"...|.Q.|...", "...|..P|..."},
        {"...|.Q;|...", "...|..;|.Q."},
        {"...|.Q;|.;.", "...|.F;|.;."},
        // butterfly
        {"...|.U.|...", ".Y.|...|..."},
        {".;.|.U.|...", ".;.|U..|..."},
        {".;.|;U.|...", ".;.|;B.|..."},
        {"...|.Y.|...", "...|..Z|..."},
        {"...|.Y;|...", ".Y.|..;|..."},
        {".;.|.Y;|...", ".;.|.U;|..."},
        {"...|.Z.|...", "...|...|.B."},
        {"...|.Z.|.;.", "...|..Z|.;."},
        {"...|.Z;|.;.", "...|.Y;|.;."},
        {"...|.B.|...", "...|U..|..."},
        {"...|;B.|...", "...|;..|.B."},
        {"...|;B.|.;.", "...|;Z.|.;."},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.cave);
        RuleRun run(c.cave);
        run.tick();
        EXPECT_EQ(run.grid(), text(c.expected));
    }
}

TEST(Creatures, BoxedInTurnOnTheSpot)
{
    const std::pair<const char*, const char*> cases[] = {{"F", "OPQF"}, {"U", "BZYU"}};
    for (const auto& [start, headings] : cases) {
        SCOPED_TRACE(start);
        RuleRun run(start);
        for (const char* h = headings; *h != '\0'; ++h) {
            run.tick();
            EXPECT_EQ(run.grid(), text(std::string(1, *h)));
        }
    }
}

// A firefly walking left along a floor steps past its end, goes down beside it and follows its end face.
TEST(Creatures, FireflyGoesRoundTheEndOfAFloor)
{
    RuleRun run("..F|.;;|...|...");
    const char* expected[] = {".F.|.;;|...|...", "F..|.;;|...|...", "...|Q;;|...|...", "...|.;;|Q..|..."};
    for (const char* cave : expected) {
        run.tick();
        EXPECT_EQ(run.grid(), text(cave));
    }
}

// The cell a creature left holds -1 until the final pass, and no other creature enters it in that tick.
TEST(Creatures, NoCreatureEntersACellLeftInTheSameTick)
{
    RuleRun run("FO|..");
    run.tick();
    EXPECT_EQ(run.grid(), text(".P|Q."));
}

// Within a tick a moved creature carries ten times its heading and is not moved again; the final pass divides the
// heading back and repaints both cells.
TEST(Creatures, MovedCreatureRepaintedByTheFinalPass)
{
    RuleRun run("Q..");
    run.tick();
    EXPECT_EQ(run.grid(), text(".P."));
    EXPECT_EQ(run.f().dir(1, 0), 3);
    EXPECT_EQ(run.f().dir(0, 0), 0);
    const std::vector<std::string> paints = run.calls("paint");
    EXPECT_EQ(paints, (std::vector<std::string>{"paint 0 0 0", "paint 1 0 6"}));
}

// A fly flies straight on, waits one tick while it turns when blocked, and never turns straight back while another
// way is open: draws of the back or a blocked direction are repeated, each one recorded.
TEST(Creatures, FlyRepeatsItsDrawUntilAnOpenWay)
{
    RuleRun run("....|L...|....");
    run.ticks(3);
    EXPECT_EQ(run.grid(), text("....|...L|...."));
    EXPECT_EQ(run.f().dir(3, 1), 2);
    run.tick({4, 2, 3, NoGrowth}); // back, blocked, down
    EXPECT_EQ(run.grid(), text("....|...L|...."));
    EXPECT_EQ(run.f().dir(3, 1), 3);
    run.tick();
    EXPECT_EQ(run.grid(), text("....|....|...L"));
}

TEST(Creatures, FlyChoicesWithoutDraws)
{
    struct Case {
        const char* name;
        std::string cave;
        int heading;
        int expectedHeading;
    };
    const Case cases[] = {
        {"enclosed: up", "L", 2, 1},
        {"enclosed, heading up: up", "L", 1, 1},
        {"dead end: straight back", ".L", 2, 4},
        {"the only way is sideways", ";;|L;|.;", 2, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RuleRun run(c.cave);
        const std::vector<std::string> r = rows(c.cave);
        int fx = 0, fy = 0;
        for (std::size_t y = 0; y < r.size(); ++y)
            if (const auto x = r[y].find('L'); x != std::string::npos)
                fx = static_cast<int>(x), fy = static_cast<int>(y);
        run.f().dir(fx, fy) = static_cast<std::uint8_t>(c.heading);
        run.tick();
        EXPECT_EQ(run.f().obj(fx, fy), Obj::Fly);
        EXPECT_EQ(run.f().dir(fx, fy), c.expectedHeading);
    }
}

// A replayed line that runs out while a fly draws its way: every further draw would give 1 (here the way back),
// so the fly takes its lowest open way, and the replay ends after the tick.
TEST(Creatures, FlyTakesLowestOpenWayWhenTheReplayLineRunsOut)
{
    RuleRun run("...|.L.|.;.");
    run.f().dir(1, 1) = 3; // down, blocked; the way back is up
    run.tickLine("BBB");   // three draws of 1 (back), then the line has ended
    EXPECT_EQ(run.f().dir(1, 1), 2);
    EXPECT_FALSE(run.game.engine.running());
}

// The final pass explodes a creature that has a dog or amoeba left, right, above or below it.
TEST(Creatures, ContactWithDogOrAmoeba)
{
    const StepCase cases[] = {
        {"F;.|;1.", "O;.|;1."},                       // diagonal: safe
        {"F1", "aa"},                                 // a firefly next to a dog: empty cells
        {"UA", "mm"},                                 // a butterfly next to amoeba: diamonds, no dog needed
        {"L1", "ii"},                                 // a fly next to a dog: stones
        {";;;|;F;|;1;|;F;|;;;", "aaa|aaa|aaa|;O;|;;;"}, // the second creature no longer touches a dog
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.cave);
        RuleRun run(c.cave);
        run.tick();
        EXPECT_EQ(run.grid(), text(c.expected));
    }
}

// A creature that explodes in the final pass kills the dog in the next tick's dog check.
TEST(Creatures, DogKilledInTheFinalPassDiesInTheNextTick)
{
    RuleRun run("F1");
    run.tick();
    EXPECT_TRUE(run.f().Dogs[1].Alive);
    run.tick();
    EXPECT_FALSE(run.f().Dogs[1].Alive);
}

} // namespace
} // namespace zovuz::test
