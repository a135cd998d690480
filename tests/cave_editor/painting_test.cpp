// Painting on the canvas and choosing palette entries.
#include "cave_text.h"

#include <gtest/gtest.h>

#include <functional>

using namespace zovuz;
using namespace zovuz::test;

namespace {

// One row of the painting table: a cave given by its top rows, the palette changes made before the
// click, one click at cell (x, y) with a button state, and the rows and amoeba counter expected
// afterwards.
struct PaintCase {
    const char* name;
    Rows before;                              // top rows of a 19 x 11 cave
    std::function<void(CaveEditModel&)> setUp; // choices and palette before the click
    // x and y are cell coordinates, not pixels, and buttons holds one of the Buttons values that
    // click passes on unchanged.
    int x, y, buttons;
    Rows after;
    // The model's amoeba counter expected after the click; the loop also checks that it equals the
    // real number of 'A' cells.
    int amoeba;
};

// Leaves the starting palette in place: left paints Diamond and right paints Empty, as the Palette
// tests check.
void noSetUp(CaveEditModel&) {}

} // namespace

TEST(Painting, ClickPaintsWithTheChoiceOfItsButtonState)
{
    // Each helper returns a fresh closure that captures the entry by value, so every case keeps
    // its own choice after the table is built.
    const auto chooseLeft = [](int entry) { return [entry](CaveEditModel& m) { m.choose(entry, Buttons::Left); }; };
    const auto chooseRight = [](int entry) { return [entry](CaveEditModel& m) { m.choose(entry, Buttons::Right); }; };
    // Choosing the dog and then setting its number makes the left choice paint that digit:
    // dogLeft(3) paints '3'.
    const auto dogLeft = [](int n) {
        return [n](CaveEditModel& m) {
            m.choose(Entry::Dog, Buttons::Left);
            m.setDog(n);
        };
    };
    // Middle and LeftAndRight paint empty even after Stone was chosen for right. In "amoeba over
    // diamond" the counter starts at 1 for "DA" and ends at 2 for "AA". In "dog 3 moves", the old
    // '3' at (4, 0) becomes '.' when 3 is painted at (1, 1), while a different dog such as '1'
    // stays where it is.
    const PaintCase cases[] = {
        {"left paints the diamond", {";;;"}, noSetUp, 1, 0, Buttons::Left, {";D;"}, 0},
        {"right paints empty", {";;;"}, noSetUp, 1, 0, Buttons::Right, {";.;"}, 0},
        {"middle paints empty", {";;;"}, chooseRight(Entry::Stone), 1, 0, Buttons::Middle, {";.;"}, 0},
        {"both buttons paint empty", {";;;"}, chooseRight(Entry::Stone), 2, 0, Buttons::LeftAndRight, {";;."}, 0},
        {"amoeba over amoeba keeps the counter", {"AA"}, chooseLeft(Entry::Amoeba), 0, 0, Buttons::Left, {"AA"}, 2},
        {"empty over amoeba lowers it", {"AA"}, noSetUp, 0, 0, Buttons::Right, {".A"}, 1},
        {"amoeba over diamond raises it", {"DA"}, chooseLeft(Entry::Amoeba), 0, 0, Buttons::Left, {"AA"}, 2},
        {"dog 3 moves from where it stood", {"....3", ".;;"}, dogLeft(3), 1, 1, Buttons::Left, {".....", ".3;"}, 0},
        {"dog 3 leaves other dogs alone", {"1..3", ".;;"}, dogLeft(3), 1, 1, Buttons::Left, {"1...", ".3;"}, 0},
        {"dog painted on its own cell stays", {"3"}, dogLeft(3), 0, 0, Buttons::Left, {"3"}, 0},
        {"dog 1 replaces the old dog letter", {"H;"}, dogLeft(1), 1, 0, Buttons::Left, {".1"}, 0},
        {"dog over amoeba lowers the counter", {"A.2"}, dogLeft(2), 0, 0, Buttons::Left, {"2.."}, 0},
        {"dog as the right choice", {"1;"},
         [](CaveEditModel& m) { m.choose(Entry::Dog, Buttons::Right); }, 1, 0, Buttons::Right, {".1"}, 0},
        {"no button paints nothing", {";"}, noSetUp, 0, 0, Buttons::None, {";"}, 0},
        {"turned firefly", {"FF"}, [](CaveEditModel& m) {
             // Facing 1 gives the firefly letter 'O', so the first 'F' becomes 'O' and the second
             // stays 'F'.
             m.choose(Entry::Firefly, Buttons::Left);
             m.setFireflyFacing(1);
         }, 0, 0, Buttons::Left, {"OF"}, 0},
    };
    // A new model is built for each case, so no choice, dog number or undo step carries over into
    // the next row.
    for (const PaintCase& c : cases) {
        SCOPED_TRACE(c.name);
        CaveEditModel model(Edition::current());
        // Per the field comment, smallCave builds a 19 x 11 cave whose top rows are c.before.
        model.OpenCave(caveLine(smallCave(c.before)));
        c.setUp(model);
        click(model, c.x, c.y, c.buttons);
        EXPECT_EQ(topRows(model, c.after.size()), padded(c.after));
        EXPECT_EQ(model.amoebaCount(), c.amoeba);
        // Counting the 'A' cells directly catches an incrementally kept counter that drifts from
        // the cells, for example one that counts amoeba painted over amoeba twice.
        EXPECT_EQ(model.amoebaCount(), model.NuOfOb('A'));
    }
}

