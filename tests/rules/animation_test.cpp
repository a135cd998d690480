// The state side of the animation step: animated slots, the exit opening and blinking, the magic wall's
// overlay and wear-out, and the idle animation of a dog standing still.

#include <gtest/gtest.h>

#include "support/cave_fixture.h"

namespace zovuz::test {
namespace {

// The frames set into one slot in each of `ticks` ticks.
std::vector<int> slotFrames(TestGame& game, int slot, int ticks)
{
    std::vector<int> frames;
    const std::string prefix = "slot " + std::to_string(slot) + " ";
    for (int i = 0; i < ticks; ++i) {
        // Clearing the view before every tick keeps calls from earlier ticks from being read
        // again.
        game.view.clear();
        game.engine.Tick();
        // The frame is parsed from just after the prefix, so "slot 3 2" yields 2; a tick that sets
        // no frame for the slot adds nothing, so the result can hold fewer than `ticks` entries.
        for (const std::string& call : game.view.callsStartingWith(prefix))
            frames.push_back(std::stoi(call.substr(prefix.size())));
    }
    return frames;
}

TEST(Animation, CreatureSlotsCycle)
{
    {
        TestGame game;
        game.play({"1.."});
        // The butterfly slot runs 0 to 3 and back down, holding each end frame for two ticks,
        // which gives a period of eight ticks.
        EXPECT_EQ(slotFrames(game, Slot::Butterfly, 9), (std::vector<int>{0, 1, 2, 3, 3, 2, 1, 0, 0}));
    }
    {
        TestGame game;
        game.play({"1.."});
        EXPECT_EQ(slotFrames(game, Slot::Fly, 5), (std::vector<int>{0, 1, 0, 1, 0}));
    }
    // These three slots count 0 to 3 and wrap around to 0.
    for (int slot : {Slot::Firefly, Slot::Amoeba, Slot::Slime}) {
        TestGame game;
        game.play({"1.."});
        EXPECT_EQ(slotFrames(game, slot, 6), (std::vector<int>{0, 1, 2, 3, 0, 1}));
    }
}

TEST(Animation, ExitOpensInTheFirstTickWhenNoDiamondIsNeeded)
{
    CaveSettings settings;
    // With no diamonds needed, the first tick opens the exit and switches the diamond value from
    // diamondPoints (3) to diamondPointsOpen (12), which is why the counter shows 12.
    settings.diamondsNeeded = 0;
    settings.diamondPoints = 3;
    settings.diamondPointsOpen = 12;
    TestGame game;
    game.play({"1.T"}, settings);
    game.view.clear();
    game.engine.Tick();
    EXPECT_TRUE(game.f().ExitOpen);
    EXPECT_EQ(game.f().DiamondValue, 12);
    EXPECT_EQ(game.view.count("flash"), 1);
    EXPECT_EQ(game.view.count("counter value 12"), 1);
    EXPECT_EQ(game.view.callsStartingWith("message"),
              std::vector<std::string>{messageCall("Cíl otevřen.", Colours::White)});
    game.view.clear();
    game.engine.Tick();
    // The flash belongs only to the tick in which the exit opens.
    EXPECT_EQ(game.view.count("flash"), 0);
}

TEST(Animation, OpenExitShowsOpenTwoTicksAndClosedTwoTicks)
{
    CaveSettings settings;
    settings.diamondsNeeded = 0;
    TestGame game;
    game.play({"1.T"}, settings);
    std::vector<std::string> perTick;
    // Each tick records only the exit slot's frame and the repaint of the exit cell (2,0) with
    // tile 9, so the expected list shows the open frame 1 and the closed frame 0 alternating, each
    // held for two ticks.
    for (int i = 0; i < 6; ++i) {
        game.view.clear();
        game.engine.Tick();
        std::string seen;
        for (const std::string& call : game.view.calls)
            if (call.starts_with("slot 9") || call == "paint 2 0 9")
                seen += (seen.empty() ? "" : ",") + call;
        perTick.push_back(seen);
    }
    EXPECT_EQ(perTick, (std::vector<std::string>{"", "slot 9 1,paint 2 0 9", "", "slot 9 0,paint 2 0 9", "",
                                                 "slot 9 1,paint 2 0 9"}));
}

TEST(Animation, ClosedExitDoesNotBlink)
{
    TestGame game;
    game.play({"1.T"});
    // The frames are discarded; the call only advances four ticks.
    slotFrames(game, Slot::Exit, 4);
    EXPECT_EQ(game.view.count("paint 2 0 9"), 0);
    EXPECT_FALSE(game.f().ExitOpen);
}

// The overlay frame painted over the magic wall at (1,0) in each of `ticks` ticks; -1 for none.
std::vector<int> overlayFrames(TestGame& game, int ticks)
{
    std::vector<int> frames;
    for (int i = 0; i < ticks; ++i) {
        game.view.clear();
        game.engine.Tick();
        // "overlay 1 0 " is 12 characters long, so substr(12) leaves just the frame number; only
        // the first overlay call of a tick is read.
        const auto calls = game.view.callsStartingWith("overlay 1 0 ");
        frames.push_back(calls.empty() ? -1 : std::stoi(calls.front().substr(12)));
    }
    return frames;
}

TEST(Animation, WorkingMagicWallShowsOverlayFramesOnMagicWallsOnly)
{
    TestGame game;
    game.play({"1MX", "..."});
    // The wall is put into its working state directly, with its start time at clock zero.
    game.f().MagicWallState = 1;
    game.f().MagicWallStart = 0.0;
    EXPECT_EQ(overlayFrames(game, 11), (std::vector<int>{0, 1, 2, 4, 0, 1, 2, 3, 0, 1, 2}));
    // Cell (2,0) holds an ordinary wall, which must receive no overlay.
    EXPECT_TRUE(game.view.callsStartingWith("overlay 2 0").empty());
}

TEST(Animation, MagicWallWearsOutOnceItsTimeIsExceeded)
{
    CaveSettings settings;
    settings.magicWallTime = 20;
    TestGame game;
    game.play({"1M."}, settings);
    game.ticks(5);
    game.f().MagicWallState = 1;
    game.f().MagicWallStart = game.f().ElapsedTime;
    // The first tick whose animation step sees more than 20 seconds, computed as the clock does.
    double elapsed = game.f().ElapsedTime;
    int ticksBefore = 0;
    // Summing 0.1 step by step, rather than multiplying, reproduces the rounding of a clock that
    // advances by repeated addition; the loop ends after roughly 200 steps.
    while (elapsed - game.f().MagicWallStart <= 20.0) {
        elapsed += 0.1;
        ++ticksBefore;
    }
    game.ticks(ticksBefore);
    EXPECT_EQ(game.f().MagicWallState, 1);
    game.view.clear();
    game.engine.Tick();
    EXPECT_EQ(game.f().MagicWallState, 2);
    EXPECT_EQ(game.view.callsStartingWith("message"),
              std::vector<std::string>{messageCall("Kouzelná zeď přestala kouzlit.", Colour{255, 255, 191})});
    // The wear-out tick paints overlay frame 5 once, and from the next tick on no overlay is
    // painted.
    EXPECT_EQ(game.view.count("overlay 1 0 5"), 1);
    game.view.clear();
    game.engine.Tick();
    EXPECT_TRUE(game.view.callsStartingWith("overlay").empty());
}

TEST(Animation, IdleDogPosesAndWakeUpBox)
{
    TestGame game;
    game.play({"1.."});
    // There are 301 slots so that each entry is indexed by its tick number from 1 to 300; index 0
    // stays unused.
    std::vector<std::string> poses(301);
    for (int tick = 1; tick <= 300; ++tick) {
        game.view.clear();
        game.engine.Tick();
        for (const std::string& call : game.view.calls)
            if (call.starts_with("dog") || call.starts_with("shift") || call == "wakeup")
                poses[static_cast<std::size_t>(tick)] += (poses[static_cast<std::size_t>(tick)].empty() ? "" : ",") + call;
        // Whatever pose is shown, the dog's cell (0,0) is repainted with tile 4 in every tick.
        EXPECT_EQ(game.view.count("paint 0 0 4"), 1) << "tick " << tick;
    }
    EXPECT_EQ(poses[1], "");
    EXPECT_EQ(poses[2], "dog front");
    EXPECT_EQ(poses[50], "dog idle2");
    EXPECT_EQ(poses[51], "dog idle3");
    EXPECT_EQ(poses[52], "dog front");
    EXPECT_EQ(poses[53], "");
    EXPECT_EQ(poses[81], "dog front");
    // The idle1 pose is drawn between a shift of 2 and a shift of -2, so the offset applies only
    // to that pose.
    EXPECT_EQ(poses[82], "shift 2,dog idle1,shift -2");
    EXPECT_EQ(poses[96], "");
    EXPECT_EQ(poses[270], "dog idle3");
    // The wake-up box appears in tick 299, and the idle count has reached 300 by the end of the
    // run.
    EXPECT_EQ(poses[299], "wakeup");
    EXPECT_EQ(poses[300], "");
    EXPECT_EQ(game.f().IdleTicks, 300);
}

TEST(Animation, StepAndSwitchRestartTheIdleCount)
{
    TestGame game;
    game.replay({"1.2"}, {"QAAB ", "QAAB ", "QAAC ", "QAAC ", "QhACC "});
    game.ticks(2);
    EXPECT_EQ(game.f().IdleTicks, 2);
    game.engine.Tick(); // switch to dog 2, then idle
    EXPECT_EQ(game.f().IdleTicks, 1);
    game.ticks(2); // idle, then a step against the ring
    EXPECT_EQ(game.f().IdleTicks, 0);
}

} // namespace
} // namespace zovuz::test
