// The Editace menu: what it offers, replacing, random replacing, the border and the statistics.
#include "cave_text.h"

#include <gtest/gtest.h>

#include <deque>

using namespace zovuz;
using namespace zovuz::test;

namespace {

// Draws come from a script; the last one repeats.
struct ScriptedRandom {
    std::deque<double> draws;
    double operator()()
    {
        const double r = draws.front();
        // Keeping the last draw lets a one-value script serve any number of picks.
        if (draws.size() > 1)
            draws.pop_front();
        return r;
    }
};

// Opens a 19 × 11 cave built from `top` in the current edition, with a script of one 0.0 draw by
// default.
CaveEditModel modelWith(const Rows& top, std::deque<double> draws = {0.0})
{
    CaveEditModel model(Edition::current(), ScriptedRandom{std::move(draws)});
    model.OpenCave(caveLine(smallCave(top)));
    return model;
}

} // namespace

TEST(EditMenu, RandomItemsFollowTheCountOfTheRightLetter)
{
    struct Case {
        int count;
        bool half, one, five, ten;
    };
    // Each random item needs enough cells in the right choice's letter: one for "1", two for half,
    // five for "5" and ten for "10". Plain replacing is offered even with none.
    const Case cases[] = {
        {0, false, false, false, false}, {1, false, true, false, false}, {2, true, true, false, false},
        {4, true, true, false, false},   {5, true, true, true, false},   {7, true, true, true, false},
        {9, true, true, true, false},    {10, true, true, true, true},   {12, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        CaveEditModel model = modelWith({std::string(c.count, 'D')});
        model.choose(Entry::Diamond, Buttons::Right);
        model.choose(Entry::Stone, Buttons::Left);
        const EditMenu menu = model.editMenu();
        EXPECT_TRUE(menu.replaceShown);
        EXPECT_EQ(menu.random50Shown, c.half);
        EXPECT_EQ(menu.random1Shown, c.one);
        EXPECT_EQ(menu.random5Shown, c.five);
        EXPECT_EQ(menu.random10Shown, c.ten);
    }
}

TEST(EditMenu, CaptionsNameTheTwoChoicesByTheirTooltips)
{
    CaveEditModel model(Edition::current());
    EditMenu menu = model.editMenu();
    // With nothing chosen yet, the right choice is empty and the left one is diamond.
    EXPECT_EQ(menu.replaceCaption, "Nahradit 'Prázdno' za 'Drahokam'");
    EXPECT_EQ(menu.borderCaption, "Vyrobit okraj z 'Drahokam'");

    model.choose(Entry::Amoeba, Buttons::Right);
    model.choose(Entry::SteelWall, Buttons::Left);
    menu = model.editMenu();
    EXPECT_EQ(menu.replaceCaption, "Nahradit 'Améba' za 'Ocelová zeď'");
    EXPECT_EQ(menu.borderCaption, "Vyrobit okraj z 'Ocelová zeď'");

    // the caption names the dog that would really be replaced
    model.choose(Entry::Dog, Buttons::Right);
    model.setDog(3);
    EXPECT_EQ(model.editMenu().replaceCaption, "Nahradit 'Zovuz 3' za 'Ocelová zeď'");

    model.choose(Entry::GrowingWall, Buttons::Left);
    model.setGrowingWall(2);
    // The growing wall's setting leaves its caption unchanged.
    EXPECT_EQ(model.editMenu().borderCaption, "Vyrobit okraj z 'Rostoucí zeď'");
}

TEST(EditMenu, WithTheDogAsLeftChoiceOnlyRestoreAndStatisticsRemain)
{
    CaveEditModel model = modelWith({"DDDDD;;;;"});
    model.choose(Entry::Diamond, Buttons::Right);
    model.choose(Entry::Dog, Buttons::Left);
    EXPECT_FALSE(model.editMenu().replaceShown);
    const CaveRecord before = model.cave();
    // With the dog on the left, no edit happens: each call returns false, the cave stays the same
    // and no undo step is recorded.
    EXPECT_FALSE(model.ReplaceO(1));
    EXPECT_FALSE(model.replaceRandom(1));
    EXPECT_FALSE(model.makeBorder());
    EXPECT_EQ(model.cave(), before);
    EXPECT_FALSE(model.canUndo());
    EXPECT_FALSE(model.statisticsText().empty());
}

TEST(Replace, EveryOrEverySecondCellInReadingOrder)
{
    struct Case {
        const char* name;
        Rows before;
        int r;
        Rows after;
    };
    // Stones are counted in reading order, and with r 2 the 2nd, 4th and so on are replaced. In
    // "R;R;R" / "RR" there are five stones, so those at (2, 0) and (0, 1) become diamonds.
    const Case cases[] = {
        {"every second stone", {"R;R;R", "RR"}, 2, {"R;D;R", "DR"}},
        {"every stone", {"R;R;R", "RR"}, 1, {"D;D;D", "DD"}},
        {"no stone", {";;;"}, 1, {";;;"}},
        {"a single stone, every second", {";R;"}, 2, {";R;"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CaveEditModel model = modelWith(c.before);
        model.choose(Entry::Stone, Buttons::Right);
        // ReplaceO reports whether any cell changed; the left choice stays at its default,
        // diamond.
        EXPECT_EQ(model.ReplaceO(c.r), c.before != c.after);
        EXPECT_EQ(topRows(model, c.after.size()), padded(c.after));
    }
}

TEST(Replace, TheAmoebaCounterFollowsEveryReplacedCell)
{
    struct Case {
        const char* name;
        int left, right;
        int amoebaAfter;
    };
    // 4 amoeba cells and 7 earth cells
    const Rows cave = {"AA;;;", "A;;;A;"};
    // The counter gains what the left letter adds and loses what the right letter removes. That
    // gives 4 + 7 = 11 for earth, 4 − 4 = 0 for amoeba, and 4 when both are amoeba.
    const Case cases[] = {
        {"amoeba for earth", Entry::Amoeba, Entry::Earth, 11},
        {"diamond for amoeba", Entry::Diamond, Entry::Amoeba, 0},
        {"amoeba for amoeba", Entry::Amoeba, Entry::Amoeba, 4},
        {"stone for earth", Entry::Stone, Entry::Earth, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CaveEditModel model = modelWith(cave);
        model.choose(c.left, Buttons::Left);
        model.choose(c.right, Buttons::Right);
        model.ReplaceO(1);
        EXPECT_EQ(model.amoebaCount(), c.amoebaAfter);
        // The running counter must agree with a fresh count of 'A' cells after every case.
        EXPECT_EQ(model.amoebaCount(), model.NuOfOb('A'));
    }
}

TEST(Replace, UsesTheLettersTheChangeableEntriesHoldNow)
{
    CaveEditModel model = modelWith({"FOFQ", "1;;;"});
    model.choose(Entry::Firefly, Buttons::Right);
    // Firefly facing 0 holds 'F', so only the two 'F' cells are replaced, not 'O' or 'Q'; the
    // butterfly at facing 2 writes 'Z'.
    model.setFireflyFacing(0);
    model.choose(Entry::Butterfly, Buttons::Left);
    model.setButterflyFacing(2);
    model.ReplaceO(1);
    EXPECT_EQ(topRows(model, 2), padded({"ZOZQ", "1;;;"}));

    model.choose(Entry::Dog, Buttons::Right);
    model.choose(Entry::Earth, Buttons::Left);
    model.ReplaceO(1);
    EXPECT_EQ(topRows(model, 2), padded({"ZOZQ", ";;;;"})) << "the dog as right choice is replaced too";
}

TEST(RandomReplace, ReplacesTheAskedNumberOfDifferentCells)
{
    struct Case {
        const char* name;
        int count;
        std::deque<double> draws;
        Rows after;
    };
    // seven diamonds; each draw picks among the diamonds still left, in reading order
    const Rows before = {"D;D;D", "DD;;D", ";D"};
    // The expected rows match taking, for each pick, the diamond at index floor(draw × diamonds
    // left). With 0.5, 7 left gives index 3, (0, 1); then 6 gives (1, 1), 5 gives (4, 0), 4 gives
    // (4, 1) and 3 gives (2, 0). Count 0 asks for half, 7 / 2 = 3. A draw of 1.0 would give index
    // 7 and is held to the last diamond.
    const Case cases[] = {
        {"half of seven is three, first ones", 0, {0.0}, {"R;R;R", "DD;;D", ";D"}},
        {"half of seven is three, last ones", 0, {0.99}, {"D;D;D", "DR;;R", ";R"}},
        {"five", 5, {0.5}, {"D;R;R", "RR;;R", ";D"}},
        {"one", 1, {0.3}, {"D;D;R", "DD;;D", ";D"}},
        {"ten asked, seven there", 10, {0.0}, {"R;R;R", "RR;;R", ";R"}},
        {"a draw of 1.0 stays inside", 1, {1.0}, {"D;D;D", "DD;;D", ";R"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CaveEditModel model = modelWith(before, c.draws);
        model.choose(Entry::Diamond, Buttons::Right);
        model.choose(Entry::Stone, Buttons::Left);
        EXPECT_TRUE(model.replaceRandom(c.count));
        EXPECT_EQ(topRows(model, 3), padded(c.after));
        ASSERT_TRUE(model.undo()) << "one step";
        EXPECT_EQ(topRows(model, 3), padded(before));
        EXPECT_FALSE(model.canUndo());
    }
}

TEST(RandomReplace, SystemRandomReplacesExactlyTheAskedNumber)
{
    CaveEditModel model(Edition::current());
    // 40 × 20 = 800 diamonds. Count 0 turns half of them, 400, into amoeba, and the next call with
    // 10 takes ten of the 400 left, leaving 390.
    model.OpenCave(caveLine(Rows(20, std::string(40, 'D'))));
    model.choose(Entry::Diamond, Buttons::Right);
    model.choose(Entry::Amoeba, Buttons::Left);
    model.replaceRandom(0);
    EXPECT_EQ(model.NuOfOb('A'), 400);
    EXPECT_EQ(model.amoebaCount(), 400);
    model.replaceRandom(10);
    EXPECT_EQ(model.NuOfOb('D'), 390);
}

TEST(Border, WritesTheLeftLetterAllAroundTheCave)
{
    // Amoeba starts at (0, 0) and (0, 10), both on the border, and at (1, 1) inside.
    CaveEditModel model = modelWith({"A;;", ";A;", "", "", "", "", "", "", "", "", "A"});
    model.choose(Entry::Amoeba, Buttons::Left);
    const CaveRecord before = model.cave();
    ASSERT_TRUE(model.makeBorder());
    int changed = 0;
    for (int y = 0; y < 11; ++y)
        for (int x = 0; x < 19; ++x)
            changed += model.cell(x, y) != before.cell(x, y);
    // A 19 × 11 frame has 2 × 19 + 2 × 9 = 56 cells.
    EXPECT_EQ(changed, 56 - 2) << "two border cells held amoeba already";
    const Rows expected = {
        "AAAAAAAAAAAAAAAAAAA", "AA................A", "A.................A", "A.................A",
        "A.................A", "A.................A", "A.................A", "A.................A",
        "A.................A", "A.................A", "AAAAAAAAAAAAAAAAAAA",
    };
    // Inside the frame, only the amoeba at (1, 1) and the earth beside it at (2, 1) differ from
    // '.'.
    Rows withEarth = expected;
    withEarth[1][2] = ';';
    EXPECT_EQ(rowsOf(model.cave()), withEarth);
    // The count is fifty-six frame cells plus the inner one at (1, 1), so the amoeba counter
    // follows the border too.
    EXPECT_EQ(model.amoebaCount(), 56 + 1);
}

TEST(Border, OfSteelWallCountsFiftySixCellsOnTheSmallestCave)
{
    CaveEditModel model = modelWith({});
    model.choose(Entry::SteelWall, Buttons::Left);
    model.makeBorder();
    // The cave starts with no steel wall, so all 56 come from the frame.
    EXPECT_EQ(model.NuOfOb('W'), 56);
}

TEST(Statistics, ReportOfTheNewCave)
{
    CaveEditModel model(Edition::current());
    model.OpenCave(NewCaveLine());
    // Walls, steel wall, creatures, slime, magic wall and growing wall are listed without a share;
    // the others carry one with a comma and two decimals.
    EXPECT_EQ(model.statisticsText(), "V této komnatě se nachází :\r\n"
                                      "   000× Prázdno (00,00%)\r\n"
                                      "   503× Hlína (83,83%)\r\n"
                                      "   000× Drahokam (00,00%)\r\n"
                                      "   000× Kámen (00,00%)\r\n"
                                      "   000× Zeď\r\n"
                                      "   095× Ocelová zeď\r\n"
                                      "   000× Světluška\r\n"
                                      "   000× Motýl\r\n"
                                      "   000× Améba (00,00%)\r\n"
                                      "   000× Bláto\r\n"
                                      "   000× Kouzelný kámen (00,00%)\r\n"
                                      "   000× Kouzelná zeď\r\n"
                                      "   000× Rostoucí zeď\r\n");
}

TEST(Statistics, CountsAndSharesWithTheirPatterns)
{
    struct Case {
        const char* name;
        int width, height, diamonds;
        const char* line;
    };
    // The count is padded to three digits, or to four once the cave has 1000 cells. The share is
    // the count over all cells, rounded to hundredths: 5 / 999 is 0.5005 %, shown as 00,50; 1 /
    // 209 is 0.478 %, shown as 00,48; and a full 1000-cell cave shows 100,00.
    const Case cases[] = {
        {"600 cells, 12 diamonds", 30, 20, 12, "   012× Drahokam (02,00%)\r\n"},
        {"999 cells", 37, 27, 5, "   005× Drahokam (00,50%)\r\n"},
        {"1000 cells", 40, 25, 12, "   0012× Drahokam (01,20%)\r\n"},
        {"every cell", 40, 25, 1000, "   1000× Drahokam (100,00%)\r\n"},
        {"rounded to hundredths", 19, 11, 1, "   001× Drahokam (00,48%)\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rows rows(c.height, std::string(c.width, '.'));
        for (int i = 0; i < c.diamonds; ++i)
            rows[i / c.width][i % c.width] = 'D';
        CaveEditModel model(Edition::current());
        model.OpenCave(caveLine(rows));
        EXPECT_NE(model.statisticsText().find(c.line), std::string::npos) << model.statisticsText();
    }
}

TEST(Statistics, ChangeableEntriesCountOnlyTheLetterTheyHoldNow)
{
    CaveEditModel model = modelWith({"FFOPQ", "UBBE"});
    model.setButterflyFacing(3); // "B"
    model.setFireflyFacing(0);   // "F"
    const std::string text = model.statisticsText();
    // Only cells in the letter each entry holds now are counted: two 'F' and two 'B'. One cell
    // counts for the growing wall.
    EXPECT_NE(text.find("   002× Světluška\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("   002× Motýl\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("   001× Rostoucí zeď\r\n"), std::string::npos) << text;
    model.setFireflyFacing(1);
    // After the facing changes, only one cell of the new letter is in the cave.
    EXPECT_NE(model.statisticsText().find("   001× Světluška\r\n"), std::string::npos);
}
