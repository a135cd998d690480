/*
 * Reads game files in both layouts and checks what GameFile returns: the game name, the start
 * caves from the marks line, each cave's name, size, numbers and cells as the chosen edition reads
 * them, and the cell messages of the plain layout. The files are built here line by line, joined
 * with CR LF and converted to code page 1250. For the scrambled layout, each line also goes
 * through Encode. A damaged file must give either no cave or one whose size and messages stay
 * within the limits.
 */
#include "cave/game_file.h"

#include "cave/cp1250.h"
#include "cave/kodovani.h"

#include <gtest/gtest.h>

using namespace zovuz;

namespace {

const Edition& v09 = Edition::get(EditionId::V09);
const Edition& v099 = Edition::get(EditionId::V099);

std::string joinLines(const std::vector<std::string>& lines)
{
    std::string out;
    for (const std::string& line : lines)
        out += line + "\r\n";
    return out;
}

// 20 x 11, time 150, 3 diamonds needed: header "T" "L" "P" "D" "A" ...
const std::string kHeader = "ULPDAFKUsC";

// Builds a steel-wall frame ('W') around earth, with '1' at (1, 1), `special` at (3, 2) and 'T' at
// (18, 9); rows are indexed [y][x].
std::vector<std::string> rows20x11(char special)
{
    std::vector<std::string> rows(11, "W;;;;;;;;;;;;;;;;;;W");
    rows.front() = rows.back() = std::string(20, 'W');
    rows[1][1] = '1';
    rows[2][3] = special;
    rows[9][18] = 'T';
    return rows;
}

std::string plainGame()
{
    // The second line holds the start caves as letters counted from 'A', so "AC" means caves 1 and
    // 3.
    std::vector<std::string> lines = {"Stará hra", "AC"};
    const auto addCave = [&](int n, const char* name, char special, std::vector<std::string> messages) {
        lines.push_back(std::to_string(n) + "---");
        lines.push_back(name);
        lines.push_back("Popis");
        lines.push_back(kHeader);
        for (const std::string& row : rows20x11(special))
            lines.push_back(row);
        for (const std::string& m : messages)
            lines.push_back(m);
        lines.push_back("");
    };
    // "CB_" puts the message at x 2, y 1 (letters counted from 'A'), and the underscore makes it
    // show every time; "DC" has no underscore, so that message shows once.
    addCave(1, "První", 'S', {"CB_Pozor, kámen!", "DCjen jednou"});
    addCave(2, "Druhá", 'R', {});
    lines.push_back("---end of file");
    lines.push_back("3---"); // after the end marker: never reached
    return utf8ToCp1250(joinLines(lines));
}

} // namespace

TEST(GameFile, PlainFileOfEdition09)
{
    const GameFile game(plainGame(), CaveStore::PlainGameFile);
    EXPECT_EQ(cp1250ToUtf8(game.name()), "Stará hra");
    // A mark naming cave 3 is returned as read, even though no cave 3 can be reached.
    EXPECT_EQ(game.startCaves(), (std::vector<int>{1, 3}));
    EXPECT_EQ(cp1250ToUtf8(game.caveName(1)), "První");
    EXPECT_EQ(cp1250ToUtf8(game.caveName(2)), "Druhá");

    const auto first = game.cave(1, v09);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->cave.Width, 20);
    EXPECT_EQ(first->cave.Height, 11);
    EXPECT_EQ(first->cave.TimeLimit, 150);
    EXPECT_EQ(first->cave.DiamondsNeeded, 3);
    EXPECT_EQ(first->cave.cell(1, 1), '1');
    EXPECT_EQ(first->cave.cell(3, 2), '.') << "slime is unknown to 0.9 and reads as empty";
    EXPECT_EQ(first->cave.cell(18, 9), 'T');
    ASSERT_EQ(first->messages.size(), 2u);
    EXPECT_EQ(first->messages[0].x, 2);
    EXPECT_EQ(first->messages[0].y, 1);
    EXPECT_TRUE(first->messages[0].everyTime);
    EXPECT_EQ(cp1250ToUtf8(first->messages[0].text), "Pozor, kámen!");
    EXPECT_FALSE(first->messages[1].everyTime);

    const auto second = game.cave(2, v09);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->cave.cell(3, 2), 'R');
    EXPECT_TRUE(second->messages.empty());
    // the end marker, compared in capitals, comes before any block of cave 3
    EXPECT_FALSE(game.cave(3, v09));
    EXPECT_FALSE(game.cave(4, v09));
}

