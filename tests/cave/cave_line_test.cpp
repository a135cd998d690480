/*
 * Checks the text form of a single cave: the line NewCaveLine builds, how ParseCave reads it and
 * how CaveToLine writes it back. Each test writes a line and reads it back, or reads a line and
 * writes it again, and expects the same cave. Other tests feed damaged input: short lines, cut
 * prefixes, headers out of range and overlong texts. A cave read from any of these must stay
 * inside its grid and must write a line that reads back to the same cave. The last tests find a
 * numbered cave in an encoded collection file with FetchCaveLine and check the two-digit "---NN"
 * suffix that numbers each entry.
 */
#include "cave/cave_line.h"
#include "cave/collection_file.h"
#include "cave/cp1250.h"
#include "cave/kodovani.h"

#include <gtest/gtest.h>

#include "temp_folder.h"

#include <filesystem>
#include <fstream>

using namespace zovuz;

TEST(NewCave, LineIs636BytesAndParsesIntoTheBuiltInCave)
{
    const std::string& line = NewCaveLine();
    ASSERT_EQ(line.size(), 636u);
    EXPECT_EQ(line.substr(0, 2), "AN");
    // Both ends of the line are pinned: the leading slime character with the name's length, and
    // the ten header characters that follow the two texts.
    EXPECT_EQ(line.substr(26, 10), "_UPAAAAUsC");

    const CaveRecord cave = ParseCave(line);
    EXPECT_EQ(cp1250ToUtf8(cave.Name), "Nepojmenovaná");
    EXPECT_EQ(cp1250ToUtf8(cave.Descr), "Nepopsaná.");
    EXPECT_EQ(cave.Width, 30);
    EXPECT_EQ(cave.Height, 20);
    EXPECT_EQ(cave.TimeLimit, 150);
    EXPECT_EQ(cave.DiamondsNeeded, 0);
    EXPECT_EQ(cave.DiamondPoints, 0);
    EXPECT_EQ(cave.DiamondPointsOpen, 0);
    EXPECT_EQ(cave.MagicWallTime, 20);
    EXPECT_EQ(cave.AmoebaTime, 50);
    EXPECT_EQ(cave.TileSet, 2);
    EXPECT_EQ(cave.SlimePermeability, 0);
    EXPECT_EQ(cave.cell(2, 2), '1');
    EXPECT_EQ(cave.cell(29, 18), 'T');
    EXPECT_EQ(cave.cell(0, 5), 'W');
    EXPECT_EQ(cave.cell(29, 19), 'W');
    EXPECT_EQ(cave.cell(28, 17), ';');
    // A cell past the width reads as '\0', not as a neighbouring row's cell.
    EXPECT_EQ(cave.cell(30, 0), '\0'); // outside the cave
    EXPECT_EQ(CaveToLine(cave), line);
}

TEST(NewCave, WithoutTheSlimeCharacterIs635Bytes)
{
    // With false there is no leading slime character, so the line is one byte shorter and starts
    // with the name's length character.
    const std::string& line = NewCaveLine(false);
    ASSERT_EQ(line.size(), 635u);
    EXPECT_EQ(cp1250ToUtf8(line.substr(0, 14)), "NNepojmenovaná");
    const CaveRecord cave = ParseCave(line, false);
    // Only the encoding differs, so the cave read must equal the one read from the full line.
    EXPECT_EQ(cave, ParseCave(NewCaveLine()));
    EXPECT_EQ(CaveToLine(cave, false), line);
}

