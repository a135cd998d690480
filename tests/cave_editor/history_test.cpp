// "Vrátit do původního stavu", undo and redo.
#include "cave_text.h"

#include <gtest/gtest.h>

#include <functional>

using namespace zovuz;
using namespace zovuz::test;

namespace {

const Rows Start = smallCave({"1;;;AA", ";RRD;;", "DD;;;;"});

// Builds a model and opens the given rows as a cave line. Each test therefore starts from the
// state OpenCave leaves behind: no undo or redo steps and isChanged false.
CaveEditModel opened(const Rows& rows = Start)
{
    // The second argument is a callable that always returns 0.0, so that input is the same on
    // every run.
    CaveEditModel model(Edition::current(), [] { return 0.0; });
    model.OpenCave(caveLine(rows));
    return model;
}

} // namespace

TEST(History, EveryKindOfEditIsOneStep)
{
    // Each case has a name for SCOPED_TRACE, an edit applied to a freshly opened model, and a
    // start cave that defaults to Start.
    struct Case {
        const char* name;
        std::function<void(CaveEditModel&)> edit;
        // Only "cut smaller" overrides this default. It does so because shrinking Start's width
        // would not remove any cells.
        Rows start = Start;
    };
    const Case cases[] = {
        {"painting stroke",
         [](CaveEditModel& m) {
             // A stroke spans mouseDown, two moves and mouseUp across three cells, and the test
             // requires all of it to undo as a single step.
             m.choose(Entry::Amoeba, Buttons::Left);
             m.mouseDown(1, 1, Buttons::Left);
             m.mouseMove(2, 1, Buttons::Left);
             m.mouseMove(3, 2, Buttons::Left);
             m.mouseUp();
         }},
        {"dog moved", [](CaveEditModel& m) {
             m.choose(Entry::Dog, Buttons::Left);
             click(m, 8, 8, Buttons::Left);
         }},
        {"every stone", [](CaveEditModel& m) {
             m.choose(Entry::Stone, Buttons::Right);
             // The same call finds nothing to replace in EditsThatChangeNothingMakeNoStep, where
             // it records no step. Here Start has cells to replace, so it does record one.
             m.ReplaceO(1);
         }},
        {"random diamonds", [](CaveEditModel& m) {
             m.choose(Entry::Diamond, Buttons::Right);
             m.choose(Entry::Amoeba, Buttons::Left);
             m.replaceRandom(0);
         }},
        {"border", [](CaveEditModel& m) { m.makeBorder(); }},
        {"time box", [](CaveEditModel& m) { m.commitProperty(PropertyBox::Cas, "45"); }},
        {"slime box", [](CaveEditModel& m) { m.commitProperty(PropertyBox::SlPerm, "8"); }},
        {"dialog OK", [](CaveEditModel& m) {
             FormalityFields f = m.formality();
             f.name = "Jiná";
             f.width = "19";
             f.height = "50";
             f.tileSet = 7;
             // Name, size and tile set change in one dialog commit. Undo must bring back both the
             // cave and the fields that formality() reports.
             m.VlOK_Click(f);
         }},
        {"cut smaller", [](CaveEditModel& m) {
             FormalityFields f = m.formality();
             f.width = "19";
             m.VlOK_Click(f);
         }, Rows(20, std::string(40, 'A'))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CaveEditModel model = opened(c.start);
        const CaveRecord before = model.cave();
        const int amoebaBefore = model.amoebaCount();
        const FormalityFields fieldsBefore = model.formality();
        c.edit(model);
        const CaveRecord after = model.cave();
        const int amoebaAfter = model.amoebaCount();
        // If the edit left the cave equal to its snapshot, the undo and redo checks below would
        // prove nothing.
        ASSERT_NE(after, before);
        ASSERT_TRUE(model.canUndo());

        ASSERT_TRUE(model.undo());
        EXPECT_EQ(model.cave(), before);
        EXPECT_EQ(model.amoebaCount(), amoebaBefore);
        EXPECT_EQ(model.formality().width, fieldsBefore.width);
        EXPECT_EQ(model.formality().name, fieldsBefore.name);
        EXPECT_TRUE(model.canRedo());

        ASSERT_TRUE(model.redo());
        EXPECT_EQ(model.cave(), after);
        EXPECT_EQ(model.amoebaCount(), amoebaAfter);
        // After redo, the kept amoeba counter must match a fresh count of 'A' cells, so redo
        // cannot leave it stale.
        EXPECT_EQ(model.amoebaCount(), model.NuOfOb('A'));
        // Redoing the only step empties the redo side.
        EXPECT_FALSE(model.canRedo());
    }
}

TEST(History, StepsUndoInReverseOrderAndANewEditClearsRedo)
{
    CaveEditModel model = opened();
    const CaveRecord s0 = model.cave();
    // Three kinds of edit make three steps. s0, s1 and s2 are the caves before each of them.
    click(model, 5, 5, Buttons::Left);
    const CaveRecord s1 = model.cave();
    model.commitProperty(PropertyBox::Cas, "300");
    const CaveRecord s2 = model.cave();
    model.makeBorder();

    ASSERT_TRUE(model.undo());
    EXPECT_EQ(model.cave(), s2);
    ASSERT_TRUE(model.undo());
    EXPECT_EQ(model.cave(), s1);
    // The Cas box shows "500", the padded value the cave was opened with, rather than the typed
    // "300".
    EXPECT_EQ(model.propertyText(PropertyBox::Cas), "500");
    ASSERT_TRUE(model.undo());
    EXPECT_EQ(model.cave(), s0);
    // Undo past the oldest step returns false. With every step undone, isChanged is false again.
    EXPECT_FALSE(model.undo());
    EXPECT_FALSE(model.isChanged());

    ASSERT_TRUE(model.redo());
    EXPECT_EQ(model.cave(), s1);
    // A new edit made after a redo throws away the step that was still redoable.
    click(model, 6, 6, Buttons::Left);
    EXPECT_FALSE(model.canRedo());
    EXPECT_FALSE(model.redo());
}

TEST(History, EditsThatChangeNothingMakeNoStep)
{
    CaveEditModel model = opened();
    click(model, 0, 2, Buttons::Left);  // a diamond on a diamond
    // A click with Buttons::None is expected to change nothing.
    click(model, 0, 0, Buttons::None);
    model.choose(Entry::Wall, Buttons::Right);
    model.ReplaceO(1);                  // no wall in the cave
    // Committing the MW box with "20" is expected to leave the cave equal, so no step is recorded.
    model.commitProperty(PropertyBox::MW, "20");
    // With nothing changed, restoring the original adds no step either.
    model.restoreOriginal();
    EXPECT_FALSE(model.canUndo());
    EXPECT_FALSE(model.editMenu().undoEnabled);
    EXPECT_FALSE(model.editMenu().redoEnabled);
}

TEST(History, TheMenuShowsWhatCanBeUndoneAndRedone)
{
    CaveEditModel model = opened();
    model.mouseDown(4, 4, Buttons::Left);
    EXPECT_TRUE(model.editMenu().undoEnabled) << "an open stroke is already undoable";
    model.mouseUp();
    // Once the finished stroke is undone, only redo is enabled.
    model.undo();
    EditMenu menu = model.editMenu();
    EXPECT_FALSE(menu.undoEnabled);
    EXPECT_TRUE(menu.redoEnabled);
}

TEST(History, TheOldestStepsGoBeyondTheLimit)
{
    CaveEditModel model = opened();
    // The text alternates between "10" and "11" (i=0 gives "10", i=1 gives "11"), so every commit
    // changes the cave. The five oldest of the MaxSteps+5 steps fall away.
    for (std::size_t i = 0; i < EditHistory::MaxSteps + 5; ++i)
        model.commitProperty(PropertyBox::Cas, std::to_string(10 + i % 2));
    std::size_t undone = 0;
    while (model.undo())
        ++undone;
    EXPECT_EQ(undone, EditHistory::MaxSteps);
}

TEST(Restore, BringsBackTheCaveAsItWasOpened)
{
    CaveEditModel model = opened();
    const CaveRecord original = model.cave();
    model.choose(Entry::Amoeba, Buttons::Left);
    // The amoeba choice only changes the palette, which restoreOriginal must leave alone.
    model.makeBorder();
    model.commitProperty(PropertyBox::Treba, "77");
    FormalityFields f = model.formality();
    f.width = "45";
    f.name = "Jiná";
    model.VlOK_Click(f);
    ASSERT_TRUE(model.isChanged());

    // restoreOriginal returns true here because it changes the cave back.
    ASSERT_TRUE(model.restoreOriginal());
    EXPECT_EQ(model.cave(), original);
    // The line handed back equals the line that was opened.
    EXPECT_EQ(model.caveLine(), caveLine(Start));
    EXPECT_EQ(model.amoebaCount(), 2);
    // The width text returns to "19", the width Start opened with.
    EXPECT_EQ(model.formality().width, "19");
    EXPECT_EQ(model.formality().name, original.Name);
    // The restored Treba value comes back in its three-digit pattern.
    EXPECT_EQ(model.propertyText(PropertyBox::Treba), "099");
    EXPECT_FALSE(model.isChanged());
    EXPECT_EQ(model.choice(Buttons::Left), Entry::Amoeba) << "the palette is not part of the cave";

    ASSERT_TRUE(model.undo()) << "restoring is itself undoable";
    // Undoing the restore brings back width 45 and the 77 entered before it.
    EXPECT_EQ(model.width(), 45);
    EXPECT_EQ(model.cave().DiamondsNeeded, 77);
}

TEST(Restore, TheOriginalIsTheCaveAsTheEditorOpenedIt)
{
    // an 81-wide line is restored as the 80-wide cave the editor opened
    CaveEditModel model(Edition::current());
    // The line is 81 wide, and OpenCave cuts it to 80 columns.
    model.OpenCave(caveLine(Rows(11, std::string(81, 'R'))));
    // The click changes a cell so that restoreOriginal has something to do.
    click(model, 0, 0, Buttons::Right);
    model.restoreOriginal();
    EXPECT_EQ(model.width(), 80);
    EXPECT_EQ(model.cell(0, 0), 'R');
    // Column 80 reads '.' after the restore. This shows the original kept is the trimmed cave, not
    // the raw line.
    EXPECT_EQ(model.cell(80, 0), '.');
}
