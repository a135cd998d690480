// Opening and saving collections, and the questions before anything unsaved is dropped.
#include "collection_fixture.h"

#include "cave/kodovani.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

using namespace zovuz;
using namespace zovuz::test;

using Names = std::vector<std::string>;
using Marks = std::set<int>;

namespace {

// Reads a file as one string, or yields "<missing>" when it cannot be read. A file that does not
// exist therefore compares equal before and after a command that wrote nothing, and differs once
// the command creates it.
std::string fileContents(const std::string& path)
{
    return readWholeFile(path).value_or("<missing>");
}

// Builds a collection file line by line from plain text. Each line passes through Encode and ends
// in "\r\n", so a test can write headers and cave sequences that the model itself would never
// save.
void writeLines(const std::string& path, const std::vector<std::string>& plainLines)
{
    // Binary mode stops the stream from translating the "\r\n" endings, so the bytes on disk are
    // exactly the ones written.
    std::ofstream out(path, std::ios::binary);
    for (const std::string& line : plainLines)
        out << Encode(line) << "\r\n";
}

// A path that cannot be written: its parent is a file.
std::string unwritablePath(const TempFolder& folder)
{
    // Creates an ordinary file named "plain", so nothing can be created under it. A second call
    // rewrites the same file and returns the same path, so a test can build the expected error
    // text by calling this again.
    std::ofstream(folder.file("plain")) << "x";
    return folder.file("plain") + "/a.tp";
}

} // namespace

// A collection written to disk and opened again must come back with its entries numbered in order,
// its marks, its texts and its path, and must count as unchanged.
TEST(Open, ShowsTheCavesInTheOrderOfTheirNumbersWithTheirMarks)
{
    TempFolder folder;
    Collection c = collectionOf({"Alfa", "Beta", "Gama"}, {1, 3});
    c.name = "Moje sada";
    c.author = "Já";
    c.description = "Popis";
    c.points = "250";
    c.congratulation = "Hurá";
    CollectionModel model = openedModel(c, folder.file("moje.tp"));
    EXPECT_EQ(model.listEntries(), (Names{"01 - Alfa", "02 - Beta", "03 - Gama"}));
    EXPECT_EQ(marksOf(model), (Marks{1, 3}));
    EXPECT_EQ(model.name(), "Moje sada");
    EXPECT_EQ(model.author(), c.author);
    EXPECT_EQ(model.description(), "Popis");
    // The points "250" come back as five digits, padded with zeros: "00250".
    EXPECT_EQ(model.pointsText(), "00250");
    EXPECT_EQ(model.Congratulation(), "Hurá");
    EXPECT_EQ(model.CollPath(), folder.file("moje.tp"));
    // After an open, the first cave is the current one; caves are counted from 1.
    EXPECT_EQ(model.CurCave(), 1);
    EXPECT_FALSE(model.isChanged());
}

// Each case starts from a model whose author has been edited. An unchanged author and a model that
// still counts as changed show that a failed open dropped nothing. The cases are a file that does
// not exist, the folder path itself, and a file with three header lines and no cave line.
TEST(Open, AFileThatCannotBeReadOrHoldsNoCaveKeepsTheCollection)
{
    TempFolder folder;
    writeLines(folder.file("header-only.tp"), {"DSadaA", "BTy", "5"});
    const struct {
        std::string path;
        std::string message;
    } cases[] = {
        {folder.file("missing.tp"), "Sadu komnat ze souboru '" + folder.file("missing.tp") + "' nelze přečíst."},
        {folder.file(""), "Sadu komnat ze souboru '" + folder.file("") + "' nelze přečíst."},
        {folder.file("header-only.tp"),
         "Soubor '" + folder.file("header-only.tp") + "' neobsahuje žádnou komnatu, není to sada komnat."},
    };
    for (const auto& c : cases) {
        CollectionModel model(Edition::current());
        model.setAuthor("Já");
        EXPECT_EQ(model.OpenColl(c.path), c.message);
        EXPECT_EQ(model.author(), "Já");
        // The earlier setAuthor made the model changed. A failed open must leave that state alone
        // and must not take over the path it tried.
        EXPECT_TRUE(model.isChanged());
        EXPECT_EQ(model.CollPath(), "");
    }
}

