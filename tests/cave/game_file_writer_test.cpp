/*
 * Writes GameFileContents with serializeGameFile or writeGameFile and reads the result back
 * through GameFile. Two caves go out in both editions' layouts, each with every number set and a
 * patterned grid, and the first with two messages. The plain layout must keep the messages; the
 * scrambled one returns none. Further checks look at the raw lines of each layout and make a write
 * to an impossible path fail without touching the file already there.
 */
#include "cave/game_file_writer.h"

#include "cave/cave_line.h"
#include "cave/collection_file.h"
#include "cave/cp1250.h"
#include "cave/kodovani.h"

#include <gtest/gtest.h>

#include "temp_folder.h"

#include <filesystem>

using namespace zovuz;

namespace {

CaveRecord caveOf(const char* name, int width, int height, char special)
{
    CaveRecord cave;
    cave.Name = utf8ToCp1250(name);
    cave.Descr = utf8ToCp1250("Popis jeskyně");
    cave.Width = width;
    cave.Height = height;
    cave.TimeLimit = 157;
    cave.DiamondsNeeded = 23;
    cave.DiamondPoints = 5;
    cave.DiamondPointsOpen = 12;
    cave.MagicWallTime = 30;
    cave.AmoebaTime = 40;
    cave.TileSet = 7;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            cave.setCell(x, y, (x + y) % 3 == 0 ? 'R' : ';');
    cave.setCell(1, 1, '1');
    cave.setCell(width - 2, height - 2, 'T');
    cave.setCell(2, 1, special);
    return cave;
}

GameFileContents twoCaves()
{
    GameFileContents game;
    game.name = utf8ToCp1250("Zkušební hra");
    // Start marks are written as letters in this order, so {2, 1} becomes "BA".
    game.startCaves = {2, 1};
    game.caves.push_back({caveOf("První", 20, 12, 'A'),
                          {{3, 4, true, utf8ToCp1250("Tudy ne!")}, {19, 11, false, "Konec"}}});
    game.caves.push_back({caveOf("Druhá", 25, 11, 'D'), {}});
    return game;
}

} // namespace

// What is written reads back: name, marks, every cave with its numbers and cells, 0.9's messages; the game has
// no third cave.
TEST(GameFileWriter, RoundTripInBothLayouts)
{
    for (const EditionId id : {EditionId::V09, EditionId::V099}) {
        const Edition& edition = Edition::get(id);
        SCOPED_TRACE(std::string(edition.toolName));
        const GameFileContents written = twoCaves();
        const GameFile file(serializeGameFile(written, edition.caveStore), edition.caveStore);
        EXPECT_EQ(file.name(), written.name);
        EXPECT_EQ(file.startCaves(), (std::vector<int>{2, 1}));
        EXPECT_EQ(file.caveName(2), utf8ToCp1250("Druhá"));
        for (int n = 1; n <= 2; ++n) {
            const auto cave = file.cave(n, edition);
            ASSERT_TRUE(cave.has_value()) << n;
            EXPECT_EQ(cave->cave, written.caves[std::size_t(n - 1)].cave) << n;
            const bool plain = edition.caveStore == CaveStore::PlainGameFile;
            // Only the plain layout carries messages; from the scrambled one each cave comes back
            // without any.
            const std::size_t messages = plain ? written.caves[std::size_t(n - 1)].messages.size() : 0;
            ASSERT_EQ(cave->messages.size(), messages);
            for (std::size_t i = 0; i < messages; ++i) {
                const CellMessage& want = written.caves[std::size_t(n - 1)].messages[i];
                EXPECT_EQ(cave->messages[i].x, want.x);
                EXPECT_EQ(cave->messages[i].y, want.y);
                EXPECT_EQ(cave->messages[i].everyTime, want.everyTime);
                EXPECT_EQ(cave->messages[i].text, want.text);
            }
        }
        EXPECT_FALSE(file.cave(3, edition).has_value());
    }
}

// The layouts themselves: 0.9 plain with a row per line and its end marker; 0.99 scrambled, header and cells in
// one line, "-----" at the end.
TEST(GameFileWriter, Layouts)
{
    const GameFileContents game = twoCaves();
    const std::vector<std::string> plain = splitLines(serializeGameFile(game, CaveStore::PlainGameFile));
    ASSERT_GE(plain.size(), 5u);
    EXPECT_EQ(plain[1], "BA");
    EXPECT_EQ(plain[2], "1---");
    EXPECT_EQ(plain[5].size(), 10u);
    EXPECT_EQ(plain[6].size(), 20u);
    EXPECT_EQ(plain[5 + 12 + 1], "DE_Tudy ne!");
    EXPECT_EQ(plain.back(), "---END OF FILE");

    const std::string scrambledText = serializeGameFile(game, CaveStore::ScrambledGameFile);
    // The raw scrambled text holds no readable block head; decoding each line brings the heads
    // back.
    EXPECT_EQ(scrambledText.find("1---"), std::string::npos);
    std::vector<std::string> scrambled = splitLines(scrambledText);
    for (std::string& line : scrambled)
        line = Decode(line);
    ASSERT_GE(scrambled.size(), 6u);
    EXPECT_EQ(scrambled[2], "1---");
    EXPECT_EQ(scrambled[5].size(), 10u + 20u * 12u);
    EXPECT_EQ(scrambled[6], "2---");
    EXPECT_EQ(scrambled.back(), "-----");
}

TEST(GameFileWriter, FailedWriteLeavesTheOldFile)
{
    const test::TempFolder folder;
    const std::string path = folder.file("hra.tap");
    ASSERT_TRUE(writeGameFile(path, twoCaves(), CaveStore::PlainGameFile));
    // A folder whose parent is a file cannot be written into.
    EXPECT_FALSE(writeGameFile(path + "/x.tap", twoCaves(), CaveStore::PlainGameFile));
    // The file from the first write still reads, second cave included.
    EXPECT_TRUE(readGameFile(path, CaveStore::PlainGameFile)->cave(2, Edition::get(EditionId::V09)).has_value());
}
