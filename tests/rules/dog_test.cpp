// The dog's step: pushing, taking over another dog, the exit, digging and collecting. Each case replays
// one hand-written tick line: the amoeba draw "Q" (16, no growth), the three input characters ("h" right,
// "g" up, "A"/"B" action key, "B" dog 1) and the step's own draws ("B" is 1, "C" is 2), then the blank.

#include <gtest/gtest.h>

#include "support/cave_fixture.h"

namespace zovuz::test {
namespace {

struct StepCase {
    const char* name;
    std::vector<std::string> cave;
    std::string tickLine;
    std::vector<std::string> expected;
    int activeDog = 1;
};

std::string rowsText(const std::vector<std::string>& rows)
{
    std::string out;
    for (const std::string& row : rows)
        out += row + "\n";
    return out;
}

TEST(DogStep, MovesPushesAndTakesOver)
{
    const StepCase cases[] = {
        {"walk into earth", {"1;."}, "QhABC ", {".1."}},
        {"push a stone on a draw of 1", {"1R."}, "QhABB ", {".1R"}},
        {"no push on a draw of 2", {"1R."}, "QhABC ", {"1R."}},
        {"no push against a full cell", {"1R;"}, "QhABB ", {"1R;"}},
        {"magic stone: second draw decides", {"1K."}, "QhABCB ", {".1K"}},
        {"magic stone: first draw alone does not push", {"1K."}, "QhABBC ", {"1K."}},
        {"never pushed upwards", {".R.", ".1.", "..."}, "QgABB ", {".R.", ".1.", "..."}},
        {"action key pushes while the dog stays", {"1R."}, "QhBBB ", {"1.R"}},
        {"action key digs without stepping", {"1;."}, "QhBBC ", {"1.."}},
        {"action key takes a diamond without stepping", {"1D."}, "QhBBC ", {"1.."}},
        {"a wall blocks", {"1X"}, "QhABC ", {"1X"}},
        {"steel blocks", {"1W"}, "QhABC ", {"1W"}},
        {"a closed exit blocks", {"1T"}, "QhABC ", {"1T"}},
        {"walking against a dog hands it control", {"12."}, "QhABB ", {"12."}, 2},
        {"no takeover on a draw of 2", {"12."}, "QhABC ", {"12."}, 1},
        // A dog whose cell no dog record names (the earlier of H and 1) hands control to nobody.
        {"orphan dog cell", {"1H."}, "QfABB ", {"H1."}, 1},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame game;
        game.replay(c.cave, {c.tickLine});
        game.engine.Tick();
        EXPECT_EQ(gridText(game.engine), rowsText(c.expected));
        EXPECT_EQ(game.f().ActiveDog, c.activeDog);
    }
}

TEST(DogStep, FallingStoneIsNeitherPushedNorEntered)
{
    TestGame game;
    // The stone starts to fall in the main pass, before the dog's step.
    game.replay({".R..", "1...", "...."}, {"QhABB "});
    game.engine.Tick();
    EXPECT_EQ(gridText(game.engine), "....\n1R..\n....\n");
    EXPECT_EQ(game.f().fall(1, 1), Fall::Falling);
}

TEST(DogStep, NoPushIntoCellACreatureJustLeft)
{
    TestGame game;
    // The firefly moves right in the main pass and leaves -1 behind the stone.
    game.replay({"1RQ.."}, {"QhABB "});
    game.engine.Tick();
    EXPECT_EQ(game.f().obj(0, 0), Obj::Dog);
    EXPECT_EQ(game.f().obj(1, 0), Obj::Stone);
}

TEST(DogStep, EntersCellACreatureJustLeft)
{
    TestGame game;
    // The firefly leaves (1,0) for (2,0); the dog steps into (1,0), the firefly then touches it and explodes.
    game.replay({"1Q..."}, {"QhABC "});
    game.engine.Tick();
    EXPECT_EQ(game.f().obj(0, 0), Obj::Empty);
    EXPECT_EQ(game.f().obj(1, 0), Obj::Explosion);
}

TEST(DogStep, DiamondPaysValueAndWhistles)
{
    TestGame game;
    game.replay({"1D."}, {"QhABC "});
    game.f().Body = 100;
    game.engine.Tick();
    EXPECT_EQ(game.f().DiamondsCollected, 1);
    EXPECT_EQ(game.f().Body, 105);
    EXPECT_EQ(game.view.count("counter collected 1"), 1);
    EXPECT_EQ(game.view.count("counter points 105"), 1);
    // 71 or 72, note-on only.
    EXPECT_EQ(game.view.count("noteOn 72 127"), 1);
    EXPECT_EQ(game.view.callsStartingWith("noteOff").size(), 0u);
}

TEST(DogStep, DiggingSoundsAndDogTurnsEvenWhenBlocked)
{
    TestGame game;
    game.replay({"1;", ".W"}, {"QhABC ", "QiABC "});
    game.engine.Tick();
    EXPECT_EQ(game.view.callsStartingWith("note"), (std::vector<std::string>{"noteOn 40 31", "noteOff 40"}));
    EXPECT_EQ(game.view.count("dog right"), 1);
    game.view.clear();
    game.engine.Tick(); // down against steel
    EXPECT_EQ(game.f().Dogs[1].X, 1);
    EXPECT_EQ(game.f().Dogs[1].Y, 0);
    EXPECT_EQ(game.view.count("dog front"), 1);
}

TEST(DogStep, PushSoundsAndRedrawsTheStone)
{
    TestGame game;
    game.replay({"1R."}, {"QhABB "});
    game.engine.Tick();
    EXPECT_EQ(game.view.callsStartingWith("note"), (std::vector<std::string>{"noteOn 61 127", "noteOff 61"}));
    EXPECT_GE(game.view.count("paint 2 0 2"), 1);
    EXPECT_EQ(game.f().fall(2, 0), Fall::Resting);
}

TEST(DogStep, EnteringOpenExitWinsAndFinishesTheTick)
{
    CaveSettings open;
    open.diamondsNeeded = 0;
    TestGame game;
    game.replay({"1T"}, {"QhABC ", "QhABC "}, open);
    game.engine.Tick();
    EXPECT_TRUE(game.engine.won());
    EXPECT_FALSE(game.engine.running());
    EXPECT_EQ(gridText(game.engine), ".1\n");
    EXPECT_EQ(game.f().Dogs[1].X, 1);
    EXPECT_EQ(game.view.count("win"), 1);
    // The rest of the tick still ran: the clock moved and the restart area pulsed.
    EXPECT_DOUBLE_EQ(game.f().ElapsedTime, 0.1);
    EXPECT_EQ(game.view.callsStartingWith("pulse").size(), 1u);
    EXPECT_EQ(game.engine.ticks(), 1);
}

TEST(DogStep, ActionKeyNeverEntersTheExit)
{
    CaveSettings open;
    open.diamondsNeeded = 0;
    TestGame game;
    game.replay({"1T"}, {"QhBBC "}, open);
    game.engine.Tick();
    EXPECT_FALSE(game.engine.won());
    EXPECT_EQ(gridText(game.engine), "1T\n");
}

TEST(DogStep, EveryStepDrawsOnceAndTwiceAgainstMagicStone)
{
    struct Case {
        std::vector<std::string> cave;
        std::string expectedLine;
    };
    // In a game the step's draws follow the three input characters.
    const Case cases[] = {
        {{"1W"}, "EhAB" "E \r\n"},
        {{"1K;"}, "EhAB" "EC \r\n"},
    };
    for (const Case& c : cases) {
        TestGame game;
        game.play(c.cave);
        game.engine.setRecording(true);
        game.random.willDraw(4, 32);
        game.random.willDraw(4, 4);
        game.random.willDraw(2, 2);
        game.keys.hold(VirtualKey::Right);
        const std::size_t before = game.engine.RecordBuffer().size();
        game.engine.Tick();
        EXPECT_EQ(game.engine.RecordBuffer().substr(before), c.expectedLine);
    }
}

TEST(DogSwitch, TabWalksLiveDogsAndWraps)
{
    TestGame game;
    game.replay({"1.2.3"}, {});
    PlayField& f = game.f();
    EngineProbe(game.engine).ZmenitPsa(1);
    EXPECT_EQ(f.ActiveDog, 2);
    EngineProbe(game.engine).ZmenitPsa(-1);
    EngineProbe(game.engine).ZmenitPsa(-1);
    EXPECT_EQ(f.ActiveDog, 3);
    f.Dogs[1].Alive = false;
    EngineProbe(game.engine).ZmenitPsa(1);
    EXPECT_EQ(f.ActiveDog, 2);
    EngineProbe(game.engine).ZmenitPsa(10 * 1); // dead: stays
    EXPECT_EQ(f.ActiveDog, 2);
    EngineProbe(game.engine).ZmenitPsa(10 * 3);
    EXPECT_EQ(f.ActiveDog, 3);
}

TEST(DogSwitch, PaintsOldDogNumberedAndNewOneActive)
{
    TestGame game;
    game.replay({"1.2"}, {});
    game.view.clear();
    game.f().IdleTicks = 40;
    EngineProbe(game.engine).ZmenitPsa(20);
    EXPECT_EQ(game.view.calls,
              (std::vector<std::string>{"dog numbered 1", "paint 0 0 4", "panel 0 numbered 1", "dog front",
                                        "paint 2 0 4", "panel 1 active 2", "view 800 500"}));
    EXPECT_EQ(game.f().IdleTicks, 0);
}

TEST(DogSwitch, NoLiveDogLeftEndsSeveralDogsMode)
{
    TestGame game;
    game.replay({"1.2"}, {});
    game.f().Dogs[1].Alive = false;
    game.f().Dogs[2].Alive = false;
    game.view.clear();
    EngineProbe(game.engine).ZmenitPsa(1);
    EXPECT_FALSE(game.f().MultiDog);
    EXPECT_EQ(game.view.callsStartingWith("paint").size(), 0u);
    // Without several dogs nothing switches any more.
    game.f().Dogs[1].Alive = true;
    game.f().Dogs[2].Alive = true;
    const int before = game.f().ActiveDog;
    EngineProbe(game.engine).ZmenitPsa(before == 1 ? 20 : 10);
    EXPECT_EQ(game.f().ActiveDog, before);
}

TEST(DogSwitch, SingleDogCaveIgnoresSwitching)
{
    TestGame game;
    game.replay({"2.1"}, {});
    game.view.clear();
    EngineProbe(game.engine).ZmenitPsa(20);
    EngineProbe(game.engine).ZmenitPsa(1);
    EXPECT_EQ(game.f().ActiveDog, 1);
    EXPECT_TRUE(game.view.calls.empty());
}

} // namespace
} // namespace zovuz::test
