/*
 * Checks what painting a cave line does to a fresh engine: the field's size, the steel ring one
 * cell outside it, the object, fall and heading each letter gives, which dogs exist and whether
 * the game has several, and the view calls set-up makes. Each test builds its own TestGame, paints
 * rows with caveLine or NewCaveLine, and reads the result through game.f() and the RecordingView's
 * call log. One test paints twice on the same engine to prove the second set-up clears what the
 * first left behind, and one runs Start to check the greeting.
 */
#include <gtest/gtest.h>

#include "cave/cave_line.h"
#include "cave/kodovani.h"
#include "support/cave_fixture.h"

namespace zovuz::test {
namespace {

TEST(SetUp, NewCaveBuildsRingDogAndExit)
{
    TestGame game;
    game.engine.PaintCave(NewCaveLine());
    const PlayField& f = game.f();
    EXPECT_EQ(f.Width, 30);
    EXPECT_EQ(f.Height, 20);
    EXPECT_EQ(f.DogCount, 1);
    EXPECT_FALSE(f.MultiDog);
    EXPECT_EQ(f.ActiveDog, 1);
    EXPECT_EQ(f.Dogs[1].X, 2);
    EXPECT_EQ(f.Dogs[1].Y, 2);
    EXPECT_TRUE(f.Dogs[1].Alive);
    // The exit sits in the last column, one row above the bottom row.
    EXPECT_EQ(f.obj(29, 18), Obj::Exit);
    EXPECT_EQ(f.TimeLimit, 150);
    EXPECT_FALSE(f.ExitOpen);
    // Coordinates -1 and 30 (or 20) lie just outside the 30 by 20 cave, so the ring lives in those
    // cells and obj must accept them.
    for (int x = -1; x <= 30; ++x) {
        EXPECT_EQ(f.obj(x, -1), Obj::SteelWall);
        EXPECT_EQ(f.obj(x, 20), Obj::SteelWall);
    }
    for (int y = -1; y <= 20; ++y) {
        EXPECT_EQ(f.obj(-1, y), Obj::SteelWall);
        EXPECT_EQ(f.obj(30, y), Obj::SteelWall);
    }
    // Set-up sends exactly these two white messages, in this order, hides the dog panel once and,
    // with one dog, never shows it.
    EXPECT_EQ(game.view.callsStartingWith("message"),
              (std::vector<std::string>{messageCall("Nahrávám komnatu...", Colours::White),
                                        messageCall("Komnata nahrána.", Colours::White)}));
    EXPECT_EQ(game.view.count("panel hide"), 1);
    EXPECT_EQ(game.view.callsStartingWith("panel show").size(), 0u);
}

TEST(SetUp, LettersGiveCodesFallAndHeading)
{
    struct Case {
        char letter;
        int object;
        int fall;
        int dir;
    };
    // Creature letters differ only in heading, 1 to 4 for objects 6 and 7; 'L' is the only other
    // letter with a heading; 'R', 'D' and 'K' start with fall 2 and 'X' with fall 1; '3' and 'H'
    // give the same object.
    const Case cases[] = {
        {'.', 0, 0, 0},  {';', 1, 0, 0},  {'R', 2, 2, 0},  {'D', 3, 2, 0},  {'X', 5, 1, 0},  {'M', 5, 0, 0},
        {'W', 8, 0, 0},  {'T', 9, 0, 0},  {'A', 10, 0, 0}, {'K', 11, 2, 0}, {'E', 12, 0, 0}, {'V', 13, 0, 0},
        {'S', 14, 0, 0}, {'L', 15, 0, 2}, {'F', 6, 0, 1},  {'O', 6, 0, 2},  {'P', 6, 0, 3},  {'Q', 6, 0, 4},
        {'U', 7, 0, 1},  {'Y', 7, 0, 2},  {'Z', 7, 0, 3},  {'B', 7, 0, 4},  {'3', 4, 0, 0},  {'H', 4, 0, 0},
        // A cell character without a tile becomes empty, and so does the cave editor's hidden dog 0.
        {'0', 0, 0, 0},  {' ', 0, 0, 0},  {'?', 0, 0, 0},  {'\0', 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("letter ") + c.letter);
        TestGame game;
        // Leave stale values in the cell first, so that the set-up must overwrite them.
        game.engine.PaintCave(caveLine({"1SRF"}));
        // Fall 3 and heading 7 are values no letter in the table gives, so any of them left over
        // by the second PaintCave would fail the checks.
        game.f().fall(1, 0) = 3;
        game.f().dir(1, 0) = 7;
        std::string row = "1.";
        row[1] = c.letter;
        // Dog 1 opens the row and both rows are padded to four columns, so only cell (1,0) changes
        // from case to case.
        game.engine.PaintCave(caveLine({row + "..", "...."}));
        EXPECT_EQ(game.f().obj(1, 0), c.object);
        EXPECT_EQ(game.f().fall(1, 0), c.fall);
        EXPECT_EQ(game.f().dir(1, 0), c.dir);
    }
}

TEST(SetUp, LastDogInReadingOrderDecidesMultiDog)
{
    struct Case {
        std::vector<std::string> rows;
        bool multiDog;
        int dogCount;
    };
    // MultiDog follows the dog met last in row-major order, true only when that dog is not dog 1;
    // DogCount is the highest dog number painted, 5 for "1.5" although dogs 2 to 4 are absent.
    const Case cases[] = {
        {{"1..", "..2"}, true, 2},
        {{"2..", "..1"}, false, 2},
        {{"..2", "1.."}, false, 2},
        {{"1.2", "..."}, true, 2},
        {{"1.5", "..."}, true, 5},
        {{"H.1", "..."}, false, 1},
    };
    for (const Case& c : cases) {
        TestGame game;
        game.engine.PaintCave(caveLine(c.rows));
        EXPECT_EQ(game.f().MultiDog, c.multiDog) << c.rows[0] << "/" << c.rows[1];
        EXPECT_EQ(game.f().DogCount, c.dogCount) << c.rows[0] << "/" << c.rows[1];
    }
}

TEST(SetUp, PanelShowsMissingDogsDead)
{
    TestGame game;
    game.engine.PaintCave(caveLine({"1...5"}));
    // Dog 1 takes position 0 as the active dog, the absent dogs 2 to 4 show as dead, dog 5 shows
    // its number, and the panel is hidden first and shown with a count of 5 last.
    EXPECT_EQ(game.view.callsStartingWith("panel"),
              (std::vector<std::string>{"panel hide", "panel 0 active 1", "panel 1 dead 2", "panel 2 dead 3",
                                        "panel 3 dead 4", "panel 4 numbered 5", "panel show 5"}));
    // Set-up leaves the normal pose in the dog slot after painting dog 5 with its number.
    const auto pictures = game.view.callsStartingWith("dog");
    EXPECT_EQ(pictures, (std::vector<std::string>{"dog front", "dog numbered 5", "dog front"}));
}

TEST(SetUp, LaterOfHAndOneIsDogOne)
{
    TestGame game;
    // 'H' comes first in reading order and '1' later, so dog 1's recorded cell is (2,1).
    game.engine.PaintCave(caveLine({"H..", "..1"}));
    EXPECT_EQ(game.f().Dogs[1].X, 2);
    EXPECT_EQ(game.f().Dogs[1].Y, 1);
    EXPECT_EQ(game.f().obj(0, 0), Obj::Dog); // still a dog cell, but no dog's recorded cell
}

TEST(SetUp, LargestCaveRingUsesLastGridColumnAndRow)
{
    TestGame game;
    // The ring of an 81 by 51 cave lies at column 81 and row 51, one past the last cave cell, so
    // the grids must reach those indices.
    std::vector<std::string> rows(51, std::string(81, ';'));
    rows[0][0] = '1';
    game.engine.PaintCave(caveLine(rows));
    EXPECT_EQ(game.f().Width, 81);
    EXPECT_EQ(game.f().Height, 51);
    EXPECT_EQ(game.f().obj(81, 10), Obj::SteelWall);
    EXPECT_EQ(game.f().obj(10, 51), Obj::SteelWall);
    EXPECT_EQ(game.f().obj(81, 51), Obj::SteelWall);
}

TEST(SetUp, SecondCaveStartsFreshDogsAndDoneMarks)
{
    TestGame game;
    game.engine.PaintCave(caveLine({"1.3.", "...."}));
    // A done mark, the magic wall state and the elapsed time are set by hand after the first cave,
    // which also had dog 3, so the second PaintCave must clear each of them and dog 3's slot.
    game.f().done(1, 1) = true;
    game.f().MagicWallState = 1;
    game.f().ElapsedTime = 12.3;
    game.engine.PaintCave(caveLine({"..1", "..."}));
    const PlayField& f = game.f();
    EXPECT_EQ(f.DogCount, 1);
    EXPECT_FALSE(f.Dogs[3].Alive);
    EXPECT_EQ(f.Dogs[3].X, 0);
    EXPECT_EQ(f.Dogs[3].Y, 0);
    EXPECT_FALSE(f.done(1, 1));
    EXPECT_EQ(f.MagicWallState, 0);
    EXPECT_EQ(f.ElapsedTime, 0.0);
    EXPECT_FALSE(f.MultiDog);
}

TEST(SetUp, GameStartsRecordingWithScrambledCaveLine)
{
    TestGame game;
    const std::string line = caveLine({"1.;"});
    game.engine.PaintCave(line);
    const std::string& buffer = game.engine.RecordBuffer();
    // The buffer ends in CR LF; what comes before it must decode back to the painted line exactly.
    ASSERT_TRUE(buffer.ends_with("\r\n"));
    EXPECT_EQ(Decode(buffer.substr(0, buffer.size() - 2)), line);
    EXPECT_FALSE(game.engine.recording()); // the record box starts unticked
}

TEST(SetUp, StartGreetsOneOrSeveralDogs)
{
    struct Case {
        std::vector<std::string> rows;
        std::string message;
    };
    // The greeting follows MultiDog, not DogCount: "2.1" ends in dog 1, so it gets the one-dog
    // message although DogCount is 2; the wording for 3 dogs differs from that for 5 and 7.
    const Case cases[] = {
        {{"1.."}, "Zovuz se narodil."},
        {{"2.1"}, "Zovuz se narodil."},
        {{"1.3"}, "Narodili se 3 Zovuzové"},
        {{"1.7"}, "Narodilo se 7 Zovuzů"},
        {{"1.5"}, "Narodilo se 5 Zovuzů"},
    };
    for (const Case& c : cases) {
        TestGame game;
        game.play(c.rows);
        // The greeting must be the last view call Start makes, and the game timer must be running
        // afterwards.
        EXPECT_EQ(game.view.calls.back(), messageCall(c.message, Colours::White)) << c.rows[0];
        EXPECT_TRUE(game.engine.running());
    }
}

} // namespace
} // namespace zovuz::test
