// Adding, copying, moving, deleting and marking caves; the boxes and the list.
#include "collection_fixture.h"

#include "cave/cp1250.h"
#include "cave_editor/cave_edit_model.h"

#include <gtest/gtest.h>

#include <functional>

using namespace zovuz;
using namespace zovuz::test;

using Names = std::vector<std::string>;
using Marks = std::set<int>;

// A model built from the edition alone has no file behind it, so its path is empty and nothing
// counts as changed yet.
TEST(NewCollection, HoldsOneNewCaveAndTheDefaultTexts)
{
    CollectionModel model(Edition::current());
    EXPECT_EQ(model.CaveCount(), 1);
    EXPECT_EQ(model.CurCave(), 1);
    EXPECT_EQ(model.caveLine(1), NewCaveLine());
    EXPECT_EQ(model.listEntries(), Names{"01 - Nepojmenovaná"});
    // name() holds CP1250 bytes, so it is converted to UTF-8 before comparing with the accented
    // literal; author and description defaults are plain ASCII and compare directly.
    EXPECT_EQ(cp1250ToUtf8(model.name()), "Nepojmenovaná sada");
    EXPECT_EQ(model.author(), "Ty");
    EXPECT_EQ(model.description(), "Tady bude popis");
    // The points are shown as five zero-padded digits, so 1500 reads "01500".
    EXPECT_EQ(model.pointsText(), "01500");
    EXPECT_EQ(model.Congratulation(), "Gratuluji!");
    EXPECT_EQ(model.CollPath(), "");
    EXPECT_FALSE(model.isChanged());
    EXPECT_FALSE(model.canPaste());
}

TEST(AddCave, GoesInFrontOfTheSelectedCaveAndInheritsItsMark)
{
    // One row per selected cave: the names and the start-mark positions expected after adding in
    // front of it.
    struct Case {
        const char* name;
        int selected;
        Names names;
        Marks marks;
    };
    // five caves, K1 and K3 marked
    const Case cases[] = {
        {"cave 3 of 5", 3, {"K1", "K2", "Nepojmenovaná", "K3", "K4", "K5"}, {1, 3, 4}},
        {"cave 1", 1, {"Nepojmenovaná", "K1", "K2", "K3", "K4", "K5"}, {1, 2, 4}},
        {"cave 2, unmarked", 2, {"K1", "Nepojmenovaná", "K2", "K3", "K4", "K5"}, {1, 4}},
        {"the last cave", 5, {"K1", "K2", "K3", "K4", "Nepojmenovaná", "K5"}, {1, 3}},
    };
    // Worked case "cave 3 of 5": the new cave takes position 3 and inherits K3's mark, while K3
    // moves to 4 and keeps its own, giving {1, 3, 4}. For unmarked cave 2, the new cave at 2 stays
    // unmarked and K3 carries its mark to 4, giving {1, 4}.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        CollectionModel model = openedModel(collectionOf(caveNames(5), {1, 3}), folder.file("a.tp"));
        model.select(c.selected);
        model.addNewCave();
        EXPECT_EQ(model.CaveCount(), 6);
        // The new cave takes over the selected index, so the selection number does not move.
        EXPECT_EQ(model.CurCave(), c.selected) << "the new cave is selected";
        EXPECT_EQ(namesOf(model), c.names);
        EXPECT_EQ(marksOf(model), c.marks);
        EXPECT_TRUE(model.isChanged());
    }
}

// At ninety-nine caves neither adding nor pasting grows the collection.
TEST(AddCave, NothingIsAddedToNinetyNineCaves)
{
    TempFolder folder;
    CollectionModel model = openedModel(collectionOf(caveNames(99)), folder.file("full.tp"));
    model.select(50);
    // The buffer is filled first, so the paste below is not refused merely for being empty.
    model.copyCave();
    const Names before = namesOf(model);
    model.addNewCave();
    EXPECT_TRUE(model.isChanged()) << "the changed mark is set all the same";
    // pasteCave reports true here, yet the count and names stay as they were, so its result does
    // not tell whether a cave was inserted.
    EXPECT_TRUE(model.pasteCave());
    EXPECT_EQ(model.CaveCount(), 99);
    EXPECT_EQ(namesOf(model), before);
    EXPECT_EQ(model.CurCave(), 50);
}

