// zovuz-tool play and replay under the older editions: a cave from a 0.999 collection or a 0.9 / 0.99 game
// file runs under that edition's rules, its recording replays to the same state, and a 0.9 cave's messages
// travel in the recording.

#include "commands.h"
#include "temp_folder.h"
#include "test_cave.h"
#include "tool_run.h"
#include "edition_cave.h"

#include "cave/cave_line.h"
#include "cave/collection_file.h"
#include "cave/cp1250.h"
#include "cave/game_file_writer.h"
#include "cave/kodovani.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

using namespace zovuz;
using zovuz::test::runTool;
using zovuz::test::ToolRun;
namespace fs = std::filesystem;

namespace {

// Dog 1 walks right to the exit, open from the start, while below a stone falls onto a butterfly.
CaveRecord testCave()
{
    const std::vector<std::string> rows = {
        "WWWWWWWWWW",
        "W1..T....W",
        "W;;;;;;;;W",
        "W;R;;;;;;W",
        "W;.;;;;;;W",
        "W;B;;;;;;W",
        "WWWWWWWWWW",
    };
    return test::caveRecord(rows, {.timeLimit = 100, .diamondsNeeded = 0, .name = "Zkouška"});
}

class EditionTool : public ::testing::Test {
protected:
    test::TempFolder m_folder;
    std::string path(const std::string& name) const { return m_folder.file(name); }

    // The test cave in the file the edition keeps caves in; 0.9's with two messages on the dog's way.
    std::string writeCaveFile(const Edition& edition) const
    {
        if (edition.caveStore == CaveStore::Collections) {
            Collection collection = newCollection(edition.caveLineHasSlime);
            collection.caves[1] = CaveToLine(testCave(), edition.caveLineHasSlime);
            EXPECT_TRUE(writeCollection(path("sada.tp"), collection));
            return path("sada.tp");
        }
        GameFileContents game{"Hra", {1}, {{testCave(), {}}}};
        if (edition.caveStore == CaveStore::PlainGameFile)
            game.caves[0].messages = {{2, 1, false, utf8ToCp1250("Pozor, kámen!")}, {3, 1, true, "Dál"}};
        const std::string file = path(edition.caveStore == CaveStore::PlainGameFile ? "hra.tap" : "hra.tp");
        EXPECT_TRUE(writeGameFile(file, game, edition.caveStore));
        return file;
    }
};

TEST_F(EditionTool, PlayAndReplayUnderEachEdition)
{
    for (const EditionId id : {EditionId::Current, EditionId::V0999, EditionId::V099, EditionId::V09}) {
        const Edition& edition = Edition::get(id);
        const std::string name(edition.toolName);
        SCOPED_TRACE(name);
        const std::string file = writeCaveFile(edition);
        const ToolRun played = runTool({"play", file, "--cave", "1", "--keys", "rrr", "--seed", "3", "--edition",
                                        name, "--record", path("hra.tpr"), "--dump"});
        ASSERT_EQ(played.status, 0) << played.err;
        // One tick after the stone fell on the butterfly: its stages still run, or the diamonds lie there.
        const std::string butterflyRow = edition.stagedExplosions ? "nnn" : "DDD";
        EXPECT_NE(played.out.find("\nW" + butterflyRow), std::string::npos) << played.out;

        const ToolRun replayed = runTool({"replay", path("hra.tpr"), "--edition", name, "--dump"});
        EXPECT_EQ(replayed.status, 0) << replayed.err;
        EXPECT_EQ(replayed.out, played.out);
    }
}

// The recording of a 0.9 cave carries its messages after the cells; the cave itself reads as before.
TEST_F(EditionTool, RecordingsOf09CarryTheCellMessages)
{
    const Edition& edition = Edition::get(EditionId::V09);
    const std::string file = writeCaveFile(edition);
    ASSERT_EQ(runTool({"play", file, "--cave", "1", "--keys", "rr", "--edition", "0.9", "--record",
                       path("hra.tpr")})
                  .status,
              1);
    const std::string caveLine = Decode(splitLines(*readWholeFile(path("hra.tpr"))).front());
    EXPECT_EQ(ParseCave(caveLine, false), testCave());
    const std::vector<CellMessage> messages = tool::messagesAfterCells(caveLine, edition);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].text, utf8ToCp1250("Pozor, kámen!"));
    EXPECT_FALSE(messages[0].everyTime);
    EXPECT_EQ(messages[1].x, 3);
    EXPECT_TRUE(messages[1].everyTime);
    // Editions without messages read none, and damaged tails end the list without harm.
    EXPECT_TRUE(tool::messagesAfterCells(caveLine, Edition::get(EditionId::V099)).empty());
    EXPECT_TRUE(tool::messagesAfterCells(CaveToLine(testCave(), false) + "Z!", edition).empty());
    EXPECT_TRUE(tool::messagesAfterCells(CaveToLine(testCave(), false) + "---01", edition).empty());
}

TEST_F(EditionTool, Refusals)
{
    const std::string gameFile = writeCaveFile(Edition::get(EditionId::V099));
    const auto play = [&](const std::string& file, const std::string& cave, const std::string& edition) {
        return runTool({"play", file, "--cave", cave, "--keys", "r", "--edition", edition});
    };
    EXPECT_EQ(play(gameFile, "1", "0.99").status, 1);
    const ToolRun noCave = play(gameFile, "2", "0.99");
    EXPECT_EQ(noCave.status, 2);
    EXPECT_NE(noCave.err.find("no cave 2"), std::string::npos);
    EXPECT_EQ(play(gameFile, "1", "0.8").status, 2);
    EXPECT_EQ(play(path("none.tap"), "1", "0.9").status, 2);
    EXPECT_EQ(runTool({"replay", path("none.tpr"), "--edition", "0.9"}).status, 2);
    EXPECT_EQ(runTool({"replay", path("none.tpr"), "--edition"}).status, 2);
}

} // namespace
