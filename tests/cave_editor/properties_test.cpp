// The property strip, the properties dialog and its amoeba limit line.
#include "cave_text.h"

#include <gtest/gtest.h>

using namespace zovuz;
using namespace zovuz::test;

TEST(PropertyStrip, LeavingABoxClampsRoundsAndRewritesIt)
{
    struct Case {
        PropertyBox box;
        const char* typed;
        const char* shown;
        int stored;
    };
    // Cas keeps 10 to 999, MW 1 to 150, Amb 0 to 150, SlPerm 0 to 8, and the others cannot go
    // below 0. Fractions are rounded: "1.5" becomes 2 and "0.4" becomes 0, which MW then raises to
    // 1. Text that is not a number, such as "abc" or " 7x", ends as the box's lowest value in
    // these cases. The shown text is padded with zeros to the box's width, so Cas 45 shows as
    // "045".
    const Case cases[] = {
        {PropertyBox::Cas, "5", "010", 10},      {PropertyBox::Cas, "abc", "010", 10},
        {PropertyBox::Cas, "45", "045", 45},     {PropertyBox::Cas, "999", "999", 999},
        {PropertyBox::Cas, "9.6", "010", 10},    {PropertyBox::Cas, " 7x", "010", 10},
        {PropertyBox::Treba, "abc", "000", 0},   {PropertyBox::Treba, "-4", "000", 0},
        {PropertyBox::Treba, "12", "012", 12},   {PropertyBox::Treba, "1.5", "002", 2},
        {PropertyBox::Bz1, "7", "07", 7},        {PropertyBox::Bz1, "99", "99", 99},
        {PropertyBox::Bz1O, "", "00", 0},        {PropertyBox::Bz1O, "5.4", "05", 5},
        {PropertyBox::MW, "200", "150", 150},    {PropertyBox::MW, "0", "001", 1},
        {PropertyBox::MW, "0.4", "001", 1},      {PropertyBox::MW, "150", "150", 150},
        {PropertyBox::Amb, "0", "000", 0},       {PropertyBox::Amb, "151", "150", 150},
        {PropertyBox::SlPerm, "12", "8", 8},     {PropertyBox::SlPerm, "7.6", "8", 8},
        {PropertyBox::SlPerm, "-1", "0", 0},     {PropertyBox::SlPerm, "3", "3", 3},
        // longer than the box allows: still within the field's range
        {PropertyBox::Cas, "4000", "999", 999},  {PropertyBox::Bz1, "250", "99", 99},
    };
    for (const Case& c : cases) {
        // The box is named by its enum value, because PropertyBox has no name to print.
        SCOPED_TRACE(std::string(c.typed) + " into box " + std::to_string(int(c.box)));
        CaveEditModel model(Edition::current());
        // Each case starts from a new cave, so a value committed earlier cannot make a later
        // commit look unchanged.
        model.OpenCave(NewCaveLine());
        // commitProperty returns the rewritten text, and propertyText must show the same text
        // afterwards.
        EXPECT_EQ(model.commitProperty(c.box, c.typed), c.shown);
        EXPECT_EQ(model.propertyText(c.box), c.shown);
        // Parsing the saved line proves the clamped value reached the cave record itself, not only
        // the text box.
        const CaveRecord back = ParseCave(model.caveLine());
        // The chain maps each box to its record field, and any box not named earlier falls through
        // to SlimePermeability.
        const int stored = c.box == PropertyBox::Cas      ? back.TimeLimit
                           : c.box == PropertyBox::Treba  ? back.DiamondsNeeded
                           : c.box == PropertyBox::Bz1    ? back.DiamondPoints
                           : c.box == PropertyBox::Bz1O   ? back.DiamondPointsOpen
                           : c.box == PropertyBox::MW     ? back.MagicWallTime
                           : c.box == PropertyBox::Amb    ? back.AmoebaTime
                                                          : back.SlimePermeability;
        EXPECT_EQ(stored, c.stored);
    }
}

