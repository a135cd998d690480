// zovuz-tool pack: a readable source becomes a collection file that the other commands (and the game) read
// back unchanged, every shipped collection is exactly what its source packs to, and a faulty source is
// refused with the number of the line at fault.

#include "commands.h"
#include "temp_folder.h"
#include "tool_run.h"

#include "cave/cave_line.h"
#include "cave/collection_file.h"
#include "cave/cp1250.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace zovuz;
using zovuz::test::runTool;
using zovuz::test::ToolRun;
namespace fs = std::filesystem;

namespace {

// ZOVUZ_DATA_DIR comes from the build; the shipped-collection test reads its "source" and
// "komnaty" subfolders.
const fs::path DataDir = ZOVUZ_DATA_DIR;

// Each test gets its own temporary folder. The source is always "source.txt" and the output always
// "out.tp", which the error texts and the existence check rely on.
class PackTest : public ::testing::Test {
protected:
    test::TempFolder m_folder;
    std::string path(const std::string& name) const { return m_folder.file(name); }

    std::string writeSource(const std::string& text) const
    {
        // Binary mode writes "\n" untranslated, so line numbers in errors match the text. The
        // temporary stream is flushed and closed at the end of the statement, before the path is
        // returned.
        std::ofstream(path("source.txt"), std::ios::binary) << text;
        return path("source.txt");
    }
    ToolRun pack(const std::string& text) const { return runTool({"pack", writeSource(text), "-o", path("out.tp")}); }
};

const std::string Header = "collection: Sada\n"
                           "author: Autor\n"
                           "points: 500\n"
                           "congratulation: Hotovo\n";

// A 19 x 11 cave, the smallest size, with a dog and an exit.
std::string smallMap(const std::string& firstInnerRow = "W1;;;;;;;;;;;;;;;;W")
{
    // Eleven rows of 19 cells: a wall row, the first inner row (dog '1' at cell 1, 1 by default),
    // seven empty rows, a row with the exit 'T' at cell 17, 9, and a wall row.
    std::string map = "WWWWWWWWWWWWWWWWWWW\n" + firstInnerRow + "\n";
    for (int i = 0; i < 7; ++i)
        map += "W;;;;;;;;;;;;;;;;;W\n";
    return map + "W;;;;;;;;;;;;;;;;TW\nWWWWWWWWWWWWWWWWWWW\n";
}

std::string smallCave(const std::string& keys = "time: 100\ndiamonds: 5\n")
{
    return "\ncave: Malá\n" + keys + "map:\n" + smallMap();
}

} // namespace

TEST_F(PackTest, ASourceComesBackThroughInfoAsWritten)
{
    const std::string source = "# a comment\n"
                               "collection: Zkušební sada\n"
                               "author: Já\n"
                               "description: Popis, s čárkou\n"
                               "points: 1200\n"
                               "congratulation: Výborně!\n"
                               "\ncave: První\ndescription: Jdi.\ntime: 999\ndiamonds: 12\npoints: 5 15\n"
                               "magic: 150\namoeba: 0\ntileset: 13\nslime: 8\nmap:\n" +
                               smallMap() +
                               "\ncave: Druhá\ntime: 10\ndiamonds: 0\nstart: yes\nmap:\n" + smallMap() +
                               "\ncave: Třetí\ntime: 50\ndiamonds: 999\nstart: no\nmap:\n" + smallMap();
    const ToolRun packed = pack(source);
    ASSERT_EQ(packed.status, 0) << packed.err;
    EXPECT_EQ(packed.out, "packed 3 caves into " + path("out.tp") + "\n");

    const ToolRun info = runTool({"info", path("out.tp")});
    EXPECT_EQ(info.status, 0);
    // "start: 1, 2" shows that cave 1, which has no "start:" key, counts as a start cave, like
    // cave 2 with "yes", while cave 3 with "no" does not. Tile set and slime default to 0.
    EXPECT_EQ(info.out, "name: Zkušební sada\n"
                        "author: Já\n"
                        "description: Popis, s čárkou\n"
                        "points: 1200\n"
                        "start: 1, 2\n"
                        "congratulation: Výborně!\n"
                        "caves: 3\n"
                        "01 19x11 time 999 diamonds 12 tileset 13 slime 8 \"První\"\n"
                        "02 19x11 time 10 diamonds 0 tileset 0 slime 0 \"Druhá\"\n"
                        "03 19x11 time 50 diamonds 999 tileset 0 slime 0 \"Třetí\"\n");

    // The numbers info does not show, and the defaults of the keys left out.
    const Collection collection = *readCollection(path("out.tp"));
    const CaveRecord first = ParseCave(collection.caves[1]);
    EXPECT_EQ(first.Descr, utf8ToCp1250("Jdi."));
    EXPECT_EQ(first.DiamondPoints, 5);
    EXPECT_EQ(first.DiamondPointsOpen, 15);
    EXPECT_EQ(first.MagicWallTime, 150);
    EXPECT_EQ(first.AmoebaTime, 0);
    EXPECT_EQ(first.cell(1, 1), '1');
    EXPECT_EQ(first.cell(17, 9), 'T');
    const CaveRecord second = ParseCave(collection.caves[2]);
    // Cave 2 gives none of these keys, so it carries the defaults: empty description, 0 points,
    // magic wall 20, amoeba 50. Cave 1's explicit amoeba 0 is kept rather than replaced by the
    // default.
    EXPECT_EQ(second.Descr, "");
    EXPECT_EQ(second.DiamondPoints, 0);
    EXPECT_EQ(second.MagicWallTime, 20);
    EXPECT_EQ(second.AmoebaTime, 50);
}