TEST(CaveLine, TimeAndDiamondsShareTheMiddleCharacter)
{
    struct Case {
        int time, diamonds;
        int c2, c3, c4;
    };
    // Traced from the table, the three characters are time/10, (time%10)*10 + diamonds%10, and
    // diamonds/10. For example, 123 and 45 give 12, 3*10+5 = 35 and 4, so the middle character
    // carries a digit of each value.
    const Case cases[] = {
        {150, 0, 15, 0, 0}, {123, 45, 12, 35, 4}, {1909, 5, 190, 95, 0},
        {999, 999, 99, 99, 99}, {1909, 1909, 190, 99, 190}, {10, 1, 1, 1, 0},
    };
    for (const Case& c : cases) {
        CaveRecord cave = newCaveRecord();
        cave.TimeLimit = c.time;
        cave.DiamondsNeeded = c.diamonds;
        const std::string line = CaveToLine(cave);
        // The position after the slime character, the name's length character, the name, the
        // description's length character and the description. line[p] and line[p+1] are width and
        // height, and p+2 starts the eight numbers.
        const std::size_t p = 1 + 1 + cave.Name.size() + 1 + cave.Descr.size();
        EXPECT_EQ(valueOf(line[p + 2]), c.c2) << c.time;
        EXPECT_EQ(valueOf(line[p + 3]), c.c3) << c.time;
        EXPECT_EQ(valueOf(line[p + 4]), c.c4) << c.time;
        const CaveRecord back = ParseCave(line);
        EXPECT_EQ(back.TimeLimit, c.time);
        EXPECT_EQ(back.DiamondsNeeded, c.diamonds);
    }
    CaveRecord cave = newCaveRecord();
    cave.TimeLimit = 1909;
    cave.DiamondsNeeded = 5;
    const std::string line = CaveToLine(cave);
    const std::size_t p = 2 + cave.Name.size() + 1 + cave.Descr.size();
    // These are the raw bytes for 190, 95 and 0. Each one matches 'A' (65) plus the value, so
    // 65+190 gives 255.
    EXPECT_EQ(static_cast<unsigned char>(line[p + 2]), 255);
    EXPECT_EQ(static_cast<unsigned char>(line[p + 3]), 160);
    EXPECT_EQ(static_cast<unsigned char>(line[p + 4]), 65);
}

TEST(CaveLine, EmptyTextsAreJustTheirLengthCharacter)
{
    CaveRecord cave = newCaveRecord();
    cave.Name.clear();
    cave.Descr.clear();
    const std::string line = CaveToLine(cave);
    // The slime character and two zero-length characters, then width and height. The line is 613
    // bytes, because the 13-character name and the 10-character description are gone from 636.
    EXPECT_EQ(line.substr(0, 5), "AAA_U");
    EXPECT_EQ(line.size(), 613u);
    EXPECT_EQ(ParseCave(line), cave);
}

TEST(CaveLine, SuffixOfACollectionEntryIsIgnored)
{
    // A collection entry's "---NN" suffix follows the grid and does not change the cave read.
    EXPECT_EQ(ParseCave(NewCaveLine() + "---07"), ParseCave(NewCaveLine()));
}

TEST(CaveLine, ShortLineLeavesBlankCellsAndShortTexts)
{
    const std::string& full = NewCaveLine();
    // Cutting 40 bytes removes the last 40 cells: all 30 of row 19 and cells 20 to 29 of row 18.
    // Those cells read as spaces, while (19,18) keeps its ';'.
    const CaveRecord cave = ParseCave(full.substr(0, full.size() - 40));
    EXPECT_EQ(cave.cell(19, 18), ';');
    EXPECT_EQ(cave.cell(20, 18), ' ');
    EXPECT_EQ(cave.cell(29, 19), ' ');

    // A line that ends inside the name keeps the part read and gives a cave with no grid.
    const CaveRecord cut = ParseCave("AN" + utf8ToCp1250("Nepo"));
    EXPECT_EQ(cut.Name, "Nepo");
    EXPECT_EQ(cut.Width, 0);
}

TEST(CaveLine, LongTextsAreCutTo190SoTheLineReadsBack)
{
    CaveRecord cave = newCaveRecord();
    cave.Name = std::string(250, 'n');
    cave.Descr = std::string(280, 'd');
    const CaveRecord back = ParseCave(CaveToLine(cave));
    // Each text is cut to 190 on writing, so the width, the height and the cells after it are
    // still read from the right places.
    EXPECT_EQ(back.Name, std::string(190, 'n'));
    EXPECT_EQ(back.Descr, std::string(190, 'd'));
    EXPECT_EQ(back.Width, 30);
    EXPECT_EQ(back.cell(2, 2), '1');
}

TEST(CaveLine, MalformedHeadersStayInsideTheGrid)
{
    struct Case {
        const char* what;
        std::string header; // width, height and the eight numbers after the texts
        int width, height;
    };
    // Out-of-range header characters are clamped: width to 0..81, height to 0..51, time to
    // 0..MaxSplitValue. The tile set is never negative. The 5000 'W's ensure that no case runs out
    // of cells.
    const Case cases[] = {
        {"width below A", std::string("0U") + "PAAAAUsC", 0, 20},
        {"height below A", std::string("_\x01") + "PAAAAUsC", 30, 0},
        {"width above 81", std::string("\xF0U") + "PAAAAUsC", 81, 20},
        {"height above 51", std::string("_\xFF") + "PAAAAUsC", 30, 51},
        {"numbers below A", std::string("_U") + "!!!!!!!!", 30, 20},
        {"time piece above 99", std::string("_U") + "\xFF\xFF\xFF" "AAAAA", 30, 20},
    };
    for (const Case& c : cases) {
        const std::string line = "AAA" + c.header + std::string(5000, 'W');
        const CaveRecord cave = ParseCave(line);
        EXPECT_EQ(cave.Width, c.width) << c.what;
        EXPECT_EQ(cave.Height, c.height) << c.what;
        EXPECT_GE(cave.TimeLimit, 0) << c.what;
        EXPECT_LE(cave.TimeLimit, MaxSplitValue) << c.what;
        // Whatever the clamp gives must write a line that reads back to the same cave.
        EXPECT_EQ(ParseCave(CaveToLine(cave)), cave) << c.what;
        EXPECT_GE(cave.TileSet, 0) << c.what;
    }
}

