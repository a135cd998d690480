// The recording buffer: one line per tick with the rules' draws, three input characters, the step's draws,
// an optional scrambled comment and a blank; the winning tick's line ends after the step's draws.

#include <gtest/gtest.h>

#include "cave/kodovani.h"
#include "support/cave_fixture.h"

namespace zovuz::test {
namespace {

// What the ticks added to the buffer after the cave line.
std::string tickLines(const Engine& engine)
{
    // Everything after the cave line's CRLF.
    const std::string& buffer = engine.RecordBuffer();
    return buffer.substr(buffer.find("\r\n") + 2);
}

// Two draws are queued with their ranges and Right is held. With recording on, the tick writes one
// line ending in a space and CRLF, and the view gets one recordmark call.
TEST(Recording, TickLineHoldsDrawsInputAndStepDraws)
{
    TestGame game;
    game.play({"1;;"});
    game.engine.setRecording(true);
    game.random.willDraw(16, 32);
    game.random.willDraw(2, 4);
    game.keys.hold(VirtualKey::Right);
    game.engine.Tick();
    EXPECT_EQ(tickLines(game.engine), "QhABC \r\n");
    EXPECT_EQ(game.view.count("recordmark"), 1);
}

// With the same draws and keys but recording off, the same characters are written with no space or
// CRLF after them, and there is no recordmark.
TEST(Recording, UntickedRecordBoxWritesNoLineEnds)
{
    TestGame game;
    game.play({"1;;"});
    game.random.willDraw(16, 32);
    game.random.willDraw(2, 4);
    game.keys.hold(VirtualKey::Right);
    game.engine.Tick();
    EXPECT_EQ(tickLines(game.engine), "QhABC");
    EXPECT_EQ(game.view.count("recordmark"), 0);
}

// With no diamonds needed, the dog reaches the exit in two ticks. The saved recording's last line
// has no space before its CRLF, while the buffer's last line still has one.
TEST(Recording, WinningLineEndsAfterTheStepAndIsSavedWithLineEnd)
{
    CaveSettings open;
    open.diamondsNeeded = 0;
    TestGame game;
    game.play({"1.T"}, open);
    game.engine.setRecording(true);
    game.keys.hold(VirtualKey::Right);
    game.runWhileRunning(10);
    ASSERT_TRUE(game.engine.won());
    EXPECT_EQ(game.engine.ticks(), 2);
    const std::string& saved = game.engine.savedRecording();
    const std::string lines = saved.substr(saved.find("\r\n") + 2);
    EXPECT_EQ(lines, "ahABE \r\n" "ahABE\r\n");
    EXPECT_TRUE(game.engine.RecordBuffer().ends_with("ahABE \r\n"));
}

// A won game played without recording leaves savedRecording empty.
TEST(Recording, GameWithoutRecordBoxSavesNothing)
{
    CaveSettings open;
    open.diamondsNeeded = 0;
    TestGame game;
    game.play({"1T"}, open);
    game.keys.hold(VirtualKey::Right);
    game.runWhileRunning(10);
    ASSERT_TRUE(game.engine.won());
    EXPECT_TRUE(game.engine.savedRecording().empty());
}

// A comment of 45 characters is accepted and one of 46 is refused. The second question is asked
// with the refused text filled in, and the view gets one "too long 1" call.
TEST(Recording, CommentIsAskedWithKAndScrambledIntoTheLine)
{
    const std::string accepted(45, 'x');
    const std::string tooLong = std::string(46, 'y');
    TestGame game;
    game.play({"1;;"});
    game.engine.setRecording(true);
    game.view.commentAnswers = {tooLong, accepted};
    game.keys.tap(VirtualKey::K);
    game.keys.queries.fill(0);
    game.engine.Tick();
    EXPECT_EQ(game.view.callsStartingWith("comment?"),
              (std::vector<std::string>{"comment? ", "comment? " + tooLong}));
    EXPECT_EQ(game.view.callsStartingWith("too long"), std::vector<std::string>{"too long 1"});
    const std::string lines = tickLines(game.engine);
    ASSERT_TRUE(lines.starts_with("aAAB"));
    ASSERT_TRUE(lines.ends_with(" \r\n"));
    // Cutting the first four characters and the last three (space, CR, LF) leaves the scrambled
    // comment, which Decode turns back into the accepted text.
    EXPECT_EQ(Decode(lines.substr(4, lines.size() - 7)), accepted);
    // The keyboard is flushed before each question and after the accepted comment.
    EXPECT_EQ(game.keys.queries[200], 3);
}

// K is tapped with no answer queued in the view, and the tick line carries no comment between the
// input and its ending.
TEST(Recording, EmptyCommentAddsNothing)
{
    TestGame game;
    game.play({"1;;"});
    game.engine.setRecording(true);
    game.keys.tap(VirtualKey::K);
    game.engine.Tick();
    EXPECT_EQ(tickLines(game.engine), "aAAB \r\n");
}

} // namespace
} // namespace zovuz::test
