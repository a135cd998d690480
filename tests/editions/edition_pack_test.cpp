// zovuz-tool pack --edition: a readable source becomes a 0.999 collection or a 0.99 / 0.9 game file that the
// edition reads back as written, and a source that asks for what the edition has not is refused.

#include "commands.h"
#include "temp_folder.h"
#include "tool_run.h"

#include "cave/cave_line.h"
#include "cave/collection_file.h"
#include "cave/cp1250.h"
#include "cave/game_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace zovuz;
using zovuz::test::runTool;
using zovuz::test::ToolRun;
namespace fs = std::filesystem;

namespace {

// Builds an 11-row cave 19 cells wide: a wall row, the given first inner row, seven empty rows, a
// row with the exit T at column 17, and a closing wall row. The default first inner row puts dog 1
// at column 1.
std::string map(const std::string& firstInnerRow = "W1;;;;;;;;;;;;;;;;W")
{
    std::string rows = "WWWWWWWWWWWWWWWWWWW\n" + firstInnerRow + "\n";
    for (int i = 0; i < 7; ++i)
        rows += "W;;;;;;;;;;;;;;;;;W\n";
    return rows + "W;;;;;;;;;;;;;;;;TW\nWWWWWWWWWWWWWWWWWWW\n";
}

// Game files take only this header, while the collection sources below also give author, points
// and congratulation; the 0.9 case shows that "author:" is refused in a game file.
const std::string GameHeader = "collection: Stará hra\n";

// Each call yields one cave block, opened by a blank line, with fixed time, diamonds and points;
// the extra lines in keys go just before "map:".
std::string cave(const std::string& name, const std::string& keys, const std::string& firstInnerRow =
                                                                        "W1;;;;;;;;;;;;;;;;W")
{
    return "\ncave: " + name + "\ndescription: Popis\ntime: 120\ndiamonds: 4\npoints: 3 7\n" + keys + "map:\n" +
           map(firstInnerRow);
}

class EditionPack : public ::testing::Test {
protected:
    test::TempFolder m_folder;
    std::string path(const std::string& name) const { return m_folder.file(name); }

