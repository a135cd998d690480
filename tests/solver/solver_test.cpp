// The search for a winning game: it wins the small caves that look hopeless and a shipped tutorial cave, what
// it writes replays to the win, it says so when the search runs out, and it stops at once when cancelled.

#include "solver/solver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <thread>

#include "cave/atomic_file.h"
#include "cave/cave_line.h"
#include "cave/collection_file.h"
#include "test_cave.h"
#include "tool_run.h"
#include "winnable_caves.h"

using namespace zovuz;
using namespace zovuz::solver;
namespace fs = std::filesystem;

namespace {

CaveRecord caveOf(const std::string& drawing, int needed, int timeLimit = 150)
{
    return test::caveRecord(test::rowsOf(drawing), {.timeLimit = timeLimit, .diamondsNeeded = needed});
}

SolveRequest requestFor(const CaveRecord& cave, double seconds)
{
    SolveRequest request;
    request.caveLine = CaveToLine(cave);
    request.seconds = seconds;
    return request;
}

// What a player gets from "Přehrát záznam": zovuz-tool replay plays the recording headless, 0 for a win.
int replay(const std::string& recording, const std::string& name)
{
    const std::string path = (fs::path(testing::TempDir()) / (name + ".tpr")).string();
    EXPECT_TRUE(writeFileAtomically(path, recording));
    return test::runTool({"replay", path}).status;
}

class WinnableAfterAll : public testing::TestWithParam<test::WinnableCave> {};

TEST_P(WinnableAfterAll, IsWonAndTheRecordingReplaysToTheWin)
{
    const test::WinnableCave& c = GetParam();
    Solver solver(requestFor(caveOf(c.drawing, c.needed), 30));
    solver.start();
    const SolveResult result = solver.wait();
    ASSERT_TRUE(result.won);
    EXPECT_GT(result.ticks, 0);
    EXPECT_EQ(replay(result.recording, c.name), 0);
}

INSTANTIATE_TEST_SUITE_P(Caves, WinnableAfterAll, testing::ValuesIn(test::winnableAfterAll()),
                         [](const testing::TestParamInfo<test::WinnableCave>& info) { return info.param.name; });

// The dog can never be crushed beside the bricks without dying itself, so the exit stays shut; the check cannot
// prove it, and the search runs out of positions long before its time.
const char* const ShutForEver = "WWWWWWW|WR;;XTW|W1;;XXW|WWWWWWW";

TEST(Solver, SaysSoWhenTheSearchRunsOut)
{
    Solver solver(requestFor(caveOf(ShutForEver, 0), 30));
    solver.start();
    const SolveResult result = solver.wait();
    EXPECT_FALSE(result.won);
    EXPECT_FALSE(result.cancelled);
    EXPECT_LT(result.seconds, 30);
    EXPECT_GT(result.states, 0);
}

TEST(Solver, StopsAtOnceWhenCancelled)
{
    // The built-in cave's earth gives endless positions to search; its exit is walled in by bricks that only a
    // crushed dog could break.
    CaveRecord cave = newCaveRecord();
    cave.setCell(28, 18, 'X');
    cave.setCell(5, 5, 'R');
    Solver solver(requestFor(cave, 60));
    solver.start();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(solver.finished());
    const SolveProgress progress = solver.progress();
    EXPECT_GT(progress.ticks + progress.states, 0);
    solver.cancel();
    const SolveResult result = solver.wait();
    EXPECT_TRUE(solver.finished());
    EXPECT_FALSE(result.won);
    EXPECT_TRUE(result.cancelled);
    EXPECT_LT(result.seconds, 5);
}

test::ToolRun run(const tool::Args& args) { return test::runTool(args); }

// One tutorial cave that ships, solved by the command a designer runs, and replayed.
TEST(SolveCommand, WinsAShippedTutorialCave)
{
    const std::string vyuka = (fs::path(ZOVUZ_DATA_DIR) / "komnaty/01_vyuka.tp").string();
    const std::string record = (fs::path(testing::TempDir()) / "vyuka_01.tpr").string();
    const test::ToolRun solved = run({"solve", vyuka, "--cave", "1", "--seconds", "30", "--record", record});
    EXPECT_EQ(solved.status, 0) << solved.out << solved.err;
    EXPECT_TRUE(solved.out.starts_with("won in ")) << solved.out;
    EXPECT_EQ(run({"replay", record}).status, 0);
}

TEST(SolveCommand, ExitStatuses)
{
    const fs::path dir = fs::path(testing::TempDir()) / "solve_command";
    fs::create_directories(dir);
    Collection collection;
    collection.caveCount = 2;
    collection.caves[1] = CaveToLine(caveOf(ShutForEver, 0));
    collection.caves[2] = CaveToLine(caveOf("WWWWWW|W1;WTW|WWWWWW", 0)); // the exit behind steel
    const std::string path = (dir / "caves.tp").string();
    ASSERT_TRUE(writeCollection(path, collection));

    const test::ToolRun notFound = run({"solve", path, "--cave", "1", "--seconds", "20", "--threads", "1"});
    EXPECT_EQ(notFound.status, 1);
    EXPECT_NE(notFound.out.find("this proves nothing"), std::string::npos) << notFound.out;

    const test::ToolRun proven = run({"solve", path, "--cave", "2"});
    EXPECT_EQ(proven.status, 3);
    EXPECT_NE(proven.out.find("proof: "), std::string::npos) << proven.out;

    for (const tool::Args& bad : std::vector<tool::Args>{{"solve", path},
                                                         {"solve", path, "--cave", "1", "--seconds", "0"},
                                                         {"solve", path, "--cave", "1", "--threads", "0"},
                                                         {"solve", path, "--cave", "3"},
                                                         {"solve", (dir / "missing.tp").string(), "--cave", "1"}})
        EXPECT_EQ(run(bad).status, 2) << bad.size();
}

} // namespace