TEST(PropertyStrip, BoxSpecsGiveTypingLimitsAndSelection)
{
    // maxChars limits typing: Cas takes 3 characters and Bz1 takes 2, which is why a typed "4000"
    // or "250" is still clamped by the field's range.
    EXPECT_EQ(propertyBoxSpec(PropertyBox::Cas).maxChars, 3);
    EXPECT_EQ(propertyBoxSpec(PropertyBox::Bz1).maxChars, 2);
    EXPECT_EQ(propertyBoxSpec(PropertyBox::SlPerm).maxChars, 3);
    // The selectedOnFocus values are checked exactly as the specs give them.
    EXPECT_EQ(propertyBoxSpec(PropertyBox::SlPerm).selectedOnFocus, 1);
    EXPECT_EQ(propertyBoxSpec(PropertyBox::Amb).selectedOnFocus, 3);
}

TEST(PropertyStrip, AnUnchangedValueMakesNoUndoStep)
{
    CaveEditModel model(Edition::current());
    model.OpenCave(NewCaveLine());
    // A new cave's time limit is already 150 here, so committing "150" changes nothing and must
    // leave the undo history empty.
    model.commitProperty(PropertyBox::Cas, "150");
    EXPECT_FALSE(model.canUndo());
    model.commitProperty(PropertyBox::Cas, "45");
    EXPECT_TRUE(model.canUndo());
}

TEST(AmoebaLimitLine, FollowsTheTypedSize)
{
    struct Case {
        const char* width;
        const char* height;
        const char* line;
    };
    // The line is worked out from the typed text, not the clamped size. A 5 x 99 cave gives 113
    // here, although OK would make the cave 19 x 50. A blank or negative width gives 0, and a
    // fractional width such as "2.2" is still accepted.
    const Case cases[] = {
        {"30", "20", "Améba zkamení po zaplnění 137 políček."},
        {"22", "20", "Améba zkamení po zaplnění 100 políček."},
        {"5", "99", "Améba zkamení po zaplnění 113 políček."},
        {"80", "50", "Améba zkamení po zaplnění 910 políček."},
        {"", "20", "Améba zkamení po zaplnění 0 políček."},
        {"-3", "20", "Améba zkamení po zaplnění 0 políček."},
        {"2.2", "10", "Améba zkamení po zaplnění 5 políček."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CaveEditModel::amoebaLimitLine(c.width, c.height), c.line) << c.width << " x " << c.height;
}

TEST(PropertiesDialog, OkClampsTheSizeAndRewritesTheBoxes)
{
    struct Case {
        const char* width;
        const char* height;
        int caveWidth, caveHeight;
    };
    // Width is kept between 19 and 80 and height between 11 and 50. Text that is blank, not a
    // number, zero or negative gives the smallest size, and fractions are rounded, so 20.6 becomes
    // 21 and 11.4 becomes 11.
    const Case cases[] = {
        {"5", "99", 19, 50}, {"40", "25", 40, 25}, {"abc", "", 19, 11}, {"-5", "-1", 19, 11},
        {"0", "0", 19, 11},  {"99", "12", 80, 12}, {"20.6", "11.4", 21, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.width) + " x " + c.height);
        CaveEditModel model(Edition::current());
        model.OpenCave(NewCaveLine());
        FormalityFields fields = model.formality();
        fields.width = c.width;
        fields.height = c.height;
        model.VlOK_Click(fields);
        EXPECT_EQ(model.width(), c.caveWidth);
        EXPECT_EQ(model.height(), c.caveHeight);
        // After OK the dialog's text shows the clamped size, not what was typed.
        EXPECT_EQ(model.formality().width, std::to_string(c.caveWidth));
        EXPECT_EQ(model.formality().height, std::to_string(c.caveHeight));
    }
}