TEST(CopyAndPaste, PasteWorksOnlyWithAFilledBufferAndInsertsACopy)
{
    TempFolder folder;
    CollectionModel model = openedModel(collectionOf(caveNames(3)), folder.file("a.tp"));
    EXPECT_FALSE(model.canPaste());
    EXPECT_FALSE(model.pasteCave());
    EXPECT_FALSE(model.isChanged()) << "an empty buffer pastes nothing";

    model.select(3);
    // copyCave stores the selected cave's line unchanged in CaveBuffer and sets no changed mark.
    model.copyCave();
    EXPECT_TRUE(model.canPaste());
    EXPECT_EQ(model.CaveBuffer(), model.caveLine(3));
    EXPECT_FALSE(model.isChanged()) << "copying changes nothing";
    model.select(1);
    // Pasting inserts in front of the selected cave, as adding does: the copy of K3 becomes cave 1
    // and the selection stays at 1.
    EXPECT_TRUE(model.pasteCave());
    EXPECT_EQ(namesOf(model), (Names{"K3", "K1", "K2", "K3"}));
    EXPECT_EQ(model.CurCave(), 1);
    EXPECT_TRUE(model.isChanged());

    // the buffer outlives the collection
    model.Nova();
    EXPECT_TRUE(model.canPaste());
}

// Each row gives the selected cave, the direction and the expected names, marks, selection and
// changed mark.
TEST(Move, SwapsLinesAndMarksAndSetsTheChangedMarkAsTheMenuSays)
{
    struct Case {
        const char* name;
        int selected;
        bool up;
        Names names;
        Marks marks;
        int selectedAfter;
        bool changed;
    };
    // K1, K2, K3 with K1 and K3 marked
    const Case cases[] = {
        {"up from cave 1", 1, true, {"K1", "K2", "K3"}, {1, 3}, 1, false},
        {"up from cave 3", 3, true, {"K1", "K3", "K2"}, {1, 2}, 2, true},
        {"up from cave 2", 2, true, {"K2", "K1", "K3"}, {1, 2, 3}, 1, true},
        {"down from cave 1", 1, false, {"K2", "K1", "K3"}, {1, 2, 3}, 2, true},
        {"down from cave 2", 2, false, {"K1", "K3", "K2"}, {1, 2}, 3, true},
        {"down from the last cave", 3, false, {"K1", "K2", "K3"}, {1, 3}, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        CollectionModel model = openedModel(collectionOf(caveNames(3), {1, 3}), folder.file("a.tp"));
        model.select(c.selected);
        // The conditional expression only picks which move to call; its value is discarded.
        c.up ? model.moveUp() : model.moveDown();
        EXPECT_EQ(namesOf(model), c.names);
        EXPECT_EQ(marksOf(model), c.marks);
        // The selection follows the moved cave. "Up from cave 3" swaps K3 with K2, K3's mark
        // travels with it to position 2, and the selection becomes 2.
        EXPECT_EQ(model.CurCave(), c.selectedAfter);
        // The changed mark is not symmetric: a refused move up from cave 1 leaves it clear, but a
        // refused move down from the last cave sets it.
        EXPECT_EQ(model.isChanged(), c.changed);
    }
}

TEST(Move, AnUnmarkedCaveMovedToTheTopAndBackKeepsItsOwnMark)
{
    TempFolder folder;
    CollectionModel model = openedModel(collectionOf(caveNames(3), {1}), folder.file("a.tp"));
    model.select(2);
    model.moveUp();
    // Position 1 always reports that it may be first, but K2's own cleared mark is kept
    // underneath. Moving K2 back to 2 shows it unmarked again, giving {1} rather than {1, 2}.
    EXPECT_TRUE(model.CanBeFirst(1)) << "cave 1 may always be first";
    EXPECT_EQ(marksOf(model), (Marks{1, 2}));
    model.moveDown();
    EXPECT_EQ(marksOf(model), (Marks{1}));
}

TEST(Delete, AsksAndClosesTheGap)
{
    struct Case {
        const char* name;
        int count, selected;
        bool answer;
        Names names;
        Marks marks;
        int selectedAfter;
    };
    // K1 to Kn with K1 and K3 marked
    const Case cases[] = {
        {"a middle cave", 4, 2, true, {"K1", "K3", "K4"}, {1, 2}, 2},
        {"the last cave", 4, 4, true, {"K1", "K2", "K3"}, {1, 3}, 3},
        {"cave 1", 3, 1, true, {"K2", "K3"}, {1, 2}, 1},
        {"answered Ne", 4, 2, false, {"K1", "K2", "K3", "K4"}, {1, 3}, 2},
    };
    // Deleting cave 1 of three shifts K2 to 1 and K3 to 2; K3 carries its mark and position 1 is
    // always marked, giving {1, 2}.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        CollectionModel model = openedModel(collectionOf(caveNames(c.count), {1, 3}), folder.file("a.tp"));
        model.select(c.selected);
        ScriptedDialogs dialogs;
        dialogs.deleteAnswers = {c.answer};
        EXPECT_EQ(model.deleteSelected(dialogs), c.answer);
        // The question quotes the cave's list entry. With fewer than ten caves, "0" followed by
        // the number gives the two-digit form, such as "02 - K2".
        EXPECT_EQ(dialogs.shown,
                  Names{"delete: Vymazat komnatu '0" + std::to_string(c.selected) + " - K" + std::to_string(c.selected) +
                        "' ze sady komnat?"});
        EXPECT_EQ(namesOf(model), c.names);
        EXPECT_EQ(marksOf(model), c.marks);
        EXPECT_EQ(model.CurCave(), c.selectedAfter);
        // Only a Yes answer deletes anything, and only then is the collection marked changed;
        // after No, deleteSelected returns false.
        EXPECT_EQ(model.isChanged(), c.answer);
    }
}

