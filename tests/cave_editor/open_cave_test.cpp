// Opening a cave in the editor: sizes, the palette after loading, the line handed back.
#include "cave_text.h"

#include "cave/cp1250.h"

#include <gtest/gtest.h>

using namespace zovuz;
using namespace zovuz::test;

namespace {

// filled(0, 0, c) gives no rows at all; the "empty line" case uses it.
Rows filled(int width, int height, char c)
{
    return Rows(height, std::string(width, c));
}

} // namespace

TEST(OpenCave, BringsTheSizeIntoTheEditorsLimits)
{
    // Each case gives the size written into the line and the size the editor is expected to open
    // it at.
    struct Case {
        const char* name;
        int width, height;
        int openedWidth, openedHeight;
    };
    // The limits are 19 to 80 wide and 11 to 50 high. For example, "narrow" 10x20 opens as 19x20,
    // and an empty line opens as 19x11.
    const Case cases[] = {
        {"narrow", 10, 20, 19, 20}, {"low", 30, 5, 30, 11},      {"81 wide", 81, 20, 80, 20},
        {"51 high", 30, 51, 30, 50}, {"both too big", 81, 51, 80, 50}, {"smallest", 19, 11, 19, 11},
        {"largest", 80, 50, 80, 50}, {"empty line", 0, 0, 19, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CaveEditModel model(Edition::current());
        model.OpenCave(caveLine(filled(c.width, c.height, 'A')));
        EXPECT_EQ(model.width(), c.openedWidth);
        EXPECT_EQ(model.height(), c.openedHeight);
        // kept cells keep their letter, added cells are empty, and nothing outside the cave remains
        for (int y = 0; y < MaxLineHeight; ++y)
            for (int x = 0; x < MaxLineWidth; ++x) {
                // A cell keeps its letter only if it lies inside both sizes. For "narrow", cells
                // x<10 and y<20 are 'A', and columns 10 to 18 are '.'.
                const bool kept = x < std::min(c.width, c.openedWidth) && y < std::min(c.height, c.openedHeight);
                ASSERT_EQ(model.cell(x, y), kept ? 'A' : '.') << x << "," << y;
            }
        // Only kept cells count. For example, 81x20 gives 80*20 = 1600, and "narrow" gives 10*20 =
        // 200.
        EXPECT_EQ(model.amoebaCount(), std::min(c.width, 80) * std::min(c.height, 50));
        EXPECT_EQ(model.formality().width, std::to_string(c.openedWidth));
        EXPECT_EQ(model.formality().height, std::to_string(c.openedHeight));
        // Parsing the returned line shows that the opened size, not the source size, is what gets
        // written back.
        const CaveRecord back = ParseCave(model.caveLine());
        EXPECT_EQ(back.Width, c.openedWidth);
        EXPECT_EQ(back.Height, c.openedHeight);
        EXPECT_FALSE(model.isChanged());
    }
}

TEST(OpenCave, An81WideCaveLosesItsLastColumnForGood)
{
    Rows rows = filled(81, 11, ';');
    // The 'D' sits in column 80, which is cut off. The 'R' in column 79 survives.
    rows[3][80] = 'D';
    rows[3][79] = 'R';
    CaveEditModel model(Edition::current());
    model.OpenCave(caveLine(rows));
    EXPECT_EQ(model.cell(79, 3), 'R');
    EXPECT_EQ(model.cell(80, 3), '.');
    Rows expected = filled(80, 11, ';');
    expected[3][79] = 'R';
    // The returned line holds exactly 80x11 cells, so the cut column never comes back.
    EXPECT_EQ(rowsOf(ParseCave(model.caveLine())), expected);
}

TEST(OpenCave, TheNewCaveComesBackUnchanged)
{
    CaveEditModel model(Edition::current());
    model.OpenCave(NewCaveLine());
    EXPECT_EQ(model.caveLine(), NewCaveLine());
    EXPECT_EQ(cp1250ToUtf8(model.formality().name), "Nepojmenovaná");
    EXPECT_EQ(cp1250ToUtf8(model.formality().descr), "Nepopsaná.");
    EXPECT_EQ(model.formality().tileSet, 2);
    // The new cave gives non-zero scroll ranges. A 19x11 cave, tested next, gives none.
    EXPECT_EQ(model.hScrollMax(), 22);
    EXPECT_EQ(model.vScrollMax(), 18);
}

TEST(OpenCave, ACaveOfTheEditorsSmallestSizeNeedsNoScrolling)
{
    CaveEditModel model(Edition::current());
    // smallCave with no rows still opens at 19x11, the smallest size.
    model.OpenCave(caveLine(smallCave({})));
    EXPECT_EQ(model.hScrollMax(), 0);
    EXPECT_EQ(model.vScrollMax(), 0);
}

TEST(OpenCave, UnknownLettersStayAndAreWrittenBack)
{
    // The letters '?', ' ' and '#' are kept exactly as written and come back unchanged.
    Rows rows = smallCave({"?; #"});
    CaveEditModel model(Edition::current());
    model.OpenCave(caveLine(rows));
    EXPECT_EQ(rowsOf(ParseCave(model.caveLine())), rows);
}

TEST(OpenCave, ALineThatEndsEarlyOpensWithBlankCells)
{
    std::string line = caveLine(smallCave({"DDD"}));
    // Removing 19*11 characters and adding back 2 keeps only the first two cell characters of the
    // line. Cells past the end read as ' ', not '.'.
    line.resize(line.size() - 19 * 11 + 2); // only the first two cells
    CaveEditModel model(Edition::current());
    model.OpenCave(line);
    EXPECT_EQ(model.cell(0, 0), 'D');
    EXPECT_EQ(model.cell(1, 0), 'D');
    EXPECT_EQ(model.cell(2, 0), ' ');
    EXPECT_EQ(model.cell(18, 10), ' ');
}

TEST(OpenCave, PaletteShowsTheLastFacingsMetColumnByColumn)
{
    // Read row by row the last firefly would be the "Q"; column by column it is the "F".
    const Rows rows = smallCave({
        ".F.Z.V.3",
        "........",
        ".......1",
        "Q..U..E.",
    });
    CaveEditModel model(Edition::current());
    // Dog 5 and both button choices are set before opening. Opening resets the dog entry but keeps
    // the choices.
    model.setDog(5);
    model.choose(Entry::Stone, Buttons::Left);
    model.choose(Entry::Amoeba, Buttons::Right);
    model.OpenCave(caveLine(rows));
    // Scanning column by column, the 'F' in column 1 is met after the 'Q' in column 0. Likewise
    // 'U' is in column 3 and 'E' in column 6.
    EXPECT_EQ(model.letterOf(Entry::Firefly), 'F');
    EXPECT_EQ(model.letterOf(Entry::Butterfly), 'U');
    EXPECT_EQ(model.letterOf(Entry::GrowingWall), 'E');
    EXPECT_EQ(model.CurrentDog(), 1) << "the dog entry shows dog 1 whatever dogs the cave has";
    EXPECT_EQ(model.choice(Buttons::Left), Entry::Stone) << "opening keeps the choices";
    EXPECT_EQ(model.choice(Buttons::Right), Entry::Amoeba);

    const Rows lastIsQ = smallCave({"..F", "", "Q.."});
    model.OpenCave(caveLine(lastIsQ));
    EXPECT_EQ(model.letterOf(Entry::Firefly), 'F') << "column 2 comes after column 0";
    // Here 'Q' is in column 2, after 'F' in column 0, so the palette takes the 'Q' and its facing.
    model.OpenCave(caveLine(smallCave({"F.Q"})));
    EXPECT_EQ(model.letterOf(Entry::Firefly), 'Q');
    EXPECT_EQ(model.fireflyFacing(), 3);
}

TEST(OpenCave, ACaveWithoutCreaturesKeepsThePaletteFacings)
{
    CaveEditModel model(Edition::current());
    // The new cave has no creatures, so the facings set here survive opening and decide the
    // letters checked below.
    model.setFireflyFacing(2);
    model.setButterflyFacing(1);
    model.setGrowingWall(2);
    model.OpenCave(NewCaveLine());
    EXPECT_EQ(model.letterOf(Entry::Firefly), 'P');
    EXPECT_EQ(model.letterOf(Entry::Butterfly), 'Y');
    EXPECT_EQ(model.letterOf(Entry::GrowingWall), 'V');
}

TEST(OpenCave, FillsThePropertyBoxesWithTheirPatterns)
{
    CaveRecord cave = newCaveRecord();
    // Each value is shorter than its box pattern, to show zero padding: 7 becomes "007", 3 becomes
    // "03", and the one-digit slime box shows "4".
    cave.TimeLimit = 7;
    cave.DiamondsNeeded = 45;
    cave.DiamondPoints = 3;
    cave.DiamondPointsOpen = 12;
    cave.MagicWallTime = 5;
    cave.AmoebaTime = 150;
    cave.SlimePermeability = 4;
    CaveEditModel model(Edition::current());
    model.OpenCave(CaveToLine(cave));
    EXPECT_EQ(model.propertyText(PropertyBox::Cas), "007");
    EXPECT_EQ(model.propertyText(PropertyBox::Treba), "045");
    EXPECT_EQ(model.propertyText(PropertyBox::Bz1), "03");
    EXPECT_EQ(model.propertyText(PropertyBox::Bz1O), "12");
    EXPECT_EQ(model.propertyText(PropertyBox::MW), "005");
    EXPECT_EQ(model.propertyText(PropertyBox::Amb), "150");
    EXPECT_EQ(model.propertyText(PropertyBox::SlPerm), "4");
}

TEST(OpenCave, EditionWithoutSlimeReadsAndWritesItsOwnLines)
{
    CaveEditModel model(Edition::get(EditionId::V0999));
    // This edition reads and writes lines without the slime field, hence the false flag. The line
    // it writes back is 635 characters long and parses with the same flag.
    model.OpenCave(NewCaveLine(false));
    EXPECT_EQ(model.width(), 30);
    EXPECT_EQ(cp1250ToUtf8(model.cave().Name), "Nepojmenovaná");
    click(model, 3, 3, Buttons::Left);
    const std::string line = model.caveLine();
    EXPECT_EQ(line.size(), 635u);
    EXPECT_EQ(ParseCave(line, false).cell(3, 3), 'D');
}

TEST(OpenCave, StartsAFreshHistory)
{
    CaveEditModel model(Edition::current());
    model.OpenCave(NewCaveLine());
    click(model, 3, 3, Buttons::Left);
    ASSERT_TRUE(model.canUndo());
    // Opening again clears both undo and redo and resets isChanged.
    model.OpenCave(NewCaveLine());
    EXPECT_FALSE(model.canUndo());
    EXPECT_FALSE(model.canRedo());
    EXPECT_FALSE(model.isChanged());
}