TEST_F(PackTest, OnePointsNumberServesBeforeAndAfterTheExitOpens)
{
    // A single number after "points:" sets both the value before the exit opens and the value
    // after it.
    ASSERT_EQ(pack(Header + smallCave("time: 100\ndiamonds: 5\npoints: 7\n")).status, 0);
    const CaveRecord cave = ParseCave(readCollection(path("out.tp"))->caves[1]);
    EXPECT_EQ(cave.DiamondPoints, 7);
    EXPECT_EQ(cave.DiamondPointsOpen, 7);
}

TEST_F(PackTest, EveryShippedCollectionIsWhatItsSourcePacksTo)
{
    int sources = 0;
    for (const auto& entry : fs::directory_iterator(DataDir / "source")) {
        if (entry.path().extension() != ".txt")
            continue;
        ++sources;
        const std::string stem = entry.path().stem().string();
        SCOPED_TRACE(stem);
        const ToolRun packed = runTool({"pack", entry.path().string(), "-o", path(stem + ".tp")});
        ASSERT_EQ(packed.status, 0) << packed.err;
        const Collection fresh = *readCollection(path(stem + ".tp"));
        const std::optional<Collection> shipped = readCollection((DataDir / "komnaty" / (stem + ".tp")).string());
        ASSERT_TRUE(shipped) << "komnaty/" << stem << ".tp is missing";
        EXPECT_EQ(shipped->name, fresh.name);
        EXPECT_EQ(shipped->author, fresh.author);
        EXPECT_EQ(shipped->description, fresh.description);
        EXPECT_EQ(shipped->points, fresh.points);
        EXPECT_EQ(shipped->startCaves(), fresh.startCaves());
        EXPECT_EQ(shipped->congratulation, fresh.congratulation);
        ASSERT_EQ(shipped->caveCount, fresh.caveCount);
        for (int n = 1; n <= fresh.caveCount; ++n)
            EXPECT_EQ(shipped->caves[n], fresh.caves[n]) << "cave " << n << " differs from its source";
    }
    // Requiring at least two sources keeps an empty or misplaced source folder from passing
    // without checking anything.
    EXPECT_GE(sources, 2);
}