// The file holds cave lines numbered 01 and 03 only. The model fills slot 2 with a fresh cave
// named "Nepojmenovaná", keeps the marks of 1 and 3, and takes the final line as the
// congratulation.
TEST(Open, AGapInTheCaveNumbersGetsANewCave)
{
    TempFolder folder;
    writeLines(folder.file("gap.tp"),
               {"DSadaAC", "BTy", "5", namedCave("Jedna") + "---01", namedCave("Tri") + "---03", "Konec"});
    CollectionModel model(Edition::current());
    ASSERT_EQ(model.OpenColl(folder.file("gap.tp")), std::nullopt);
    EXPECT_EQ(namesOf(model), (Names{"Jedna", "Nepojmenovaná", "Tri"}));
    EXPECT_EQ(marksOf(model), (Marks{1, 3}));
    EXPECT_EQ(model.Congratulation(), "Konec");
}

TEST(Open, AFileThatEndsWithItsLastCaveKeepsThatCave)
{
    // Files made without a congratulation line end with their last cave: that line is the cave, and the
    // collection congratulates as a new one does. Saved, each cave is written once.
    TempFolder folder;
    // Three header lines, then two cave lines; no line follows the last cave.
    writeLines(folder.file("bare.tp"), {"DSadaA", "BTy", "1500", namedCave("A") + "---01", namedCave("B") + "---02"});
    CollectionModel model(Edition::current());
    ASSERT_EQ(model.OpenColl(folder.file("bare.tp")), std::nullopt);
    EXPECT_EQ(namesOf(model), (Names{"A", "B"}));
    EXPECT_EQ(model.Congratulation(), "Gratuluji!");

    // Saving gives three header lines, the two caves and a congratulation line, six in all. So
    // index 4 must be cave B, written once, and index 5 the default congratulation.
    ASSERT_TRUE(model.SaveColl(folder.file("saved.tp")));
    std::vector<std::string> saved;
    for (const std::string& line : splitLines(fileContents(folder.file("saved.tp"))))
        saved.push_back(Decode(line));
    // Every line is decoded before counting and comparing, because the file stores encoded text.
    ASSERT_EQ(saved.size(), std::size_t(6));
    EXPECT_EQ(saved[4], namedCave("B") + "---02");
    EXPECT_EQ(saved[5], "Gratuluji!");
}

// The description read from the file is 300 bytes, longer than an edit may make it. The limit
// follows the current length. Setting the same 300 bytes changes nothing. 299 bytes are accepted,
// and 320 'e' are then cut to 299. After a short text such as "kratky", 300 'f' are cut to the
// usual 280.
TEST(Open, ALongerDescriptionIsHeldWholeAndAnEditNeverLengthensIt)
{
    TempFolder folder;
    writeLines(folder.file("long.tp"), {"DSadaA", "A" + std::string(300, 'd'), "1500", namedCave("A") + "---01", "Hotovo"});
    CollectionModel model(Edition::current());
    ASSERT_EQ(model.OpenColl(folder.file("long.tp")), std::nullopt);
    EXPECT_EQ(model.description(), std::string(300, 'd'));
    model.setDescription(std::string(300, 'd'));
    EXPECT_FALSE(model.isChanged());
    model.setDescription(std::string(299, 'd'));
    EXPECT_EQ(model.description(), std::string(299, 'd'));
    model.setDescription(std::string(320, 'e'));
    EXPECT_EQ(model.description(), std::string(299, 'e'));
    model.setDescription("kratky");
    model.setDescription(std::string(300, 'f'));
    EXPECT_EQ(model.description(), std::string(280, 'f'));
}