TEST(Painting, CellsOutsideTheCavePaintNothing)
{
    CaveEditModel model(Edition::current());
    model.OpenCave(caveLine(smallCave({})));
    model.choose(Entry::Stone, Buttons::Left);
    // For the 19 x 11 cave, x = 19 and y = 11 are the first values past the edge, and the negative
    // and far values cover the other sides.
    const std::pair<int, int> outside[] = {{-1, 5}, {5, -1}, {-2, -2}, {19, 5}, {5, 11}, {21, 0}};
    for (auto [x, y] : outside) {
        // A whole down, move and up sequence is sent, so neither the press nor the drag may paint
        // outside the cave.
        model.mouseDown(x, y, Buttons::Left);
        model.mouseMove(x, y, Buttons::Left);
        model.mouseUp();
    }
    // No stone is painted and no undo step is recorded, so an ignored click leaves no empty step
    // in the history.
    EXPECT_EQ(model.NuOfOb('R'), 0);
    EXPECT_FALSE(model.canUndo());

    // the last cell is inside
    click(model, 18, 10, Buttons::Left);
    // (18, 10) is the last valid cell of a 19 x 11 cave, so the bounds check must not be off by
    // one.
    EXPECT_EQ(model.cell(18, 10), 'R');
}

TEST(Painting, DragPaintsEachReportedCellAndIsOneUndoStep)
{
    CaveEditModel model(Edition::current());
    model.OpenCave(caveLine(smallCave({";;;;;;"})));
    model.choose(Entry::Amoeba, Buttons::Left);
    // The press paints cell (0, 0), and each reported move paints its own cell.
    model.mouseDown(0, 0, Buttons::Left);
    model.mouseMove(1, 0, Buttons::Left);
    model.mouseMove(1, 0, Buttons::Left);    // same cell again
    model.mouseMove(4, 0, Buttons::Left);    // cells between reports are not filled
    model.mouseMove(5, 0, Buttons::None);    // a move without a button does nothing
    model.mouseUp();
    // Cells 0, 1 and 4 became amoeba, which gives the count of 3 below. Cells 2 and 3 keep their
    // stones, and the repeated report of cell 1 does not count twice.
    EXPECT_EQ(topRows(model, 1).front(), padded({"AA;;A;"}).front());
    EXPECT_EQ(model.amoebaCount(), 3);

    // One undo takes back all three painted cells, so a drag from mouseDown to mouseUp forms a
    // single undo step.
    ASSERT_TRUE(model.undo());
    EXPECT_EQ(topRows(model, 1).front(), padded({";;;;;;"}).front());
    EXPECT_EQ(model.amoebaCount(), 0);
    EXPECT_FALSE(model.canUndo());
}