TEST(GameFile, ScrambledFileOfEdition099)
{
    std::vector<std::string> plain = {"Hra", "A", "1---", "Jediná", "Popis", kHeader};
    // In this layout the header and all eleven rows share one line.
    for (const std::string& row : rows20x11('K'))
        plain[5] += row;
    plain.push_back("-----");
    std::string file;
    for (const std::string& line : plain)
        file += Encode(utf8ToCp1250(line)) + "\r\n";

    const GameFile game(file, CaveStore::ScrambledGameFile);
    EXPECT_EQ(game.name(), "Hra");
    EXPECT_EQ(cp1250ToUtf8(game.caveName(1)), "Jediná");
    const auto cave = game.cave(1, v099);
    ASSERT_TRUE(cave);
    EXPECT_EQ(cave->cave.cell(1, 1), '1');
    EXPECT_EQ(cave->cave.cell(3, 2), '.') << "the magic stone is unknown to 0.99";
    EXPECT_EQ(cave->cave.cell(19, 10), 'W');
    EXPECT_FALSE(game.cave(2, v099));
}

TEST(GameFile, DamagedFilesReadWithoutHarm)
{
    struct Case {
        const char* what;
        std::vector<std::string> lines;
    };
    std::vector<std::string> manyMessages = {"Hra", "A", "1---", "N", "D", kHeader};
    for (const std::string& row : rows20x11('.'))
        manyMessages.push_back(row);
    // Thirty message lines go in, and the last check of this test expects 20 of them to be kept.
    for (int m = 0; m < 30; ++m)
        manyMessages.push_back("BB_zpráva");
    const Case cases[] = {
        {"empty", {}},
        {"block cut after its head", {"Hra", "A", "1---"}},
        {"rows missing", {"Hra", "A", "1---", "N", "D", kHeader, "W1"}},
        {"header too large", {"Hra", "A", "1---", "N", "D", "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF"}},
        {"more than 20 messages", manyMessages},
        {"messages outside the cave", {"Hra", "A", "1---", "N", "D", kHeader, "", "", "", "", "", "", "", "",
                                       "", "", "", "~~_daleko", "A", ""}},
    };
    for (const Case& c : cases) {
        const GameFile game(joinLines(c.lines), CaveStore::PlainGameFile);
        const auto cave = game.cave(1, v09);
        // A damaged case may give no cave at all; only a cave that is returned has to respect the
        // limits.
        if (!cave)
            continue;
        EXPECT_LE(cave->cave.Width, MaxLineWidth) << c.what;
        EXPECT_LE(cave->messages.size(), std::size_t(MaxCellMessages)) << c.what;
        // Every kept message must lie inside the cave, including the one written as "~~", whose
        // letters point far beyond 20 × 11.
        for (const CellMessage& m : cave->messages) {
            EXPECT_LT(m.x, cave->cave.Width) << c.what;
            EXPECT_LT(m.y, cave->cave.Height) << c.what;
        }
    }
    const GameFile many(joinLines(manyMessages), CaveStore::PlainGameFile);
    EXPECT_EQ(many.cave(1, v09)->messages.size(), 20u);
}

TEST(GameFile, CaveNumbersOfTheBlocks)
{
    const GameFile game(plainGame(), CaveStore::PlainGameFile);
    // caveNumbers lists block 3 although it follows the end marker and cave(3) finds nothing.
    EXPECT_EQ(game.caveNumbers(), (std::vector<int>{1, 2, 3}));
}
