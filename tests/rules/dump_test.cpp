// The state dump of zovuz-tool replay and play: fixed to the character.

#include <gtest/gtest.h>

#include "rules/dump.h"
#include "support/cave_fixture.h"

namespace zovuz::test {
namespace {

TEST(Dump, SummaryAndGridsOfAFreshCave)
{
    TestGame game;
    game.engine.PaintCave(caveLine({"1;RD", "XMWT"}));
    // With true the dump adds the grid and fall sections. Walls and magic walls share object 5 and
    // differ only in the fall byte, so the fall row "1000" shows the wall "X" stored with fall 1
    // beside magic wall "M" with 0.
    EXPECT_EQ(DumpState(game.engine, true),
              "ticks: 0\n"
              "won: no\n"
              "time: 0.0\n"
              "diamonds: 0 of 99\n"
              "value: 5\n"
              "points: 0\n"
              "exit: closed\n"
              "amoeba: 0\n"
              "magic: 0\n"
              "active: 1\n"
              "multidog: no\n"
              "dogs: 1+\n"
              "grid:\n"
              "1;RD\n"
              "XMWT\n"
              "fall:\n"
              "0022\n"
              "1000\n");
    // With false both the grid and the fall sections are left out.
    EXPECT_EQ(DumpState(game.engine, false).find("grid:"), std::string::npos);
}

TEST(Dump, ObjectCharacters)
{
    struct Case {
        int object;
        int fall;
        int dir;
        char expected;
    };
    // Fireflies (6) and butterflies (7) take their letter from direction 1 to 4. Object 16 maps
    // direction 0 to 15 onto 'a' to 'p', e.g. 9 gives 'j'. Any direction or object outside the
    // known range prints '?'.
    const Case cases[] = {
        {-1, 0, 0, '-'}, {0, 0, 0, '.'},  {1, 0, 0, ';'},  {2, 2, 0, 'R'},  {3, 3, 0, 'D'},  {5, 1, 0, 'X'},
        {5, 0, 0, 'M'},  {5, 2, 0, 'M'},  {6, 0, 1, 'F'},  {6, 0, 2, 'O'},  {6, 0, 3, 'P'},  {6, 0, 4, 'Q'},
        {6, 0, 30, '?'}, {6, 0, 0, '?'},  {7, 0, 1, 'U'},  {7, 0, 2, 'Y'},  {7, 0, 3, 'Z'},  {7, 0, 4, 'B'},
        {7, 0, 5, '?'},  {8, 0, 0, 'W'},  {9, 0, 0, 'T'},  {10, 0, 0, 'A'}, {11, 2, 0, 'K'}, {12, 0, 0, 'E'},
        {13, 0, 0, 'V'}, {14, 0, 0, 'S'}, {15, 0, 3, 'L'}, {16, 0, 0, 'a'}, {16, 0, 9, 'j'}, {16, 0, 15, 'p'},
        {16, 0, 16, '?'}, {17, 0, 0, '?'}, {-2, 0, 0, '?'}, {4, 0, 0, 'H'},
    };
    for (const Case& c : cases) {
        TestGame game;
        game.engine.PaintCave(caveLine({"1.."}));
        // Cell (2,0) is written by hand, so no dog record points at it.
        game.f().obj(2, 0) = static_cast<std::int16_t>(c.object);
        game.f().fall(2, 0) = static_cast<std::uint8_t>(c.fall);
        game.f().dir(2, 0) = static_cast<std::uint8_t>(c.dir);
        EXPECT_EQ(DumpCharacter(game.engine, 2, 0), c.expected) << c.object << "/" << c.dir;
    }
}

TEST(Dump, DogCellShowsLowestLiveDogRecordedThere)
{
    TestGame game;
    game.engine.PaintCave(caveLine({"1.2.3"}));
    PlayField& f = game.f();
    f.Dogs[3].X = 2; // dog 3's record points at dog 2's cell
    // The lowest-numbered live dog whose record names the cell wins: dogs 2 and 3 both point here,
    // so '2' is shown.
    EXPECT_EQ(DumpCharacter(game.engine, 2, 0), '2');
    f.Dogs[2].Alive = false;
    EXPECT_EQ(DumpCharacter(game.engine, 2, 0), '3');
    // No live dog record names (4,0) any more, so the dog cell prints as the plain 'H'.
    EXPECT_EQ(DumpCharacter(game.engine, 4, 0), 'H');
    // The multidog line comes before the dogs line, and each dog is listed with '+' if alive or
    // '-' if dead.
    EXPECT_TRUE(DumpState(game.engine, false).find("dogs: 1+ 2- 3+\nmultidog") == std::string::npos);
    EXPECT_NE(DumpState(game.engine, false).find("multidog: yes\ndogs: 1+ 2- 3+\n"), std::string::npos);
}

TEST(Dump, NoDogsAndOneDecimalClock)
{
    TestGame game;
    game.engine.PaintCave(caveLine({";.."}));
    game.f().ElapsedTime = 0.9999999999999999;
    const std::string dump = DumpState(game.engine, false);
    // The clock is rounded to one decimal, so a value just under 1 prints as 1.0.
    EXPECT_NE(dump.find("\ntime: 1.0\n"), std::string::npos);
    // A cave without dogs leaves "dogs:" empty, and the dump ends there.
    EXPECT_TRUE(dump.ends_with("multidog: no\ndogs:\n"));
    game.f().ElapsedTime = 12.3;
    EXPECT_NE(DumpState(game.engine, false).find("\ntime: 12.3\n"), std::string::npos);
}

} // namespace
} // namespace zovuz::test
