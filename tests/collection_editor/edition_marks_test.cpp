// The collection editor of edition 0.999: its start marks belong to their positions, so moving, adding and
// deleting caves moves only the caves; and it asks whether to save on every close, having no changed mark.
#include "collection_fixture.h"

#include "cave/cp1250.h"

#include <gtest/gtest.h>

#include <functional>

using namespace zovuz;
using namespace zovuz::test;

namespace {

using Names = std::vector<std::string>;
using Marks = std::set<int>;

const Edition& edition0999 = Edition::get(EditionId::V0999);

// Five caves of 0.999 named K1 to K5 (their lines without the slime character), K1 and K3 marked.
Collection fiveOldCaves()
{
    Collection c = newCollection(false);
    c.caveCount = 5;
    for (int n = 1; n <= 5; ++n) {
        CaveRecord cave = newCaveRecord();
        cave.Name = "K" + std::to_string(n);
        c.caves[n] = CaveToLine(cave, false);
        c.startMarks[n] = n == 1 || n == 3;
    }
    return c;
}

Names oldNames(const CollectionModel& model)
{
    Names names;
    for (int n = 1; n <= model.CaveCount(); ++n)
        names.push_back(cp1250ToUtf8(ParseCave(model.caveLine(n), false).Name));
    return names;
}

CollectionModel openedOldModel(const std::string& path)
{
    EXPECT_TRUE(writeCollection(path, fiveOldCaves()).ok);
    CollectionModel model(edition0999);
    EXPECT_EQ(model.OpenColl(path), std::nullopt);
    return model;
}

} // namespace

TEST(OldEditionMarks, StayInPlaceWhileTheCavesMove)
{
    struct Case {
        const char* name;
        int selected;
        std::function<void(CollectionModel&, ScriptedDialogs&)> operation;
        Names names;
    };
    const Case cases[] = {
        {"Nahoru on cave 3", 3, [](CollectionModel& m, ScriptedDialogs&) { m.moveUp(); },
         {"K1", "K3", "K2", "K4", "K5"}},
        {"Dolu on cave 3", 3, [](CollectionModel& m, ScriptedDialogs&) { m.moveDown(); },
         {"K1", "K2", "K4", "K3", "K5"}},
        {"Přidat at cave 3", 3, [](CollectionModel& m, ScriptedDialogs&) { m.addNewCave(); },
         {"K1", "K2", "Nepojmenovaná", "K3", "K4", "K5"}},
        {"Vymazat cave 2", 2,
         [](CollectionModel& m, ScriptedDialogs& d) {
             d.deleteAnswers.push_back(true);
             m.deleteSelected(d);
         },
         {"K1", "K3", "K4", "K5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        CollectionModel model = openedOldModel(folder.file("a.tp"));
        ScriptedDialogs dialogs;
        model.select(c.selected);
        c.operation(model, dialogs);
        EXPECT_EQ(oldNames(model), c.names);
        // Whatever cave now stands third may be the first cave: the mark stayed with position 3.
        EXPECT_EQ(marksOf(model), (Marks{1, 3}));
        // ... and so the file says once it is saved.
        ASSERT_TRUE(model.SaveColl(folder.file("b.tp")).ok);
        const std::optional<Collection> saved = readCollection(folder.file("b.tp"));
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->startCaves(), (std::vector<int>{1, 3}));
        EXPECT_EQ(cp1250ToUtf8(ParseCave(saved->caves[3], false).Name), c.names[2]);
    }
}

TEST(OldEditionClosing, AsksOnEveryCloseAndSavesIntoTheOpenedFile)
{
    struct Case {
        const char* name;
        Answer answer;
        bool closes;
        bool written;
    };
    const Case cases[] = {
        {"Ano", Answer::Ano, true, true},
        {"Ne", Answer::Ne, true, false},
        {"Storno", Answer::Storno, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::string path = folder.file("a.tp");
        CollectionModel model = openedOldModel(path);
        model.select(2);
        model.moveUp();
        ScriptedDialogs dialogs;
        dialogs.saveAnswers.push_back(c.answer);
        EXPECT_EQ(model.mayClose(dialogs), c.closes);
        EXPECT_EQ(dialogs.shown, Names{"ask on close: Uložit otevřenou sadu?"});
        const std::optional<Collection> onDisk = readCollection(path);
        ASSERT_TRUE(onDisk);
        EXPECT_EQ(cp1250ToUtf8(ParseCave(onDisk->caves[1], false).Name), c.written ? "K2" : "K1");
    }

    // Nothing changed: the question comes all the same.
    TempFolder folder;
    CollectionModel model = openedOldModel(folder.file("a.tp"));
    ScriptedDialogs dialogs;
    dialogs.saveAnswers.push_back(Answer::Ne);
    EXPECT_TRUE(model.mayClose(dialogs));
    EXPECT_EQ(dialogs.shown.size(), 1u);
}