TEST(Delete, TheOnlyCaveStaysWithoutAQuestion)
{
    CollectionModel model(Edition::current());
    ScriptedDialogs dialogs;
    // A single cave cannot be deleted: no question is shown, the result is false and nothing
    // changes.
    EXPECT_FALSE(model.deleteSelected(dialogs));
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(model.CaveCount(), 1);
    EXPECT_FALSE(model.isChanged());
}

// After K3 is deleted, the collection is K1 (marked) and K2 (unmarked). Adding in front of K2
// inherits K2's cleared mark, not the mark K3 once held at position 3.
TEST(Delete, TheFreedSlotPassesNoMarkToACaveAddedLater)
{
    TempFolder folder;
    CollectionModel model = openedModel(collectionOf(caveNames(3), {1, 3}), folder.file("a.tp"));
    model.select(3);
    ScriptedDialogs dialogs;
    dialogs.deleteAnswers = {true};
    model.deleteSelected(dialogs);
    model.select(2);
    model.moveDown(); // K2 is last already: nothing moves
    model.addNewCave();
    EXPECT_EQ(namesOf(model), (Names{"K1", "Nepojmenovaná", "K2"}));
    EXPECT_EQ(marksOf(model), (Marks{1}));
}

TEST(StartMark, TheTickItemFollowsTheSelectedCave)
{
    TempFolder folder;
    CollectionModel model = openedModel(collectionOf(caveNames(3), {1, 3}), folder.file("a.tp"));
    struct Expect {
        int cave;
        bool checked, enabled;
    };
    // The tick follows the selected cave's mark. It is disabled only on cave 1, because cave 1 may
    // always be first.
    for (const Expect& e : {Expect{1, true, false}, Expect{2, false, true}, Expect{3, true, true}}) {
        model.select(e.cave);
        EXPECT_EQ(model.startMarkItem().checked, e.checked) << e.cave;
        EXPECT_EQ(model.startMarkItem().enabled, e.enabled) << e.cave;
    }

    model.select(1);
    // Toggling cave 1 is refused: the call returns false and no changed mark is set.
    EXPECT_FALSE(model.toggleStartMark());
    EXPECT_FALSE(model.isChanged());
    model.select(2);
    EXPECT_TRUE(model.toggleStartMark());
    EXPECT_TRUE(model.startMarkItem().checked);
    EXPECT_TRUE(model.isChanged());
    model.select(3);
    // Toggling marked cave 3 clears its mark; with cave 2 set above, the marks are {1, 2}.
    model.toggleStartMark();
    EXPECT_EQ(marksOf(model), (Marks{1, 2}));
}

