// The keyboard poll of a tick: which arrow counts, the action key, switching dogs, the pause, and the three
// characters it adds to the recording.

#include <gtest/gtest.h>

#include "support/cave_fixture.h"

namespace zovuz::test {
namespace {

// Each KeyboardGame starts play in the given cave, by default one row with dogs 1, 2 and 3. poll()
// runs one Klavesy call and returns only what that call appended to the record buffer.
struct KeyboardGame : TestGame {
    KeyboardGame(const std::vector<std::string>& cave = {"1.2.3"}) { play(cave); }
    // Polls once and returns the three recorded characters.
    std::string poll()
    {
        // Taking the size before the poll lets substr(before) return just this poll's characters,
        // whatever earlier ticks or polls wrote.
        const std::size_t before = engine.RecordBuffer().size();
        EngineProbe(engine).Klavesy();
        return engine.RecordBuffer().substr(before);
    }
};

// Right held alone gives the same characters on every poll. Up, pressed later, has been held for
// fewer polls and wins. Once up is released, right counts again, because its own count was not
// reset while up was held. With nothing held, the poll records the no-arrow character.
TEST(Keyboard, MostRecentlyPressedArrowWins)
{
    KeyboardGame game;
    game.keys.hold(VirtualKey::Right);
    EXPECT_EQ(game.poll(), "hAB");
    EXPECT_EQ(game.poll(), "hAB");
    game.keys.hold(VirtualKey::Up);
    EXPECT_EQ(game.poll(), "gAB"); // up has the smaller count
    game.keys.release(VirtualKey::Up);
    EXPECT_EQ(game.poll(), "hAB"); // right's count kept running
    game.keys.releaseAll();
    EXPECT_EQ(game.poll(), "AAB");
}

// Arrows pressed before the same poll have equal counts, so the tie is broken in the order left,
// up, right, down. Down with right gives right; down, up and right give up; down, left and up give
// left.
TEST(Keyboard, EqualCountsGoLeftUpRightDown)
{
    struct Case {
        std::vector<int> keys;
        int expected;
    };
    const Case cases[] = {
        {{VirtualKey::Down, VirtualKey::Right}, VirtualKey::Right},
        {{VirtualKey::Down, VirtualKey::Up, VirtualKey::Right}, VirtualKey::Up},
        {{VirtualKey::Down, VirtualKey::Left, VirtualKey::Up}, VirtualKey::Left},
    };
    // Each case gets a fresh game, so hold counts from the previous case cannot decide the tie.
    for (const Case& c : cases) {
        KeyboardGame game;
        for (int key : c.keys)
            game.keys.hold(key);
        game.poll();
        EXPECT_EQ(game.f().DirectionKey, c.expected);
    }
}

// Left still counts after 999 polls, but at the 1000th poll DirectionKey drops to 0 although the
// key is still held. Down, newly held, then counts.
TEST(Keyboard, ArrowHeldForAThousandPollsStopsCounting)
{
    KeyboardGame game;
    game.keys.hold(VirtualKey::Left);
    for (int i = 1; i <= 999; ++i)
        game.poll();
    EXPECT_EQ(game.f().DirectionKey, VirtualKey::Left);
    game.poll();
    EXPECT_EQ(game.f().DirectionKey, 0);
    game.keys.hold(VirtualKey::Down);
    game.poll();
    EXPECT_EQ(game.f().DirectionKey, VirtualKey::Down);
    // Releasing left for one poll restarts its count. When it is held again it has 1 poll against
    // down's 3, so left wins.
    game.keys.release(VirtualKey::Left);
    game.poll();
    game.keys.hold(VirtualKey::Left);
    game.poll();
    EXPECT_EQ(game.f().DirectionKey, VirtualKey::Left);
}

// Each of Shift, Ctrl and Space, tapped once, sets ActionKey to 1 for that poll. On the next poll
// nothing is tapped and the poll records no action.
TEST(Keyboard, ShiftCtrlOrSpaceIsTheActionKey)
{
    for (int key : {VirtualKey::Shift, VirtualKey::Ctrl, VirtualKey::Space}) {
        KeyboardGame game;
        game.keys.tap(key);
        EXPECT_EQ(game.poll(), "ABB");
        EXPECT_EQ(game.f().ActionKey, 1);
        EXPECT_EQ(game.poll(), "AAB");
    }
}

// Two action keys are tapped before one poll. The second poll records no action, which shows that
// the first poll asked both keys and each forgot its press.
TEST(Keyboard, EveryActionKeyIsAskedSoThatEachForgetsItsPress)
{
    KeyboardGame game;
    game.keys.tap(VirtualKey::Shift);
    game.keys.tap(VirtualKey::Space);
    game.poll();
    EXPECT_EQ(game.poll(), "AAB");
}

// Tab alone switches forward to dog 2. Tab with Space switches backward, to dog 1, and from dog 1
// a further backward step wraps to the last dog.
TEST(Keyboard, TabSwitchesForwardAndWithActionBackward)
{
    KeyboardGame game;
    game.keys.tap(VirtualKey::Tab);
    EXPECT_EQ(game.poll(), "AAC");
    game.keys.tap(VirtualKey::Tab);
    game.keys.tap(VirtualKey::Space);
    EXPECT_EQ(game.poll(), "ABB");
    game.keys.tap(VirtualKey::Tab);
    game.keys.tap(VirtualKey::Space);
    EXPECT_EQ(game.poll(), "ABD"); // from dog 1 backwards to DogCount
}

// Of two keypad digits tapped together, the lower one picks the dog. A digit naming a dog that is
// not in the cave leaves the active dog as it was.
TEST(Keyboard, LowestKeypadDigitCounts)
{
    KeyboardGame game;
    game.keys.tap(VirtualKey::Numpad1 + 2);
    game.keys.tap(VirtualKey::Numpad1 + 6);
    EXPECT_EQ(game.poll(), "AAD");
    game.keys.tap(VirtualKey::Numpad1 + 1); // dog 2 is in the cave (dead dogs and absent ones are ignored)
    EXPECT_EQ(game.poll(), "AAC");
    game.keys.tap(VirtualKey::Numpad1 + 8);
    EXPECT_EQ(game.poll(), "AAC");
}

// Zeroing the query counts after the tap means they show only this poll's queries. Keys 200 and
// 255 are asked twice each, key 0 never, and the view gets exactly one "pause" call.
TEST(Keyboard, PauseFlushesTheKeyboardAroundTheBox)
{
    KeyboardGame game;
    game.keys.tap(VirtualKey::P);
    game.keys.queries.fill(0);
    game.view.clear();
    game.poll();
    EXPECT_EQ(game.view.calls, std::vector<std::string>{"pause"});
    EXPECT_EQ(game.keys.queries[200], 2); // two flushes, each asking every key 1..255
    EXPECT_EQ(game.keys.queries[255], 2);
    EXPECT_EQ(game.keys.queries[0], 0);
}

// The Right press comes before play() sets up the cave, so the first tick does not see it and dog
// 1 stays at X 0.
TEST(Keyboard, SetUpDiscardsEarlierPresses)
{
    TestGame game;
    game.keys.tap(VirtualKey::Right);
    game.play({"1.."});
    game.engine.Tick();
    EXPECT_EQ(game.f().Dogs[1].X, 0);
}

} // namespace
} // namespace zovuz::test