TEST(Painting, ARightDragWithTheDogMovesItAlongTheWay)
{
    CaveEditModel model(Edition::current());
    // The dog '2' starts at (0, 0), and the drag passes over the stones at 1, 2 and 3.
    model.OpenCave(caveLine(smallCave({"2;;;"})));
    model.choose(Entry::Dog, Buttons::Right);
    model.setDog(2);
    model.mouseDown(1, 0, Buttons::Right);
    model.mouseMove(2, 0, Buttons::Right);
    model.mouseMove(3, 0, Buttons::Right);
    model.mouseUp();
    // Each step moves the dog and leaves '.' behind, so the stones along the way are gone and only
    // the last cell holds '2'.
    EXPECT_EQ(topRows(model, 1).front(), padded({"...2"}).front());
}

TEST(Palette, StartsWithDiamondLeftEmptyRightAndTheDefaultLetters)
{
    CaveEditModel model(Edition::current());
    EXPECT_EQ(model.choice(Buttons::Left), Entry::Diamond);
    EXPECT_EQ(model.choice(Buttons::Right), Entry::Empty);
    // Any button state other than plain Left or Right paints empty.
    for (int b : {Buttons::None, Buttons::LeftAndRight, Buttons::Middle})
        EXPECT_EQ(model.choice(b), Entry::Empty);
    EXPECT_EQ(model.letterOf(Entry::Firefly), 'F');
    EXPECT_EQ(model.letterOf(Entry::Butterfly), 'B');
    EXPECT_EQ(model.letterOf(Entry::GrowingWall), 'E');
    EXPECT_EQ(model.letterOf(Entry::Dog), '1');
    // The dog's tooltip carries the dog number, which is 1 at the start.
    EXPECT_EQ(model.tooltipOf(Entry::Dog), "Zovuz 1");
}

TEST(Palette, ChoosingChangesOnlyThePressedButtonsChoice)
{
    CaveEditModel model(Edition::current());
    // choose returns true only when the button's choice actually changes, so choosing the current
    // entry or a button that has no choice of its own returns false.
    EXPECT_FALSE(model.choose(Entry::Diamond, Buttons::Left)) << "already the left choice";
    EXPECT_FALSE(model.choose(Entry::Stone, Buttons::Middle));
    // Entry numbers past the palette are refused rather than stored.
    EXPECT_FALSE(model.choose(14, Buttons::Left)) << "there is no entry 14";
    EXPECT_FALSE(model.choose(Entry::FireflyFacings, Buttons::Left)) << "hidden entries are not chosen";
    EXPECT_TRUE(model.choose(Entry::Amoeba, Buttons::Right));
    EXPECT_EQ(model.choice(Buttons::Right), Entry::Amoeba);
    EXPECT_EQ(model.choice(Buttons::Left), Entry::Diamond);
}

