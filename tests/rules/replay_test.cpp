// Replaying: draws and input come from the tick lines; a recording that runs short ends the replay without
// reading past its lines; comments show in cyan; a recorded random game replays to the same state.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>

#include "cave/cp1250.h"

#include "cave/kodovani.h"
#include "rules/dump.h"
#include "rules/replay_reader.h"
#include "temp_folder.h"
#include "support/cave_fixture.h"

namespace zovuz::test {
namespace {

// Default settings with only the number of needed diamonds changed.
CaveSettings needing(int diamonds)
{
    CaveSettings settings;
    settings.diamondsNeeded = diamonds;
    return settings;
}

// Each case runs out after its first line: there is no second line, the second line is empty, or
// it has only two characters. The replay stops after one tick. The view gets a "win" call, but
// won() stays false.
TEST(Replay, EndOfRecordingEndsTheReplayAfterTheAnimationStep)
{
    struct Case {
        const char* name;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"no further line", {"QhABC "}},
        {"an empty line", {"QhABC ", "", "QhABC "}},
        {"a line of two characters", {"QhABC ", "QA", "QhABC "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame game;
        game.replay({"1D.."}, c.lines, needing(1));
        game.runWhileRunning();
        EXPECT_EQ(game.engine.ticks(), 1);
        EXPECT_FALSE(game.engine.won());
        EXPECT_EQ(game.view.count("win"), 1);
        // The ending tick's animation step opened the exit; nothing after it ran.
        EXPECT_TRUE(game.f().ExitOpen);
        // An ElapsedTime of 0.1 shows that exactly one tick's time passed, the ending tick
        // included.
        EXPECT_DOUBLE_EQ(game.f().ElapsedTime, 0.1);
        EXPECT_EQ(gridText(game.engine), ".1..\n");
    }
}

// The first line stops after three characters. The tick is still played, with no dog input, and
// the dog pushes the stone one cell right. Then the replay ends.
TEST(Replay, LineRunningOutMidTickGivesOnesAndNoInputThenEnds)
{
    TestGame game;
    // The dog character is missing and the step's draw reads 1: the stone is pushed.
    game.replay({"1R.."}, {"QhA", "QhABC "});
    game.runWhileRunning();
    EXPECT_EQ(game.engine.ticks(), 1);
    EXPECT_EQ(gridText(game.engine), ".1R.\n");
    EXPECT_EQ(game.view.count("win"), 1);
    EXPECT_FALSE(game.engine.running());
}

// The expected heading 1 is the way the fly takes when the single line gives out.
TEST(Replay, FlyChoiceTakesLowestMarkedWayWhenTheLineRunsOut)
{
    TestGame game;
    // The fly (heading right) is blocked; up and down are open (left is straight back). Every draw says right.
    game.replay({".....", ".LW..", ".....", "....1"}, {"CCC"});
    game.runWhileRunning();
    EXPECT_EQ(game.engine.ticks(), 1);
    EXPECT_EQ(game.f().dir(1, 1), 1);
    EXPECT_EQ(game.f().obj(1, 1), Obj::Fly);
}

// Each of the three first lines has a dog character outside 1 to 9, so dog 1 stays active and
// MultiDog stays on. The next line's dog character then switches to dog 2.
TEST(Replay, DogNumberOutsideOneToNineSwitchesNoDog)
{
    for (const char* line : {"QAAA ", "QAAZ ", "QAA~ "}) {
        TestGame game;
        game.replay({"1.2"}, {line, "QAAC "});
        game.engine.Tick();
        EXPECT_EQ(game.f().ActiveDog, 1) << line;
        EXPECT_TRUE(game.f().MultiDog) << line;
        game.engine.Tick();
        EXPECT_EQ(game.f().ActiveDog, 2) << line;
    }
}

// With a one-second limit, 13 lines are played: ten idle ones, one holding right and two short
// ones. The short lines are played even though their input is missing.
TEST(Replay, NoInputIsReadOnceTheTimeIsOut)
{
    CaveSettings oneSecond;
    oneSecond.timeLimit = 1;
    std::vector<std::string> lines(10, "QAAB ");
    lines.push_back("QhABC ");
    lines.push_back("QC ");
    lines.push_back("QC ");
    TestGame game;
    game.replay({"1......"}, lines, oneSecond);
    game.runWhileRunning();
    EXPECT_EQ(game.engine.ticks(), 13);
    EXPECT_EQ(game.f().Dogs[1].X, 3);
}

// The encoded comment sits between the line's input characters and its ending space. Only the tick
// that carries it shows a message.
TEST(Replay, CommentShowsDecodedInCyan)
{
    TestGame game;
    game.replay({"1.."}, {"QAAB" + Encode("Tady pozor") + " ", "QAAB "});
    game.view.clear();
    game.engine.Tick();
    EXPECT_EQ(game.view.callsStartingWith("message"),
              std::vector<std::string>{messageCall("Tady pozor", Colour{0, 255, 255})});
    game.view.clear();
    game.engine.Tick();
    EXPECT_TRUE(game.view.callsStartingWith("message").empty());
}

// Body is set to 740 before the replay starts. After one tick Body is 5, so the replay started
// again from zero. Replaying adds nothing to the record buffer.
TEST(Replay, StartsFromZeroPointsAndRecordsNothing)
{
    TestGame game;
    game.f().Body = 740;
    game.replay({"1D."}, {"QhABC "});
    const std::string before = game.engine.RecordBuffer();
    game.engine.Tick();
    EXPECT_EQ(game.f().Body, 5);
    EXPECT_EQ(game.engine.RecordBuffer(), before);
}

// Cells are emptied directly, so these edits are not in the recording, and the replay must make
// them again before the same ticks for the states to match.
TEST(Replay, TabSearchWithoutLiveDogEndsSeveralDogsModeAsInTheGame)
{
    TestGame game;
    game.play({"1.2.3"});
    game.engine.setRecording(true);
    // Dogs 2 and 3 are gone; dog 1 dies too, and Tab then finds no live dog.
    game.f().obj(2, 0) = Obj::Empty;
    game.f().obj(4, 0) = Obj::Empty;
    game.engine.Tick();
    game.f().obj(0, 0) = Obj::Empty;
    game.engine.Tick();
    game.keys.tap(VirtualKey::Tab);
    game.engine.Tick();
    ASSERT_FALSE(game.f().MultiDog);
    ASSERT_EQ(game.f().ActiveDog, 2);

    // ReplayReader splits the game's own buffer; Replay takes the cave line and then reads the
    // tick lines from the reader.
    ReplayReader reader(game.engine.RecordBuffer());
    TestGame replay;
    replay.engine.Replay(reader.caveLine(), reader);
    replay.engine.Start();
    replay.f().obj(2, 0) = Obj::Empty;
    replay.f().obj(4, 0) = Obj::Empty;
    replay.engine.Tick();
    replay.f().obj(0, 0) = Obj::Empty;
    replay.ticks(2);
    EXPECT_EQ(DumpState(replay.engine, true), DumpState(game.engine, true));
}

// A cave with every kind of activity and three dogs.
const std::vector<std::string> BusyCave = {
    "WWWWWWWWWWWWWWWWWWWWWWWW",
    "W1;;;RRD;;;;;;;;;;A;;;;W",
    "W;;;.....;;;R;;;;;;;;;;W",
    "W;D;;;RRR;;;.;;Q..;;;2;W",
    "W;;;;;;;;;;;.;;;...;;;;W",
    "W;XXXXX;;;;MMMM;;L;;;;;W",
    "W;;;;;;;;;;;.;;;;;;;;;;W",
    "W;;;R;;;B..;.;;;;;;;;;;W",
    "W;;;S;;;...;;;E.;;;;;;;W",
    "W;;;.;;;;;;;;;.;;;V;;;;W",
    "W;;D;;;;;;K;;;;;;;.;;3;W",
    "W;;;;;;;;;;;;;;;;;;;;;TW",
    "WWWWWWWWWWWWWWWWWWWWWWWW",
};

// A fixed player generator drives up to 500 ticks with arrows, Shift, Tab, keypad digits and
// comments in cp1250. The replay must match the game's dump, tick count and Body. Neither view may
// get a paint call ending in " -1", and each comment question must come back as a cyan message.
TEST(Replay, RecordedRandomGameReplaysToTheSameState)
{
    CaveSettings settings;
    settings.timeLimit = 30; // the time runs out within the game
    settings.diamondsNeeded = 3;
    settings.amoebaTime = 5;
    settings.magicWallTime = 8;
    settings.slimePermeability = 5;

    RecordingView view;
    ManualKeys keys;
    SeededRandom generator(20261212);
    Engine game(view, keys, generator, Edition::current());
    game.PaintCave(caveLine(BusyCave, settings));
    game.setRecording(true);
    game.Start();

    std::mt19937 player(7);
    const int keyChoices[] = {0, VirtualKey::Left, VirtualKey::Up, VirtualKey::Right, VirtualKey::Down};
    int ticks = 0;
    for (; ticks < 500 && game.running(); ++ticks) {
        keys.releaseAll();
        // Two ticks in three reach the key choice, and one of its five entries is 0, so some of
        // those ticks still hold no arrow.
        if (player() % 3 != 0)
            keys.hold(keyChoices[player() % 5]);
        if (player() % 9 == 0)
            keys.hold(VirtualKey::Shift);
        if (player() % 15 == 0)
            keys.tap(VirtualKey::Tab);
        // Numpad1 plus 0, 1 or 2: one of the first three keypad digits.
        if (player() % 40 == 0)
            keys.tap(VirtualKey::Numpad1 + static_cast<int>(player() % 3));
        if (player() % 60 == 0) {
            keys.tap(VirtualKey::K);
            // The answer is queued for the question the K tap brings up in this tick; the tick
            // number makes each comment different.
            view.commentAnswers = {utf8ToCp1250("komentář " + std::to_string(ticks))};
        }
        game.Tick();
    }
    const std::string gameDump = DumpState(game, true);

    ReplayReader reader(game.RecordBuffer());
    RecordingView replayView;
    NoKeys noKeys;
    SeededRandom unused(1);
    Engine replay(replayView, noKeys, unused, Edition::current());
    replay.Replay(reader.caveLine(), reader);
    replay.Start();
    // The replay runs no more ticks than the game did.
    for (int i = 0; i < ticks && replay.running(); ++i)
        replay.Tick();

    EXPECT_EQ(DumpState(replay, true), gameDump);
    EXPECT_EQ(replay.ticks(), game.ticks());
    // A cell a creature has just left is never painted.
    for (const RecordingView* v : {&view, &replayView})
        for (const std::string& call : v->callsStartingWith("paint "))
            EXPECT_FALSE(call.ends_with(" -1")) << call;
    EXPECT_EQ(replay.field().Body, game.field().Body);
    // Every comment written comes back in cyan.
    const auto comments = view.callsStartingWith("comment?");
    ASSERT_FALSE(comments.empty());
    int cyan = 0;
    // Only messages starting with the comment text and ending in the cyan colour count; the total
    // must equal the number of questions asked.
    for (const std::string& call : replayView.callsStartingWith("message komentář"))
        cyan += call.ends_with(" 0 255 255");
    EXPECT_EQ(cyan, static_cast<int>(comments.size()));
    // The dump is printed when the test has failed or when ZOVUZ_SHOW_DUMP is set.
    if (::testing::Test::HasFailure() || std::getenv("ZOVUZ_SHOW_DUMP"))
        std::cout << gameDump;
}

// CRLF, LF and CR each end a line, and a last line without an ending is still returned.
TEST(ReplayReader, SplitsLinesAtCrLfCrOrLf)
{
    ReplayReader reader("cave\r\nQAAB \r\nQhABC\nQ\rlast");
    EXPECT_EQ(reader.caveLine(), "cave");
    std::string line;
    std::vector<std::string> lines;
    while (reader.nextLine(line))
        lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{"QAAB ", "QhABC", "Q", "last"}));
}

TEST(ReplayReader, NeitherAMissingFileNorAFolderCanBeOpened)
{
    EXPECT_FALSE(ReplayReader::open("/nonexistent/zovuz/recording.tpr").has_value());
    // A folder named like a recording, chosen to replay or given on the command line (the monkey test, seed 74).
    const TempFolder folder;
    // A folder with a recording's file name is made, so that open must refuse a path that exists
    // but is not a file.
    std::filesystem::create_directory(folder.path() / "zaznam.tpr");
    EXPECT_FALSE(ReplayReader::open(folder.file("zaznam.tpr")).has_value());
}

} // namespace
} // namespace zovuz::test