TEST(Nova, StartsAfreshFromAnyCollection)
{
    TempFolder folder;
    CollectionModel model = openedModel(collectionOf(caveNames(4), {1, 2, 3, 4}), folder.file("a.tp"));
    model.select(4);
    model.copyCave();
    model.setName("Jiná");
    // "20" would show as "00020"; Nova below brings back the default "01500".
    model.commitPoints("20");
    model.Nova();
    EXPECT_FALSE(model.isChanged());
    EXPECT_EQ(model.CollPath(), "");
    EXPECT_EQ(cp1250ToUtf8(model.name()), "Nepojmenovaná sada");
    EXPECT_EQ(model.pointsText(), "01500");
    EXPECT_EQ(model.CaveCount(), 1);
    EXPECT_EQ(model.CurCave(), 1);
    EXPECT_EQ(marksOf(model), (Marks{1}));
    EXPECT_EQ(model.CaveBuffer(), namedCave("K4")) << "the buffer belongs to the window, not the collection";

    // caves added in front of cave 1 take over its mark, as any added cave does
    model.addNewCave();
    // The new cave at 1 takes cave 1's mark, and the old cave 1, now 2, keeps its own, so there
    // are two marks.
    EXPECT_EQ(marksOf(model), (Marks{1, 2}));
}

TEST(Select, StaysWithinTheCaves)
{
    TempFolder folder;
    CollectionModel model = openedModel(collectionOf(caveNames(3)), folder.file("a.tp"));
    // select clamps to the range 1 to CaveCount: 7 becomes 3 and 0 becomes 1.
    model.select(7);
    EXPECT_EQ(model.CurCave(), 3);
    model.select(0);
    EXPECT_EQ(model.CurCave(), 1);
}

TEST(Boxes, NameAndAuthorHold190BytesAndTheDescription280)
{
    CollectionModel model(Edition::current());
    // The setters cut the texts to their limits: 250 and 191 bytes become 190, and 300 becomes
    // 280.
    model.setName(std::string(250, 'n'));
    model.setAuthor(std::string(191, 'a'));
    model.setDescription(std::string(300, 'd'));
    EXPECT_EQ(model.name(), std::string(190, 'n'));
    EXPECT_EQ(model.author(), std::string(190, 'a'));
    EXPECT_EQ(model.description(), std::string(280, 'd'));
    EXPECT_TRUE(model.isChanged());
}

TEST(Boxes, OnlyAChangedTextSetsTheChangedMark)
{
    struct Case {
        const char* name;
        std::function<void(CollectionModel&)> edit;
        bool changed;
    };
    // Each setter compares the new text with the current one. Writing back the default author or
    // description leaves the mark clear, while the empty description differs from the default and
    // sets it.
    const Case cases[] = {
        {"same author", [](CollectionModel& m) { m.setAuthor("Ty"); }, false},
        {"same description", [](CollectionModel& m) { m.setDescription("Tady bude popis"); }, false},
        {"new author", [](CollectionModel& m) { m.setAuthor("Já"); }, true},
        {"new name", [](CollectionModel& m) { m.setName("Sada"); }, true},
        {"new description", [](CollectionModel& m) { m.setDescription(""); }, true},
    };
    for (const Case& c : cases) {
        CollectionModel model(Edition::current());
        c.edit(model);
        EXPECT_EQ(model.isChanged(), c.changed) << c.name;
    }
}

