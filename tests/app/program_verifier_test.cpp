// The program's verification of caves, as the editors get it: the check's proofs with the cells in the editor's
// own coordinates, and the real search in its own threads, polled, cancelled, and its game replayed to the win.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/program/program_verifier.h"
#include "cave/cave_line.h"
#include "editions/edition.h"
#include "temp_folder.h"
#include "test_cave.h"
#include "tool_run.h"

namespace zovuz::test {
namespace {

// Polls as the editor does, until the search ends (or a minute, so that a hung search fails the test).
SearchOutcome polledOutcome(CaveSearch& search)
{
    for (int poll = 0; poll < 600 && !search.finished(); ++poll)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_TRUE(search.finished());
    return search.outcome();
}

TEST(ProgramVerifier, AProofNamesTheCellsTheEditorShows)
{
    CaveSettings nothingNeeded;
    nothingNeeded.diamondsNeeded = 0;
    const std::string line = caveLine({"WWWWWWWW", "W1...W.W", "W....WTW", "WWWWWWWW"}, nothingNeeded);
    ProgramVerifier verifier;
    const std::vector<CaveProof> proofs = verifier.check(line, Edition::current());
    ASSERT_FALSE(proofs.empty());
    // The exit behind steel: its cell is among those named, as the editor's canvas counts them.
    const CaveRecord cave = ParseCave(line);
    bool exitNamed = false;
    for (const CaveProof& proof : proofs) {
        EXPECT_NE(proof.reason.find("uzavřen"), std::string::npos) << proof.reason;
        for (const CaveCell& cell : proof.cells)
            exitNamed = exitNamed || (cell == CaveCell{6, 2} && cave.cell(6, 2) == 'T');
    }
    EXPECT_TRUE(exitNamed);
}

TEST(ProgramVerifier, AWinnableCaveHasNoProofAndItsFoundGameReplaysToTheWin)
{
    CaveSettings open;
    open.diamondsNeeded = 2;
    const std::string line = caveLine({"WWWWWWWWW", "W1.D..D.W", "W.....T.W", "WWWWWWWWW"}, open);
    ProgramVerifier verifier;
    EXPECT_TRUE(verifier.check(line, Edition::current()).empty());

    const std::unique_ptr<CaveSearch> search = verifier.search(line, Edition::current(), 30);
    const SearchOutcome outcome = polledOutcome(*search);
    ASSERT_TRUE(outcome.won);
    EXPECT_FALSE(outcome.cancelled);
    EXPECT_GT(outcome.ticks, 0);
    EXPECT_GE(search->progress().mostDiamonds, 2);

    TempFolder folder;
    const ToolRun replay = runTool({"replay", folder.write("hra.tpr", outcome.recording)});
    EXPECT_EQ(replay.status, 0) << replay.out << replay.err;
}

TEST(ProgramVerifier, ACancelledSearchEndsCancelled)
{
    // Nothing proves it unwinnable (the amoeba could grow into enough diamonds), and no search wins it at once.
    std::vector<std::string> rows(12, "W" + std::string(20, ';') + "W");
    rows.front() = rows.back() = std::string(22, 'W');
    rows[1][1] = '1';
    rows[6][10] = 'A';
    rows[10][20] = 'T';
    CaveSettings many;
    many.diamondsNeeded = 99;
    const std::string line = caveLine(rows, many);
    ProgramVerifier verifier;
    ASSERT_TRUE(verifier.check(line, Edition::current()).empty());
    const std::unique_ptr<CaveSearch> search = verifier.search(line, Edition::current(), 60);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    search->cancel();
    const SearchOutcome outcome = polledOutcome(*search);
    EXPECT_TRUE(outcome.cancelled);
    EXPECT_FALSE(outcome.won);
}

} // namespace
} // namespace zovuz::test