TEST(PropertiesDialog, NarrowingRemovesCellsForGoodAndWideningShowsEmptyOnes)
{
    CaveEditModel model(Edition::current());
    // Eleven rows of 25 amoeba cells give 275 amoeba, which the counter must already report.
    model.OpenCave(caveLine(Rows(11, std::string(25, 'A'))));
    ASSERT_EQ(model.amoebaCount(), 25 * 11);
    FormalityFields fields = model.formality();
    fields.width = "20";
    model.VlOK_Click(fields);
    // Narrowing to 20 drops 5 x 11 = 55 amoeba cells, and the counter follows.
    EXPECT_EQ(model.amoebaCount(), 20 * 11);
    fields = model.formality();
    fields.width = "25";
    model.VlOK_Click(fields);
    EXPECT_EQ(model.width(), 25);
    // Widening back adds empty columns, and the cut cells do not come back, so 220 amoeba remain.
    EXPECT_EQ(model.amoebaCount(), 20 * 11);
    for (int y = 0; y < 11; ++y)
        EXPECT_EQ(rowsOf(model.cave())[y], std::string(20, 'A') + ".....");
}

TEST(PropertiesDialog, OkTakesNameDescriptionAndTileSetCutToWhatALineHolds)
{
    CaveEditModel model(Edition::current());
    model.OpenCave(NewCaveLine());
    FormalityFields fields = model.formality();
    fields.name = std::string(250, 'n');
    fields.descr = std::string(280, 'd');
    fields.tileSet = 9;
    model.VlOK_Click(fields);
    // Name and description are both cut to 190 characters, and the cut text reaches the cave, the
    // dialog and the saved line.
    EXPECT_EQ(model.cave().Name, std::string(190, 'n'));
    EXPECT_EQ(model.cave().Descr, std::string(190, 'd'));
    EXPECT_EQ(model.formality().name, std::string(190, 'n'));
    EXPECT_EQ(model.cave().TileSet, 9);
    const CaveRecord back = ParseCave(model.caveLine());
    EXPECT_EQ(back.Name, std::string(190, 'n'));
    EXPECT_EQ(back.TileSet, 9);

    fields = model.formality();
    fields.tileSet = 40; // the slider holds 0 to 13
    model.VlOK_Click(fields);
    // A tile set above the slider's range is clamped to 13 in both the cave and the dialog.
    EXPECT_EQ(model.cave().TileSet, 13);
    EXPECT_EQ(model.formality().tileSet, 13);
}

TEST(PropertiesDialog, StornoKeepsTheTypedFieldsButNotTheCave)
{
    CaveEditModel model(Edition::current());
    model.OpenCave(NewCaveLine());
    const CaveRecord before = model.cave();
    FormalityFields typed = model.formality();
    typed.name = "Nova";
    typed.width = "50";
    // keepFormality only stores the typed fields for the next time the dialog opens. The cave
    // stays the same and no undo step is made.
    model.keepFormality(typed);
    EXPECT_EQ(model.cave(), before);
    EXPECT_EQ(model.formality(), typed);
    EXPECT_FALSE(model.canUndo());

    // a later OK applies what was typed
    model.VlOK_Click(model.formality());
    EXPECT_EQ(model.cave().Name, "Nova");
    EXPECT_EQ(model.width(), 50);
}

TEST(PropertiesDialog, OkWithNothingChangedMakesNoUndoStep)
{
    CaveEditModel model(Edition::current());
    model.OpenCave(NewCaveLine());
    model.VlOK_Click(model.formality());
    EXPECT_FALSE(model.canUndo());
    // An OK that changes nothing must leave the saved line exactly as a new cave's line.
    EXPECT_EQ(model.caveLine(), NewCaveLine());
}

TEST(PropertiesDialog, TileSetChangeIsOneUndoableStep)
{
    CaveEditModel model(Edition::current());
    model.OpenCave(NewCaveLine());
    FormalityFields fields = model.formality();
    fields.tileSet = 5;
    model.VlOK_Click(fields);
    EXPECT_EQ(model.cave().TileSet, 5);
    ASSERT_TRUE(model.undo());
    // A new cave's tile set is 2 here. Undo restores it in both the cave and the dialog fields,
    // and redo sets it again.
    EXPECT_EQ(model.cave().TileSet, 2);
    EXPECT_EQ(model.formality().tileSet, 2) << "the dialog follows the undone cave";
    ASSERT_TRUE(model.redo());
    EXPECT_EQ(model.cave().TileSet, 5);
}