TEST(Boxes, LeavingThePointsBoxRewritesItWithFiveDigits)
{
    struct Case {
        const char* typed;
        const char* shown;
    };
    // The typed text is read leniently: leading space is skipped, trailing characters are ignored
    // ("42x" gives 42), decimals round ("12.7" gives 13), and the value is clamped to 0..99999
    // ("-5" gives 0, "123456" gives 99999).
    const Case cases[] = {
        {"1500", "01500"}, {"0", "00000"},     {"-5", "00000"}, {"abc", "00000"},
        {"12.7", "00013"}, {"99999", "99999"}, {"123456", "99999"}, {" 42x", "00042"},
    };
    for (const Case& c : cases) {
        CollectionModel model(Edition::current());
        EXPECT_EQ(model.commitPoints(c.typed), c.shown) << c.typed;
        EXPECT_EQ(model.pointsText(), c.shown);
        // Even "1500", equal to the default, sets the mark, so leaving the box always counts as a
        // change.
        EXPECT_TRUE(model.isChanged()) << "leaving the box sets the changed mark";
    }
}

TEST(Congratulation, AnEmptyOrCancelledAnswerKeepsTheOldText)
{
    struct Case {
        std::optional<std::string> answer;
        std::string congratulation; // UTF-8
        bool changed;
    };
    // A cancelled (nullopt) or empty answer keeps "Gratuluji!" and sets no mark. A non-empty UTF-8
    // answer replaces the text, which is compared after conversion from CP1250.
    const Case cases[] = {
        {std::nullopt, "Gratuluji!", false},
        {std::string(), "Gratuluji!", false},
        {std::string("Výborně, vyhrál jsi!"), "Výborně, vyhrál jsi!", true},
    };
    for (const Case& c : cases) {
        CollectionModel model(Edition::current());
        ScriptedDialogs dialogs;
        dialogs.congratulations = {c.answer};
        model.editCongratulation(dialogs);
        EXPECT_EQ(dialogs.shown, Names{"congratulation: Gratuluji!"});
        EXPECT_EQ(cp1250ToUtf8(model.Congratulation()), c.congratulation);
        EXPECT_EQ(model.isChanged(), c.changed);
    }
}

TEST(EditRoundTrip, TheCaveHandedBackReplacesTheEditedOne)
{
    TempFolder folder;
    CollectionModel model = openedModel(collectionOf(caveNames(3)), folder.file("a.tp"));
    model.select(2);
    // beginEdit returns the selected cave's line and remembers its index (here 2) for the later
    // hand-back.
    EXPECT_EQ(model.beginEdit(), namedCave("K2"));

    model.SetKKKtoK(namedCave("K2"));
    EXPECT_FALSE(model.isChanged()) << "the same cave handed back changes nothing";

    model.select(3); // the selection moving meanwhile does not redirect the hand-back
    // The hand-back goes to the remembered cave 2, not to the now selected cave 3. Both the line
    // and its list entry change.
    model.SetKKKtoK(namedCave("Nová"));
    EXPECT_EQ(namesOf(model), (Names{"K1", "Nová", "K3"}));
    EXPECT_EQ(model.listEntry(2), "02 - Nová");
    EXPECT_TRUE(model.isChanged());
}

TEST(EditRoundTrip, ThroughTheCaveEditor)
{
    CollectionModel collection(Edition::current());
    CaveEditModel editor(Edition::current());
    editor.OpenCave(collection.beginEdit());
    FormalityFields fields = editor.formality();
    fields.name = utf8ToCp1250("Vlastní");
    editor.VlOK_Click(fields);
    editor.commitProperty(PropertyBox::Cas, "45");

    // Storno keeps the editor open and leaves the collection untouched.
    EXPECT_FALSE(editor.close(Answer::Storno, collection));
    EXPECT_FALSE(collection.isChanged());
    EXPECT_TRUE(editor.close(Answer::Ne, collection));
    EXPECT_EQ(collection.caveLine(1), NewCaveLine()) << "Ne leaves the collection's line";
    // The editor still holds its edits after the Ne close, so the later Ano hands them back: the
    // new name, a time limit of 45 and the changed mark.
    EXPECT_TRUE(editor.close(Answer::Ano, collection));
    EXPECT_EQ(collection.listEntry(1), "01 - Vlastní");
    EXPECT_EQ(ParseCave(collection.caveLine(1)).TimeLimit, 45);
    EXPECT_TRUE(collection.isChanged());
}
