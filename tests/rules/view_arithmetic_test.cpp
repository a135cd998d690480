// Where the cave picture lies in the viewport, and the scroll step that follows the active dog.

#include <gtest/gtest.h>

#include "support/cave_fixture.h"

namespace zovuz::test {
namespace {

std::vector<std::string> caveWithDogAt(int width, int height, int x, int y)
{
    std::vector<std::string> rows(static_cast<std::size_t>(height), std::string(static_cast<std::size_t>(width), '.'));
    rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = '1';
    return rows;
}

TEST(ViewArithmetic, StartCentresTheDogWithinTheCave)
{
    struct Case {
        int width, height, x, y;
        int leftCells, topCells;
    };
    const Case cases[] = {
        {30, 20, 2, 2, 0, 0},
        {30, 20, 25, 18, -11, -9},  // the rightmost and lowest positions
        {30, 20, 14, 8, -5, -3},    // column 14 lands in the tenth visible column, row 8 in the sixth
        {15, 20, 0, 2, 4, 0},       // narrower than the view: against its right edge
        {15, 20, 14, 2, 4, 0},
        {40, 11, 39, 10, -21, 0},
    };
    for (const Case& c : cases) {
        TestGame game;
        game.play(caveWithDogAt(c.width, c.height, c.x, c.y));
        EXPECT_EQ(game.engine.viewLeft(), c.leftCells * 50) << c.width << " " << c.x;
        EXPECT_EQ(game.engine.viewTop(), c.topCells * 50) << c.height << " " << c.y;
    }
}

TEST(ViewArithmetic, CellSizeScalesTheArithmetic)
{
    TestGame game;
    game.engine.setCellSize(32);
    game.play(caveWithDogAt(30, 20, 25, 18));
    EXPECT_EQ(game.engine.viewLeft(), -11 * 32);
    EXPECT_EQ(game.engine.idtop(0), 0);
}

TEST(ViewArithmetic, ViewFollowsAWalkingDogOneCellPerTick)
{
    TestGame game;
    game.replay(caveWithDogAt(40, 11, 9, 5), {"QhABC ", "QhABC ", "QhABC ", "QAAB ", "QAAB "});
    EXPECT_EQ(game.engine.viewLeft(), 0);
    std::vector<int> lefts;
    for (int i = 0; i < 5; ++i) {
        game.engine.Tick();
        lefts.push_back(game.engine.viewLeft() / 50);
    }
    EXPECT_EQ(lefts, (std::vector<int>{-1, -2, -3, -3, -3}));
}

TEST(ViewArithmetic, ViewCatchesUpAfterAJumpOneCellPerAxis)
{
    TestGame game;
    game.play(caveWithDogAt(40, 30, 30, 20));
    game.f().Dogs[1].X = 5;  // as if the dog were far from where the view stands
    game.f().Dogs[1].Y = 3;
    game.view.clear();
    game.engine.Tick();
    EXPECT_EQ(game.engine.viewLeft(), -20 * 50);
    EXPECT_EQ(game.engine.viewTop(), -14 * 50);
    EXPECT_EQ(game.view.callsStartingWith("view"), std::vector<std::string>{"view -1000 -700"});
}

TEST(ViewArithmetic, StandingDogLeavesTheViewAlone)
{
    TestGame game;
    game.play(caveWithDogAt(40, 30, 30, 20));
    game.view.clear();
    game.ticks(3);
    EXPECT_TRUE(game.view.callsStartingWith("view").empty());
}

} // namespace
} // namespace zovuz::test