// Each case saves through "Uložit jako" and opens the result in a fresh model. Two congratulations
// end like a cave line ("---03", "---07"), and one like the cave after the last. These show that
// the reader never takes the final line for a cave. An empty congratulation must survive too.
TEST(SaveAndOpen, RoundTripsKeepEverything)
{
    struct Case {
        const char* name;
        int caves;
        Marks marks;
        std::string congratulation;
    };
    const Case cases[] = {
        {"three caves", 3, {1, 2}, "Gratuluji!"},
        {"ninety-nine caves", 99, {1, 50, 98, 99}, "Konec"},
        {"congratulation that ends like cave 3", 5, {1, 3}, "Konec---03"},
        {"congratulation that ends like cave 7", 5, {1}, "Konec---07"},
        {"congratulation that ends like the next cave", 2, {1}, "Dál---03"},
        {"empty congratulation", 2, {1}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        Collection original = collectionOf(caveNames(c.caves), c.marks);
        original.congratulation = c.congratulation;
        CollectionModel model = openedModel(original, folder.file("first.tp"));
        // Points are set through commitPoints, the same step the editor's points box uses.
        // Reopening must show them padded: "00777".
        model.commitPoints("777");
        ScriptedDialogs dialogs;
        dialogs.savePaths = {folder.file("second.tp")};
        // The scripted save dialog answers with second.tp, so this tests the dialog path, not a
        // direct SaveColl.
        ASSERT_TRUE(model.saveAsCommand(dialogs));

        CollectionModel reopened(Edition::current());
        ASSERT_EQ(reopened.OpenColl(folder.file("second.tp")), std::nullopt);
        EXPECT_EQ(namesOf(reopened), caveNames(c.caves));
        EXPECT_EQ(marksOf(reopened), c.marks);
        EXPECT_EQ(reopened.Congratulation(), c.congratulation);
        EXPECT_EQ(reopened.pointsText(), "00777");
        // Three header lines, one line per cave, one congratulation line. Any extra line would
        // mean the reader or writer made up a cave.
        EXPECT_EQ(splitLines(fileContents(folder.file("second.tp"))).size(), 3u + c.caves + 1u) << "no cave added";
    }
}

// 99 caves make 3 + 99 + 1 = 103 lines. Cave 1 sits at index 3, right after the header, and cave
// 99 at index 101.
TEST(Save, NinetyNineCavesAreWrittenAsEntries01To99WithTheMarkOfCave99)
{
    TempFolder folder;
    CollectionModel model = openedModel(collectionOf(caveNames(99), {1, 99}), folder.file("a.tp"));
    ASSERT_TRUE(model.SaveColl(folder.file("b.tp")).ok);
    const std::vector<std::string> stored = splitLines(fileContents(folder.file("b.tp")));
    ASSERT_EQ(stored.size(), 3u + 99u + 1u);
    const std::string nameLine = Decode(stored[0]);
    // Going by the test's name, the final byte of the decoded first line carries the mark of cave
    // 99. Reading it as unsigned char keeps a byte above 127 from turning negative in the
    // comparison.
    EXPECT_EQ(static_cast<unsigned char>(nameLine.back()), 163);
    EXPECT_EQ(Decode(stored[3]).substr(Decode(stored[3]).size() - 5), "---01");
    EXPECT_EQ(Decode(stored[101]).substr(Decode(stored[101]).size() - 5), "---99");
}

// A fresh model has no path. addNewCave makes it changed, so "Uložit" has to ask for a file.
TEST(Save, WithoutAPathAsksForOneAndACancelledDialogSavesNothing)
{
    TempFolder folder;
    CollectionModel model(Edition::current());
    model.addNewCave();
    ScriptedDialogs dialogs;
    dialogs.savePaths = {""};
    // An empty answer means the save dialog was cancelled. The command fails, only the dialog was
    // shown, and the model stays changed with no path.
    EXPECT_FALSE(model.saveCommand(dialogs));
    EXPECT_EQ(dialogs.shown, Names{"save dialog"});
    EXPECT_TRUE(model.isChanged());
    EXPECT_EQ(model.CollPath(), "");

    dialogs.savePaths = {folder.file("nova.tp")};
    EXPECT_TRUE(model.saveCommand(dialogs));
    EXPECT_FALSE(model.isChanged());
    EXPECT_EQ(model.CollPath(), folder.file("nova.tp"));
    // The scripted dialogs' working count returns to zero once the save has finished.
    EXPECT_EQ(dialogs.working, 0);

    // with a path "Uložit" asks nothing
    model.moveDown();
    // moveDown makes the model changed again. Now that a path is known, saving must write straight
    // to nova.tp without showing any dialog.
    dialogs.shown.clear();
    EXPECT_TRUE(model.saveCommand(dialogs));
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(readCollection(folder.file("nova.tp"))->caveCount, 2);
}

// A save to a path under a plain file must fail and report it once. The model keeps its three
// caves, its changed state and its old path, and the file it came from stays byte for byte the
// same.
TEST(Save, AFailedWriteKeepsTheCollectionMarkedAndSaysWhy)
{
    TempFolder folder;
    CollectionModel model = openedModel(collectionOf(caveNames(2)), folder.file("a.tp"));
    const std::string before = fileContents(folder.file("a.tp"));
    model.addNewCave();
    ScriptedDialogs dialogs;
    dialogs.savePaths = {unwritablePath(folder)};
    EXPECT_FALSE(model.saveAsCommand(dialogs));
    ASSERT_EQ(dialogs.errors.size(), 1u);
    // rfind with position 0 matches only at the start of the string, so this checks that the error
    // begins with the fixed sentence and its line break.
    EXPECT_EQ(dialogs.errors[0].rfind("Sadu komnat se nepodařilo uložit do souboru '" + unwritablePath(folder) + "'.\n", 0),
              0u)
        << dialogs.errors[0];
    // A longer text than that sentence means the system's reason for the failure was added after
    // the line break.
    EXPECT_GT(dialogs.errors[0].size(), ("Sadu komnat se nepodařilo uložit do souboru '" + unwritablePath(folder) + "'.\n").size())
        << "the reason follows";
    EXPECT_TRUE(model.isChanged());
    EXPECT_EQ(model.CollPath(), folder.file("a.tp"));
    EXPECT_EQ(model.CaveCount(), 3);
    EXPECT_EQ(fileContents(folder.file("a.tp")), before);
    EXPECT_EQ(dialogs.working, 0);
}

// Cave 1 counts as a possible first cave wherever it came from. After moveUp the unmarked cave
// sits in position 1 and is still written with a start mark, while the marked cave keeps its mark
// in position 2: start caves {1, 2}.
TEST(Save, CaveOneIsAlwaysWrittenAsAStartingCave)
{
    TempFolder folder;
    CollectionModel model = openedModel(collectionOf(caveNames(2), {1}), folder.file("a.tp"));
    model.select(2);
    model.moveUp(); // unmarked K2 now first, K1 takes its mark to position 2
    ASSERT_TRUE(model.SaveColl(folder.file("a.tp")).ok);
    EXPECT_EQ(readCollection(folder.file("a.tp"))->startCaves(), (std::vector<int>{1, 2}));
}

// Close, New and Open must all ask before dropping unsaved changes. Each row scripts the answer to
// the question, the path given to any save dialog, and the expected outcome: whether the command
// goes on, whether own.tp was written, and whether the model is still changed.
TEST(LeaveQuestion, NothingUnsavedIsDroppedWithoutConsent)
{
    enum class Command { Close, New, Open };
    struct Case {
        const char* name;
        Command command;
        bool changed;
        bool hasPath;
        std::deque<Answer> answers;
        std::deque<std::string> savePaths; // "bad" for a path that cannot be written
        bool goesOn;
        bool saved;
        bool stillChanged;
    };
    const Case cases[] = {
        {"close unchanged", Command::Close, false, true, {}, {}, true, false, false},
        {"close, Storno", Command::Close, true, true, {Answer::Storno}, {}, false, false, true},
        {"close, Ne", Command::Close, true, true, {Answer::Ne}, {}, true, false, true},
        {"close, Ano with a path", Command::Close, true, true, {Answer::Ano}, {}, true, true, false},
        {"close, Ano, dialog cancelled", Command::Close, true, false, {Answer::Ano}, {""}, false, false, true},
        {"close, Ano, path chosen", Command::Close, true, false, {Answer::Ano}, {"new"}, true, true, false},
        {"close, Ano, write fails", Command::Close, true, false, {Answer::Ano}, {"bad"}, false, false, true},
        {"new, Storno", Command::New, true, true, {Answer::Storno}, {}, false, false, true},
        {"new, Ano, dialog cancelled", Command::New, true, false, {Answer::Ano}, {""}, false, false, true},
        {"new, Ne", Command::New, true, true, {Answer::Ne}, {}, true, false, false},
        {"open, Storno", Command::Open, true, true, {Answer::Storno}, {}, false, false, true},
        {"open, Ano, write fails", Command::Open, true, false, {Answer::Ano}, {"bad"}, false, false, true},
        {"open, Ano", Command::Open, true, true, {Answer::Ano}, {}, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::string own = folder.file("own.tp");
        const std::string other = folder.file("other.tp");
        // The collection that a successful Open switches to; its single cave "Cizí" shows the
        // switch took place.
        ASSERT_TRUE(writeCollection(other, collectionOf({"Cizí"})).ok);
        CollectionModel model(Edition::current());
        // The name appears in the question text checked below.
        model.setName("Moje");
        // With a path, the model is saved and opened again, so it counts as unchanged, knows
        // own.tp, and "Ano" can save without a dialog.
        if (c.hasPath) {
            ASSERT_TRUE(model.SaveColl(own).ok);
            ASSERT_EQ(model.OpenColl(own), std::nullopt);
        }
        // A change adds a second cave. That gives the two caves checked when the collection stays,
        // and the count a saved own.tp must hold.
        if (c.changed)
            model.addNewCave();
        // Captured after any setup save, so "written" below means only a write made by the command
        // under test.
        const std::string fileBefore = fileContents(own);

        ScriptedDialogs dialogs;
        dialogs.saveAnswers = c.answers;
        for (const std::string& p : c.savePaths)
            dialogs.savePaths.push_back(p == "new" ? own : p == "bad" ? unwritablePath(folder) : p);
        // The open dialog is scripted only when the command should reach it. A stopped command
        // must never get that far.
        if (c.command == Command::Open && c.goesOn)
            dialogs.openPaths = {other};

        bool wentOn = false;
        switch (c.command) {
        case Command::Close: wentOn = model.mayClose(dialogs); break;
        case Command::New: wentOn = model.newCommand(dialogs); break;
        case Command::Open: wentOn = model.openCommand(dialogs); break;
        }
        EXPECT_EQ(wentOn, c.goesOn);
        if (c.changed) {
            // The question must be the first dialog, shown before any save or open dialog.
            EXPECT_EQ(dialogs.shown.front(), "ask: V sadě komnat 'Moje' byly provedeny změny. Uložit?");
        } else {
            EXPECT_TRUE(dialogs.shown.empty());
        }
        const bool written = fileContents(own) != fileBefore;
        EXPECT_EQ(written, c.saved);
        if (c.saved) {
            EXPECT_EQ(readCollection(own)->caveCount, 2);
        }
        // Whenever a command stops, the two caves and the name "Moje" show the collection was
        // kept.
        if (!c.goesOn) {
            EXPECT_EQ(model.CaveCount(), 2) << "the collection stays";
            EXPECT_EQ(model.name(), "Moje");
        }
        // The changed state is not checked for a Close that goes on, since the window would leave
        // it as it was. A New that goes on starts over unchanged.
        if (c.command != Command::Close || !c.goesOn) {
            EXPECT_EQ(model.isChanged(), c.stillChanged);
        }
        if (c.command == Command::Open && c.goesOn) {
            EXPECT_EQ(namesOf(model), Names{"Cizí"});
            EXPECT_EQ(model.CollPath(), other);
        }
        EXPECT_EQ(dialogs.working, 0);
    }
}

// A fresh model is unchanged, so no question comes first. The cancelled open dialog is the only
// thing shown, and the single new cave stays.
TEST(OpenCommand, ACancelledOpenDialogChangesNothing)
{
    CollectionModel model(Edition::current());
    ScriptedDialogs dialogs;
    dialogs.openPaths = {""};
    EXPECT_FALSE(model.openCommand(dialogs));
    EXPECT_EQ(dialogs.shown, Names{"open dialog"});
    EXPECT_EQ(model.CaveCount(), 1);
}

// "Ne" lets the command drop the changes, but the read fails. The error is shown, and the model
// keeps both its caves and its changed state.
TEST(OpenCommand, AFailedReadIsShownAndTheCollectionStays)
{
    TempFolder folder;
    CollectionModel model(Edition::current());
    model.addNewCave();
    ScriptedDialogs dialogs;
    dialogs.saveAnswers = {Answer::Ne};
    dialogs.openPaths = {folder.file("missing.tp")};
    EXPECT_FALSE(model.openCommand(dialogs));
    EXPECT_EQ(dialogs.errors, Names{"Sadu komnat ze souboru '" + folder.file("missing.tp") + "' nelze přečíst."});
    EXPECT_EQ(model.CaveCount(), 2);
    EXPECT_TRUE(model.isChanged());
}