TEST(CaveLine, EveryPrefixOfALineParsesWithoutHarm)
{
    const std::string line = NewCaveLine();
    for (std::size_t n = 0; n <= line.size(); ++n) {
        const CaveRecord cave = ParseCave(std::string_view(line).substr(0, n));
        // Each cut, from the empty line to the whole line, must read without going past the
        // largest grid.
        EXPECT_LE(cave.Width, MaxLineWidth);
        EXPECT_LE(cave.Height, MaxLineHeight);
    }
}

TEST(CaveLine, LargestCaveRoundTrips)
{
    CaveRecord cave = newCaveRecord();
    cave.Width = 81;
    cave.Height = 51;
    for (int y = 0; y < 51; ++y)
        for (int x = 0; x < 81; ++x)
            cave.setCell(x, y, "RD;.X"[(x + y) % 5]);
    const std::string line = CaveToLine(cave);
    // 36 bytes of slime character, texts, lengths, width, height and eight numbers, as in the new
    // cave's 636 = 36 + 30*20, plus 81*51 cells.
    EXPECT_EQ(line.size(), 13 + 13 + 10 + 81u * 51u);
    EXPECT_EQ(ParseCave(line), cave);
}

class FetchCaveLineTest : public ::testing::Test {
protected:
    test::TempFolder m_folder;

    // Writes each plain line encoded and ended by CRLF, as a collection file holds its lines, and
    // returns the file's path.
    std::string writeLines(const std::vector<std::string>& plain)
    {
        const std::string path = m_folder.file("sada.tp");
        std::ofstream out(path, std::ios::binary);
        for (const std::string& line : plain)
            out << Encode(line) << "\r\n";
        return path;
    }
};

TEST_F(FetchCaveLineTest, FindsTheFirstLineWithTheSuffix)
{
    const std::string path = writeLines({"BXA", "BTyA", "1500", NewCaveLine() + "---01",
                                         "AAFirst---02", "AASecond---02", "Gratuluji---03"});
    // The header lines carry no suffix, so each lookup skips them. The whole entry is returned,
    // suffix included.
    EXPECT_EQ(FetchCaveLine(path, 1), NewCaveLine() + "---01");
    EXPECT_EQ(FetchCaveLine(path, 2), "AAFirst---02");
    // the congratulation is tested like every other line
    EXPECT_EQ(FetchCaveLine(path, 3), "Gratuluji---03");
    // A number with no entry, a missing file and a folder given as the file all give the empty
    // string.
    EXPECT_EQ(FetchCaveLine(path, 4), "");
    EXPECT_EQ(FetchCaveLine(m_folder.file("missing.tp"), 1), "");
    EXPECT_EQ(FetchCaveLine(m_folder.path().string(), 1), "");
}

TEST_F(FetchCaveLineTest, PseudoPathGivesTheNewCave)
{
    // The "*1" path ignores the number and gives the built-in new cave, in the form asked for.
    EXPECT_EQ(FetchCaveLine("*1", 57), NewCaveLine());
    EXPECT_EQ(FetchCaveLine("*1", 1, false), NewCaveLine(false));
}

TEST(CaveSuffix, TwoDigits)
{
    EXPECT_EQ(caveSuffix(7), "---07");
    EXPECT_EQ(caveSuffix(99), "---99");
    EXPECT_EQ(caveNumberOfEntry("abc---07"), 7);
    // A suffix must be three dashes followed by exactly two digits. Anything else numbers no cave
    // and gives 0.
    EXPECT_EQ(caveNumberOfEntry("---7"), 0);
    EXPECT_EQ(caveNumberOfEntry("abc--+07"), 0);
    EXPECT_EQ(caveNumberOfEntry("abc---0x"), 0);
}