TEST(Palette, ChangeableEntriesTakeTheLettersOfTheirMenus)
{
    struct Case {
        std::function<void(CaveEditModel&)> pick;
        int entry;
        char letter;
    };
    // Firefly facings 0 to 3 give F, O, P and Q, and butterfly facings 0 to 3 give U, Y, Z and B.
    // The last three rows pass values outside the menus (dog 0, dog 10, facing 4), and each leaves
    // the default letter in place.
    const Case cases[] = {
        {[](CaveEditModel& m) { m.setFireflyFacing(0); }, Entry::Firefly, 'F'},
        {[](CaveEditModel& m) { m.setFireflyFacing(1); }, Entry::Firefly, 'O'},
        {[](CaveEditModel& m) { m.setFireflyFacing(2); }, Entry::Firefly, 'P'},
        {[](CaveEditModel& m) { m.setFireflyFacing(3); }, Entry::Firefly, 'Q'},
        {[](CaveEditModel& m) { m.setButterflyFacing(0); }, Entry::Butterfly, 'U'},
        {[](CaveEditModel& m) { m.setButterflyFacing(1); }, Entry::Butterfly, 'Y'},
        {[](CaveEditModel& m) { m.setButterflyFacing(2); }, Entry::Butterfly, 'Z'},
        {[](CaveEditModel& m) { m.setButterflyFacing(3); }, Entry::Butterfly, 'B'},
        {[](CaveEditModel& m) { m.setGrowingWall(2); }, Entry::GrowingWall, 'V'},
        {[](CaveEditModel& m) { m.setDog(7); }, Entry::Dog, '7'},
        {[](CaveEditModel& m) { m.setDog(0); }, Entry::Dog, '1'},  // the hidden item is never chosen
        {[](CaveEditModel& m) { m.setDog(10); }, Entry::Dog, '1'},
        {[](CaveEditModel& m) { m.setFireflyFacing(4); }, Entry::Firefly, 'F'},
    };
    for (const Case& c : cases) {
        CaveEditModel model(Edition::current());
        c.pick(model);
        EXPECT_EQ(model.letterOf(c.entry), c.letter);
    }

    // The dog's tooltip follows its number, while the growing wall's tooltip stays the same
    // whatever wall is picked.
    CaveEditModel model(Edition::current());
    model.setDog(7);
    EXPECT_EQ(model.CurrentDog(), 7);
    EXPECT_EQ(model.tooltipOf(Entry::Dog), "Zovuz 7");
    model.setGrowingWall(2);
    EXPECT_EQ(model.tooltipOf(Entry::GrowingWall), "Rostoucí zeď") << "the tooltip stays";
    EXPECT_EQ(model.growingWall(), 2);
}

TEST(Palette, ChangingAFacingLeavesPaintedCellsAlone)
{
    CaveEditModel model(Edition::current());
    model.OpenCave(caveLine(smallCave({"FFF"})));
    model.choose(Entry::Firefly, Buttons::Left);
    // Changing the facing alters only the letter used for later painting, and the cells already
    // painted stay as they are.
    model.setFireflyFacing(1);
    EXPECT_EQ(topRows(model, 1).front(), padded({"FFF"}).front());
    click(model, 1, 0, Buttons::Left);
    EXPECT_EQ(topRows(model, 1).front(), padded({"FOF"}).front());
}

TEST(Palette, ButtonStateFromTheMouse)
{
    EXPECT_EQ(buttonState(false, false, false), Buttons::None);
    EXPECT_EQ(buttonState(true, false, false), Buttons::Left);
    EXPECT_EQ(buttonState(false, true, false), Buttons::Right);
    EXPECT_EQ(buttonState(true, true, false), Buttons::LeftAndRight);
    EXPECT_EQ(buttonState(false, false, true), Buttons::Middle);
    // Middle wins over Left when both are pressed, so any press that includes the middle button
    // yields Middle.
    EXPECT_EQ(buttonState(true, false, true), Buttons::Middle);
}

TEST(Palette, ResetReturnsToTheNewWindowsPaletteAndKeepsTheCave)
{
    CaveEditModel model(Edition::current());
    // This cave holds the letters 'Q' and 'V', which the two ASSERTs below also find in the
    // palette, so the reset has letters other than the defaults to undo.
    model.OpenCave(caveLine(smallCave({"Q;V"})));
    model.choose(Entry::Amoeba, Buttons::Left);
    model.choose(Entry::Stone, Buttons::Right);
    model.setDog(4);
    model.setButterflyFacing(2);
    ASSERT_EQ(model.letterOf(Entry::Firefly), 'Q');
    ASSERT_EQ(model.letterOf(Entry::GrowingWall), 'V');

    // resetPalette returns the choices, the changeable letters and the dog number to their
    // starting values, without touching the cells.
    model.resetPalette();

    EXPECT_EQ(model.choice(Buttons::Left), Entry::Diamond);
    EXPECT_EQ(model.choice(Buttons::Right), Entry::Empty);
    EXPECT_EQ(model.letterOf(Entry::Firefly), 'F');
    EXPECT_EQ(model.letterOf(Entry::Butterfly), 'B');
    EXPECT_EQ(model.letterOf(Entry::GrowingWall), 'E');
    EXPECT_EQ(model.CurrentDog(), 1);
    EXPECT_EQ(topRows(model, 1).front(), padded({"Q;V"}).front());
}