namespace {

struct BadSource {
    const char* what;
    std::string source;
    std::string error; // what the one line on standard error says after "source.txt:"
};

std::vector<BadSource> badSources()
{
    const std::string cave = "\ncave: Malá\ntime: 100\ndiamonds: 5\nmap:\n"; // the map starts on line 10
    return {
        {"a row of another length", Header + cave + "WWWWWWWWWWWWWWWWWWW\nW1;;;;;;;;;;;;;;;;;W\n",
         "11: a row of 20 cells in a cave 19 cells wide"},
        {"a cave too narrow", Header + cave + "WWWWWWWWWWWWWWWWWW\n",
         "10: a row of 18 cells; caves are 19 to 80 cells wide"},
        {"a cave too wide", Header + cave + std::string(81, 'W') + "\n",
         "10: a row of 81 cells; caves are 19 to 80 cells wide"},
        {"too few rows", Header + cave + "WWWWWWWWWWWWWWWWWWW\nW1;;;;;;;;;;;;;;;TW\n\n",
         "12: the map has 2 rows; caves are 11 to 50 rows high"},
        {"too many rows", Header + cave + [] {
             std::string rows;
             for (int i = 0; i < 51; ++i)
                 rows += "W1;;;;;;;;;;;;;;;TW\n";
             return rows;
         }(),
         "60: more than 50 rows"},
        {"an unknown letter", Header + cave + "WWWWWWWWWWWWWWWWWWW\nW1;;;;;;;;;;;;;;#TW\n",
         "11: unknown tile letter \"#\" in column 17"},
        {"a tile set out of range", Header + smallCave("time: 100\ndiamonds: 5\ntileset: 14\n"),
         "9: \"tileset:\" is 14, outside 0 to 13"},
        {"a time out of range", Header + smallCave("time: 9\ndiamonds: 5\n"), "7: \"time:\" is 9, outside 10 to 999"},
        {"a slime permeability out of range", Header + smallCave("time: 100\ndiamonds: 5\nslime: 9\n"),
         "9: \"slime:\" is 9, outside 0 to 8"},
        {"points out of range", Header + smallCave("time: 100\ndiamonds: 5\npoints: 5 100\n"),
         "9: \"points:\" is 100, outside 0 to 99"},
        {"three points", Header + smallCave("time: 100\ndiamonds: 5\npoints: 1 2 3\n"),
         "9: \"points:\" takes one or two numbers"},
        {"a number with a tail", Header + smallCave("time: 100s\ndiamonds: 5\n"),
         "7: \"time:\" needs a whole number, got \"100s\""},
        {"starting points out of range", "collection: S\nauthor: A\npoints: 100000\n",
         "3: \"points:\" is 100000, outside 0 to 99999"},
        {"a name too long", Header + "\ncave: " + std::string(191, 'a') + "\n",
         "6: \"cave:\" is 191 bytes long, at most 190 fit"},
        {"a description that code page 1250 cannot hold", "collection: S\ndescription: \xE2\x82\xAC ok \xE2\x98\x83\n",
         "2: \"description:\" holds a character that code page 1250 has not"},
        {"an unknown key", Header + smallCave("time: 100\ndiamonds: 5\ncolour: red\n"),
         "9: unknown cave key \"colour:\""},
        {"a key given twice", Header + "author: B\n", "5: \"author:\" given twice"},
        {"a line without a key", Header + "just words\n", "5: expected \"key: value\", got \"just words\""},
        {"a cave without its time", Header + smallCave("diamonds: 5\n"),
         "6: cave 1 needs \"time:\", \"diamonds:\" and \"map:\""},
        {"a cave without dog 1", Header + "\ncave: M\ntime: 100\ndiamonds: 5\nmap:\n" + smallMap("W2;;;;;;;;;;;;;;;;W"),
         "6: cave 1 has no dog 1"},
        {"a collection without a congratulation", "collection: S\nauthor: A\npoints: 1\n" + smallCave(),
         "19: the collection has no \"congratulation:\""},
        {"a collection without caves", Header, "4: the collection has no cave"},
    };
}

} // namespace

TEST_F(PackTest, AFaultySourceIsRefusedWithItsLineAndNoFileIsWritten)
{
    // All cases share one folder, so an out.tp left behind by any case would also fail every later
    // case's existence check.
    for (const BadSource& bad : badSources()) {
        SCOPED_TRACE(bad.what);
        const ToolRun run = pack(bad.source);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, "zovuz-tool: " + path("source.txt") + ":" + bad.error + "\n");
        EXPECT_FALSE(fs::exists(path("out.tp")));
    }
}

TEST_F(PackTest, UsageAndUnreadableSource)
{
    EXPECT_EQ(runTool({"pack", path("source.txt")}).status, 2);
    EXPECT_EQ(runTool({"pack", path("source.txt"), "--out", path("out.tp")}).status, 2);
    // A source that does not exist gives status 2 and a single "cannot read" line naming it.
    const ToolRun missing = runTool({"pack", path("missing.txt"), "-o", path("out.tp")});
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.err, "zovuz-tool: cannot read " + path("missing.txt") + "\n");
}
