#pragma once
// Collections for the collection editor tests: caves told apart by their
// names, files in a temporary folder (temp_folder.h), and dialogs answered from a script.

#include "cave/cave_line.h"
#include "cave/collection_file.h"
#include "cave/cp1250.h"
#include "collection_editor/collection_model.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <string>
#include <vector>

namespace zovuz::test {

// The new cave under another name (UTF-8).
inline std::string namedCave(const std::string& name)
{
    CaveRecord cave = newCaveRecord();
    cave.Name = utf8ToCp1250(name);
    return CaveToLine(cave);
}

// A collection of caves named by `names`, with start marks on the caves in `marks`.
inline Collection collectionOf(const std::vector<std::string>& names, const std::set<int>& marks = {1})
{
    Collection c = newCollection();
    c.caveCount = int(names.size());
    for (int n = 1; n <= c.caveCount; ++n) {
        c.caves[n] = namedCave(names[n - 1]);
        c.startMarks[n] = marks.count(n) > 0;
    }
    return c;
}

// "K1", "K2", ... "Kn".
inline std::vector<std::string> caveNames(int count)
{
    std::vector<std::string> names;
    for (int n = 1; n <= count; ++n)
        names.push_back("K" + std::to_string(n));
    return names;
}

// The names of the model's caves, in order.
inline std::vector<std::string> namesOf(const CollectionModel& model)
{
    std::vector<std::string> names;
    for (int n = 1; n <= model.CaveCount(); ++n)
        names.push_back(cp1250ToUtf8(ParseCave(model.caveLine(n)).Name));
    return names;
}

inline std::set<int> marksOf(const CollectionModel& model)
{
    std::set<int> marks;
    for (int n = 1; n <= model.CaveCount(); ++n)
        if (model.CanBeFirst(n))
            marks.insert(n);
    return marks;
}

// Writes `c` and opens it in a fresh model.
inline CollectionModel openedModel(const Collection& c, const std::string& path)
{
    EXPECT_TRUE(writeCollection(path, c).ok);
    CollectionModel model{Edition::current()};
    EXPECT_EQ(model.OpenColl(path), std::nullopt);
    return model;
}

// Answers every dialog from its queue and records what was shown. A dialog
// without a scripted answer fails the test and is cancelled.
class ScriptedDialogs : public CollectionDialogs {
public:
    std::deque<Answer> saveAnswers;
    std::deque<bool> deleteAnswers;
    std::deque<std::string> savePaths;
    std::deque<std::string> openPaths;
    std::deque<std::optional<std::string>> congratulations;

    std::vector<std::string> shown; // every dialog in order, with its text
    std::vector<std::string> errors;
    int working = 0; // started minus finished

    Answer askSaveChanges(const std::string& question) override
    {
        shown.push_back("ask: " + question);
        return take(saveAnswers, Answer::Storno);
    }
    Answer askSaveOnClose(const std::string& question) override
    {
        shown.push_back("ask on close: " + question);
        return take(saveAnswers, Answer::Storno);
    }
    bool confirmDelete(const std::string& question) override
    {
        shown.push_back("delete: " + question);
        return take(deleteAnswers, false);
    }
    std::string askSavePath() override
    {
        shown.push_back("save dialog");
        return take(savePaths, std::string());
    }
    std::string askOpenPath() override
    {
        shown.push_back("open dialog");
        return take(openPaths, std::string());
    }
    std::optional<std::string> askCongratulation(const std::string& current) override
    {
        shown.push_back("congratulation: " + current);
        return take(congratulations, std::optional<std::string>());
    }
    void showError(const std::string& message) override
    {
        shown.push_back("error");
        errors.push_back(message);
    }
    void workStarted() override { ++working; }
    void workFinished() override { --working; }

private:
    template <class T>
    T take(std::deque<T>& answers, T cancel)
    {
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected dialog: " << shown.back();
            return cancel;
        }
        T answer = std::move(answers.front());
        answers.pop_front();
        return answer;
    }
};

} // namespace zovuz::test