    // The source is written in binary mode so the tool sees exactly these bytes. The output name
    // defaults to "out", which the refusal test checks is never created.
    ToolRun pack(const std::string& source, const std::string& edition, const std::string& out = "out")
    {
        std::ofstream(path("source.txt"), std::ios::binary) << source;
        return runTool({"pack", path("source.txt"), "-o", path(out), "--edition", edition});
    }
};

TEST_F(EditionPack, GameFilesOf09And099ReadBackAsWritten)
{
    const std::string source = GameHeader +
                               cave("První",
                                    "message: 2 1 Tudy dolů.\nmessage: 3 1 every Pořád tady.\n"
                                    "message: 0 0 every\n") +
                               cave("Druhá", "start: yes\n", "W1;;;;;;;RRRDB;;;;W");
    for (const EditionId id : {EditionId::V09, EditionId::V099}) {
        const Edition& edition = Edition::get(id);
        SCOPED_TRACE(std::string(edition.toolName));
        // Only the plain game file (0.9) keeps messages on cells, so the other edition gets a
        // source with them cut out.
        const bool plain = edition.caveStore == CaveStore::PlainGameFile;
        // 0.99 has no messages: the same caves without them.
        std::string text = source;
        if (!plain)
            for (std::size_t at; (at = text.find("message:")) != std::string::npos;)
                text.erase(at, text.find('\n', at) + 1 - at);
        const ToolRun packed = pack(text, std::string(edition.toolName));
        ASSERT_EQ(packed.status, 0) << packed.err;
        EXPECT_EQ(packed.out, "packed 2 caves into " + path("out") + "\n");

        const GameFile file = *readGameFile(path("out"), edition.caveStore);
        EXPECT_EQ(file.name(), utf8ToCp1250("Stará hra"));
        // Cave 2 is listed for its "start: yes", and cave 1 is listed without any start line.
        EXPECT_EQ(file.startCaves(), (std::vector<int>{1, 2}));
        const GameFileCave first = *file.cave(1, edition);
        EXPECT_EQ(first.cave.Name, utf8ToCp1250("První"));
        EXPECT_EQ(first.cave.TimeLimit, 120);
        EXPECT_EQ(first.cave.DiamondsNeeded, 4);
        // Of "points: 3 7", the second number is the one read back as DiamondPointsOpen.
        EXPECT_EQ(first.cave.DiamondPointsOpen, 7);
        const GameFileCave second = *file.cave(2, edition);
        // In "W1;;;;;;;RRRDB;;;;W" the wall is column 0 and dog 1 is column 1, followed by seven
        // empty cells, so the R R R D B run fills columns 9 to 13.
        EXPECT_EQ(second.cave.cell(13, 1), 'B');
        EXPECT_FALSE(file.cave(3, edition).has_value());
        // "message: 0 0 every" has no text, so it reads back as an empty message shown every time
        // (the third entry). The first message has no "every", so it is shown once.
        ASSERT_EQ(first.messages.size(), plain ? 3u : 0u);
        if (plain) {
            EXPECT_EQ(first.messages[0].text, utf8ToCp1250("Tudy dolů."));
            EXPECT_FALSE(first.messages[0].everyTime);
            EXPECT_EQ(first.messages[1].x, 3);
            EXPECT_EQ(first.messages[1].text, utf8ToCp1250("Pořád tady."));
            EXPECT_TRUE(first.messages[1].everyTime);
            EXPECT_EQ(first.messages[2].text, "");
            EXPECT_TRUE(first.messages[2].everyTime);
        }
    }
}

TEST_F(EditionPack, CollectionOf0999HasCaveLinesWithoutSlime)
{
    const std::string source = "collection: Sada\nauthor: Já\npoints: 900\ncongratulation: Hotovo\n" +
                               cave("Jedna", "", "W1;;;;;;;;;;;;;;KAW");
    ASSERT_EQ(pack(source, "0.999", "sada.tp").status, 0);
    const Collection collection = *readCollection(path("sada.tp"));
    ASSERT_EQ(collection.caveCount, 1);
    // The false argument parses the line without a slime field, matching a 0.999 collection.
    // Writing the cave back out must give the stored line unchanged.
    const CaveRecord read = ParseCave(collection.caves[1], false);
    EXPECT_EQ(collection.caves[1], CaveToLine(read, false));
    EXPECT_EQ(read.Name, "Jedna");
    EXPECT_EQ(read.cell(16, 1), 'K');
    EXPECT_EQ(read.cell(17, 1), 'A');
    EXPECT_EQ(runTool({"info", path("sada.tp"), "--edition", "0.999"}).status, 0);
}

TEST_F(EditionPack, WhatAnEditionHasNotIsRefused)
{
    const std::string collectionHeader = "collection: Sada\nauthor: Já\npoints: 900\ncongratulation: Hotovo\n";
    struct Case {
        std::string edition;
        std::string source;
        std::string error;
    };
    std::string tooMany;
    // Twenty-one messages, one more than the limit that the error text names.
    for (int i = 0; i < 21; ++i)
        tooMany += "message: 1 1 Zpráva\n";
    // Error columns count from 1: in "W1;;;;;;;;;;;;;;;SW" the S is at index 17, so it is reported
    // as column 18. The cave's x runs from 0 to 18, so x 19 lies outside it. "message: 1" lacks
    // its second number, and the unknown edition 0.8 gets the usage text.
    const Case cases[] = {
        {"0.999", collectionHeader + cave("A", "slime: 3\n"), "edition 0.999 has no slime"},
        {"0.999", collectionHeader + cave("A", "", "W1;;;;;;;;;;;;;;;SW"), "\"S\" in column 18 is unknown to edition"},
        {"0.999", collectionHeader + cave("A", "message: 1 1 Ahoj\n"), "has no messages on cells"},
        {"0.99", GameHeader + cave("A", "", "W1;;;;;;;;;;;;;;;KW"), "\"K\" in column 18 is unknown to edition 0.99"},
        {"0.99", GameHeader + cave("A", "message: 1 1 Ahoj\n"), "edition 0.99 has no messages on cells"},
        {"0.9", GameHeader + "author: Já\n" + cave("A", ""), "a game file of edition 0.9 has no \"author:\""},
        {"0.9", GameHeader + cave("A", "message: 19 1 Venku\n"), "has a message outside the cave, at 19 1"},
        {"0.9", GameHeader + cave("A", "message: 50 1 Daleko\n"), "outside 0 to 49"},
        {"0.9", GameHeader + cave("A", "message: 1\n"), "needs a whole number"},
        {"0.9", GameHeader + cave("A", tooMany), "more than 20 messages"},
        {"0.9", cave("A", ""), "the collection has no \"collection:\""},
        {"0.8", GameHeader + cave("A", ""), "usage"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edition + ": " + c.error);
        const ToolRun packed = pack(c.source, c.edition);
        EXPECT_EQ(packed.status, 2);
        EXPECT_NE(packed.err.find(c.error), std::string::npos) << packed.err;
        // Every case writes to the same "out", so this check also catches a file left behind by an
        // earlier case.
        EXPECT_FALSE(fs::exists(path("out")));
    }
}

} // namespace
